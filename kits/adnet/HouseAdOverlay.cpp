// The overlay's countdowns run on real time, so they go on while game time is held at 0.
#include "kits/adnet/HouseAdOverlay.h"

#include "kits/adnet/HouseAds.h"

#include "engine/audio/AudioListener.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace kits {

using namespace engine;

// One card is run at a time, from Open to Restore. Open remembers the time scale and volume before
// setting both to 0, Update advances the countdown and pays a rewarded ad, and Refresh redraws the
// labels and button from the elapsed time. Close reports the end to onClosed, while Dismiss ends
// the card silently; both go through Restore, which gives time and sound back.
void HouseAdOverlay::Open(const FullScreenAd& ad, std::function<void(AdReward)> onReward,
                          std::function<void()> onClosed) {
    ad_ = &ad;
    kind_ = ad.kind();
    elapsed_ = 0;
    rewarded_ = false;
    onReward_ = std::move(onReward);
    onClosed_ = std::move(onClosed);
    // Saved only when not already open; otherwise the zeros set below would be saved and later
    // restored as the game's own values.
    if (!open_) {
        savedTimeScale_ = Time::timeScale;
        savedVolume_ = AudioListener::volume;
    }
    open_ = true;
    Time::timeScale = 0;
    AudioListener::volume = 0;
    if (cards) {
        Transform* t = cards->transform();
        const int count = t->childCount();
        // Card numbers grow with every load and wrap here: with 3 children, card 4 shows child 1.
        // With no children the body never runs, so there is no division by zero.
        for (int i = 0; i < count; ++i)
            t->GetChild(i)->gameObject()->SetActive(i == ad.card() % count);
    }
    if (kindLabel) kindLabel->text = kind_ == AdKind::Rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT";
    gameObject()->SetActive(true);
    Refresh();
}

void HouseAdOverlay::Update() {
    if (!open_) return;
    elapsed_ += Time::unscaledDeltaTime;
    if (kind_ == AdKind::Rewarded && !rewarded_ && elapsed_ >= HouseAds::rewardedSeconds) {
        // The reward comes first, so a close that follows can never lose it.
        rewarded_ = true;
        // Moved to a local first, since the callback may destroy the ad, and Restore then clears
        // onReward_.
        if (auto reward = std::move(onReward_)) reward(AdReward{});
    }
    Refresh();
}

void HouseAdOverlay::Refresh() {
    if (kind_ == AdKind::Rewarded) {
        // Rounded up so the count never shows 0 while waiting: with 5 seconds set and 4.2 elapsed,
        // 0.8 is left and reads 1.
        const int left = static_cast<int>(std::ceil(HouseAds::rewardedSeconds - elapsed_));
        if (countdownLabel)
            countdownLabel->text = rewarded_ ? "REWARD EARNED" : "REWARD IN " + std::to_string(left);
        if (closeButton) closeButton->SetActive(true);
        if (closeLabel) closeLabel->text = rewarded_ ? "CLOSE" : "CLOSE WITHOUT REWARD";
    } else {
        const bool closable = elapsed_ >= HouseAds::interstitialCloseSeconds;
        const int left = static_cast<int>(std::ceil(HouseAds::interstitialCloseSeconds - elapsed_));
        if (countdownLabel)
            countdownLabel->text = closable ? "" : "YOU CAN CLOSE THIS IN " + std::to_string(left);
        if (closeButton) closeButton->SetActive(closable);
        if (closeLabel) closeLabel->text = "CLOSE";
    }
}

void HouseAdOverlay::Close() {
    if (!open_) return;
    // Repeats the wait that hides the button, because Close is also registered as a method and can
    // be called without it. A rewarded ad may close at any time.
    if (kind_ == AdKind::Interstitial && elapsed_ < HouseAds::interstitialCloseSeconds) return;
    // Taken out before Restore, which clears onClosed_ and would lose the event.
    auto closed = std::move(onClosed_);
    Restore();
    if (closed) closed();
}

void HouseAdOverlay::Dismiss() {
    if (open_) Restore();
}

void HouseAdOverlay::Restore() {
    open_ = false;
    // Cleared so that a later Destroy of this ad no longer matches the overlay.
    ad_ = nullptr;
    onReward_ = {};
    onClosed_ = {};
    // A game that was already paused at 0 before the ad stays paused after it.
    Time::timeScale = savedTimeScale_;
    AudioListener::volume = savedVolume_;
    gameObject()->SetActive(false);
}

void HouseAdOverlay::Describe(TypeInfo<HouseAdOverlay>& t) {
    t.Field("cards", &HouseAdOverlay::cards)
        .Field("countdownLabel", &HouseAdOverlay::countdownLabel)
        .Field("closeButton", &HouseAdOverlay::closeButton)
        .Field("closeLabel", &HouseAdOverlay::closeLabel)
        .Field("kindLabel", &HouseAdOverlay::kindLabel)
        .ReadOnly("isOpen", &HouseAdOverlay::isOpen)
        .ReadOnly("elapsed", &HouseAdOverlay::elapsed)
        .ReadOnly("rewardEarned", &HouseAdOverlay::rewardEarned)
        .Method("Close", &HouseAdOverlay::Close);
}

} // namespace kits
