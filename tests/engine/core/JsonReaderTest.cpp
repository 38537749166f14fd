// The reader of outside JSON: the same values as the library's own parser, and a clear refusal of
// documents nested past the limit, however deep, instead of a crash further on.
#include "engine/core/JsonReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::JsonReader;
using nlohmann::json;
using testing::HasSubstr;

namespace {

std::string Nested(int depth, const char* open = "[", const char* close = "]") {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += open;
    for (int i = 0; i < depth; ++i)
        s += close;
    return s;
}

std::string NestedObjects(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += R"({"a":)";
    s += "1";
    for (int i = 0; i < depth; ++i)
        s += "}";
    return s;
}

} // namespace

TEST(JsonReader, ReadsWhatTheLibraryReads) {
    const char* docs[] = {
        "0",
        "-1.5e3",
        "18446744073709551615",
        R"("a \"quoted\" \u00e9 word")",
        "[]",
        "{}",
        R"({"b": [1, {"c": null, "d": [true, false]}], "a": "x", "a": "last wins"})",
        R"([[1, 2], [3, [4, [5]]], {"k": {"k": {"k": []}}}])",
    };
    for (const char* doc : docs) {
        SCOPED_TRACE(doc);
        json value;
        std::string error;
        ASSERT_TRUE(JsonReader::Parse(doc, value, error)) << error;
        EXPECT_EQ(value, json::parse(doc));
        EXPECT_EQ(value.dump(), json::parse(doc).dump()); // the same number kinds, too
    }
}

TEST(JsonReader, RefusesBadSyntaxAndDeepNesting) {
    struct Case {
        std::string text;
        bool comments;
        std::string error; // empty: it reads
    };
    const int limit = JsonReader::kMaxDepth;
    const Case cases[] = {
        {Nested(limit), false, ""},
        {NestedObjects(limit), false, ""},
        {Nested(limit + 1), false, "nested deeper than 128 levels"},
        {NestedObjects(limit + 1), false, "nested deeper than 128 levels"},
        {Nested(100000), false, "nested deeper than 128 levels"},
        {Nested(100000, "[{\"a\":", "}]"), false, "nested deeper than 128 levels"},
        {"[\"" + std::string(100000, '[') + "\"]", false, ""}, // brackets in a string do not nest
        {"// " + std::string(1000, '[') + "\n{}", true, ""},   // nor in a comment
        {"/* [ */ [1]", true, ""},
        {"// a comment\n{}", false, "parse error"},
        {"[1,,2]", false, "parse error"},
        {"{\"a\": 1} x", false, "parse error"},
        {"", false, "parse error"},
        {Nested(limit + 1).substr(0, limit + 1), false, "nested deeper"}, // unclosed and too deep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        json value = "untouched";
        std::string error;
        const bool ok = JsonReader::Parse(c.text, value, error, c.comments);
        if (c.error.empty()) {
            EXPECT_TRUE(ok) << error;
        } else {
            EXPECT_FALSE(ok);
            EXPECT_THAT(error, HasSubstr(c.error));
            EXPECT_TRUE(value.is_null());
        }
    }
}
