// Registers the vehicle assembly's records, editors and scene starters, adds the assembly operations
// and fields to TheManager's description, and declares the resources the assembly loads by name.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Called by RegisterVehicleTypes, after RegisterStateTypes: it extends TheManager's registration.
void RegisterAssemblyTypes(engine::TypeRegistry& registry);

} // namespace game
