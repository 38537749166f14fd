// Command dispatch, answers and the hook registry. The commands live in Console_*.cpp by concern.
#include "engine/console/Console.h"

#include "engine/console/ConsoleError.h"
#include "engine/console/StateHash.h"
#include "engine/content/ContentError.h"
#include "engine/prefs/Prefs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

// Turns one console line into one line of JSON and keeps the hooks that other modules plug in.
// Execute splits the line, finds the handler by the first word, and folds the members it returns
// into the reply; an exception thrown on the way becomes an error reply instead. Hash and
// Screenshot reach their modules through RunHook. The hook table is static, so all consoles share
// it, while the success and quit flags belong to each console.
std::map<std::string, ConsoleHook, std::less<>>& Hooks() {
    static std::map<std::string, ConsoleHook, std::less<>> hooks;
    return hooks;
}

// Game values are 32-bit floats; written as doubles they would read 0.10000000149011612. A number that
// is exactly a float is written with the fewest digits that read back as that float.
void ShortenFloats(nlohmann::ordered_json& j) {
    // Objects and arrays are walked by reference, so nested numbers are rewritten in place.
    if (j.is_structured()) {
        for (auto& item : j)
            ShortenFloats(item);
        return;
    }
    if (!j.is_number_float()) return;
    double d = j.get<double>();
    if (d == 0) {
        j = 0.0; // -0 reads as 0, as angles read back in [0, 360)
        return;
    }
    float f = static_cast<float>(d);
    // A value that changes on the trip through float is a real double and keeps its digits: 0.1
    // parsed as a double stays as it is, while 0.1f goes on to be shortened.
    if (!std::isfinite(d) || static_cast<double>(f) != d) return;
    char buf[32];
    // to_chars writes no terminator, and strtod below needs one. For 0.1f the buffer holds "0.1",
    // which read back as a double prints as 0.1.
    auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    *end = '\0';
    j = std::strtod(buf, nullptr);
}

// Indent -1 keeps the output on one line. Invalid UTF-8 is replaced rather than thrown on, which
// matters because Shortened can cut a character in half at byte 80 and the error reply is dumped
// outside the try.
std::string Dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

std::optional<std::string> Console::Execute(std::string_view line) {
    // A skipped line leaves lastOk_ as the previous command set it.
    if (ConsoleLine::IsSkipped(line)) return std::nullopt;
    Reply reply = {{"ok", true}};
    try {
        if (line.size() > kMaxLineBytes)
            throw ConsoleError("a line longer than " + std::to_string(kMaxLineBytes) + " bytes");
        // At least one word comes back, since blank lines were skipped above, so front() is valid.
        Args words = ConsoleLine::Split(line);
        const ConsoleArg& first = words.front();
        if (!first.bare)
            throw ConsoleError("a command starts with its name, got " + ConsoleLine::Shortened(first.text));
        std::string command = first.text;
        const Args args(words.begin() + 1, words.end());
        using Handler = Reply (*)(Console&, const std::string&, const Args&);
        // Built once, on first use. The four pointer commands share one handler, so they alone
        // pass their name on.
        static const std::map<std::string, Handler, std::less<>> handlers = {
            {"load", [](Console& c, const std::string&, const Args& a) { return c.Load(a); }},
            {"frames", [](Console& c, const std::string&, const Args& a) { return c.Frames(a); }},
            {"seconds", [](Console& c, const std::string&, const Args& a) { return c.Seconds(a); }},
            {"call", [](Console& c, const std::string&, const Args& a) { return c.Call(a); }},
            {"get", [](Console& c, const std::string&, const Args& a) { return c.Get(a); }},
            {"set", [](Console& c, const std::string&, const Args& a) { return c.Set(a); }},
            {"prefs", [](Console& c, const std::string&, const Args& a) { return c.PrefsCommand(a); }},
            {"object", [](Console& c, const std::string&, const Args& a) { return c.ObjectState(a); }},
            {"click", [](Console& c, const std::string& n, const Args& a) { return c.PointerEvent(n, a); }},
            {"press", [](Console& c, const std::string& n, const Args& a) { return c.PointerEvent(n, a); }},
            {"release", [](Console& c, const std::string& n, const Args& a) { return c.PointerEvent(n, a); }},
            {"drag", [](Console& c, const std::string& n, const Args& a) { return c.PointerEvent(n, a); }},
            {"key", [](Console& c, const std::string&, const Args& a) { return c.Key(a); }},
            {"time", [](Console& c, const std::string&, const Args& a) { return c.TimeNow(a); }},
            {"hash", [](Console& c, const std::string&, const Args& a) { return c.Hash(a); }},
            {"screenshot", [](Console& c, const std::string&, const Args& a) { return c.Screenshot(a); }},
            {"quit", [](Console& c, const std::string&, const Args& a) { return c.Quit(a); }},
        };
        auto handler = handlers.find(command);
        if (handler == handlers.end())
            throw ConsoleError("unknown command \"" + ConsoleLine::Shortened(command) + "\"");
        Reply members = handler->second(*this, command, args);
        // A handler with nothing to add returns null, and the reply stays {"ok":true}.
        if (members.is_object())
            for (auto& [key, value] : members.items())
                reply[key] = value;
        ShortenFloats(reply);
        lastOk_ = true;
        return Dump(reply);
    } catch (const ContentError& e) {
        // Assigning a whole new reply drops members already merged before the failure.
        reply = {{"ok", false},
                 {"error", e.pointer().empty() ? e.message() : e.pointer() + ": " + e.message()}};
    } catch (const std::exception& e) {
        reply = {{"ok", false}, {"error", e.what()}};
    } catch (...) {
        reply = {{"ok", false}, {"error", "the command failed with an unknown exception"}};
    }
    // Reached only through a catch, as success returns inside the try.
    lastOk_ = false;
    return Dump(reply);
}

void Console::SetHook(const std::string& name, ConsoleHook hook) {
    if (hook)
        Hooks()[name] = std::move(hook);
    else
        Hooks().erase(name);
}

bool Console::HasHook(const std::string& name) {
    return Hooks().count(name) != 0;
}
void Console::ClearHooks() {
    Hooks().clear();
}

// `missing` finishes the error sentence, as in "hash needs physics".
nlohmann::json Console::RunHook(const std::string& name, const ConsoleHookCall& call, const char* missing) {
    auto it = Hooks().find(name);
    if (it == Hooks().end()) throw ConsoleError(call.command + " needs " + missing);
    // A copy: the hook may replace itself.
    ConsoleHook hook = it->second;
    return hook(call);
}

// A key already in the reply is overwritten by the hook's value.
void Console::Merge(Reply& reply, const nlohmann::json& members) {
    if (members.is_null()) return;
    if (!members.is_object()) throw ConsoleError("a hook answered " + members.dump() + ", not an object");
    for (auto& [key, value] : members.items())
        reply[key] = value;
}

// The command word is not counted: with min and max 1, "screenshot" alone fails and so does
// "screenshot a b".
void Console::ExpectArgs(const Args& a, size_t min, size_t max, const char* usage) {
    if (a.size() < min || a.size() > max) throw ConsoleError(std::string("usage: ") + usage);
}

Console::Reply Console::Hash(const Args& a) {
    ExpectArgs(a, 0, 0, "hash");
    // Rigid bodies live in the physics module; without it there are none to hash.
    nlohmann::json bodies;
    // With no hook installed, bodies stays null and is hashed as such.
    if (HasHook("hash")) bodies = RunHook("hash", {"hash", nullptr, nlohmann::json::array()}, "physics");
    return {{"value", StateHash::Hex(StateHash::Compute(bodies))}};
}

Console::Reply Console::Screenshot(const Args& a) {
    ExpectArgs(a, 1, 1, "screenshot FILE");
    ConsoleHookCall call{"screenshot", nullptr, nlohmann::json::array({a[0].AsString("a file name")})};
    Reply reply;
    Merge(reply, RunHook("screenshot", call, "a window; this run has none"));
    return reply;
}

Console::Reply Console::Quit(const Args& a) {
    ExpectArgs(a, 0, 0, "quit");
    // Set before saving, so the game still ends when the save fails and the answer is an error.
    quit_ = true;
    // The save is on the disk before the answer, so whoever reads it may look at the file at once.
    Prefs::Save();
    if (size_t left = Prefs::PendingCount())
        throw ConsoleError("quitting with " + std::to_string(left) + " changes that could not be saved");
    return {};
}

} // namespace engine
