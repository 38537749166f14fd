// The one reader of JSON that comes from outside the program (content, settings files, console lines):
// besides the syntax it limits how deeply arrays and objects nest, so no document can exhaust the stack
// of the code that later copies, prints or walks the value.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

class JsonReader {
public:
    // The content's deepest nesting is under 20; a scene hierarchy 60 objects deep still fits.
    static constexpr int kMaxDepth = 128;

    // Parses `text` into `out`. On a syntax error or deeper nesting it leaves `out` null, sets `error`
    // to what is wrong and returns false. `comments` allows // and /* */ comments.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error, bool comments = false);
};

} // namespace engine
