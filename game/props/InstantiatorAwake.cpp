// InstantiatorAwake: the template at the object's own position and rotation, under the object.
#include "game/props/InstantiatorAwake.h"

#include "engine/content/Prefab.h"
#include "engine/core/Transform.h"

namespace game {

void InstantiatorAwake::Awake() {
    if (!templateObject) return;
    engine::Transform* t = transform();
    engine::Instantiate(*templateObject, t->position(), t->rotation(), t);
}

} // namespace game
