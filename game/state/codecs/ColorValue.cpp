// Colour values: four floats after a kind byte, byte for byte, so a colour read back is the one written.
#include "game/state/codecs/ColorValue.h"

#include "game/state/codecs/Base64.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace game {
namespace {

constexpr uint8_t kFloatArrayKind = 0;

void PutFloat(std::vector<uint8_t>& out, float v) {
    uint32_t bits = std::bit_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

float TakeFloat(const uint8_t* p) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= uint32_t(p[i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

} // namespace

std::string ColorValue::Encode(engine::Color color) {
    std::vector<uint8_t> block{kFloatArrayKind};
    for (float v : {color.r, color.g, color.b, color.a})
        PutFloat(block, v);
    return Base64Encode(block);
}

ColorValue ColorValue::Decode(std::string_view text) {
    ColorValue out;
    auto block = Base64Decode(text);
    if (!block) {
        out.status = Status::NotBase64;
        return out;
    }
    if (block->empty() || (*block)[0] != kFloatArrayKind) {
        out.status = Status::NotFloatArray;
        return out;
    }
    // A float array is whole floats after the kind byte; a ragged tail is not one.
    if ((block->size() - 1) % 4 != 0) {
        out.status = Status::NotFloatArray;
        return out;
    }
    if (block->size() < 1 + 4 * 4) {
        out.status = Status::TooFewFloats;
        return out;
    }
    const uint8_t* p = block->data() + 1;
    out.color = {TakeFloat(p), TakeFloat(p + 4), TakeFloat(p + 8), TakeFloat(p + 12)};
    return out;
}

} // namespace game
