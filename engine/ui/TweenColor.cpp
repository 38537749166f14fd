// Colour tweener.
#include "engine/ui/TweenColor.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

// Blends a widget's colour between two ends, looking the widget up on each read and write; without
// one, reading yields white and writing does nothing.
Color TweenColor::value() const {
    Widget* w = GetComponent<Widget>();
    return w ? w->color : Color::white();
}

void TweenColor::SetValue(Color c) {
    if (Widget* w = GetComponent<Widget>()) w->color = c;
}

void TweenColor::OnUpdate(float v, bool) {
    // v has been through easing and curve, so it may lie outside 0..1.
    SetValue(Color(from.vec() + (to.vec() - from.vec()) * v));
}

TweenColor* TweenColor::Begin(GameObject* g, float seconds, Color color) {
    return BeginOn<TweenColor>(g, seconds, color);
}

void TweenColor::Describe(TypeInfo<TweenColor>& t) {
    t.Base<Tweener>().Field("from", &TweenColor::from).Field("to", &TweenColor::to);
}

} // namespace engine
