// `key down W` queues a key event for the next frame's poll, as a keyboard would; the answer names the
// key as the mapping table writes it.
#include "app/hooks/InputConsole.h"

#include "engine/console/Console.h"
#include "engine/input/Input.h"

#include <stdexcept>

namespace app {

using namespace engine;

void InstallInputConsoleHooks() {
    Console::SetHook("key", [](const ConsoleHookCall& call) -> nlohmann::json {
        if (call.args.size() != 2 || !call.args[0].is_string() || !call.args[1].is_string())
            throw std::invalid_argument("usage: key down|up NAME");
        const std::string direction = call.args[0].get<std::string>();
        const std::string name = call.args[1].get<std::string>();
        auto key = ParseKey(name);
        if (!key) throw std::invalid_argument("unknown key \"" + name + "\"");
        if (direction == "down")
            Input::queue().KeyDown(*key);
        else if (direction == "up")
            Input::queue().KeyUp(*key);
        else
            throw std::invalid_argument("usage: key down|up NAME");
        return {{"key", std::string(KeyName(*key))}};
    });
}

} // namespace app
