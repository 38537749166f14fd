// String-array values: lengths are counted in UTF-16 code units, so the walk over the UTF-8 text counts
// characters above U+FFFF twice and refuses a length that would end inside one of them.
#include "game/state/codecs/StringArrayValue.h"

#include "game/state/codecs/Base64.h"

#include <cstdint>

namespace game {
namespace {

constexpr uint8_t kStringArrayKind = 3;
// The shortest Base64 header (one block of 4 characters) ends at position 4.
constexpr size_t kShortestHeader = 4;

bool Continuation(uint8_t b) {
    return (b & 0xC0) == 0x80;
}

// One character of UTF-8 text at `p`: its bytes and its UTF-16 code units.
struct Step {
    size_t bytes;
    size_t units;
};

Step NextCharacter(std::string_view text, size_t p) {
    auto at = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    uint8_t b = at(p);
    size_t left = text.size() - p;
    if (b < 0x80) return {1, 1};
    if (b >= 0xC2 && b <= 0xDF && left >= 2 && Continuation(at(p + 1))) return {2, 1};
    if (b >= 0xE0 && b <= 0xEF && left >= 3 && Continuation(at(p + 1)) && Continuation(at(p + 2))) {
        uint8_t b1 = at(p + 1);
        bool overlong = b == 0xE0 && b1 < 0xA0;
        bool surrogate = b == 0xED && b1 > 0x9F;
        if (!overlong && !surrogate) return {3, 1};
    }
    if (b >= 0xF0 && b <= 0xF4 && left >= 4 && Continuation(at(p + 1)) && Continuation(at(p + 2)) &&
        Continuation(at(p + 3))) {
        uint8_t b1 = at(p + 1);
        bool overlong = b == 0xF0 && b1 < 0x90;
        bool tooHigh = b == 0xF4 && b1 > 0x8F;
        if (!overlong && !tooHigh) return {4, 2};
    }
    return {1, 1};
}

} // namespace

size_t StringArrayValue::Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t p = 0; p < text.size();) {
        Step s = NextCharacter(text, p);
        p += s.bytes;
        units += s.units;
    }
    return units;
}

std::optional<std::string> StringArrayValue::Encode(const std::vector<std::string>& entries) {
    std::vector<uint8_t> header{kStringArrayKind};
    std::string body;
    for (const auto& e : entries) {
        size_t units = Utf16Length(e);
        if (units > 255) return std::nullopt;
        header.push_back(static_cast<uint8_t>(units));
        body += e;
    }
    return Base64Encode(header) + "|" + body;
}

StringArrayValue StringArrayValue::Decode(std::string_view text) {
    StringArrayValue out;
    auto fail = [&](Status status) {
        out.status = status;
        out.entries.clear();
        return out;
    };
    size_t bar = text.find('|');
    if (bar == std::string_view::npos || bar < kShortestHeader) return fail(Status::Corrupt);
    auto header = Base64Decode(text.substr(0, bar));
    if (!header) return fail(Status::Corrupt);
    if ((*header)[0] != kStringArrayKind) return fail(Status::NotStringArray);

    size_t p = bar + 1;
    for (size_t i = 1; i < header->size(); ++i) {
        size_t wanted = (*header)[i];
        size_t start = p;
        size_t units = 0;
        while (units < wanted) {
            if (p >= text.size()) return fail(Status::Corrupt);
            Step s = NextCharacter(text, p);
            // A length that ends between the two halves of a character above U+FFFF cannot be kept
            // in UTF-8; the value was not written by us.
            if (units + s.units > wanted) return fail(Status::Corrupt);
            units += s.units;
            p += s.bytes;
        }
        out.entries.emplace_back(text.substr(start, p - start));
    }
    return out;
}

} // namespace game
