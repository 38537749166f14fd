// The orbit area hands its press and its drag to the session controller.
#include "game/session/OrbitCamera.h"

#include "game/session/MenuController.h"

namespace game {

void OrbitCamera::OnPress(bool isPressed) {
    if (MenuController* m = MenuController::Instance.get()) m->touchedOrbit = isPressed;
}

void OrbitCamera::OnDrag(engine::vec2 delta) {
    // Kept until the next orbit update, so a drag pressed and let go between two frames still turns it.
    if (MenuController* m = MenuController::Instance.get()) m->orbitDrag += delta;
}

} // namespace game
