// The demo's scene routes its outcomes like the garage does, under its own scene name.
#include "app/sandbox/AdsDemoGarage.h"

#include "game/ads/Advertisements.h"
#include "game/ads/JsonController.h"
#include "game/ads/MarketParent.h"
#include "game/ads/RewardedAdTimer.h"
#include "game/ads/ShopManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

#include "engine/content/Prefab.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"

namespace moto {

using namespace engine;
using namespace game;

// Runs a small ads scene in which requests go out through the button methods and outcomes come
// back through the two result handlers. RegisterAdsDemoTypes ties the two together by routing the
// AdsDemo scene to this type by name. Awake publishes Instance, and Start then prepares the shared
// market panel. Cash is kept under saved keys and not in this object, so Update rereads the keys
// each frame and shows a payment without being told of it.
void AdsDemoGarage::Awake() {
    Instance = this;
}

void AdsDemoGarage::Start() {
    // The panel hangs on TheManager, so one that is already there is reused as it stands. A new
    // one is hidden until OpenMarket, and a failed instantiation leaves the reference null, which
    // OpenMarket checks.
    if (!TheManager::marketParent) {
        TheManager::marketParent = InstantiatePath(MarketParent::kTemplate);
        if (TheManager::marketParent) TheManager::marketParent->SetActive(false);
    }
    StartRoutine(OfferCrossPromo());
}

Routine AdsDemoGarage::OfferCrossPromo() {
    // Instance is tested first because the controller may not exist yet when this routine starts.
    co_await WaitUntil([] { return JsonController::Instance && JsonController::Instance->fetchEnded; });
    JsonController::Instance->ShowCrossPromoOnGarage();
}

void AdsDemoGarage::Update() {
    if (walletLabel)
        walletLabel->text =
            "CASH " + FormatGrouped(keys::Cash.Get()) + "    DIAMONDS " + FormatGrouped(keys::Diamond.Get());
}

void AdsDemoGarage::OpenMarket() {
    if (GameObject* market = TheManager::marketParent.get()) market->SetActive(true);
}

void AdsDemoGarage::ShowRewardedVideo() {
    Advertisements::RequestRewardedAd(RewardType::Reward);
}

void AdsDemoGarage::ShowInterstitial() {
    Advertisements::RequestInterstitial();
}

void AdsDemoGarage::ShowPrivacyOptions() {
    if (Advertisements::Instance) Advertisements::Instance->ShowPrivacyOptions();
}

// Finished with the timer ready pays 1000, so 2500 cash becomes 3500, and starts the cool-down.
// Finished during the cool-down pays nothing and leaves the status text alone.
void AdsDemoGarage::HandleShowResult(Result result) {
    if (result == Result::Finished && RewardedAdTimer::Ready()) {
        ShopManager::AddToWallet(keys::Cash.Key(), kVideoCash);
        RewardedAdTimer::StartCoolDown();
        if (statusLabel) statusLabel->text = "VIDEO WATCHED: +" + FormatGrouped(kVideoCash) + " CASH";
    } else if (result != Result::Finished && statusLabel) {
        statusLabel->text = "Loading video... Please try again later.";
    }
    if (ShopManager* shop = TheManager::shopManager.get()) shop->SetWalletValues();
}

void AdsDemoGarage::HandleShowResultFreeCash(Result result) {
    if (result == Result::Finished) MarketParent::GrantFreeCash();
}

void AdsDemoGarage::Describe(TypeInfo<AdsDemoGarage>& t) {
    t.Static("Instance", &AdsDemoGarage::Instance)
        .Field("statusLabel", &AdsDemoGarage::statusLabel)
        .Field("walletLabel", &AdsDemoGarage::walletLabel)
        .Method("OpenMarket", &AdsDemoGarage::OpenMarket)
        .Method("ShowRewardedVideo", &AdsDemoGarage::ShowRewardedVideo)
        .Method("ShowInterstitial", &AdsDemoGarage::ShowInterstitial)
        .Method("ShowPrivacyOptions", &AdsDemoGarage::ShowPrivacyOptions)
        .Method("HandleShowResult", &AdsDemoGarage::HandleShowResult)
        .Method("HandleShowResultFreeCash", &AdsDemoGarage::HandleShowResultFreeCash);
}

void RegisterAdsDemoTypes(TypeRegistry& registry) {
    registry.Register<AdsDemoGarage>("AdsDemoGarage");
    // The type name here must match the one registered above.
    Advertisements::SceneRoutes()["AdsDemo"] = {AdRoute::Garage, "AdsDemoGarage"};
}

} // namespace moto
