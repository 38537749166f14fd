// How a console line splits into arguments: JSON values, bare words as strings, comments skipped.
#include "engine/console/ConsoleLine.h"
#include "engine/console/ConsoleError.h"

#include <gtest/gtest.h>

using engine::ConsoleLine;
using nlohmann::json;

// Feeds whole console lines to ConsoleLine::Split and IsSkipped and checks what comes back. One
// table compares the JSON value of each argument; the tests after it look at the typed text of
// bare words, at lines that must throw ConsoleError, and at the blank and comment lines that hold
// no command. The tests share no state.
TEST(ConsoleLine, SplitsIntoJsonValuesAndBareWords) {
    struct Case {
        const char* line;
        json values;
    };
    const Case cases[] = {
        {"get Spinner speed", {"get", "Spinner", "speed"}},
        {"  frames\t10  ", {"frames", 10}},
        {"set X f 1.5", {"set", "X", "f", 1.5}},
        {"set X f -3 true null", {"set", "X", "f", -3, true, nullptr}},
        {"prefs set string id 010", {"prefs", "set", "string", "id", "010"}}, // not a JSON number: a string
        {"object \"/UI Root/Garage\"", {"object", "/UI Root/Garage"}},
        {"set X tint [1, 0.5, 0, 1]", {"set", "X", "tint", json::array({1, 0.5, 0, 1})}},
        {R"(set X v {"a": [1, "] }"]})", {"set", "X", "v", json{{"a", json::array({1, "] }"})}}}},
        {R"(call X Say "a \"quoted\" word")", {"call", "X", "Say", "a \"quoted\" word"}},
        {"object /A:B", {"object", "/A:B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto args = ConsoleLine::Split(c.line);
        // Asserted before the loop, since indexing both lists by i would run past the shorter one
        // if the counts differed.
        ASSERT_EQ(args.size(), c.values.size());
        for (size_t i = 0; i < args.size(); ++i)
            EXPECT_EQ(args[i].value, c.values[i]) << i;
    }
}

TEST(ConsoleLine, KeepsTheTypedTextOfBareWords) {
    auto args = ConsoleLine::Split("set X label 42.50 \"42.50\"");
    ASSERT_EQ(args.size(), 5u);
    EXPECT_TRUE(args[3].bare);
    EXPECT_EQ(args[3].value, 42.5);
    // The value of a bare 42.50 is the number 42.5, which has lost its last zero; AsString gives
    // back the text as typed.
    EXPECT_EQ(args[3].AsString("a string"), "42.50");
    EXPECT_FALSE(args[4].bare);
    EXPECT_EQ(args[4].AsString("a string"), "42.50");
    // Split accepts the array; only asking for it as a string throws.
    EXPECT_THROW(ConsoleLine::Split("x [1]")[1].AsString("a string"), engine::ConsoleError);
}

TEST(ConsoleLine, RejectsBrokenJsonArguments) {
    for (const char* line :
         {"set X f \"open", "set X f [1, 2", "set X f [1,,2]", "set X f \"a\"b", "set X f {\"a\":}"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(ConsoleLine::Split(line), engine::ConsoleError);
    }
}

TEST(ConsoleLine, SkipsBlankLinesAndComments) {
    for (const char* line : {"", "   ", "\t\r", "# a comment", "   # indented comment"})
        EXPECT_TRUE(ConsoleLine::IsSkipped(line)) << line;
    // A # starts a comment only as the first character after blanks.
    for (const char* line : {"time", "time # not a comment", "x#"})
        EXPECT_FALSE(ConsoleLine::IsSkipped(line)) << line;
}
