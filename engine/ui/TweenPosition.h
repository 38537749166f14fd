// Moves its object: local position by default, world position with worldSpace.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Tweener.h"

namespace engine {

// Moves an object along the straight line between two points, with the base class supplying the
// timing and SetValue writing each step.
class TweenPosition : public Tweener {
public:
    vec3 from{0, 0, 0};
    vec3 to{0, 0, 0};
    // Says which space from and to are in; switching it does not convert them.
    bool worldSpace = false;

    static TweenPosition* Begin(GameObject* g, float seconds, vec3 position, bool worldSpace = false);
    vec3 value() const;
    void SetValue(vec3 p);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(TypeInfo<TweenPosition>& t);

protected:
    void OnUpdate(float v, bool) override { SetValue(from + (to - from) * v); }
};

} // namespace engine
