// Registers the game's vehicle types (the controller with this game's hooks, its contact, rider and
// hands) and the assembly's (AssemblyTypes.h), so content can carry them and the console reach them.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// After kits::RegisterVehicleTypes (the controller's base) and RegisterStateTypes (TheManager, which the
// assembly extends).
void RegisterVehicleTypes(engine::TypeRegistry& registry);

} // namespace game
