// A curve of keyframes a tweener may apply after its easing (the easings themselves are the tween
// package's, engine/tween/Easing.h).
#pragma once

#include <vector>

namespace engine {

template <class T> class TypeInfo;

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    static void Describe(TypeInfo<CurveKey>& t);
};

// Keyframes joined by cubic Hermite segments; before the first key and after the last the end values
// hold. An empty curve is the identity, so a tweener without one uses its easing alone.
struct TweenCurve {
    std::vector<CurveKey> keys;
    float Evaluate(float t) const;
    static void Describe(TypeInfo<TweenCurve>& t);
};

} // namespace engine
