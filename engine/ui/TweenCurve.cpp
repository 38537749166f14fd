// Keyframe curves.
#include "engine/ui/TweenCurve.h"

#include "engine/content/TypeRegistry.h"

namespace engine {
// Evaluates a keyframe curve by finding the segment around t and blending its two keys. The keys
// must be in ascending time order, since the search takes the first key not before t.
float TweenCurve::Evaluate(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        // Two inner keys at one time make a step: the earlier value holds at that time, the later
        // one just after.
        if (t > b.time) continue;
        float span = b.time - a.time;
        if (span <= 0) return b.value;
        float u = (t - a.time) / span, u2 = u * u, u3 = u2 * u;
        // Tangents are slopes per unit of time, hence the factor span. From 0 to 1 with flat
        // tangents, u = 0.25 gives 0.15625.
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
