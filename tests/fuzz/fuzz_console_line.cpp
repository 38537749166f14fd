// Fuzzes the reading of a console line into its command and JSON arguments, which takes whatever a
// script or a player types. Besides not crashing or running out of stack, every word read must keep
// what it was typed as, and what the outside-JSON reader accepts must be what the library reads.
#include "engine/console/ConsoleError.h"
#include "engine/console/ConsoleLine.h"
#include "engine/core/JsonReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

void CheckLine(std::string_view line) {
    if (engine::ConsoleLine::IsSkipped(line)) return;
    std::vector<engine::ConsoleArg> args;
    try {
        args = engine::ConsoleLine::Split(line);
    } catch (const engine::ConsoleError&) {
        return; // refused with a message: fine
    }
    if (args.empty()) __builtin_trap(); // a line that is not skipped has a command
    size_t from = 0;
    for (const engine::ConsoleArg& a : args) {
        // Each word is a piece of the line as typed, in order, with no space in a bare one.
        const size_t at = line.find(a.text, from);
        if (a.text.empty() || at == std::string_view::npos) __builtin_trap();
        from = at + a.text.size();
        if (a.bare) {
            for (char c : a.text)
                if (IsSpace(c)) __builtin_trap();
            if (a.AsString("a word") != a.text) __builtin_trap();
        } else if (a.value.is_discarded()) {
            __builtin_trap();
        }
        // What is kept reads back the same.
        nlohmann::json again;
        std::string error;
        if (!a.bare && (!engine::JsonReader::Parse(a.text, again, error) || again != a.value))
            __builtin_trap();
    }
}

void CheckDocument(std::string_view text, bool comments) {
    nlohmann::json value;
    std::string error;
    if (!engine::JsonReader::Parse(text, value, error, comments)) {
        if (error.empty() || !value.is_null()) __builtin_trap();
        return;
    }
    nlohmann::json library = nlohmann::json::parse(text, nullptr, false, comments);
    if (library.is_discarded() || library != value) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckLine(text);
    CheckDocument(text, false);
    CheckDocument(text, true);
    return 0;
}
