// How a tweener turns its linear progress into the value it applies: an easing method, optionally
// followed by a curve of keyframes.
#pragma once

#include <vector>

namespace engine {

template <class T> class TypeInfo;

enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

// The eased value of t in [0, 1]; every method gives 0 at 0 and 1 at 1.
float Ease(TweenMethod method, float t);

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
