// Opening a scene from a control: time runs again (a paused ride may be left) and the loading screen
// takes over.
#include "game/garage/SceneOpenerButton.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "game/garage/SceneLoaderManager.h"

namespace game {

using namespace engine;

void SceneOpenerButton::OnClick() {
    SceneLoaderManager::sceneNameToLoad = sceneName;
    Time::timeScale = 1;
    SceneManager::LoadScene(SceneLoaderManager::kSceneName);
}

void SceneOpenerButton::Update() {
    if (!escapeKey || SceneManager::hasPendingLoad()) return;
    if (Input::GetKeyDown(Key::Escape) || Input::GetGamepadButtonDown(GamepadButton::B)) OnClick();
}

} // namespace game
