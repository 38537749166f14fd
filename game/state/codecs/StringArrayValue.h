// The saved string-array value: a Base64 header (kind byte 3, then one byte per entry giving its length
// in UTF-16 code units), "|", then the entries back to back. Text is kept in UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StringArrayValue {
    enum class Status { Ok, Corrupt, NotStringArray };

    // Nothing when an entry is longer than 255 UTF-16 code units or there are too many to count.
    static std::optional<std::string> Encode(const std::vector<std::string>& entries);
    // Anything malformed gives an empty array with the reason in `status`.
    static StringArrayValue Decode(std::string_view text);

    // UTF-16 code units of UTF-8 text: characters above U+FFFF count two; a malformed byte counts one,
    // as the replacement character that would stand for it.
    static size_t Utf16Length(std::string_view text);

    Status status = Status::Ok;
    std::vector<std::string> entries;
};

} // namespace game
