// Registers the traffic kit's types.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace kits {

void RegisterTrafficTypes(engine::TypeRegistry& registry);

} // namespace kits
