// Scale tweener.
#include "engine/ui/TweenScale.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

TweenScale* TweenScale::Begin(GameObject* g, float seconds, vec3 scale) {
    TweenScale* t = g->GetComponent<TweenScale>();
    if (!t) t = g->AddComponent<TweenScale>();
    t->from = t->value();
    t->to = scale;
    t->duration = seconds;
    t->style = TweenStyle::Once;
    t->PlayForward();
    t->ResetToBeginning();
    return t;
}

void TweenScale::Describe(TypeInfo<TweenScale>& t) {
    t.Base<Tweener>().Field("from", &TweenScale::from).Field("to", &TweenScale::to);
}

} // namespace engine
