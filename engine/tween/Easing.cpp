// The usual polynomial, sine, exponential and back curves; in-out variants are the in curve over the
// first half and the out curve over the second.
#include "engine/tween/Easing.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f; // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;

constexpr std::pair<Ease, std::string_view> kNames[] = {
    {Ease::Linear, "linear"},
    {Ease::InQuad, "easeInQuad"},
    {Ease::OutQuad, "easeOutQuad"},
    {Ease::InOutQuad, "easeInOutQuad"},
    {Ease::InCubic, "easeInCubic"},
    {Ease::OutCubic, "easeOutCubic"},
    {Ease::InOutCubic, "easeInOutCubic"},
    {Ease::InSine, "easeInSine"},
    {Ease::OutSine, "easeOutSine"},
    {Ease::InOutSine, "easeInOutSine"},
    {Ease::InExpo, "easeInExpo"},
    {Ease::OutExpo, "easeOutExpo"},
    {Ease::InOutExpo, "easeInOutExpo"},
    {Ease::InBack, "easeInBack"},
    {Ease::OutBack, "easeOutBack"},
    {Ease::InOutBack, "easeInOutBack"},
};

float InBack(float t) {
    return t * t * ((kBack + 1) * t - kBack);
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Exact ends, so a finished tween lands on its target and curves with rounding error do not drift.
    if (!(t > 0)) return 0; // also NaN
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        float u = 1 - t;
        return 1 - 4 * u * u * u;
    }
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * kPi)) / 2;
    case Ease::InExpo:
        return std::exp2(10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 - InBack(1 - t);
    case Ease::InOutBack: {
        float u = 2 * t;
        if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
        u = 2 - u;
        return 1 - u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
    }
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (auto& [e, name] : kNames)
        if (e == ease) return name;
    return "linear";
}

bool ParseEase(std::string_view name, Ease& out) {
    for (auto& [e, n] : kNames)
        if (n == name) {
            out = e;
            return true;
        }
    return false;
}

} // namespace engine
