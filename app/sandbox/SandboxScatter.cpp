// Every random number comes from the one seeded generator, in child order.
#include "app/sandbox/SandboxScatter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

#include <cmath>

namespace moto {

using namespace engine;

// Puts each child on a ring around the parent, keeping its height, and counts it both for this
// object and in the total shared by all scatters. Each child takes three draws, so reordering them
// changes the layout a seed gives.
void SandboxScatter::Start() {
    for (Transform* child : transform()->children()) {
        const float bearing = Random::Range(0.0f, 360.0f) * math::Deg2Rad;
        // The lower bound of 0.5 keeps the centre clear: with radius 4, boxes land 2 to 4 m out.
        const float distance = Random::Range(0.5f, 1.0f) * radius;
        child->localPosition.x = distance * std::sin(bearing);
        child->localPosition.z = distance * std::cos(bearing);
        child->localRotation = Euler(0, Random::Range(-maxTurn, maxTurn), 0);
        ++placed_;
        ++boxesPlaced;
    }
}

void SandboxScatter::Describe(TypeInfo<SandboxScatter>& t) {
    t.Field("radius", &SandboxScatter::radius)
        .Field("maxTurn", &SandboxScatter::maxTurn)
        .ReadOnly("placed", &SandboxScatter::placed)
        .Static("boxesPlaced", &SandboxScatter::boxesPlaced)
        .Method("BoxesPlaced", &SandboxScatter::BoxesPlaced);
}

} // namespace moto
