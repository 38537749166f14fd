// The composite saved values on top of the store: colours and string arrays kept in string keys. A
// value that cannot be read is logged and read as its default; nothing here throws.
#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

using StringArray = std::vector<std::string>;

class SavedValues {
public:
    // (0, 0, 0, 0) when the key is absent or does not hold a colour of four floats.
    static engine::Color GetColor(std::string_view key);
    static void SetColor(std::string_view key, engine::Color color);

    // An empty array when the key is absent or its value is malformed (logged, see the .cpp).
    static StringArray GetStringArray(std::string_view key);
    // False (logged, nothing written) when an entry is longer than 255 UTF-16 code units.
    static bool SetStringArray(std::string_view key, const StringArray& entries);
};

} // namespace game
