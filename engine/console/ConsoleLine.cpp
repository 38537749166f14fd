// The console's word splitter: quoted strings, arrays and objects are read as JSON, anything else up
// to the next space is a bare word.
#include "engine/console/ConsoleLine.h"

#include "engine/console/ConsoleError.h"
#include "engine/core/JsonReader.h"

namespace engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The end of a JSON string starting at `i` (the opening quote), past its closing quote.
size_t EndOfString(std::string_view s, size_t i) {
    for (++i; i < s.size(); ++i) {
        if (s[i] == '\\')
            ++i;
        else if (s[i] == '"')
            return i + 1;
    }
    throw ConsoleError("unclosed string in " + ConsoleLine::Shortened(s));
}

// The end of a JSON array or object starting at `i`, past its closing bracket.
size_t EndOfBrackets(std::string_view s, size_t i) {
    int depth = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '"') {
            i = EndOfString(s, i);
            continue;
        }
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') {
            if (--depth == 0) return i + 1;
        }
        ++i;
    }
    throw ConsoleError("unclosed " + std::string(1, s[0]) + " in " + ConsoleLine::Shortened(s));
}

} // namespace

std::string ConsoleArg::AsString(std::string_view what) const {
    if (bare) return text;
    if (value.is_string()) return value.get<std::string>();
    throw ConsoleError("expected " + std::string(what) + ", got " + ConsoleLine::Shortened(text));
}

std::string ConsoleLine::Shortened(std::string_view text) {
    constexpr size_t kShown = 80;
    return text.size() <= kShown ? std::string(text) : std::string(text.substr(0, kShown)) + "...";
}

bool ConsoleLine::IsSkipped(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && IsSpace(line[i]))
        ++i;
    return i == line.size() || line[i] == '#';
}

std::vector<ConsoleArg> ConsoleLine::Split(std::string_view line) {
    std::vector<ConsoleArg> out;
    size_t i = 0;
    while (true) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        if (i == line.size()) break;
        ConsoleArg arg;
        char c = line[i];
        size_t end;
        if (c == '"' || c == '[' || c == '{') {
            end = c == '"' ? EndOfString(line, i) : EndOfBrackets(line.substr(i), 0) + i;
            if (end < line.size() && !IsSpace(line[end]))
                throw ConsoleError("expected a space after " +
                                   ConsoleLine::Shortened(line.substr(i, end - i)));
            arg.text = std::string(line.substr(i, end - i));
            std::string error;
            if (!JsonReader::Parse(arg.text, arg.value, error))
                throw ConsoleError("not valid JSON (" + error + "): " + ConsoleLine::Shortened(arg.text));
        } else {
            end = i;
            while (end < line.size() && !IsSpace(line[end]))
                ++end;
            arg.text = std::string(line.substr(i, end - i));
            arg.bare = true;
            // Numbers, true, false and null are JSON; any other word (010, Sandbox, /Floor) is a string.
            std::string error;
            if (!JsonReader::Parse(arg.text, arg.value, error)) arg.value = arg.text;
        }
        out.push_back(std::move(arg));
        i = end;
    }
    return out;
}

} // namespace engine
