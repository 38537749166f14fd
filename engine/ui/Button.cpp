// Button states, colours and clicks.
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ClickArea.h"
#include "engine/ui/Widget.h"

namespace engine {

// Turns press, hover and enabled flags into one state, and writes that state's colour to the
// target widget only when the state changes. The event handlers update the flags and recolour at
// once, while LateUpdate repeats the check and so picks up direct writes to isEnabled. Awake fixes
// the normal colour before state colours are written over it. Clicks from input and from code both
// go through Click.
Widget* Button::target() const {
    return tweenTarget ? tweenTarget.get() : GetComponent<Widget>();
}

Color Button::defaultColor() const {
    if (defaultSet_) return defaultColor_;
    Widget* w = target();
    return w ? w->color : Color::white();
}

void Button::SetDefaultColor(Color c) {
    defaultColor_ = c;
    defaultSet_ = true;
    // No state has the value -1, so the next UpdateColor writes the colour even though the state
    // is the same.
    applied_ = -1;
    UpdateColor();
}

void Button::Awake() {
    // A button without a click area could never be clicked.
    if (!GetComponent<ClickArea>()) gameObject()->AddComponent<ClickArea>();
    // A colour set before waking is kept; otherwise the widget's present colour is stored, since
    // later reads could return a hover or pressed tint.
    if (!defaultSet_) {
        defaultColor_ = defaultColor();
        defaultSet_ = true;
    }
}

// The order is the priority: a button both held and hovered shows as pressed, and disabled
// overrides both.
Button::State Button::state() const {
    if (!isEnabled) return State::Disabled;
    if (down_) return State::Pressed;
    if (over_) return State::Hover;
    return State::Normal;
}

void Button::UpdateColor() {
    State s = state();
    if (static_cast<int>(s) == applied_) return;
    applied_ = static_cast<int>(s);
    Widget* w = target();
    if (!w) return;
    switch (s) {
    case State::Normal:
        w->color = defaultColor();
        break;
    case State::Hover:
        w->color = hover;
        break;
    case State::Pressed:
        w->color = pressed;
        break;
    case State::Disabled:
        w->color = disabledColor;
        break;
    }
}

void Button::OnPress(bool down) {
    down_ = down && isEnabled;
    UpdateColor();
}

void Button::OnHover(bool over) {
    over_ = over;
    UpdateColor();
}

// Clears both flags so that the button does not come back still pressed or hovered. Recolouring
// happens here because LateUpdate does not run while the component is disabled.
void Button::OnDisable() {
    down_ = over_ = false;
    UpdateColor();
}

void Button::Click() {
    if (!isEnabled || !isActiveAndEnabled()) return;
    // Kept so that a click made from inside another button's bindings gives `current` back to the
    // outer button.
    Ref<Button> previous = current;
    current = this;
    InvokeBindings(onClick);
    current = previous;
}

void Button::Describe(TypeInfo<Button>& t) {
    t.Field("isEnabled", &Button::isEnabled)
        .Field("tweenTarget", &Button::tweenTarget)
        .Property("defaultColor", &Button::defaultColor, &Button::SetDefaultColor)
        .Field("hover", &Button::hover)
        .Field("pressed", &Button::pressed)
        .Field("disabledColor", &Button::disabledColor)
        .Field("onClick", &Button::onClick)
        .Property("enabled", &Button::enabled, &Button::SetEnabled)
        .Method("Click", &Button::Click);
}

} // namespace engine
