// What the riding scene asks of rooms it does not own: the interstitial ad and the loading screen's next
// scene. Tests fill the hooks in; an empty interstitial hook asks the ad controller (nothing while it has
// not started), an empty next-scene hook writes the loading screen's field through the type registry.
#pragma once

#include <functional>
#include <string>

namespace game {

class SessionServices {
public:
    static inline std::function<void(bool online)> showInterstitial;
    static inline std::function<void(const std::string& sceneName)> setNextScene;

    static void ShowInterstitial(bool online);
    // Opens `sceneName` through the loading scene when the content has one, else directly.
    static void OpenThroughLoader(const std::string& sceneName);
    static void Reset() {
        showInterstitial = nullptr;
        setNextScene = nullptr;
    }
};

} // namespace game
