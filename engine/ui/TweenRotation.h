// Turns its object (local rotation) between two sets of Euler angles in degrees. The angles are
// interpolated as numbers, so 0 to 360 is a whole turn; quaternionLerp takes the short way instead.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Tweener.h"

namespace engine {

class TweenRotation : public Tweener {
public:
    vec3 from{0, 0, 0};
    vec3 to{0, 0, 0};
    bool quaternionLerp = false;

    static TweenRotation* Begin(GameObject* g, float seconds, vec3 euler);
    vec3 value() const { return transform()->localEulerAngles(); }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(TypeInfo<TweenRotation>& t);

protected:
    void OnUpdate(float v, bool) override;
};

} // namespace engine
