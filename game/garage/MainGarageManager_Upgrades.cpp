// The upgrade menu: six performance categories of the current motorcycle, one level per press for
// cash, each row with its level, next price, fill circle and max badge.
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

// Sells performance levels for the current motorcycle and keeps the upgrade menu's rows in step
// with them. A category number is turned into a Category, which gathers one row's saved level,
// shared level, pricing and widgets, so opening, buying and refreshing share the same code.
// OpenUpgrade comes first: it loads the shared levels, draws the rows and sets the menu state that
// BuyUpgrade insists on. A purchase then checks ownership, the level cap and cash before it
// changes anything, and redraws the row from the new shared level.
enum UpgradeCategory { kEngine, kTurbo, kTires, kTransmission, kChassis, kSuspension };

// The key and shared pointers refer to long-lived statics and own nothing. Writing through shared
// changes TheManager's level itself, while unit and max are plain copies.
struct MainGarageManager::Category {
    const CarKey<int32_t>* key;
    int32_t* shared;
    int32_t unit, max;
    LabelRef level, price;
    Ref<Sprite> fill;
    GO maxObject, button;
};

MainGarageManager::Category MainGarageManager::CategoryOf(int which) {
    using M = TheManager;
    // The suspension is the default case, so any number without its own case ends up there. A new
    // category needs a case here and must also fall within the loop bounds in OpenUpgrade.
    switch (which) {
    case kEngine:
        return {&keys::CurrentEngineLevel,
                &M::currentEngineLevel,
                enginePriceUnit,
                engineMaxLevel,
                engineLevelLabel,
                enginePriceLabel,
                engineFillCircle,
                engineMaxObject,
                engineButton};
    case kTurbo:
        return {
            &keys::CurrentTurboLevel, &M::currentTurboLevel, turboPriceUnit, turboMaxLevel, turboLevelLabel,
            turboPriceLabel,          turboFillCircle,       turboMaxObject, turboButton};
    case kTires:
        return {&keys::CurrentTireLevel, &M::currentTireLevel, tiresPriceUnit, tiresMaxLevel, tiresLevelLabel,
                tiresPriceLabel,         tiresFillCircle,      tiresMaxObject, tiresButton};
    case kTransmission:
        return {&keys::CurrentTransmissionLevel,
                &M::currentTransmissionLevel,
                transmissionPriceUnit,
                transmissionMaxLevel,
                transmissionLevelLabel,
                transmissionPriceLabel,
                transmissionFillCircle,
                transmissionMaxObject,
                transmissionButton};
    case kChassis:
        return {&keys::CurrentChassisLevel,
                &M::currentChassisLevel,
                chassisPriceUnit,
                chassisMaxLevel,
                chassisLevelLabel,
                chassisPriceLabel,
                chassisFillCircle,
                chassisMaxObject,
                chassisButton};
    default:
        return {&keys::CurrentSuspensionLevel,
                &M::currentSuspensionLevel,
                suspensionPriceUnit,
                suspensionMaxLevel,
                suspensionLevelLabel,
                suspensionPriceLabel,
                suspensionFillCircle,
                suspensionMaxObject,
                suspensionButton};
    }
}

int32_t MainGarageManager::UpgradePrice(int32_t unit, int32_t level) const {
    // Level is the one already reached, and the +1 prices the step to the next. With unit 100, car
    // level 2 and level 3 the price is 100 * 2 * 4 = 800; from level 0 it is 200.
    return unit * TheManager::currentCarLevel * (level + 1);
}

void MainGarageManager::OpenUpgrade() {
    // Only a motorcycle the player owns can be upgraded, whatever the buttons show.
    if (currentMenu != "Garage" || !IsShownCarOwned() || confirmationOpen()) return;
    StartTitleChange("UPGRADE", "ENHANCE YOUR RIDE");
    keys::CurrentCarID.Set(currentCarID);
    if (cameraRotateButton) cameraRotateButton->SetActive(false);
    TheManager::GetCurrentCarValues(true);
    // From here BuyUpgrade accepts presses, and a second OpenUpgrade call is turned away because
    // the menu is no longer "Garage".
    currentMenu = "Upgrade";

    // One set of options drives both tweens, so the turn and the move of the camera centre finish
    // together.
    const TweenOptions ease{1, 0, Easing::InOutCubic};
    if (cameraCenter) {
        Tween::RotateTo(cameraCenter.get(), TweenTarget::Make({}, -130.0f, -10.0f), ease);
        Tween::MoveTo(cameraCenter.get(), vec3(-1.6f, 0.8f, 0.3f), ease);
    }
    ResetOrbit();
    if (mainCamera)
        if (auto* dof = mainCamera->GetComponent<DepthOfField>()) dof->SetEnabled(true);

    if (upgradeParent) {
        if (auto* w = upgradeParent->GetComponent<Widget>()) w->alpha = 0;
        TheManager::AlphaTweener(upgradeParent.get());
        upgradeParent->SetActive(true);
    }
    if (selectCarParent) selectCarParent->SetActive(false);
    if (topLeftButtonsParent) topLeftButtonsParent->SetActive(false);
    if (backButtonObject) backButtonObject->SetActive(true);

    // The rows are drawn from the shared levels, so these have to be loaded before the loop below.
    TheManager::GetCurrentPerformanceValues();
    // Every row, the chassis too: a row left as it was would show another motorcycle's level.
    for (int which = kEngine; which <= kSuspension; ++which)
        RefreshUpgradeRow(CategoryOf(which));
}

void MainGarageManager::RefreshUpgradeRow(const Category& c) {
    const int32_t level = *c.shared;
    const bool atMax = level >= c.max;
    if (c.level) c.level->text = std::to_string(level);
    // The cast keeps the fraction: level 3 of 10 fills 0.3, where integer division would give 0. A
    // level above the maximum is held at 1, and a maximum of 0 shows a full circle instead of
    // dividing by zero.
    if (c.fill) c.fill->fillAmount = c.max > 0 ? std::min(1.0f, static_cast<float>(level) / c.max) : 1.0f;
    if (c.maxObject) c.maxObject->SetActive(atMax);
    if (c.button) c.button->SetActive(!atMax);
    if (c.price) c.price->text = WithThousands(int64_t{UpgradePrice(c.unit, level)});
}

void MainGarageManager::BuyUpgrade(int which) {
    // The motorcycle being upgraded must be the player's, and only while its menu is open.
    if (currentMenu != "Upgrade") return;
    const std::string id = TheManager::currentCarID;
    const int32_t index = getIDToCar(id);
    // A negative index means the id matches no vehicle, so it is rejected before being used for
    // the ownership check.
    if (index < 0 || !IsCarOwned(index)) return;

    Category c = CategoryOf(which);
    // The saved level decides the cap and the price, not the shared copy the row displays. Both
    // are set to the same number after the purchase.
    const int32_t level = (*c.key)(id).Get();
    if (level >= c.max) return; // at the top a button may still be reachable; the level is not
    const int32_t price = UpgradePrice(c.unit, level);
    currentCustomizationPrice = price;
    // Cash equal to the price is enough: 800 in hand buys an 800 upgrade and leaves 0. With less,
    // the market opens and neither cash nor level changes.
    if (keys::Cash.Get() < price) {
        OpenMarket();
        return;
    }
    // All refusals are behind this point, so the charge is always followed by the raised level.
    keys::Cash.Set(keys::Cash.Get() - price);
    (*c.key)(id).Set(level + 1);
    *c.shared = level + 1;

    // The effect takes its position from the button before the refresh, which hides that button
    // once the top level is reached.
    if (c.button) UpgradePerformanceVisual(c.button->transform());
    // Must follow the write to the shared level, since the row reads its number, fill and next
    // price from there.
    RefreshUpgradeRow(c);
    UpdatePerformanceBars();
    UpdateMainLabels();
}

// This and the five methods after it only pick the category; the checks and the charge are in
// BuyUpgrade.
void MainGarageManager::UpgradeEngine() {
    BuyUpgrade(kEngine);
}
void MainGarageManager::UpgradeTurbo() {
    BuyUpgrade(kTurbo);
}
void MainGarageManager::UpgradeTires() {
    BuyUpgrade(kTires);
}
void MainGarageManager::UpgradeTransmission() {
    BuyUpgrade(kTransmission);
}
void MainGarageManager::UpgradeChassis() {
    BuyUpgrade(kChassis);
}
void MainGarageManager::UpgradeSuspension() {
    BuyUpgrade(kSuspension);
}

void MainGarageManager::UpgradePerformanceVisual(Transform* pos) {
    // An empty list is skipped because a range from 0 to 0 holds no valid index.
    if (effectAudioSource && !installPartClips.empty()) {
        const int i = Random::Range(0, static_cast<int>(installPartClips.size()));
        if (installPartClips[i]) effectAudioSource->PlayOneShot(installPartClips[i], 0.5f);
    }
    if (clickAudioSource && upgradeClip) clickAudioSource->PlayOneShot(upgradeClip, 0.7f);
    // The sounds above play even when there is no effect object to show.
    if (!upgradeEffectParent) return;
    // Without a position the effect appears wherever it was last placed.
    if (pos) upgradeEffectParent->transform()->SetPosition(pos->position());
    if (auto* w = upgradeEffectParent->GetComponent<Widget>()) w->alpha = 0;
    TheManager::AlphaTweener(upgradeEffectParent.get());
    upgradeEffectParent->SetActive(true);
    if (upgradeEffectArrow) TheManager::PositionTweener(upgradeEffectArrow.get());
}

// A purchase leaves the effect object active; this switches it off again.
void MainGarageManager::DisableUpgradeVisual() {
    if (upgradeEffectParent) upgradeEffectParent->SetActive(false);
}

} // namespace game
