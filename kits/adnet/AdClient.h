// The client side of the ad network: initialise, load an interstitial or a rewarded ad, ask whether it
// can be shown, show it, hear when it closes or fails, destroy it; and the consent client. Every answer
// arrives later from the frame loop on the main thread, never inside the call that asked.
#pragma once

#include "kits/adnet/AdTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kits {

class AdNetwork {
public:
    // Kept for the shape of a real client: this network only ever answers on the main thread.
    static void SetRaiseEventsOnMainThread(bool value) { mainThread_ = value; }
    static bool raiseEventsOnMainThread() { return mainThread_; }
    static void Initialize(std::function<void()> onComplete);
    static bool initialized();
    static std::string Name(); // "House Ads"

private:
    static inline bool mainThread_ = false;
};

enum class AdKind { Interstitial, Rewarded };

// A loaded full-screen ad. Shown at most once; Destroy drops it (a shown ad closes first).
class FullScreenAd {
public:
    virtual ~FullScreenAd() { Destroy(); } // an ad dropped while it shows takes its card away
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;

    // Loaded, not yet shown, not destroyed, and no other ad on screen.
    bool CanShowAd() const;
    void Destroy();
    AdKind kind() const { return kind_; }
    bool destroyed() const { return destroyed_; }
    bool shown() const { return shown_; }
    int card() const { return card_; } // which house card it shows

protected:
    explicit FullScreenAd(AdKind kind) : kind_(kind) {}
    void ShowAd(std::function<void(AdReward)> onReward);

private:
    friend class HouseAds;
    AdKind kind_;
    bool shown_ = false;
    bool destroyed_ = false;
    int card_ = 0;
};

using AdLoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd() : FullScreenAd(AdKind::Interstitial) {}
    // The callback gets the ad, or no ad and an error, or neither (no fill).
    static void Load(const std::string& unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> callback);
    void Show() { ShowAd({}); }
};

class RewardedAd : public FullScreenAd {
public:
    RewardedAd() : FullScreenAd(AdKind::Rewarded) {}
    static void Load(const std::string& unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> callback);
    // onReward runs when the player has watched long enough, always before the closed event.
    void Show(std::function<void(AdReward)> onReward) { ShowAd(std::move(onReward)); }
};

using FormErrorCallback = std::function<void(std::optional<AdError>)>;

class ConsentInformation {
public:
    static void Update(const ConsentRequestParameters& parameters, FormErrorCallback callback);
    // Throws std::runtime_error when the status cannot be read (a failure a test can ask for).
    static ConsentStatus consentStatus();
};

class ConsentForm {
public:
    // Shows the consent dialog when the player has not answered yet; the callback follows the answer
    // (or at once, later, when no form is required).
    static void LoadAndShowConsentFormIfRequired(FormErrorCallback callback);
    // The same dialog, to review or change the answer.
    static void ShowPrivacyOptionsForm(FormErrorCallback callback);
};

} // namespace kits
