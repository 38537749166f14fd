// The map menu's and the scene openers' types, registered by the garage room's register call.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterMapTypes(engine::TypeRegistry& registry);

} // namespace game
