// A tyre's grip against slip: rises from 0 to the extremum, falls to the asymptote, then stays flat.
// Values are multiples of the load times the ground's friction; stiffness scales the whole curve.
#pragma once

#include "engine/content/TypeRegistry.h"

namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;

    // Grip (a friction coefficient) at |slip|, stiffness included; smooth at both joints.
    float Evaluate(float slip) const;
    // The largest grip anywhere on the curve, stiffness included.
    float Peak() const;
    static void Describe(TypeInfo<WheelFrictionCurve>& t);
};

// A suspension spring: `targetPosition` is the rest point along the travel (0 extended, 1 compressed).
struct JointSpring {
    float spring = 35000;
    float damper = 4500;
    float targetPosition = 0.5f;
    static void Describe(TypeInfo<JointSpring>& t);
};

} // namespace engine
