// The garage's rewarded video: the button asks the ad controller for a video, and its outcome comes
// back here. A watched video pays a diamond when the shared cool-down had run out, shows the success
// panel and starts the cool-down again; a failed one says why.
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/ads/Advertisements.h"
#include "game/ads/RewardedAdTimer.h"
#include "game/garage/GarageServices.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

void MainGarageManager::ShowRewardedVideo() {
    if (adLoadingParent) adLoadingParent->SetActive(true);
    Advertisements::RequestRewardedAd(RewardType::Reward);
}

void MainGarageManager::HandleShowResult(Result result) {
    if (adLoadingParent) adLoadingParent->SetActive(false);
    if (result == Result::Failed) {
        MainWarning(GarageServices::NetworkReachable()
                        ? "Loading video... Please try again later."
                        : "Failed to show video. Check your internet connection please.");
        return;
    }
    if (result != Result::Finished) return;
    TheManager::lastWatchedRewarded = Time::time;
    const bool paid = RewardedAdTimer::Ready();
    if (paid) keys::Diamond.Set(keys::Diamond.Get() + 1);
    if (rewardAdSuccesLabel) rewardAdSuccesLabel->text = paid ? "+1 DIAMOND" : "THANKS FOR WATCHING";
    if (rewardAdSuccesParent) {
        if (auto* w = rewardAdSuccesParent->GetComponent<Widget>()) w->alpha = 0;
        rewardAdSuccesParent->SetActive(true);
        TheManager::AlphaTweener(rewardAdSuccesParent.get());
    }
    if (rewardedVideoButton) rewardedVideoButton->isEnabled = false;
    RewardedAdTimer::StartCoolDown();
    UpdateMainLabels();
}

void MainGarageManager::CloseRewardedAdSucces() {
    if (rewardAdSuccesParent) rewardAdSuccesParent->SetActive(false);
}

// Without the ad service (before the remote configuration has answered, or in a game without ads)
// the button would only ever fail, so it is not offered.
void MainGarageManager::ShowRewardedOffer() {
    if (offersParent) {
        const bool showroom = currentMenu == "Garage" && currentAltMenu.empty() && mainMenuParent &&
                              mainMenuParent->activeSelf() && !marketOpen();
        if (offersParent->activeSelf() != showroom) offersParent->SetActive(showroom);
    }
    if (!rewardedVideoButton) return;
    GameObject* g = rewardedVideoButton->gameObject();
    const bool on = static_cast<bool>(Advertisements::Instance);
    if (g->activeSelf() != on) g->SetActive(on);
}

} // namespace game
