// Registers the sky kit's types.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace kits {

void RegisterSkyTypes(engine::TypeRegistry& registry);

} // namespace kits
