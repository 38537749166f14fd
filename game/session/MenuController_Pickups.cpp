// MenuController's pickups: cash, collectible items and maps, diamonds, the double-score and repair
// pickups, the crash smoke, extra nitrous, and the hide operations the panels' animations end with.
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/session/MenuController.h"
#include "game/session/SessionWallet.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

// Accepts a null reference, so an effect that was never created can be hidden without a check.
void Hide(const Ref<GameObject>& g) {
    if (g) g->SetActive(false);
}

void ShowFaded(const Ref<GameObject>& g) {
    if (!g) return;
    g->SetActive(true);
    TheManager::AlphaTweener(g.get());
}

} // namespace

// Pays the amount at once, without waiting for SaveGame. The level points are a flat 10, however
// large the cash, and the top bar is redrawn last so that it shows the new balance.
void MenuController::GeneralCash(int32_t cash) {
    if (generalCashLabel) generalCashLabel->text = "+" + FormatGrouped(cash);
    if (generalCashParent) generalCashParent->SetActive(true);
    if (GameObject* pivot = generalCashPivot.get()) {
        TheManager::PositionTweener(pivot);
        TheManager::AlphaTweener(pivot);
    }
    TheManager::AddLevelPoints(10);
    AddToCash(cash);
    UpdateTopBar();
}

void MenuController::GeneralItem(std::string itemType, std::string itemID) {
    // Each item type is recorded, but only a collectible map goes on to show a panel. Collecting
    // the same item again just writes the same 1.
    keys::ItemCollected(itemType, itemID).Set(1);
    if (itemType != "CollectibleMap") return;
    if (GameObject* panel = mapCollectedParent.get()) {
        // The panel starts out transparent, so it does not flash at full strength before its fade
        // begins.
        if (auto* w = panel->GetComponent<Widget>()) w->alpha = 0;
        ShowFaded(mapCollectedParent);
    }
    if (mapCollectedBackground) TheManager::ScaleTweener(mapCollectedBackground.get());
}

// The diamond's key is written here but not read, so each call adds one more; the caller has to
// call it once for a diamond.
void MenuController::DiamondCollect(std::string diamondID) {
    AddToDiamond(1);
    keys::DiamondCollected(diamondID).Set(1);
    if (diamondCollectedParent) diamondCollectedParent->SetActive(true);
    if (GameObject* pivot = diamondPivot.get()) {
        TheManager::RotationTweener(pivot);
        TheManager::AlphaTweener(pivot);
    }
    if (GameObject* swirl = diamondSwirl.get()) {
        TheManager::AlphaTweener(swirl);
        TheManager::ScaleTweener(swirl);
        TheManager::RotationTweener(swirl);
    }
    TheManager::AddLevelPoints(100);
    UpdateTopBar();
}

void MenuController::DoubleScoreTrigger(GameObject* pickup) {
    if (pickup) pickup->SetActive(false);
    // Doubles the score as it stands now: 400 becomes 800, a second pickup makes it 1600, and 0
    // stays 0. ExtraNos reads the same value, so its grant grows too.
    scoreToShow *= 2;
    ShowFaded(doubleScoreEffect);
}

void MenuController::RepairCarTrigger(GameObject* pickup) {
    if (pickup) pickup->SetActive(false);
    // The pickup and the smoke are switched off, not destroyed. A bike that never smoked has no
    // crashSmoke, which Hide accepts.
    ShowFaded(repairedEffect);
    Hide(crashWarningParent);
    Hide(crashSmoke);
}

void MenuController::CrashedCarFinished() {
    GameObject* bike = TheManager::carObject.get();
    if (!bike) return;
    auto smoke = Resources::Load<Prefab>("Misc/EngineCrashedSmoke");
    if (!smoke) return;
    Transform* t = bike->transform();
    // The smoke is made a child of the bike so that it travels with it, and is kept in crashSmoke
    // for RepairCarTrigger to hide.
    crashSmoke = Instantiate(*smoke, t->position(), t->rotation(), t);
}

// Grants half the score on show, but no more than the tank has room for: with room for 20, a score
// of 30 gives 15 and a score of 60 gives 20.
void MenuController::ExtraNos() {
    VehicleController* c = TheManager::vehicleController.get();
    if (!c) return;
    const float space = TheManager::maxNosTank - c->NoS;
    // A full tank ends here with no label shown. The check also keeps the clamp below valid, since
    // its upper bound may not be under 0.
    if (!(space > 0)) return;
    const float grant = std::clamp(scoreToShow * 0.5f, 0.0f, space);
    // Only the text is rounded: a grant of 12.4 reads "+12", while the tank receives the full
    // 12.4.
    if (extraNosLabel) extraNosLabel->text = "+" + FormatGrouped(RoundHalfEven(grant));
    if (GameObject* l = extraNosParent.get()) {
        l->SetActive(true);
        TheManager::AlphaTweener(l);
        TheManager::PositionTweener(l);
    }
    c->NoS += grant;
}

void MenuController::DisableGeneralCash() {
    Hide(generalCashParent);
}

void MenuController::DisableMapCollected() {
    Hide(mapCollectedParent);
}

void MenuController::DisableDiamond() {
    Hide(diamondCollectedParent);
}

void MenuController::DisableExtraNosLabel() {
    Hide(extraNosParent);
}

void MenuController::DisableEffects() {
    Hide(doubleScoreEffect);
    Hide(repairedEffect);
    Hide(tyreEffect);
}

} // namespace game
