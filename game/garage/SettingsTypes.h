// The settings and prompts' widget types, registered by the garage room's register call.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSettingsTypes(engine::TypeRegistry& registry);

} // namespace game
