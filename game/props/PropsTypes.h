// Registers the scene props, effects and developer aids, so scenes and templates can carry them.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterPropsTypes(engine::TypeRegistry& registry);

} // namespace game
