// Scene loading at the end of the frame.
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct ManagerState {
    SceneManager::Builder builder;
    std::optional<std::string> pending;
    std::string active;
    std::string lastError;
    int loads = 0;
};

ManagerState& S() {
    static ManagerState s;
    return s;
}

} // namespace

void SceneManager::SetBuilder(Builder builder) {
    S().builder = std::move(builder);
}
void SceneManager::LoadScene(const std::string& name) {
    S().pending = name;
}
bool SceneManager::hasPendingLoad() {
    return S().pending.has_value();
}
const std::string& SceneManager::activeSceneName() {
    return S().active;
}
const std::string& SceneManager::lastError() {
    return S().lastError;
}
int SceneManager::loadCount() {
    return S().loads;
}
void SceneManager::DontDestroyOnLoad(GameObject* object) {
    Scene::Current().MarkDontDestroyOnLoad(object);
}

void SceneManager::Reset() {
    S().pending.reset();
    S().active.clear();
    S().lastError.clear();
    S().loads = 0;
}

bool SceneManager::ProcessPendingLoad() {
    ManagerState& s = S();
    if (!s.pending) return true;
    std::string name = std::move(*s.pending);
    s.pending.reset();
    if (!s.builder) {
        s.lastError = "no scene builder installed";
        Log::Error("cannot load scene {}: {}", name, s.lastError);
        return false;
    }
    std::vector<GameObject*> roots;
    std::string error;
    if (!s.builder(name, roots, error)) {
        s.lastError = error;
        Log::Error("cannot load scene {}: {}", name, error);
        return false;
    }
    Scene& scene = Scene::Current();
    // The new roots are under construction, so this pass leaves them alone.
    for (GameObject* g : std::vector<GameObject*>(scene.roots()))
        if (!g->dontDestroyOnLoad() && std::find(roots.begin(), roots.end(), g) == roots.end())
            scene.DestroyImmediate(g);
    s.active = name;
    s.lastError.clear();
    ++s.loads;
    for (GameObject* g : roots)
        if (g->IsAlive()) scene.FinishConstruction(g);
    return true;
}

} // namespace engine
