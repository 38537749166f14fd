// The garage room's register call.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterGarageTypes(engine::TypeRegistry& registry);

} // namespace game
