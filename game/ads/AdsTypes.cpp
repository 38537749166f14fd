// Registration of the ad module: its components, the reward kinds and outcomes by value name, and the
// controller's operations for buttons, scheduled calls and the console.
#include "game/ads/AdsTypes.h"

#include "game/ads/Advertisements.h"
#include "game/ads/JsonController.h"
#include "game/ads/MarketParent.h"
#include "game/ads/RewardedAdTimer.h"
#include "game/ads/ShopManager.h"

#include "engine/content/TypeRegistry.h"

namespace game {

using namespace engine;

// Exposes the ad module to the type registry, so that its state and operations can be reached by
// name. Describe() lists the controller's members, and RegisterAdsTypes() adds the enums and then
// the types. The two slot states are read-only because they are computed from flags and timers,
// while the in-flight flags and the reward values are listed as plain fields. The strings are an
// interface of their own: LoadInterstitial, for one, is also the name under which the controller
// schedules its retry, so a rename must reach both places.
void Advertisements::Describe(TypeInfo<Advertisements>& t) {
    // Listed as statics because they belong to the class, so no controller object is needed to
    // reach them.
    t.Static("Instance", &Advertisements::Instance)
        .Static("UseTestAds", &Advertisements::UseTestAds)
        .Field("interstitialLoadInFlight", &Advertisements::interstitialLoadInFlight)
        .Field("rewardedLoadInFlight", &Advertisements::rewardedLoadInFlight)
        .Field("rewardType", &Advertisements::rewardType)
        .Field("rewardEarned", &Advertisements::rewardEarned)
        .ReadOnly("interstitialState", &Advertisements::interstitialState)
        .ReadOnly("rewardedState", &Advertisements::rewardedState)
        .Method("ShowInterstitial", &Advertisements::ShowInterstitial)
        .Method("ShowRewardedAd", &Advertisements::ShowRewardedAd)
        .Method("LoadInterstitial", &Advertisements::LoadInterstitial)
        .Method("LoadRewardedVideo", &Advertisements::LoadRewardedVideo)
        .Method("IsRewardedRedy", &Advertisements::IsRewardedRedy)
        .Method("IsInterstitialRedy", &Advertisements::IsInterstitialRedy)
        .Method("SetGDPRSettings", &Advertisements::SetGDPRSettings)
        .Method("ShowPrivacyOptions", &Advertisements::ShowPrivacyOptions)
        .Method("RequestRewardedAd", &Advertisements::RequestRewardedAd)
        .Method("RequestInterstitial", &Advertisements::RequestInterstitial)
        .Method("RewardedReady", &Advertisements::RewardedReady)
        .Method("InterstitialReady", &Advertisements::InterstitialReady);
}

void RegisterAdsTypes(TypeRegistry& r) {
    // Registered ahead of Advertisements, whose rewardType field is listed in Describe().
    r.Enum<RewardType>("RewardType", {{"Reward", RewardType::Reward},
                                      {"Double", RewardType::Double},
                                      {"EventCash", RewardType::EventCash},
                                      {"EventDiamond", RewardType::EventDiamond},
                                      {"StoreFreeCash", RewardType::StoreFreeCash}});
    r.Enum<Result>(
        "Result", {{"Finished", Result::Finished}, {"Skipped", Result::Skipped}, {"Failed", Result::Failed}});
    // The values interstitialState() and rewardedState() return. A new state needs a line here as
    // well as in the enum, or it has no registered name.
    r.Enum<AdSlotState>("AdSlotState", {{"Idle", AdSlotState::Idle},
                                        {"Loading", AdSlotState::Loading},
                                        {"Waiting", AdSlotState::Waiting},
                                        {"Ready", AdSlotState::Ready},
                                        {"Showing", AdSlotState::Showing}});
    r.Register<ExchangeOffer>("ExchangeOffer");
    // The members for this entry are the ones listed in Advertisements::Describe() above.
    r.Register<Advertisements>("Advertisements");
    r.Register<RewardedAdTimer>("RewardedAdTimer");
    r.Register<MarketParent>("MarketParent");
    r.Register<ShopManager>("ShopManager");
    r.Register<JsonController>("JsonController");
}

} // namespace game
