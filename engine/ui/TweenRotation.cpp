// Rotation tweener.
#include "engine/ui/TweenRotation.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

// Turns an object by rebuilding its local rotation from both ends on each update, so no error
// builds up. From 0 to 270 degrees about one axis, halfway is 135 by numbers but -45 with
// quaternionLerp.
void TweenRotation::OnUpdate(float v, bool) {
    transform()->localRotation =
        quaternionLerp ? Slerp(Euler(from), Euler(to), v) : Euler(from + (to - from) * v);
}

TweenRotation* TweenRotation::Begin(GameObject* g, float seconds, vec3 euler) {
    return BeginOn<TweenRotation>(g, seconds, euler);
}

void TweenRotation::Describe(TypeInfo<TweenRotation>& t) {
    t.Base<Tweener>()
        .Field("from", &TweenRotation::from)
        .Field("to", &TweenRotation::to)
        .Field("quaternionLerp", &TweenRotation::quaternionLerp);
}

} // namespace engine
