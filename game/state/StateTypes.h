// Registers the shared-state types with the type registry, so content can carry them and the console
// can reach them (get TheManager currentCarID, call TheManager partPrice 25).
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterStateTypes(engine::TypeRegistry& registry);

} // namespace game
