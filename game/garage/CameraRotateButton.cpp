// Hands the press and the interface's last touch point to the orbit.
#include "game/garage/CameraRotateButton.h"

#include "engine/ui/UIEvents.h"
#include "game/garage/CameraRotateAroundObject.h"

namespace game {

void CameraRotateButton::OnPress(bool pressing) {
    if (!pivot) return;
    const engine::vec3 w = engine::UIEvents::lastWorldPosition;
    pivot->Press(pressing, {w.x, w.y});
}

} // namespace game
