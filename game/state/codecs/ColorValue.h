// The saved colour value: Base64 of the kind byte 0 (an array of floats) followed by r, g, b and a, each
// a 32-bit float in little-endian byte order.
#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>

namespace game {

struct ColorValue {
    enum class Status { Ok, NotBase64, NotFloatArray, TooFewFloats };

    static std::string Encode(engine::Color color);
    // Never fails: anything that is not a colour reads as (0, 0, 0, 0) with the reason in `status`.
    // Floats beyond the fourth are ignored.
    static ColorValue Decode(std::string_view text);

    Status status = Status::Ok;
    engine::Color color = engine::Color::clear();
};

} // namespace game
