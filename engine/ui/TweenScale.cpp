// Scale tweener.
#include "engine/ui/TweenScale.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

// Starts scale tweens through the shared BeginOn helper and registers both ends beside the base
// tweener's fields.
TweenScale* TweenScale::Begin(GameObject* g, float seconds, vec3 scale) {
    return BeginOn<TweenScale>(g, seconds, scale);
}

void TweenScale::Describe(TypeInfo<TweenScale>& t) {
    t.Base<Tweener>().Field("from", &TweenScale::from).Field("to", &TweenScale::to);
}

} // namespace engine
