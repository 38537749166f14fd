// Every change between the garage and a ride goes through the loading screen.
#include "game/garage/SceneLoaderManager.h"

#include "engine/content/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/state/TheManager.h"

namespace game {

void SceneLoaderManager::Start() {
    engine::Resources::UnloadUnusedAssets();
    TheManager::GetCurrentCarValues(true);
    engine::SceneManager::LoadScene(sceneNameToLoad);
}

} // namespace game
