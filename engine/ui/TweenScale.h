// Scales its object (local scale).
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Tweener.h"

namespace engine {

// Tweens an object's local scale, each axis on its own, with timing from the base class. From 1 to
// 3, a v of 0.5 gives 2, and a curve that overshoots takes the scale past its ends.
class TweenScale : public Tweener {
public:
    vec3 from{1, 1, 1};
    vec3 to{1, 1, 1};

    static TweenScale* Begin(GameObject* g, float seconds, vec3 scale);
    vec3 value() const { return transform()->localScale; }
    void SetValue(vec3 s) { transform()->localScale = s; }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(TypeInfo<TweenScale>& t);

protected:
    void OnUpdate(float v, bool) override { SetValue(from + (to - from) * v); }
};

} // namespace engine
