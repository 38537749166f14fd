// Which area of the world a challenge's start lies in, shown or hidden.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace game {

// The area whose ground lies under `at` ("City", "Port", "Airport", "Offroad"), or empty. The
// downward look sees only the areas shown; a challenge can start in a hidden one (the next challenge
// after one in another area), so the hidden areas' grounds are looked up by their footprints.
std::string ChallengeAreaUnder(engine::vec3 at);

} // namespace game
