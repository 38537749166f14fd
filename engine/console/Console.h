// The command interpreter behind scripts and the in-game console: one command line in, exactly one
// line of JSON out, {"ok":true,...} or {"ok":false,"error":"..."}.
#pragma once

#include "engine/console/ConsoleLine.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// What a hook is given: the command, the object its PATH named (when it names one) and the other
// arguments as JSON.
struct ConsoleHookCall {
    std::string command;
    GameObject* object = nullptr;
    nlohmann::json args = nlohmann::json::array();
};

// A hook answers with members to add to the reply (a JSON object, or null for none); "hash",
// "colorDecode" and "colorEncode" answer a value. A hook throws a std::exception to fail the command
// with its message.
using ConsoleHook = std::function<nlohmann::json(const ConsoleHookCall&)>;

// Hooks later modules install, by name:
//   "click", "press", "release"   interface toolkit: that event to `object`
//   "drag"                        interface toolkit: a drag of `object` by args [dx, dy]
//   "object"                      interface toolkit: alpha, text, enabled, color of `object`
//   "key"                         input: args ["down" | "up", NAME]
//   "hash"                        physics: every rigid body's velocities as one JSON value, tree order
//   "screenshot"                  window: a PNG of the window at args [FILE]
//   "colorDecode"                 game state: the saved text args [TEXT] as [r, g, b, a]
//   "colorEncode"                 game state: args [[r, g, b, a]] as the text to save
class Console {
public:
    // What one command may ask for, so a line cannot hang the game; longer lines are refused unread.
    static constexpr int kMaxFrames = 1000000;
    static constexpr double kMaxSeconds = 3600;
    static constexpr size_t kMaxLineBytes = 1 << 20;

    // The answer to one line, or nothing for a blank line or a # comment.
    std::optional<std::string> Execute(std::string_view line);
    bool lastOk() const { return lastOk_; }
    // After `quit` (whose answer is the last): whoever runs the console ends the game, exit code 0.
    bool quitRequested() const { return quit_; }

    static void SetHook(const std::string& name, ConsoleHook hook); // an empty hook removes it
    static bool HasHook(const std::string& name);
    static void ClearHooks();

    // What `load` does: asks for the scene, then runs frames until it is built and its Start calls have
    // run. False (and the content error) when the scene cannot be built; the old scene then stays.
    // The errors logged while it was built and its Awake and Start calls ran (a motorcycle that could
    // not be assembled, say) go to `failures`, each once.
    static bool LoadSceneAndStart(const std::string& name, std::string& error,
                                  std::vector<std::string>* failures = nullptr);
    // What `seconds` does: frames until S seconds of unscaled time have passed. Throws ConsoleError for
    // S outside [0, kMaxSeconds] or, at a fixed frame time, more than kMaxFrames frames.
    static void RunSeconds(double seconds);

private:
    using Reply = nlohmann::ordered_json;
    using Args = std::vector<ConsoleArg>;
    struct Target;

    Reply Load(const Args& a);
    Reply Frames(const Args& a);
    Reply Seconds(const Args& a);
    Reply TimeNow(const Args& a);
    Reply Call(const Args& a);
    Reply Get(const Args& a);
    Reply Set(const Args& a);
    Reply PrefsCommand(const Args& a);
    Reply ObjectState(const Args& a);
    Reply PointerEvent(const std::string& command, const Args& a);
    Reply Key(const Args& a);
    Reply Hash(const Args& a);
    Reply Screenshot(const Args& a);
    Reply Quit(const Args& a);

    // Fails with "usage: ..." unless there are between min and max arguments after the command.
    static void ExpectArgs(const Args& a, size_t min, size_t max, const char* usage);
    // PATH: names from a root ("/UI Root/Garage/BuyButton", first match in tree order) or "@Type".
    static GameObject* FindObject(const std::string& path, bool includeInactive);
    static Target ResolveTarget(const std::string& text);
    // Runs a hook, failing with "<command> needs <missing>" when no module installed it.
    static nlohmann::json RunHook(const std::string& name, const ConsoleHookCall& call, const char* missing);
    static void Merge(Reply& reply, const nlohmann::json& members);

    bool lastOk_ = true;
    bool quit_ = false;
};

} // namespace engine
