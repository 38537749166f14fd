// Registers the vehicle kit's types for content and the console.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace kits {

void RegisterVehicleTypes(engine::TypeRegistry& registry);

} // namespace kits
