// Splits a console line into its words: each is a JSON value, and a bare word that is not JSON is a string.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ConsoleArg {
    nlohmann::json value; // the argument as a JSON value
    std::string text;     // as typed: keys and ids such as 010 keep their exact spelling
    bool bare = false;    // typed as a bare word, not as a JSON string, array or object

    // The argument where a string is wanted: a bare word as typed, a JSON string as its value.
    // Throws ConsoleError for arrays and objects.
    std::string AsString(std::string_view what) const;
};

class ConsoleLine {
public:
    // Blank lines and lines whose first character (after spaces) is '#' are not commands.
    static bool IsSkipped(std::string_view line);
    // The words of a line; throws ConsoleError on a quoted or bracketed word that is not valid JSON
    // (a number past the double range is not) or nests deeper than JsonReader::kMaxDepth.
    static std::vector<ConsoleArg> Split(std::string_view line);
    // Text quoted in an error, cut after 80 bytes so the answer to a long line stays readable.
    static std::string Shortened(std::string_view text);
};

} // namespace engine
