// Scenes by name: a load asked for during a frame takes effect at the end of that frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class SceneManager {
public:
    // Builds the named scene's objects under construction and returns their roots; on an error it
    // builds nothing, fills `error` and returns false. Installed by the content layer.
    using Builder =
        std::function<bool(const std::string& name, std::vector<GameObject*>& roots, std::string& error)>;
    static void SetBuilder(Builder builder);

    static void LoadScene(const std::string& name);
    // Carries out a pending load now: the new scene is built first, so a scene with an error leaves
    // the current one untouched; then the old objects go (except persistent ones) and the new ones wake.
    static bool ProcessPendingLoad();
    static bool hasPendingLoad();
    static const std::string& activeSceneName();
    static const std::string& lastError();
    static int loadCount();
    static void DontDestroyOnLoad(GameObject* object);
    static void Reset();
};

} // namespace engine
