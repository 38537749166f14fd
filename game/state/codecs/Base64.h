// Standard Base64 (RFC 4648 alphabet, "=" padding), as the saved colour and string-array values use it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

std::string Base64Encode(const std::vector<uint8_t>& bytes);

// Strict: the length is a multiple of 4, only alphabet characters, at most two "=" and only at the end.
// Anything else (whitespace included) is not Base64 and gives nothing.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

} // namespace game
