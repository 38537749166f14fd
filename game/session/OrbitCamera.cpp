// The orbit area hands its press and its drag to the session controller.
#include "game/session/OrbitCamera.h"

#include "game/session/MenuController.h"

namespace game {

void OrbitCamera::OnPress(bool isPressed) {
    if (MenuController* m = MenuController::Instance.get()) {
        m->touchedOrbit = isPressed;
        if (!isPressed) m->orbitDrag = engine::vec2(0);
    }
}

void OrbitCamera::OnDrag(engine::vec2 delta) {
    if (MenuController* m = MenuController::Instance.get())
        if (m->touchedOrbit) m->orbitDrag += delta;
}

} // namespace game
