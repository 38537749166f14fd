// MenuController's rewarded videos: the free-money pickups (cash by how much of the map's challenges is
// done, or one diamond), the ride's and the panels' video buttons (1,000 cash while the cool-down is
// full) and the results screen's double cash. A failed or skipped video grants nothing.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/ads/Advertisements.h"
#include "game/ads/RewardedAdTimer.h"
#include "game/session/ChallengePanels.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/ChallengeUi.h"
#include "game/session/MenuController.h"
#include "game/session/SessionWallet.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"
#include "game/state/TheManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

namespace {

void SetText(const Ref<Label>& l, const std::string& text) {
    if (l) l->text = text;
}

// A field of a registered component on `g`, found by name on whichever of its components has it; the
// challenge records belong to the challenges, which this file reaches only by their registered names.
json FieldOn(GameObject* g, const char* field) {
    if (!g) return nullptr;
    for (const auto& c : g->components()) {
        if (!c || !c->IsAlive()) continue;
        const TypeInfoBase* type = TypeRegistry::Global().Find(c->TypeName());
        if (const FieldInfo* f = type ? type->FindField(field) : nullptr; f && !f->isStatic)
            return f->get(static_cast<Object*>(c.get()));
    }
    return nullptr;
}

std::string EventNo(GameObject* record) {
    json v = FieldOn(record, "eventNo");
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int>());
    return "0";
}

} // namespace

int32_t MenuController::FreeMoneyCash(float f) {
    if (f < 0.2f) return 2000;
    if (f < 0.4f) return 4000;
    if (f < 0.6f) return 6000;
    if (f < 0.8f) return 8000;
    return 10000;
}

float MenuController::CompletedFraction() const {
    // The challenges' status, by its registered name: a ride without challenges has done none.
    const TypeInfoBase* type = TypeRegistry::Global().Find("EventStatus");
    const FieldInfo* instance = type ? type->FindField("Instance") : nullptr;
    Object* status = instance && instance->isStatic && instance->target ? instance->target(nullptr) : nullptr;
    const FieldInfo* share = status ? type->FindField("totalEventCompletedPercentage") : nullptr;
    if (!share) return 0;
    json v = share->get(status);
    return v.is_number() ? v.get<float>() : 0;
}

void MenuController::ShowAdEvent(GameObject* record) {
    adEventTemp = record;
    Show(adEventParent, true);
    if (adEventParent) TheManager::AlphaTweener(adEventParent.get());
    if (adEventPivot) TheManager::PositionTweener(adEventPivot.get());
    const bool cash = EventNo(record) != "1";
    Show(adEventCashView, cash);
    Show(adEventDiamondView, !cash);
    if (cash) SetText(adEventCashLabel, FormatGrouped(FreeMoneyCash(CompletedFraction())));
}

void MenuController::ShowAdEventOkey() {
    RewardType kind = RewardType::EventCash;
    if (GameObject* record = adEventTemp.get()) {
        // The pickup goes at once: an offer is taken once per ride, whatever the video does.
        if (Transform* parent = record->transform()->parent())
            parent->gameObject()->SetActive(false);
        else
            record->SetActive(false);
        if (EventNo(record) == "1") kind = RewardType::EventDiamond;
    }
    Advertisements::RequestRewardedAd(kind);
}

void MenuController::ShowAdEventCompleted(Result result, RewardType rewardType) {
    Show(adEventParent, false);
    if (result != Result::Finished) return;
    Show(adEventSuccessParent, true);
    if (adEventSuccessParent) TheManager::AlphaTweener(adEventSuccessParent.get());
    if (rewardType == RewardType::EventDiamond) {
        AddToDiamond(1);
        Prefs::Save();
        Show(adEventSuccessDiamondView, true);
        Show(adEventSuccessCashView, false);
        SetText(adEventSuccessDiamondLabel, "1");
    } else {
        const int32_t cash = FreeMoneyCash(CompletedFraction());
        Show(adEventSuccessCashView, true);
        Show(adEventSuccessDiamondView, false);
        SetText(adEventSuccessCashLabel, FormatGrouped(cash));
        AddToCash(cash);
        Prefs::Save();
    }
    UpdateTopBar();
}

void MenuController::ShowAdEventClose(Result /*result*/) {
    Show(adEventParent, false);
}

void MenuController::ShowRewardedVideo() {
    Advertisements::RequestRewardedAd(RewardType::Reward);
}

void MenuController::ShowRewardedVideoPanel() {
    Advertisements::RequestRewardedAd(RewardType::Reward);
}

void MenuController::HandleShowResult(Result result) {
    if (result != Result::Finished) return;
    if (RewardedAdTimer::Ready()) AddToCash(1000);
    const GO& controls = drivingControlsParent ? drivingControlsParent : gamePlayParent;
    if (controls && controls->activeInHierarchy()) {
        Show(rewardedGameplayButton, false);
        TheManager::rewardedGameplayWatched = true;
    } else {
        DisablePanelVideoButtons();
        RewardedAdTimer::StartCoolDown();
        // The accept panel asked for the video to join: with the cash in hand its accept button opens.
        ChallengePanels* p = challengePanels.get();
        EventProperties* e = eventProperties.get();
        if (p && e && p->acceptButton && p->acceptParent && p->acceptParent->activeInHierarchy())
            p->acceptButton->isEnabled = keys::Cash.Get() >= e->cashReward;
    }
    UpdateTopBar();
    Show(rewardAdSuccesParent, true);
    if (rewardAdSuccesParent) TheManager::AlphaTweener(rewardAdSuccesParent.get());
}

void MenuController::DisablePanelVideoButtons() {
    if (rewardedVideoButton) rewardedVideoButton->isEnabled = false;
    if (ChallengePanels* p = challengePanels.get(); p && p->acceptVideoButton)
        if (auto* b = p->acceptVideoButton->GetComponent<Button>()) b->isEnabled = false;
}

void MenuController::DoubleCashAD() {
    ChallengePanels* p = challengePanels.get();
    if (!p || !p->doubleCashButton || !p->doubleCashButton->activeInHierarchy()) return;
    // The reward is fixed as the video is asked for: the one the results screen counted up.
    doubleCashOffer_ = std::max(totalReward, 0);
    Advertisements::RequestRewardedAd(RewardType::Double);
    if ((p = challengePanels.get())) Show(p->doubleCashButton, false);
}

void MenuController::HandleShowResultDoubleCash(Result result) {
    ChallengePanels* p = challengePanels.get();
    const int32_t reward = doubleCashOffer_;
    doubleCashOffer_ = -1;
    if (result == Result::Failed) {
        // A video that could not start reports before its button is hidden: the player goes on.
        if (p && p->doubleCashButton && p->doubleCashButton->activeSelf()) {
            Show(p->doubleCashButton, false);
            if (p->continueButton && !p->continueButton->activeSelf())
                challenge_ui::FadeIn(p->continueButton);
        }
        return;
    }
    if (result != Result::Finished || reward < 0) return; // paid once, for an offer made
    AddToCash(reward);
    const GO& controls = drivingControlsParent ? drivingControlsParent : gamePlayParent;
    if (controls && controls->activeInHierarchy()) {
        Show(rewardedGameplayButton, false);
        TheManager::rewardedGameplayWatched = true;
    } else {
        DisablePanelVideoButtons();
    }
    UpdateTopBar();
    StartRoutine(CountUpDoubleCash(reward), "CountUpDoubleCash");
}

Routine MenuController::CountUpDoubleCash(int32_t reward) {
    // From the reward to twice it over two seconds of real time, the top bar rising with it.
    float f = 0;
    while (f < 1) {
        const int64_t cash = keys::Cash.Get();
        const double shown = std::clamp<double>(reward + double(f) * reward, reward, 2.0 * reward);
        if (ChallengePanels* p = challengePanels.get())
            SetText(p->resultsCashLabel, FormatGrouped(RoundHalfEven(shown)));
        SetText(cashLabel, FormatGrouped(RoundHalfEven(double(f) * reward + double(cash - reward))));
        co_await NextFrame();
        f += Time::unscaledDeltaTime / 2;
    }
    if (ChallengePanels* p = challengePanels.get())
        SetText(p->resultsCashLabel, FormatGrouped(RoundHalfEven(2.0 * reward)));
    UpdateTopBar();
}

void MenuController::CloseAdEventOffer() {
    Show(adEventParent, false);
}

void MenuController::CloseAdEventSuccess() {
    Show(adEventSuccessParent, false);
}

void MenuController::CloseRewardAdSuccess() {
    Show(rewardAdSuccesParent, false);
}

} // namespace game
