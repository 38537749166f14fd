// One line per module: adding a module means adding its register call here.
#include "app/types/AllTypes.h"

#include "app/moto/SandboxTypes.h"
#include "engine/ui/UiSystem.h"

namespace app {

void RegisterAllTypes(engine::TypeRegistry& registry) {
    engine::RegisterCoreTypes(registry);
    moto::RegisterSandboxTypes(registry);
    engine::RegisterUiTypes(registry);
}

} // namespace app
