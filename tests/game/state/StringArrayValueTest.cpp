// The saved string-array value: valid arrays, the empty array, and every malformed form with the text
// the reader logs for it.
#include "game/state/codecs/StringArrayValue.h"
#include "engine/core/Log.h"
#include "game/state/SavedValues.h"
#include "game/state/codecs/Base64.h"
#include "tests/game/state/StateTest.h"

namespace game::test {
namespace {

std::string Array(std::vector<uint8_t> header, std::string_view body) {
    return Base64Encode(header) + "|" + std::string(body);
}

class StringArrayValueTest : public StateTest {};

TEST_F(StringArrayValueTest, ReadsEntriesByUtf16Length) {
    struct Case {
        std::string text;
        StringArray entries;
    } cases[] = {
        {"Aw==|", {}}, // the empty array: the single byte 3, then "|"
        {Array({3, 3, 1}, "010x"), {"010", "x"}},
        {Array({3, 0, 2, 0}, "ab"), {"", "ab", ""}},
        {Array({3, 2}, "abcdef"), {"ab"}}, // text after the last entry is ignored
        {Array({3, 3, 2}, "Zo\xC3\xAB\xF0\x9F\x8F\x8D"),
         {"Zo\xC3\xAB", "\xF0\x9F\x8F\x8D"}},  // U+1F3CD is two units
        {Array({3, 1, 1}, "a|b"), {"a", "|"}}, // only the first "|" ends the header
    };
    for (const auto& c : cases) {
        engine::Prefs::SetString("PlayerNames", c.text);
        EXPECT_EQ(SavedValues::GetStringArray("PlayerNames"), c.entries) << c.text;
    }
}

TEST_F(StringArrayValueTest, MalformedValuesLogAndReadEmpty) {
    const std::string corrupt = "Corrupt preference file for PlayerNames";
    struct Case {
        std::string text, logged;
    } cases[] = {
        {"Aw==", corrupt}, // no "|"
        {"Aw=|", corrupt}, // "|" below position 4
        {"|", corrupt},
        {"", corrupt},
        {"A!==|", corrupt},                           // header not Base64
        {"Aw==Aw==|", corrupt},                       // padding inside the header
        {Array({3, 4}, "abc"), corrupt},              // entry runs past the end
        {Array({3, 2, 2}, "abc"), corrupt},           // a later entry runs past: the first is discarded too
        {Array({3, 1}, "\xF0\x9F\x8F\x8D"), corrupt}, // length ends inside a character above U+FFFF
        {Array({0, 2}, "ab"), "PlayerNames is not a string array"},
        {Array({0}, ""), "PlayerNames is not a string array"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        engine::Prefs::SetString("PlayerNames", c.text);
        EXPECT_TRUE(SavedValues::GetStringArray("PlayerNames").empty()) << c.text;
        ASSERT_EQ(log.Lines().size(), 1u) << c.text;
        EXPECT_EQ(log.Lines()[0], c.logged) << c.text;
    }
    engine::LogCapture log;
    engine::Prefs::SetInt("PlayerNames", 3); // a number where the text should be
    EXPECT_TRUE(SavedValues::GetStringArray("PlayerNames").empty());
    EXPECT_TRUE(log.Contains(corrupt));
}

TEST_F(StringArrayValueTest, AbsentKeyIsAnEmptyArrayWithoutComplaint) {
    engine::LogCapture log;
    EXPECT_TRUE(SavedValues::GetStringArray("PlayerNames").empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StringArrayValueTest, WriterRoundTripsAndRefusesWhatItCannotCount) {
    std::string motorbikes; // 127 characters above U+FFFF: 254 UTF-16 units in 508 bytes
    for (int i = 0; i < 127; ++i)
        motorbikes += "\xF0\x9F\x8F\x8D";
    const StringArray entries = {"Rider", "", "\xE6\x97\xA5\xE6\x9C\xAC", std::string(255, 'a'), motorbikes};
    ASSERT_TRUE(SavedValues::SetStringArray("PlayerNames", entries));
    EXPECT_EQ(SavedValues::GetStringArray("PlayerNames"), entries);

    engine::LogCapture log;
    EXPECT_FALSE(SavedValues::SetStringArray("PlayerNames", {std::string(256, 'a')}));
    EXPECT_FALSE(SavedValues::SetStringArray("PlayerNames", {motorbikes + "\xF0\x9F\x8F\x8D"})); // 256 units
    EXPECT_EQ(SavedValues::GetStringArray("PlayerNames"), entries); // nothing was overwritten
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(StringArrayValueTest, Utf16LengthCountsMalformedBytesOnce) {
    struct Case {
        std::string text;
        size_t units;
    } cases[] = {
        {"", 0},     {"abc", 3},  {"\xC3\xAB", 1},     {"\xE6\x97\xA5", 1}, {"\xF0\x9F\x8F\x8D", 2},
        {"\xFF", 1}, {"\xC3", 1}, {"\xED\xA0\x80", 3}, // a lone surrogate in UTF-8 is three bad bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringArrayValue::Utf16Length(c.text), c.units);
}

} // namespace
} // namespace game::test
