// Fuzzes the readers of the saved colour and string-array values, which take whatever a save file holds.
// Besides not crashing, whatever reads as valid must survive being written and read again unchanged.
#include "game/state/codecs/ColorValue.h"
#include "game/state/codecs/StringArrayValue.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    game::ColorValue color = game::ColorValue::Decode(text);
    if (color.status == game::ColorValue::Status::Ok) {
        game::ColorValue again = game::ColorValue::Decode(game::ColorValue::Encode(color.color));
        if (again.status != game::ColorValue::Status::Ok || !SameBits(again.color.r, color.color.r) ||
            !SameBits(again.color.g, color.color.g) || !SameBits(again.color.b, color.color.b) ||
            !SameBits(again.color.a, color.color.a))
            __builtin_trap();
    } else if (!SameBits(color.color.r, 0) || !SameBits(color.color.a, 0)) {
        __builtin_trap(); // an unreadable colour is (0, 0, 0, 0)
    }

    game::StringArrayValue array = game::StringArrayValue::Decode(text);
    if (array.status == game::StringArrayValue::Status::Ok) {
        auto written = game::StringArrayValue::Encode(array.entries);
        if (!written) __builtin_trap(); // every entry read fits in a length byte
        game::StringArrayValue again = game::StringArrayValue::Decode(*written);
        if (again.status != game::StringArrayValue::Status::Ok || again.entries != array.entries)
            __builtin_trap();
    } else if (!array.entries.empty()) {
        __builtin_trap();
    }
    return 0;
}
