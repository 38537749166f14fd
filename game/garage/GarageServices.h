// What the garage asks of rooms it does not own: the ad controller's interstitial, the market panel
// and the network. Each is a hook the app fills in when that side exists; an empty hook reads as "no
// ad ready", "no market panel" and "no network", so the garage runs the same without them.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class GarageServices {
public:
    // Asks the ad controller to show an interstitial if one is ready (the flag is passed through).
    static inline std::function<void(bool online)> showInterstitial;
    // Makes the market panel (once per run; the garage keeps it in TheManager::marketParent). Without
    // it the garage makes the panel from the template "MenuObjects/MarketParent" when content has one.
    static inline std::function<engine::GameObject*()> createMarketPanel;
    // Whether the device can reach the network (the follow buttons are offered only then).
    static inline std::function<bool()> networkReachable;

    static void ShowInterstitial(bool online) {
        if (showInterstitial) showInterstitial(online);
    }
    static bool NetworkReachable() { return networkReachable && networkReachable(); }
    static void Reset() {
        showInterstitial = nullptr;
        createMarketPanel = nullptr;
        networkReachable = nullptr;
    }
};

} // namespace game
