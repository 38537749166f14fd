// Stand-ins for the handlers of the scoring, the challenges and the recovery that the world's triggers
// call, so every trigger reaches a handler of its name. Each does the least the ride needs until its own
// work replaces it.
#include "engine/core/GameObject.h"
#include "game/session/MenuController.h"
#include "game/session/TriggerRecords.h"
#include "game/state/SavedKeys.h"

namespace game {

using namespace engine;

// filled by the scoring work
void MenuController::GeneralCash(int32_t cash) {
    keys::Cash.Set(keys::Cash.Get() + cash);
    UpdateTopBar();
}

// filled by the scoring work
void MenuController::GeneralItem(std::string itemType, std::string itemID) {
    keys::ItemCollected(itemType, itemID).Set(1);
}

// filled by the scoring work
void MenuController::DiamondCollect(std::string diamondID) {
    keys::Diamond.Set(keys::Diamond.Get() + 1);
    keys::DiamondCollected(diamondID).Set(1);
    UpdateTopBar();
}

// filled by the scoring work
void MenuController::FinishedScore() {}

// filled by the scoring work
void MenuController::CashBonusAreaEnter() {}

// filled by the scoring work
void MenuController::CashBonusAreaExit() {}

// filled by the scoring work
void MenuController::EnterNoGravityZone() {}

// filled by the scoring work
void MenuController::ExitNoGravityZone() {}

// filled by the scoring work
void MenuController::ExtraNos() {}

// filled by the scoring work
void MenuController::DoubleScoreTrigger(GameObject* pickup) {
    if (pickup) pickup->SetActive(false);
}

// filled by the scoring work
void MenuController::RepairCarTrigger(GameObject* pickup) {
    if (pickup) pickup->SetActive(false);
}

// filled by the in-ride ad rewards work
void MenuController::ShowAdEvent(EventProperties*) {}

} // namespace game
