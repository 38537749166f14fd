// Buying the motorcycle on show: the price check, the modal confirmation (shared with the other
// purchases of the garage), the charge and the purchased panel.
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

namespace {

// Takes a motorcycle from the buy button to ownership in two steps. The first compares the wallet
// with the price and either opens the confirmation or reports the shortage; the second, on yes,
// checks again, charges, writes the ownership keys and opens the purchased panel. Between them the
// choice lives in the pending fields, where -1 means no vehicle or map, and each way out of the
// confirmation clears them. The yes handler serves maps and customisations too, choosing by the
// current menu.
int32_t Balance(bool diamonds) {
    return diamonds ? keys::Diamond.Get() : keys::Cash.Get();
}

} // namespace

// Needs both a pending purchase and a visible panel. Index 0 is a valid vehicle, so the test is
// for zero or more, not for non-zero.
bool MainGarageManager::confirmationOpen() const {
    return (pendingCarNumber >= 0 || pendingMapNumber >= 0 || pendingCustomization) &&
           buyConfirmationParent && buyConfirmationParent->activeSelf();
}

bool MainGarageManager::purchasedPanelOpen() const {
    return purchasedCarParent && purchasedCarParent->activeSelf();
}

void MainGarageManager::BuyCar() {
    // A second press while a confirmation is up must not replace the purchase it is asking about.
    if (confirmationOpen() || currentMenu != "Garage") return;
    StockCarProperties* record = RecordOf(currentCarNumber);
    // An owned or included vehicle has nothing to buy.
    if (!record || IsCarOwned(currentCarNumber)) return;
    // A balance equal to the price is enough: 500 against 500 goes on to the confirmation.
    if (Balance(record->diamondPrice) < record->price)
        NotEnoughCash();
    else
        CarBuy();
}

// Reached from BuyCar before anything is pending, and from BuyCarYes while the vehicle still is.
// The currency is therefore read from the pending purchase if there is one, otherwise from the
// vehicle on show, and this has to happen before the pending fields are cleared.
void MainGarageManager::NotEnoughCash() {
    Show(buyConfirmationParent, false);
    // Maps and customisations are sold for cash only.
    const bool diamonds = currentMenu == "Maps" || currentMenu == "Visual" ? false
                          : pendingCarNumber >= 0                          ? pendingDiamonds
                                                                           : (scp && scp->diamondPrice);
    pendingCarNumber = -1;
    pendingMapNumber = -1;
    pendingCustomization = false; // customisation
    SetActiveAllButtons(true);
    // The warning is the fallback for when the market panel does not open.
    if (!OpenMarketPanel()) MainWarning(diamonds ? "NOT ENOUGH DIAMONDS" : "NOT ENOUGH CASH");
}

void MainGarageManager::CarBuy() {
    StockCarProperties* record = RecordOf(currentCarNumber);
    if (!record || IsCarOwned(currentCarNumber)) return;
    pendingCarNumber = currentCarNumber;
    // This copy of the price only feeds the labels; BuyCarYes reads the price from the record
    // again before it charges.
    pendingPrice = record->price;
    pendingDiamonds = record->diamondPrice;

    if (buyHeadingLabel) buyHeadingLabel->text = "BUY THIS MOTORCYCLE?";
    FadeInFromClear(buyConfirmationParent);
    if (buyConfirmationPivot) TheManager::ScaleTweener(buyConfirmationPivot.get());
    if (pendingDiamonds) {
        if (diamondConfirmPriceLabel) diamondConfirmPriceLabel->text = WithThousands(int64_t{pendingPrice});
        if (diamondConfirmBankLabel)
            diamondConfirmBankLabel->text = WithThousands(int64_t{keys::Diamond.Get()});
    } else {
        if (buyPriceLabel) buyPriceLabel->text = WithThousands(int64_t{pendingPrice});
        if (buyBankLabel) buyBankLabel->text = WithThousands(int64_t{keys::Cash.Get()});
    }
    // Exactly one of the two price blocks is visible, matching the labels filled above.
    Show(diamondPriceConfirmationParent, pendingDiamonds);
    Show(cashPriceConfirmationParent, !pendingDiamonds);
    // Modal: the showroom and the top buttons wait for yes or no.
    SetActiveAllButtons(false);
}

void MainGarageManager::ConfirmYes() {
    // Read before the panel is hidden, because confirmationOpen() tests its visibility; asked one
    // line later it would be false and no purchase would go through.
    const bool wasOpen = confirmationOpen();
    Show(buyConfirmationParent, false);
    // The customisation menus route their confirmations here as they join (ApplyChanges).
    if (currentMenu == "Garage" && wasOpen) BuyCarYes();
    if (currentMenu == "Maps" && wasOpen) UnlockMapYes();
    if (currentMenu == "Visual" && wasOpen) ApplyChanges(); // customisation
    // Cleared only after the handlers have run, since BuyCarYes takes its vehicle from
    // pendingCarNumber.
    pendingCustomization = false;
    pendingCarNumber = -1;
    pendingMapNumber = -1;
    // After a successful purchase the purchased panel is up and keeps the buttons off;
    // ClosePurchased turns them on again.
    if (!purchasedPanelOpen()) SetActiveAllButtons(true);
    UpdateMainLabels();
}

void MainGarageManager::BuyNo() {
    Show(buyConfirmationParent, false);
    pendingCarNumber = -1;
    pendingMapNumber = -1;
    pendingCustomization = false; // customisation
    SetActiveAllButtons(true);
}

void MainGarageManager::BuyCarYes() {
    const int32_t index = pendingCarNumber;
    StockCarProperties* record = RecordOf(index);
    // With nothing pending the index is -1 and there is no record. The ownership test keeps a
    // vehicle from being charged for twice.
    if (!record || IsCarOwned(index)) return;
    // The wallet is checked again: it may have changed since the confirmation opened.
    const bool diamonds = record->diamondPrice;
    const int32_t price = record->price;
    if (Balance(diamonds) < price) {
        // pendingCarNumber is still set here, so the shortage is reported in the currency of this
        // purchase.
        NotEnoughCash();
        return;
    }
    if (diamonds)
        keys::Diamond.Set(keys::Diamond.Get() - price);
    else
        keys::Cash.Set(keys::Cash.Get() - price);

    scp = record;
    const std::string id = record->carID;
    keys::CarOwned(id).Set(1);
    keys::CurrentCarID.Set(id);
    // Set before the look and the underglow are refreshed below, as UpdateCarLeds reads its keys
    // under this id.
    currentCarID = id;
    SetCarPrefs();
    TheManager::GetCurrentCarValues(true);

    // From here the page leaves the locked state that UpdateShowingCar gave it: maps button on,
    // lock hidden, dashboard and customisation shown.
    if (openMapsButton) openMapsButton->isEnabled = true;
    Show(carLockedParent, false);
    Show(carDashboardParent, true);
    // A vehicle just bought has not been ridden yet, so the dashboard starts at zero without
    // reading its keys.
    for (auto* l : {totalDistanceLabel.get(), topSpeedLabel.get(), bestJumpLabel.get()})
        if (l) l->text = "0";
    FadeInFromClear(purchasedCarParent);
    if (purchasedCarPivot) TheManager::ScaleTweener(purchasedCarPivot.get());
    if (purchasedBackground) TheManager::ColorTweener(purchasedBackground.get());
    if (purchasedCarVortex) {
        TheManager::AlphaTweener(purchasedCarVortex.get());
        TheManager::ScaleTweener(purchasedCarVortex.get());
        TheManager::RotationTweener(purchasedCarVortex.get());
    }
    Show(customizationButtonsParent, true);
    if (effectAudioSource && carPurchasedClip) effectAudioSource->PlayOneShot(carPurchasedClip);
    RestoreSavedLook();
    UpdateCarLeds();
    UpdateMainLabels();
    // The purchased panel is modal too, until it is closed.
    SetActiveAllButtons(false);
}

void MainGarageManager::ClosePurchased() {
    Show(purchasedCarParent, false);
    SetActiveAllButtons(true);
}

} // namespace game
