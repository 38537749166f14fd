// Easing curves shared by the object tweens and the interface tweeners: progress 0..1 in, eased
// progress out (0 at 0 and 1 at 1; the back curves overshoot in between).
#pragma once

#include <string_view>

namespace engine {

enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// The eased progress; t is clamped to [0, 1], and the ends map exactly to 0 and 1.
float Ease(Easing easing, float t);

// Content and console names: "linear", "easeInQuad", ... ("easeInOutBack").
std::string_view EasingName(Easing easing);
// False (and `out` untouched) for an unknown name; names match exactly.
bool ParseEasing(std::string_view name, Easing& out);

} // namespace engine
