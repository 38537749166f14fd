// What the motorcycle on show wears, for the console (`call LookOnShow fittedRims`): its body's texture and
// colour and the rims fitted on its wheel anchors, read from the scene, in the garage and in the ride.
#pragma once

#include "engine/content/TypeRegistry.h"

#include <string>

namespace game {

struct LookOnShow {
    // The body material's texture path ("" without one).
    static std::string bodyTexture();
    // The body material's colour as "r g b" with three decimals.
    static std::string bodyColour();
    // The part number of the rim fitted on each wheel anchor, front first, space-separated; "factory"
    // for an anchor that shows its factory rim.
    static std::string fittedRims();

    static void Describe(engine::TypeInfo<LookOnShow>& t);
};

} // namespace game
