// The usual polynomial, sine, exponential and back curves; in-out variants are the in curve over the
// first half and the out curve over the second.
#include "engine/tween/Easing.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// Maps linear progress to eased progress through one closed formula per curve and converts curves
// to and from their text names. Ease settles both ends before it picks a formula, so the formulas
// only see t strictly between 0 and 1. Both name functions scan one shared table, which keeps the
// two directions in agreement. Nothing here holds state between calls.
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f; // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;

// Each enumerator needs a row here: one without it gets the name "linear" from EasingName and
// cannot be parsed.
constexpr std::pair<Easing, std::string_view> kNames[] = {
    {Easing::Linear, "linear"},
    {Easing::InQuad, "easeInQuad"},
    {Easing::OutQuad, "easeOutQuad"},
    {Easing::InOutQuad, "easeInOutQuad"},
    {Easing::InCubic, "easeInCubic"},
    {Easing::OutCubic, "easeOutCubic"},
    {Easing::InOutCubic, "easeInOutCubic"},
    {Easing::InSine, "easeInSine"},
    {Easing::OutSine, "easeOutSine"},
    {Easing::InOutSine, "easeInOutSine"},
    {Easing::InExpo, "easeInExpo"},
    {Easing::OutExpo, "easeOutExpo"},
    {Easing::InOutExpo, "easeInOutExpo"},
    {Easing::InBack, "easeInBack"},
    {Easing::OutBack, "easeOutBack"},
    {Easing::InOutBack, "easeInOutBack"},
};

float InBack(float t) {
    return t * t * ((kBack + 1) * t - kBack);
}

} // namespace

float Ease(Easing easing, float t) {
    // Exact ends, so a finished tween lands on its target and curves with rounding error do not drift.
    if (!(t > 0)) return 0; // also NaN
    if (t >= 1) return 1;
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::InQuad:
        return t * t;
    case Easing::OutQuad:
        return t * (2 - t);
    case Easing::InOutQuad:
        // The halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::InCubic:
        return t * t * t;
    case Easing::OutCubic: {
        float u = 1 - t;
        return 1 - u * u * u;
    }
    case Easing::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        float u = 1 - t;
        return 1 - 4 * u * u * u;
    }
    case Easing::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Easing::OutSine:
        return std::sin(t * kPi / 2);
    case Easing::InOutSine:
        return (1 - std::cos(t * kPi)) / 2;
    case Easing::InExpo:
        // Approaches 2^-10, about 0.001, rather than 0 as t nears 0, so the exact start depends on
        // the early return above.
        return std::exp2(10 * t - 10);
    case Easing::OutExpo:
        return 1 - std::exp2(-10 * t);
    case Easing::InOutExpo:
        return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
    case Easing::InBack:
        return InBack(t);
    case Easing::OutBack:
        return 1 - InBack(1 - t);
    case Easing::InOutBack: {
        float u = 2 * t;
        if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
        // Mirrors the second half onto the first: t = 0.75 makes u 1.5, then 0.5, and the result
        // is about 1.1, past the target.
        u = 2 - u;
        return 1 - u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
    }
    }
    return t;
}

std::string_view EasingName(Easing easing) {
    for (auto& [e, name] : kNames)
        if (e == easing) return name;
    return "linear";
}

bool ParseEasing(std::string_view name, Easing& out) {
    for (auto& [e, n] : kNames)
        if (n == name) {
            out = e;
            return true;
        }
    return false;
}

} // namespace engine
