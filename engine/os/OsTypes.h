// Registers the operating-system settings so content and the console reach them.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterOsTypes(TypeRegistry& registry);

} // namespace engine
