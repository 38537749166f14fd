// Position tweener.
#include "engine/ui/TweenPosition.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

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
    TweenPosition* t = g->GetComponent<TweenPosition>();
    if (!t) t = g->AddComponent<TweenPosition>();
    t->worldSpace = world;
    t->from = t->value();
    t->to = position;
    t->duration = seconds;
    t->style = TweenStyle::Once;
    t->PlayForward();
    t->ResetToBeginning();
    return t;
}

void TweenPosition::Describe(TypeInfo<TweenPosition>& t) {
    t.Base<Tweener>()
        .Field("from", &TweenPosition::from)
        .Field("to", &TweenPosition::to)
        .Field("worldSpace", &TweenPosition::worldSpace);
}

} // namespace engine
