// Sets the showroom's direction and steps it.
#include "game/garage/CarShopArrowsButton.h"

#include "game/garage/MainGarageManager.h"

namespace game {

void CarShopArrowsButton::OnClick() {
    MainGarageManager* m = mg ? mg.get() : MainGarageManager::Instance.get();
    if (!m) return;
    if (right) m->currentDirection = 1;
    if (left) m->currentDirection = -1;
    m->UpdateShowingCar(false, 0);
}

} // namespace game
