// The local house-ads network behind the ad client: the game's own full-screen cards in an overlay
// above every other panel, a consent dialog of ours, short real-time delays before every answer, and
// switches that make each step fail, so every failure path of the game can run in a test or from the
// console ("set HouseAds failLoads 2").
#pragma once

#include "kits/adnet/AdClient.h"

#include "engine/core/GameObject.h"

#include <functional>
#include <string>

namespace engine {
template <class T> class TypeInfo;
class TypeRegistry;
} // namespace engine

namespace kits {

class HouseAdOverlay;
class ConsentDialog;

class HouseAds {
public:
    HouseAds() = delete;

    // --- Timing, in real seconds.
    static inline float initSeconds = 0.2f;           // until Initialize completes
    static inline float loadSeconds = 0.5f;           // until a load answers
    static inline float interstitialCloseSeconds = 3; // an interstitial's close button waits this long
    static inline float rewardedSeconds = 5;          // a rewarded ad's countdown to its reward

    // --- Failures on demand.
    static inline int failLoads = 0;              // the next N loads fail...
    static inline std::string failLoadMessage;    // ...with this error, or with no fill when empty
    static inline int failShows = 0;              // the next N shows fail
    static inline std::string consentUpdateError; // non-empty: consent updates fail with it
    static inline std::string consentFormError;   // non-empty: the consent form fails with it
    static inline std::string privacyOptionsError;
    static inline bool consentStatusError = false; // reading the status throws
    static inline bool consentRequired = true;     // false: the player's region needs no consent

    // --- Content: the overlay and the dialog, created at the first use and kept across scene loads.
    static inline std::string overlayTemplate = "AdNet/HouseAdOverlay";
    static inline std::string consentTemplate = "AdNet/ConsentDialog";
    // The saved answer of the consent dialog: 0 none, 1 accepted, 2 declined.
    static constexpr const char* kConsentKey = "HouseAdsConsent";

    // --- What happened, for tests and the console.
    static inline int loadsRequested = 0;
    static inline std::string lastRequestExtras; // "npa=1" or ""

    static bool showing(); // an ad is on screen
    static engine::GameObject* overlay();
    static engine::GameObject* consentDialog();

    // Runs fn after `seconds` of real time, from the frame loop (never inside the caller).
    static void After(float seconds, std::function<void()> fn);
    static void Update(); // runs what is due; the frame hook calls it
    static void Install();
    static void Reset(); // forgets pending answers, settings and the overlay (tests)

    static void Describe(engine::TypeInfo<HouseAds>& t);

private:
    friend class FullScreenAd;
    friend class InterstitialAd;
    friend class RewardedAd;
    friend class ConsentForm;
    friend class AdNetwork;
    static void Load(const std::shared_ptr<FullScreenAd>& ad, const AdRequest& request,
                     std::function<void(bool filled, std::optional<AdError>)> answer);
    static void Show(FullScreenAd& ad, std::function<void(AdReward)> onReward);
    static void AskConsent(bool review, FormErrorCallback callback);
    static HouseAdOverlay* EnsureOverlay();
    static HouseAdOverlay* OverlayIfAny();
    static ConsentDialog* EnsureDialog();
};

void RegisterAdNetTypes(engine::TypeRegistry& registry);

} // namespace kits
