// The full-screen card of a house ad, above every other panel. While it shows it takes every touch,
// holds game time at 0 and the game's sound silent, and gives both back when it closes. An interstitial
// can be closed after a few seconds; a rewarded ad counts down in real time, then earns its reward and
// offers its close button; closing it before that earns nothing.
#pragma once

#include "kits/adnet/AdClient.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>

namespace engine {
template <class T> class TypeInfo;
class Label;
} // namespace engine

namespace kits {

class HouseAdOverlay : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> cards;     // one child per card; the ad's card is shown
    engine::Ref<engine::Label> countdownLabel; // "Reward in 5" / "You can close this in 3"
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Label> closeLabel; // "Close" / "Close without reward"
    engine::Ref<engine::Label> kindLabel;  // "Advertisement" / "Rewarded video"

    // Opens over everything; onReward runs when the countdown ends, onClosed when the player closes it.
    void Open(const FullScreenAd& ad, std::function<void(AdReward)> onReward, std::function<void()> onClosed);
    // Bound to the close button.
    void Close();
    // Takes it off the screen without an event (the ad was destroyed while showing).
    void Dismiss();
    bool isOpen() const { return open_; }
    const FullScreenAd* ad() const { return ad_; }
    float elapsed() const { return elapsed_; }
    bool rewardEarned() const { return rewarded_; }

    void Update() override;
    static void Describe(engine::TypeInfo<HouseAdOverlay>& t);

private:
    void Refresh();
    void Restore();

    bool open_ = false;
    const FullScreenAd* ad_ = nullptr;
    AdKind kind_ = AdKind::Interstitial;
    float elapsed_ = 0;
    bool rewarded_ = false;
    float savedTimeScale_ = 1;
    float savedVolume_ = 1;
    std::function<void(AdReward)> onReward_;
    std::function<void()> onClosed_;
};

} // namespace kits
