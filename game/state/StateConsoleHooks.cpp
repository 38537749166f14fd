// Colour hooks of the console. An unreadable saved text answers (0, 0, 0, 0), as the game reads it.
#include "game/state/StateConsoleHooks.h"

#include "engine/console/Console.h"
#include "game/state/codecs/ColorValue.h"

#include <stdexcept>

namespace game {

void InstallStateConsoleHooks() {
    engine::Console::SetHook("colorDecode", [](const engine::ConsoleHookCall& call) -> nlohmann::json {
        const engine::Color c = ColorValue::Decode(call.args.at(0).get<std::string>()).color;
        return {c.r, c.g, c.b, c.a};
    });
    engine::Console::SetHook("colorEncode", [](const engine::ConsoleHookCall& call) -> nlohmann::json {
        const nlohmann::json& c = call.args.at(0);
        if (!c.is_array() || c.size() != 4) throw std::invalid_argument("expected a colour [r, g, b, a]");
        return ColorValue::Encode(
            {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
    });
}

} // namespace game
