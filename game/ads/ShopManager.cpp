// The exchange reads the wallet when it asks and again when it pays, so a change in between (another
// panel spending diamonds) cannot take the count below zero or pay twice.
#include "game/ads/ShopManager.h"

#include "game/ads/Advertisements.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace game {

using namespace engine;

// Shows the wallet and runs the exchange as a question and an answer. AskOffer copies an offer
// into requiredDiamond and cashToBuy, AskConfirmation compares the price with the wallet and opens
// either the question or the refusal, and Confirm pays from those same fields. pending_ links the
// two steps: it is set only when a question is asked, and paying or closing clears it. The panel's
// buttons are off while a window is open, and the method that closes the window turns them on
// again.
void ExchangeOffer::Describe(TypeInfo<ExchangeOffer>& t) {
    t.Field("requiredDiamond", &ExchangeOffer::requiredDiamond).Field("cashToBuy", &ExchangeOffer::cashToBuy);
}

void ShopManager::AddToWallet(const SavedKey<int32_t>& key, int64_t amount) {
    // The sum is taken in 64 bits because a 32-bit one could overflow before the clamp saw it:
    // 2147483000 plus 1000 is stored as 2147483647.
    const int64_t sum = int64_t(key.Get()) + amount;
    key.Set(static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

void ShopManager::Awake() {
    TheManager::shopManager = this;
}

void ShopManager::FreeCashButton() {
    // Its reward is paid by the garage alone; anywhere else the ad would be watched for nothing.
    if (!Advertisements::IsGarageScene(SceneManager::activeSceneName())) return;
    Advertisements::RequestRewardedAd(RewardType::StoreFreeCash);
}

// Fills the labels from the saved keys. OnEnable and Confirm call it, so the figures are fresh
// when the panel appears and after a payment.
void ShopManager::SetWalletValues() {
    if (cashLabel) cashLabel->text = FormatGrouped(keys::Cash.Get());
    if (diamondLabel) diamondLabel->text = FormatGrouped(keys::Diamond.Get());
}

void ShopManager::SetButtons(bool enabled) {
    for (auto& b : allButtons)
        if (b) b->isEnabled = enabled;
}

void ShopManager::TransactionCompleted() {
    // The buttons stay off until ContinueButton, so no exchange can be started from them under the
    // completed window.
    SetButtons(false);
    if (GameObject* done = transactionCompletedParent.get()) {
        // Made transparent before it is activated, so the window does not appear at full opacity
        // ahead of its tween.
        if (auto* w = done->GetComponent<Widget>()) w->alpha = 0;
        done->SetActive(true);
        TheManager::AlphaTweener(done);
    }
    if (GameObject* vortex = transactionVortex.get()) {
        TheManager::AlphaTweener(vortex);
        TheManager::ScaleTweener(vortex);
        TheManager::RotationTweener(vortex);
    }
}

void ShopManager::ContinueButton() {
    if (transactionCompletedParent) transactionCompletedParent->SetActive(false);
    SetButtons(true);
}

void ShopManager::AskOffer(int index) {
    // An index outside the list leaves the previous offer, and any question still open about it,
    // as they were.
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    // The offer is copied because Confirm takes no index: it pays by whatever these two fields
    // hold at that time.
    requiredDiamond = offers[static_cast<size_t>(index)].requiredDiamond;
    cashToBuy = offers[static_cast<size_t>(index)].cashToBuy;
    AskConfirmation();
}

void ShopManager::AskConfirmation() {
    currentDiamond = keys::Diamond.Get();
    // A wallet that holds exactly the price is enough: 50 diamonds buy an offer of 50, while 49
    // open the refusal.
    if (currentDiamond < requiredDiamond) {
        // Drops any earlier question too, so a Confirm that arrives after a refusal pays nothing.
        pending_ = false;
        if (GameObject* p = notEnoughDiamondParent.get()) {
            p->SetActive(true);
            TheManager::AlphaTweener(p);
        }
        if (notEnoughDiamondPivot) TheManager::ScaleTweener(notEnoughDiamondPivot.get());
    } else {
        pending_ = true;
        if (confirmationLabel)
            confirmationLabel->text = "Are you sure you wish to get " + FormatGrouped(cashToBuy) +
                                      " Cash in exchange for " + FormatGrouped(requiredDiamond) +
                                      " Diamonds?";
        if (GameObject* p = confirmationParent.get()) {
            TheManager::AlphaTweener(p);
            p->SetActive(true);
        }
    }
    // Runs for both outcomes; Confirm, CloseConfirmation or CloseNotEnoughDiamonds turns the
    // buttons on again.
    SetButtons(false);
}

void ShopManager::Confirm() {
    if (!pending_) return; // one payment per question
    // Cleared before the payment, and also when the wallet turns out too small, so a second click
    // on the same question returns at the check above.
    pending_ = false;
    currentDiamond = keys::Diamond.Get();
    // With 120 diamonds, a price of 100 and 5000 cash on offer, the wallet ends with 20 diamonds
    // and 5000 more cash. If the diamonds have dropped to 90 since the question, neither key
    // changes and the window just closes.
    if (currentDiamond >= requiredDiamond) {
        // Keeps the cash as it was before the payment; the new total is only in the saved key.
        currentCash = keys::Cash.Get();
        // Cash goes through AddToWallet so that a nearly full wallet stops at the 32-bit limit.
        // The diamonds need no clamp against going below zero, since the check above has just
        // covered the price.
        AddToWallet(keys::Cash.Key(), cashToBuy);
        keys::Diamond.Set(currentDiamond - requiredDiamond);
    }
    if (confirmationParent) confirmationParent->SetActive(false);
    SetButtons(true);
    SetWalletValues();
}

void ShopManager::CloseConfirmation() {
    // Withdraws the question: a Confirm that still arrives finds nothing pending and leaves the
    // wallet alone.
    pending_ = false;
    SetButtons(true);
    if (confirmationParent) confirmationParent->SetActive(false);
}

void ShopManager::CloseNotEnoughDiamonds() {
    // No pending flag to clear here, since AskConfirmation already cleared it when it refused.
    SetButtons(true);
    if (notEnoughDiamondParent) notEnoughDiamondParent->SetActive(false);
}

void ShopManager::CloseMarket() {
    gameObject()->SetActive(false);
    // The scene under the panel takes its menus back (the garage's CloseMarket), by registered name
    // since the ads know no scene controller.
    auto route = Advertisements::SceneRoutes().find(SceneManager::activeSceneName());
    // A scene without a route has no handler to call, so there the panel simply hides.
    if (route != Advertisements::SceneRoutes().end())
        Advertisements::CallSceneHandler(route->second.controllerType, "CloseMarket");
}

void ShopManager::Describe(TypeInfo<ShopManager>& t) {
    t.Field("cashLabel", &ShopManager::cashLabel)
        .Field("diamondLabel", &ShopManager::diamondLabel)
        .Field("allButtons", &ShopManager::allButtons)
        .Field("transactionCompletedParent", &ShopManager::transactionCompletedParent)
        .Field("transactionVortex", &ShopManager::transactionVortex)
        .Field("requiredDiamond", &ShopManager::requiredDiamond)
        .Field("cashToBuy", &ShopManager::cashToBuy)
        .Field("currentDiamond", &ShopManager::currentDiamond)
        .Field("currentCash", &ShopManager::currentCash)
        .Field("confirmationParent", &ShopManager::confirmationParent)
        .Field("confirmationLabel", &ShopManager::confirmationLabel)
        .Field("notEnoughDiamondParent", &ShopManager::notEnoughDiamondParent)
        .Field("notEnoughDiamondPivot", &ShopManager::notEnoughDiamondPivot)
        .Field("offers", &ShopManager::offers)
        .ReadOnly("confirmationPending", &ShopManager::confirmationPending)
        .Method("FreeCashButton", &ShopManager::FreeCashButton)
        .Method("SetWalletValues", &ShopManager::SetWalletValues)
        .Method("TransactionCompleted", &ShopManager::TransactionCompleted)
        .Method("ContinueButton", &ShopManager::ContinueButton)
        .Method("AskOffer", &ShopManager::AskOffer)
        .Method("AskConfirmation", &ShopManager::AskConfirmation)
        .Method("Confirm", &ShopManager::Confirm)
        .Method("CloseConfirmation", &ShopManager::CloseConfirmation)
        .Method("CloseNotEnoughDiamonds", &ShopManager::CloseNotEnoughDiamonds)
        .Method("CloseMarket", &ShopManager::CloseMarket);
}

} // namespace game
