// The interstitial and the loading screen, reached without linking the garage's room: the loading
// screen's controller is found by its registered name.
#include "game/session/SessionServices.h"

#include "engine/content/ReadContext.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include "game/ads/Advertisements.h"
#include <nlohmann/json.hpp>

#include <filesystem>

namespace game {

void SessionServices::ShowInterstitial(bool online) {
    if (showInterstitial)
        showInterstitial(online);
    else
        Advertisements::RequestInterstitial();
}

namespace {

bool SetLoaderTarget(const std::string& sceneName) {
    if (SessionServices::setNextScene) {
        SessionServices::setNextScene(sceneName);
        return true;
    }
    const engine::TypeInfoBase* loader = engine::TypeRegistry::Global().Find("SceneLoaderManager");
    const engine::FieldInfo* next = loader ? loader->FindField("sceneNameToLoad") : nullptr;
    if (!next || !next->isStatic || !next->set) return false;
    next->set(nullptr, engine::json(sceneName), engine::ReadContext{});
    return true;
}

} // namespace

void SessionServices::OpenThroughLoader(const std::string& sceneName) {
    // A content folder without the loading scene (or a build without its controller) opens the scene
    // itself: leaving a ride never strands the player.
    std::error_code ec;
    bool loaderScene = std::filesystem::exists(engine::Resources::root() + "/Scenes/SceneLoader.json", ec);
    if (loaderScene && SetLoaderTarget(sceneName)) {
        engine::SceneManager::LoadScene("SceneLoader");
        return;
    }
    engine::Log::Info("ride: no loading scene, opening {} directly", sceneName);
    engine::SceneManager::LoadScene(sceneName);
}

} // namespace game
