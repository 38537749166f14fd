// The sky kit's registration.
#include "kits/sky/SkyTypes.h"

#include "engine/content/TypeRegistry.h"
#include "kits/sky/SkyController.h"

namespace kits {

void RegisterSkyTypes(engine::TypeRegistry& registry) {
    registry.Register<SkyController>("SkyController");
}

} // namespace kits
