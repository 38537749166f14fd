// What the garage asks of rooms it does not own: the ad controller's interstitial, the market panel
// and the network. Tests fill the hooks in; an empty interstitial hook asks the ad controller (nothing
// while it has not started), an empty market hook makes the panel from its template, an empty network
// hook reads as "no network".
#pragma once

#include "game/ads/Advertisements.h"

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
    // The share (0 to 1) of every challenge completed, from the ride's challenge records; empty: 0.
    static inline std::function<float()> totalEventCompletedPercentage;

    static void ShowInterstitial(bool online) {
        if (showInterstitial)
            showInterstitial(online);
        else
            Advertisements::RequestInterstitial(); // does nothing until the ad controller has started
    }
    static bool NetworkReachable() { return networkReachable && networkReachable(); }
    static void Reset() {
        showInterstitial = nullptr;
        createMarketPanel = nullptr;
        networkReachable = nullptr;
        totalEventCompletedPercentage = nullptr;
    }
};

} // namespace game
