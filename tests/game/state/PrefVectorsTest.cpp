// Decodes colours and string arrays encoded by a separate implementation: pref_vectors.json is written
// by tools/make_pref_vectors.py with Python's base64 and struct modules (rerun it to regenerate).
#include "game/state/codecs/ColorValue.h"
#include "game/state/codecs/StringArrayValue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cstdio>
#include <fstream>

namespace game {
namespace {

// Holds the codecs to data that they did not produce themselves, since an encoder and decoder
// sharing one mistake would still round trip. Each test parses the JSON file anew and walks its
// lists of good and bad texts. The codecs are called directly, so no store or fixture is involved.
// A file that is missing or malformed makes the parse throw, which fails the test.
nlohmann::json Vectors() {
    std::ifstream in(MOTO_SOURCE_DIR "/tests/game/state/pref_vectors.json");
    return nlohmann::json::parse(in);
}

// Eight hex digits and the terminator fill the nine bytes. The zero padding keeps the width fixed:
// 1 gives 3f800000 and 0 gives 00000000.
std::string Hex(float f) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", std::bit_cast<uint32_t>(f));
    return buf;
}

TEST(PrefVectors, ColoursDecodeToTheEncodedBits) {
    auto v = Vectors();
    // An empty list would let the loop pass without checking anything. A missing one is caught
    // too, because it reads as null, which counts as empty.
    ASSERT_FALSE(v["colors"].empty());
    for (const auto& c : v["colors"]) {
        const std::string text = c["text"];
        ColorValue d = ColorValue::Decode(text);
        ASSERT_EQ(d.status, ColorValue::Status::Ok) << text;
        std::vector<std::string> bits = {Hex(d.color.r), Hex(d.color.g), Hex(d.color.b), Hex(d.color.a)};
        EXPECT_EQ(bits, c["bits"].get<std::vector<std::string>>()) << text;
        EXPECT_EQ(ColorValue::Encode(d.color), text); // and our encoder writes the same text
    }
    for (const auto& text : v["bad_colors"]) {
        ColorValue d = ColorValue::Decode(text.get<std::string>());
        EXPECT_NE(d.status, ColorValue::Status::Ok) << text;
        EXPECT_EQ(d.color, engine::Color(0, 0, 0, 0)) << text;
    }
}

TEST(PrefVectors, StringArraysDecodeToTheEncodedEntries) {
    auto v = Vectors();
    auto arrays = v["arrays"];
    // arrays is a copy, so the trailing case joins the decoding only. The encoding loop below goes
    // back to v["arrays"], as Encode cannot reproduce ignored text.
    arrays.push_back(v["trailing"]);
    for (const auto& a : arrays) {
        const std::string text = a["text"];
        StringArrayValue d = StringArrayValue::Decode(text);
        ASSERT_EQ(d.status, StringArrayValue::Status::Ok) << text;
        EXPECT_EQ(d.entries, a["entries"].get<std::vector<std::string>>()) << text;
    }
    for (const auto& a : v["arrays"]) // without trailing text the writer gives the same value back
        EXPECT_EQ(StringArrayValue::Encode(a["entries"].get<std::vector<std::string>>()),
                  a["text"].get<std::string>());
    for (const auto& a : v["bad_arrays"]) {
        const std::string text = a["text"];
        // Any status in the file other than "corrupt" is taken to mean NotStringArray.
        const auto want = a["status"] == "corrupt" ? StringArrayValue::Status::Corrupt
                                                   : StringArrayValue::Status::NotStringArray;
        StringArrayValue d = StringArrayValue::Decode(text);
        EXPECT_EQ(d.status, want) << text;
        EXPECT_TRUE(d.entries.empty()) << text;
    }
}

} // namespace
} // namespace game
