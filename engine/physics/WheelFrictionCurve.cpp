// The tyre curve: a parabola up to the extremum (steepest at zero slip, flat at the top), an S-curve
// down to the asymptote, flat beyond. Smooth at both joints, so slip changes never jolt the grip.
#include "engine/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::abs(slip);
    float es = std::max(1e-4f, extremumSlip);
    float value;
    if (s < es) {
        float t = s / es;
        value = extremumValue * t * (2 - t);
    } else if (s < asymptoteSlip && asymptoteSlip > es) {
        float u = (s - es) / (asymptoteSlip - es);
        value = extremumValue + (asymptoteValue - extremumValue) * u * u * (3 - 2 * u);
    } else {
        value = asymptoteValue;
    }
    return value * stiffness;
}

float WheelFrictionCurve::Peak() const {
    return std::max(extremumValue, asymptoteValue) * stiffness;
}

void WheelFrictionCurve::Describe(TypeInfo<WheelFrictionCurve>& t) {
    t.Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
        .Field("extremumValue", &WheelFrictionCurve::extremumValue)
        .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
        .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
        .Field("stiffness", &WheelFrictionCurve::stiffness);
}

void JointSpring::Describe(TypeInfo<JointSpring>& t) {
    t.Field("spring", &JointSpring::spring)
        .Field("damper", &JointSpring::damper)
        .Field("targetPosition", &JointSpring::targetPosition);
}

} // namespace engine
