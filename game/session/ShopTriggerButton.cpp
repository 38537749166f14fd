// Enter acts only while the entrance panel shows, like every key of the ride acts through its control.
#include "game/session/ShopTriggerButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "game/session/MenuController.h"

namespace game {

using namespace engine;

void ShopTriggerButton::OnClick() {
    if (MenuController* mc = MenuController::Instance.get()) mc->ShopEnterButton();
}

void ShopTriggerButton::Update() {
    if (SceneManager::hasPendingLoad() || !gameObject()->activeInHierarchy()) return;
    if (Input::GetKeyDown(Key::Enter) || Input::GetGamepadButtonDown(GamepadButton::X)) OnClick();
}

} // namespace game
