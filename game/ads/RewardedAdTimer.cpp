// Game time drives the cool-down, so it stands still while a panel holds the time scale at 0.
#include "game/ads/RewardedAdTimer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace game {

using namespace engine;

// Runs one cool-down for every timer through the static value and startedTime. StartCoolDown
// zeroes value and notes the time; each timer's Update then recomputes value from the clock and
// paints its own sprite and button, so timers in the same frame agree. 25 s after a reward, value
// and fill are 0.25.
void RewardedAdTimer::StartCoolDown() {
    value = 0;
    startedTime = Time::time;
}

void RewardedAdTimer::Start() {
    // Only the first timer of the run resets the shared state; a later one, such as in a newly
    // loaded scene, must not cut short a cool-down in progress.
    if (opened++ == 0) {
        if (sprite) sprite->fillAmount = 1;
        if (button) button->isEnabled = true;
        value = 1;
        startedTime = Time::time;
    }
}

void RewardedAdTimer::Update() {
    if (value < 1) {
        value = (Time::time - startedTime) / kCoolDownSeconds;
        if (sprite) sprite->fillAmount = std::clamp(value, 0.0f, 1.0f);
        if (button) button->isEnabled = false;
    } else {
        if (button) button->isEnabled = true;
        if (sprite) sprite->fillAmount = 1;
    }
}

void RewardedAdTimer::Describe(TypeInfo<RewardedAdTimer>& t) {
    t.Field("sprite", &RewardedAdTimer::sprite)
        .Field("button", &RewardedAdTimer::button)
        .Static("value", &RewardedAdTimer::value)
        .Static("startedTime", &RewardedAdTimer::startedTime)
        .Static("opened", &RewardedAdTimer::opened)
        .Method("StartCoolDown", &RewardedAdTimer::StartCoolDown);
}

} // namespace game
