// Easing methods and keyframe curves.
#include "engine/ui/TweenCurve.h"

#include "engine/content/TypeRegistry.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
float BounceOutOf(float t) {
    // Four parabolic arcs of falling height.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
} // namespace

float Ease(TweenMethod method, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (method) {
    case TweenMethod::Linear:
        return t;
    case TweenMethod::EaseIn:
        return 1 - std::cos(t * pi * 0.5f);
    case TweenMethod::EaseOut:
        return std::sin(t * pi * 0.5f);
    case TweenMethod::EaseInOut:
        return 0.5f - 0.5f * std::cos(t * pi);
    case TweenMethod::BounceIn:
        return 1 - BounceOutOf(1 - t);
    case TweenMethod::BounceOut:
        return BounceOutOf(t);
    }
    return t;
}

float TweenCurve::Evaluate(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        if (t > b.time) continue;
        float span = b.time - a.time;
        if (span <= 0) return b.value;
        float u = (t - a.time) / span, u2 = u * u, u3 = u2 * u;
        return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent +
               (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * b.inTangent;
    }
    return keys.back().value;
}

void CurveKey::Describe(TypeInfo<CurveKey>& t) {
    t.Field("time", &CurveKey::time)
        .Field("value", &CurveKey::value)
        .Field("inTangent", &CurveKey::inTangent)
        .Field("outTangent", &CurveKey::outTangent);
}

void TweenCurve::Describe(TypeInfo<TweenCurve>& t) {
    t.Field("keys", &TweenCurve::keys);
}

} // namespace engine
