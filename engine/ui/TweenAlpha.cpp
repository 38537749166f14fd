// Alpha tweener.
#include "engine/ui/TweenAlpha.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

// Gives the alpha tweener its access to the widget on the same object, looked up on each call;
// without a widget, reading yields 1 and writing does nothing.
float TweenAlpha::value() const {
    Widget* w = GetComponent<Widget>();
    return w ? w->alpha : 1;
}

void TweenAlpha::SetValue(float a) {
    if (Widget* w = GetComponent<Widget>()) w->alpha = a;
}

TweenAlpha* TweenAlpha::Begin(GameObject* g, float seconds, float alpha) {
    return BeginOn<TweenAlpha>(g, seconds, alpha);
}

void TweenAlpha::Describe(TypeInfo<TweenAlpha>& t) {
    t.Base<Tweener>().Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
}

} // namespace engine
