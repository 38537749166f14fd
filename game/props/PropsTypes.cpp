// What the scene props show to content and to the console.
#include "game/props/PropsTypes.h"

#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "game/props/InstantiatorAwake.h"

namespace game {

void InstantiatorAwake::Describe(engine::TypeInfo<InstantiatorAwake>& t) {
    t.Field("templateObject", &InstantiatorAwake::templateObject);
}

void RegisterPropsTypes(engine::TypeRegistry& registry) {
    registry.Register<InstantiatorAwake>("InstantiatorAwake");
}

} // namespace game
