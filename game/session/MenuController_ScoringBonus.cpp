// MenuController's cash bonus: counted during a good jump or drift or inside a cash-bonus area, and paid
// one second after it stops. The amount is fixed when it stops, so a bonus that starts within that
// second counts on its own; what is still unpaid when the ride ends is paid before the scene goes.
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/Widget.h"
#include "game/session/MenuController.h"
#include "game/session/SessionWallet.h"
#include "game/state/TheManager.h"

#include <algorithm>

namespace game {

using namespace engine;

void MenuController::CashBonusArea() {
    int32_t counted = 0;
    if (scoreType == "drift")
        counted = RoundHalfEven(scoreToShow - bonusStartedScore);
    else if (scoreType == "jump")
        counted = RoundHalfEven(jumpScore * 3);
    // A drift lost while the bonus counts loses its bonus; it never costs cash.
    bonusCashTemp = std::max(counted, 0);
    if (bonusCashLabel) bonusCashLabel->text = FormatGrouped(bonusCashTemp);
}

void MenuController::CashBonusAreaEnter() {
    cashBonusActive = true;
    bonusStartedScore = scoreToShow;
}

void MenuController::CashBonusAreaExit() {
    StopCashBonus();
}

void MenuController::StopCashBonus() {
    cashBonusActive = false;
    const int32_t amount = std::max(bonusCashTemp, 0);
    bonusCashTemp = 0;
    bonusesPaying_.push_back(amount);
    pendingBonusCash = SaturatingAdd(pendingBonusCash, amount);
    StartRoutine(ExitCashBonus(), "ExitCashBonus");
}

void MenuController::ShowBonusPanel() {
    if (GameObject* pivot = bonusCashPivot.get()) {
        if (auto* fade = pivot->GetComponent<TweenAlpha>()) fade->SetEnabled(false);
        if (auto* move = pivot->GetComponent<TweenPosition>()) move->SetEnabled(false);
        if (auto* w = pivot->GetComponent<Widget>()) w->alpha = 1;
        pivot->transform()->localPosition = vec3(0);
    }
    if (cashBonusParent) cashBonusParent->SetActive(true);
    bonusPanelLeaving_ = false;
}

Routine MenuController::ExitCashBonus() {
    if (GameObject* pivot = bonusCashPivot.get()) {
        bonusPanelLeaving_ = true;
        TheManager::PositionTweener(pivot);
        TheManager::AlphaTweener(pivot);
    }
    co_await WaitSeconds(1);
    if (!cashBonusActive) { // a bonus counting again keeps the panel
        if (cashBonusParent) cashBonusParent->SetActive(false);
        bonusPanelLeaving_ = false;
    }
    // Every routine waits the same second, so they end in the order the bonuses stopped: each pays the
    // oldest amount still owed (none when the end of the ride has paid them all).
    if (bonusesPaying_.empty()) co_return;
    const int32_t amount = bonusesPaying_.front();
    bonusesPaying_.erase(bonusesPaying_.begin());
    pendingBonusCash -= std::min(amount, pendingBonusCash);
    if (amount > 0) AddToCash(amount);
    UpdateTopBar();
}

void MenuController::SettleCashBonus() {
    // No routine here: the ride may be going already.
    int64_t owed = cashBonusActive ? std::max(bonusCashTemp, 0) : 0;
    cashBonusActive = false;
    bonusCashTemp = 0;
    for (int32_t a : bonusesPaying_)
        owed += a;
    bonusesPaying_.clear();
    pendingBonusCash = 0;
    if (owed > 0) AddToCash(owed);
}

} // namespace game
