// Position tweener.
#include "engine/ui/TweenPosition.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

// Reads and writes the object's position in the space chosen by worldSpace, so captured ends and
// tweened values agree as long as the flag stays the same.
vec3 TweenPosition::value() const {
    return worldSpace ? transform()->position() : transform()->localPosition;
}

void TweenPosition::SetValue(vec3 p) {
    if (worldSpace)
        transform()->SetPosition(p);
    else
        transform()->localPosition = p;
}

TweenPosition* TweenPosition::Begin(GameObject* g, float seconds, vec3 position, bool world) {
    // value() depends on worldSpace, so the flag is handed to BeginOn as a setup step instead of
    // being set on the returned tweener.
    return BeginOn<TweenPosition>(g, seconds, position, [world](TweenPosition& t) { t.worldSpace = world; });
}

void TweenPosition::Describe(TypeInfo<TweenPosition>& t) {
    t.Base<Tweener>()
        .Field("from", &TweenPosition::from)
        .Field("to", &TweenPosition::to)
        .Field("worldSpace", &TweenPosition::worldSpace);
}

} // namespace engine
