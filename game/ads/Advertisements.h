// The one controller through which the game shows full-screen ads: it starts the ad network and asks
// for consent, keeps one interstitial and one rewarded ad loaded, reloads after use or failure (again
// 30 s of game time after a failed load), and hands a rewarded ad's outcome to the controller of the
// active scene. It lives across scene loads; its object starts inactive until the remote
// configuration's fetch has ended.
#pragma once

#include "game/ads/AdsTypes.h"
#include "kits/adnet/AdClient.h"

#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

// Which controller of a scene takes the outcomes, and in which form: the garage's handlers or the
// riding session's.
enum class AdRoute { Garage, Session };
struct AdSceneRoute {
    AdRoute route;
    std::string controllerType; // a registered type with a static Instance
};

class Advertisements : public engine::Behaviour {
public:
    static inline engine::Ref<Advertisements> Instance;

    std::shared_ptr<kits::InterstitialAd> interstitial;
    std::shared_ptr<kits::RewardedAd> rewardedAd;
    bool interstitialLoadInFlight = false;
    bool rewardedLoadInFlight = false;
    RewardType rewardType = RewardType::Reward;
    bool rewardEarned = false;

    static inline bool UseTestAds = false;
    static constexpr const char* kInterstitialUnitId = "moto-interstitial-main";
    static constexpr const char* kRewardedUnitId = "moto-rewarded-main";
    static constexpr const char* kTestInterstitialUnitId = "house-test-interstitial";
    static constexpr const char* kTestRewardedUnitId = "house-test-rewarded";
    static constexpr float kRetrySeconds = 30;

    // Scene name -> who takes the outcomes there; other scenes drop them.
    static std::map<std::string, AdSceneRoute>& SceneRoutes();
    static bool IsGarageScene(const std::string& sceneName);

    void Awake() override;
    void OnDestroy() override;
    void Init();

    void ShowInterstitial(bool online);
    void ShowRewardedAd(RewardType rewardType);
    void LoadInterstitial();
    void LoadRewardedVideo();
    bool IsRewardedRedy() const;
    bool IsInterstitialRedy() const;
    void SetGDPRSettings(bool enabled);
    void ShowPrivacyOptions();

    AdSlotState interstitialState() const;
    AdSlotState rewardedState() const;

    // What every other part calls: safe while Instance is missing (before the fetch ends, or never). A
    // rewarded request then reports Failed at once through the normal dispatch, an interstitial
    // request does nothing, the readiness checks read false.
    static void RequestRewardedAd(RewardType rewardType);
    static void RequestInterstitial();
    static bool RewardedReady();
    static bool InterstitialReady();
    // Hands an outcome to the active scene's controller (by the scene's name at this moment).
    static void ReportOutcome(RewardType rewardType, Result result);
    // Calls a method of a scene controller (a registered type with a static Instance) by name, since the
    // ads know no scene controller; a missing controller or method is logged and the call dropped.
    static void CallSceneHandler(const std::string& typeName, const char* method,
                                 std::vector<engine::Variant> args = {});

    static void Describe(engine::TypeInfo<Advertisements>& t);

private:
    kits::AdRequest BuildRequest() const;
    void RequestConsent();
    void HoldInterstitial(std::shared_ptr<kits::InterstitialAd> ad);
    void HoldRewarded(std::shared_ptr<kits::RewardedAd> ad);
    void OnInterstitialClosed();
    void OnRewardedClosed();
    std::string InterstitialUnit() const {
        return UseTestAds ? kTestInterstitialUnitId : kInterstitialUnitId;
    }
    std::string RewardedUnit() const { return UseTestAds ? kTestRewardedUnitId : kRewardedUnitId; }

    bool interstitialShowing_ = false;
    bool rewardedShowing_ = false;
    bool initialized_ = false;
    // An ad that arrived while one of its kind was on screen: held once that one closes.
    std::shared_ptr<kits::InterstitialAd> nextInterstitial_;
    std::shared_ptr<kits::RewardedAd> nextRewarded_;
};

} // namespace game
