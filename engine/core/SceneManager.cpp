// Scene loading at the end of the frame.
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Holds one requested scene name until ProcessPendingLoad turns it into live objects: the builder
// makes the new roots under construction, old roots that are not persistent are destroyed, and the
// new ones are then finished so that they wake. The functions share one static state, and a
// builder must be set before a load is processed. A failed load keeps the active name and the
// count, and puts its reason in lastError.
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
    // A second request before the load is processed replaces the first.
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

// Leaves an installed builder in place, so later loads can still use it.
void SceneManager::Reset() {
    S().pending.reset();
    S().active.clear();
    S().lastError.clear();
    S().loads = 0;
}

bool SceneManager::ProcessPendingLoad() {
    ManagerState& s = S();
    if (!s.pending) return true;
    // Taken out before the builder and the hooks run, so a LoadScene made by them stays pending
    // for the next call. A failed load is not tried again.
    std::string name = std::move(*s.pending);
    s.pending.reset();
    if (!s.builder) {
        s.lastError = "no scene builder installed";
        Log::Error("cannot load scene {}: {}", name, s.lastError);
        return false;
    }
    std::vector<GameObject*> roots;
    std::string error;
    bool built = false;
    try {
        built = s.builder(name, roots, error);
    } catch (...) {
        error = "the scene builder threw " + CurrentExceptionText();
    }
    if (!built) {
        s.lastError = error;
        Log::Error("cannot load scene {}: {}", name, error);
        return false;
    }
    Scene& scene = Scene::Current();
    // Handles, not pointers: destroying one root (or waking one) runs hooks that may destroy another at
    // once. The new roots are under construction, so the first pass leaves them alone.
    std::vector<Ref<GameObject>> fresh(roots.begin(), roots.end());
    std::vector<Ref<GameObject>> old(scene.roots().begin(), scene.roots().end());
    for (const Ref<GameObject>& g : old)
        if (g && !g->dontDestroyOnLoad() && std::find(fresh.begin(), fresh.end(), g) == fresh.end())
            scene.DestroyImmediate(g.get());
    // Set after the old objects go and before the new ones wake, so hooks of the new scene already
    // read its name and count.
    s.active = name;
    s.lastError.clear();
    ++s.loads;
    for (const Ref<GameObject>& g : fresh)
        if (g) scene.FinishConstruction(g.get());
    return true;
}

} // namespace engine
