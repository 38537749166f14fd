// The saved colour value: exact round trips and the reads that must give (0, 0, 0, 0).
#include "game/state/codecs/ColorValue.h"
#include "engine/core/Log.h"
#include "game/state/SavedKeys.h"
#include "game/state/codecs/Base64.h"
#include "tests/game/state/StateTest.h"

#include <bit>
#include <cstring>
#include <limits>

namespace game::test {
namespace {

// Checks the saved colour through the typed keys and the store, and directly through ColorValue's
// Encode and Decode on byte blocks built by hand. A block is one kind byte followed by floats,
// held as Base64 text. Bits turns a colour into its four raw float patterns, because == on floats
// takes -0 and 0 as equal and would let a lost sign pass. Every test starts on the fixture's fresh
// store, so a key that a test has not written is absent.
std::array<uint32_t, 4> Bits(engine::Color c) {
    return {std::bit_cast<uint32_t>(c.r), std::bit_cast<uint32_t>(c.g), std::bit_cast<uint32_t>(c.b),
            std::bit_cast<uint32_t>(c.a)};
}

class ColorValueTest : public StateTest {};

TEST_F(ColorValueTest, RoundTripKeepsEveryBit) {
    // These values break a codec that goes through decimal text or bytes: signed zeros, the
    // smallest denormal, which a flush to zero would lose, and both ends of the float range.
    const engine::Color colors[] = {
        {0, 0, 0, 0},
        {1, 1, 1, 1},
        {0.2f, 0.4f, 0.6f, 0.8f},
        {-0.0f, 0.0f, -0.0f, 1},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
         std::numeric_limits<float>::lowest(), -1.5f},
    };
    for (const auto& c : colors) {
        keys::CurrentBodyColor("010").Set(c);
        EXPECT_EQ(Bits(keys::CurrentBodyColor("010").Get()), Bits(c));
    }
}

TEST_F(ColorValueTest, SeventeenBytesKindZeroThenLittleEndianFloats) {
    auto block = Base64Decode(ColorValue::Encode({1, 0.5f, 0, -2}));
    ASSERT_TRUE(block);
    // After the kind byte, 1 is 0x3f800000 and so is stored 00 00 80 3f, 0.5 is 00 00 00 3f, 0 is
    // four zero bytes and -2 is 00 00 00 c0.
    const std::vector<uint8_t> expected = {0, 0, 0, 0x80, 0x3f, 0, 0, 0, 0x3f, 0, 0, 0, 0, 0, 0, 0, 0xc0};
    EXPECT_EQ(*block, expected);
}

TEST_F(ColorValueTest, UnreadableValuesGiveClearColour) {
    const std::vector<uint8_t> threeFloats(1 + 3 * 4, 0);
    std::vector<uint8_t> stringKind(17, 0);
    stringKind[0] = 3;
    // 17 bytes follow the kind byte, four floats and one byte over, so the length is no whole
    // number of floats.
    std::vector<uint8_t> ragged(18, 0);
    std::vector<uint8_t> fiveFloats(1 + 5 * 4, 0);
    fiveFloats[1 + 3] = 0x3f;
    fiveFloats[1 + 2] = 0x80; // r = 1, the rest 0
    struct Case {
        std::string text;
        ColorValue::Status status;
    } cases[] = {
        {Base64Encode(threeFloats), ColorValue::Status::TooFewFloats},
        {Base64Encode({0}), ColorValue::Status::TooFewFloats},
        {Base64Encode(stringKind), ColorValue::Status::NotFloatArray},
        {Base64Encode(ragged), ColorValue::Status::NotFloatArray},
        {"", ColorValue::Status::NotFloatArray},
        {"AAAAgD8AAIA/AACAPwAAgD8", ColorValue::Status::NotBase64}, // padding cut off
        {"AAAA gD8AAIA/AACAPwAAgD8=", ColorValue::Status::NotBase64},
    };
    for (const auto& c : cases) {
        ColorValue v = ColorValue::Decode(c.text);
        EXPECT_EQ(v.status, c.status) << c.text;
        // The colour must be all zero bits whatever the failure, so callers can use it without
        // looking at the status.
        EXPECT_EQ(Bits(v.color), Bits(engine::Color(0, 0, 0, 0))) << c.text;
    }
    // More than four floats: the first four are the colour.
    ColorValue v = ColorValue::Decode(Base64Encode(fiveFloats));
    EXPECT_EQ(v.status, ColorValue::Status::Ok);
    EXPECT_EQ(v.color, engine::Color(1, 0, 0, 0));
}

TEST_F(ColorValueTest, StoreReadsLogOnlyWhatIsBroken) {
    engine::LogCapture log;
    EXPECT_EQ(keys::CurrentCarLedColor("010").Get(), engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(log.Lines().empty()); // absent is not broken

    // Writes under the full stored name, vehicle ID first, because the typed key would only store
    // a well-formed colour.
    engine::Prefs::SetString("010CurrentCarLedColor", "garbage");
    EXPECT_EQ(keys::CurrentCarLedColor("010").Get(), engine::Color(0, 0, 0, 0));
    engine::Prefs::SetInt("010CurrentRimColor", 5);
    EXPECT_EQ(keys::CurrentRimColor("010").Get(), engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(log.Contains("Corrupt colour value for 010CurrentCarLedColor"));
    EXPECT_TRUE(log.Contains("Corrupt colour value for 010CurrentRimColor"));
}

} // namespace
} // namespace game::test
