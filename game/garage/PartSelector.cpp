// Sets the selector's direction and steps it.
#include "game/garage/PartSelector.h"

#include "game/garage/MainGarageManager.h"

namespace game {

void PartSelector::OnClick() {
    MainGarageManager* m = mgm ? mgm.get() : MainGarageManager::Instance.get();
    if (!m) return;
    if (arrayUp) m->currentDirection = 1;
    if (arrayDown) m->currentDirection = -1;
    m->SelectorArrow();
}

} // namespace game
