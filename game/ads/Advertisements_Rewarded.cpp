// The rewarded slot, the safe entry points for other parts, and the dispatch of outcomes by scene.
#include "game/ads/Advertisements.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

// The flag lets one load run at a time, so the retry timer, a failed request and a closing ad may
// all call this. The callback either keeps the ad or schedules this same method again by name.
void Advertisements::LoadRewardedVideo() {
    if (rewardedLoadInFlight) return;
    rewardedLoadInFlight = true;
    Ref<Advertisements> self(this);
    kits::RewardedAd::Load(RewardedUnit(), BuildRequest(),
                           [self](std::shared_ptr<kits::RewardedAd> ad, std::optional<kits::AdError> error) {
                               // The controller may be destroyed while the load runs. Nobody is
                               // left to hold the ad then, so the callback destroys it.
                               if (!self) {
                                   if (ad) ad->Destroy();
                                   return;
                               }
                               // Cleared before the outcome is examined: the retry comes back to
                               // this method, which returns at once while the flag is set.
                               self->rewardedLoadInFlight = false;
                               if (!ad || error) {
                                   Log::Info("Ads: rewarded FAILED to load: {}", error ? error->message : "");
                                   // A load started by ShowRewardedAd can fail while an earlier
                                   // retry is still waiting; cancelling that one first leaves a
                                   // single timer.
                                   self->CancelInvoke("LoadRewardedVideo");
                                   self->Invoke("LoadRewardedVideo", kRetrySeconds);
                                   return;
                               }
                               Log::Info("Ads: rewarded LOADED");
                               // HoldRewarded destroys the ad it replaces, which must not happen
                               // to the one on screen. The newcomer waits in nextRewarded_ until
                               // OnRewardedClosed, and a second arrival replaces the first.
                               if (self->rewardedShowing_) {
                                   if (self->nextRewarded_) self->nextRewarded_->Destroy();
                                   self->nextRewarded_ = std::move(ad);
                                   return;
                               }
                               self->HoldRewarded(std::move(ad));
                           });
}

// Both ways a show can end, closed or failed to show, lead to OnRewardedClosed. The ad must not be
// null, since the callbacks are set on it unchecked.
void Advertisements::HoldRewarded(std::shared_ptr<kits::RewardedAd> ad) {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd = std::move(ad);
    Ref<Advertisements> self(this);
    rewardedAd->OnAdFullScreenContentClosed = [self] {
        if (self) self->OnRewardedClosed();
    };
    rewardedAd->OnAdFullScreenContentFailed = [self](const kits::AdError& e) {
        Log::Info("Ads: rewarded FAILED to show: {}", e.message);
        if (self) self->OnRewardedClosed();
    };
}

void Advertisements::ShowRewardedAd(RewardType type) {
    if (rewardedShowing_) {
        // The ad on screen keeps its own kind and reward; only this request fails.
        ReportOutcome(type, Result::Failed);
        return;
    }
    // OnRewardedClosed reports from these two fields after the show. Clearing rewardEarned keeps a
    // reward from an earlier show from counting for this one.
    rewardType = type;
    rewardEarned = false;
    if (rewardedAd && rewardedAd->CanShowAd()) {
        rewardedShowing_ = true;
        Ref<Advertisements> self(this);
        rewardedAd->Show([self](kits::AdReward) {
            if (self) self->rewardEarned = true;
        });
        return;
    }
    // The request does not wait for this load: it fails now, and the new ad serves a later one. A
    // held ad that can no longer be shown is destroyed when HoldRewarded takes its successor.
    LoadRewardedVideo();
    ReportOutcome(type, Result::Failed);
}

// Reports first and changes ads afterwards. While the handler runs, rewardedShowing_ is still
// true, so a new request made from inside it fails at once instead of touching the closing ad.
void Advertisements::OnRewardedClosed() {
    if (!rewardedAd) return;
    const bool earned = std::exchange(rewardEarned, false);
    // Whatever the handler does, even failing, the ad goes and the next one loads.
    auto next = [this] {
        rewardedShowing_ = false;
        // Moved out first so that rewardedAd is null when HoldRewarded runs, which would otherwise
        // destroy the same ad a second time.
        std::shared_ptr<kits::RewardedAd> old = std::move(rewardedAd);
        old->Destroy();
        if (nextRewarded_)
            HoldRewarded(std::move(nextRewarded_));
        else
            LoadRewardedVideo();
    };
    try {
        ReportOutcome(rewardType, earned ? Result::Finished : Result::Failed);
    } catch (...) {
        // The exception travels on, but only after the slot is freed; otherwise rewardedShowing_
        // would stay true and block later requests.
        next();
        throw;
    }
    next();
}

bool Advertisements::IsRewardedRedy() const {
    return rewardedAd && rewardedAd->CanShowAd();
}

void Advertisements::RequestRewardedAd(RewardType type) {
    if (Instance)
        Instance->ShowRewardedAd(type);
    else
        ReportOutcome(type, Result::Failed);
}

void Advertisements::RequestInterstitial() {
    if (Instance) Instance->ShowInterstitial(false);
}

bool Advertisements::RewardedReady() {
    return Instance && Instance->IsRewardedRedy();
}

bool Advertisements::InterstitialReady() {
    return Instance && Instance->IsInterstitialRedy();
}

std::map<std::string, AdSceneRoute>& Advertisements::SceneRoutes() {
    static std::map<std::string, AdSceneRoute> routes = {
        {"MainGarage", {AdRoute::Garage, "MainGarageManager"}},
        {"Freeroam", {AdRoute::Session, "MenuController"}},
    };
    return routes;
}

bool Advertisements::IsGarageScene(const std::string& sceneName) {
    auto it = SceneRoutes().find(sceneName);
    return it != SceneRoutes().end() && it->second.route == AdRoute::Garage;
}

// Calls a handler of the scene's controller by its registered name; a missing controller or handler
// is logged and the call dropped.
void Advertisements::CallSceneHandler(const std::string& typeName, const char* method,
                                      std::vector<Variant> args) {
    const TypeInfoBase* type = TypeRegistry::Global().Find(typeName);
    // Instance must be registered as a static field, and its target takes nullptr because no
    // object owns it. An unknown type leaves controller and m null, which ends in the warning.
    const FieldInfo* instance = type ? type->FindField("Instance") : nullptr;
    Object* controller =
        instance && instance->isStatic && instance->target ? instance->target(nullptr) : nullptr;
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    if (!controller || !m) {
        Log::Warning("Ads: no {}.{} to take the call; it is dropped", typeName, method);
        return;
    }
    CallRegisteredMethod(*type, controller, *m, args);
}

// A scene without a route of its own that has a riding session's controller (every map rides in a
// scene of its own) takes the outcomes as the session.
static const AdSceneRoute* RouteOfActiveScene() {
    // A listed scene wins. Otherwise the session's controller must be alive at this moment;
    // without one the result is null and ReportOutcome drops the outcome without a log line.
    auto it = Advertisements::SceneRoutes().find(SceneManager::activeSceneName());
    if (it != Advertisements::SceneRoutes().end()) return &it->second;
    static const AdSceneRoute riding{AdRoute::Session, "MenuController"};
    const TypeInfoBase* type = TypeRegistry::Global().Find(riding.controllerType);
    const FieldInfo* instance = type ? type->FindField("Instance") : nullptr;
    const bool live = instance && instance->isStatic && instance->target && instance->target(nullptr);
    return live ? &riding : nullptr;
}

void Advertisements::ReportOutcome(RewardType type, Result result) {
    const AdSceneRoute* route = RouteOfActiveScene();
    if (!route) return;
    const std::string& controller = route->controllerType;
    const Variant r = static_cast<int>(result);
    if (route->route == AdRoute::Garage) {
        if (result == Result::Finished && type == RewardType::StoreFreeCash)
            CallSceneHandler(controller, "HandleShowResultFreeCash", {r});
        else
            CallSceneHandler(controller, "HandleShowResult", {r});
        return;
    }
    switch (type) {
    case RewardType::EventCash:
    case RewardType::EventDiamond:
        // A finished event ad also passes its kind, so one handler can tell EventCash from
        // EventDiamond; a failed one passes the result alone.
        if (result == Result::Finished)
            CallSceneHandler(controller, "ShowAdEventCompleted", {r, static_cast<int>(type)});
        else
            CallSceneHandler(controller, "ShowAdEventClose", {r});
        break;
    case RewardType::Double:
        CallSceneHandler(controller, "HandleShowResultDoubleCash", {r});
        break;
    case RewardType::Reward:
        CallSceneHandler(controller, "HandleShowResult", {r});
        break;
    case RewardType::StoreFreeCash:
        break; // the free cash is the garage's alone
    }
}

} // namespace game
