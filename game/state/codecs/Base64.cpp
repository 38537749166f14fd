// Standard Base64 encoding and a strict decoder: saved values come from a file we do not trust.
#include "game/state/codecs/Base64.h"

#include <array>

namespace game {
namespace {

// A character's position is its 6-bit value. The array also holds the terminating zero at index
// 64, so loops over it stop at 64 and not at its size.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time by inverting kAlphabet. Every byte outside the alphabet, "=" included,
// stays -1, which the decoder takes as a refusal; int8_t holds both -1 and 0 to 63.
constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> r{};
    for (auto& v : r)
        v = -1;
    for (int i = 0; i < 64; ++i)
        r[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return r;
}
constexpr std::array<int8_t, 256> kReverse = MakeReverse();

} // namespace

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form one 24-bit number, cut into four 6-bit indexes from the top: 4D 61 6E
        // gives 19, 22, 5, 46, so "TWFu".
        uint32_t n = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    // One or two bytes are left over; the missing low bits stay zero and "=" fills the group. The
    // single byte 4D gives 19 and 16, so "TQ==".
    if (rest > 0) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (rest == 2) n |= uint32_t(bytes[i + 1]) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    // Empty text passes this test and decodes to an empty vector, which is a success and not the
    // refusal.
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            int8_t v;
            // Only the last group may skip the table, and only for the padding counted above.
            if (last && k >= 4 - padding) {
                v = 0; // the padding characters themselves
            } else {
                v = kReverse[static_cast<uint8_t>(c)];
                if (v < 0) return std::nullopt; // stray "=" lands here too
            }
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        // The casts keep the low 8 bits of each shift. With padding 2 only this byte is written,
        // with padding 1 two bytes, otherwise three.
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (!last || padding < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (!last || padding < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}

} // namespace game
