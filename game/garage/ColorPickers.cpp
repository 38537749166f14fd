// The hue strip, the saturation-brightness square and their press feedback.
#include "game/garage/ColorPickers.h"

#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/Widget.h"
#include "game/garage/MainGarageManager.h"

#include <algorithm>

namespace game {

using namespace engine;

// Converts between pointer positions and colour components for the hue strip and the
// saturation-brightness square. A press or drag takes the pointer's world position, UnitPointOf
// maps it into the unit square, the thumb moves there and the setter receives the result. SetColor
// goes the other way, from a colour to a thumb position, and reports nothing to the setter.
vec2 UnitPointOf(const GameObject& widget, vec3 world) {
    const Widget* w = widget.GetComponent<Widget>();
    if (!w) return {0, 0};
    const WidgetRect r = w->localRect();
    const vec2 local(widget.transform()->InverseTransformPoint(world));
    const vec2 size = r.size();
    auto unit = [&](int axis) {
        // On an axis from -100 with size 200, a local 50 gives 0.75, and a pointer past the edge
        // gives 0 or 1. An axis without size gives 0 instead of dividing by zero.
        return size[axis] > 0 ? std::clamp((local[axis] - r.min[axis]) / size[axis], 0.0f, 1.0f) : 0.0f;
    };
    return {unit(0), unit(1)};
}

// The inverse of UnitPointOf inside the rectangle: 0.75 on that same axis gives -100 + 0.75 * 200
// = 50.
vec3 LocalPointOf(const GameObject& widget, vec2 unit) {
    const Widget* w = widget.GetComponent<Widget>();
    if (!w) return {0, 0, 0};
    const WidgetRect r = w->localRect();
    return {r.min.x + unit.x * r.size().x, r.min.y + unit.y * r.size().y, 0};
}

TuningColorSetter* SetterBeside(const Component& picker, const Ref<TuningColorSetter>& given) {
    if (given) return given.get();
    // Climbs from the picker and searches below each ancestor in turn, so a setter in the nearest
    // enclosing group wins over one further up. Without one the result is null, which the pickers
    // check before reporting.
    for (Transform* t = picker.transform(); t; t = t->parent())
        if (auto* s = t->gameObject()->GetComponentInChildren<TuningColorSetter>(true)) return s;
    return nullptr;
}

namespace {

void PlaceThumb(const GameObject& widget, const Ref<GameObject>& thumb, vec2 unit) {
    if (thumb) thumb->transform()->localPosition = LocalPointOf(widget, unit);
}

} // namespace

// --- Hue strip.

void ColorHuePicker::SetColor(const HSBColor& c) {
    // The strip has one dimension, so the thumb stays at mid-height and only the hue moves it.
    PlaceThumb(*gameObject(), thumb, {c.h, 0.5f});
}

void ColorHuePicker::PickAt(vec3 world) {
    const vec2 u = UnitPointOf(*gameObject(), world);
    PlaceThumb(*gameObject(), thumb, {u.x, 0.5f});
    if (auto* s = SetterBeside(*this, setter)) s->SetHue(u.x);
}

void ColorHuePicker::OnPress(bool down) {
    // A release picks nothing; the colour stays where the last press or drag put it.
    if (down) PickAt(UIEvents::lastWorldPosition);
}

void ColorHuePicker::OnDrag(vec2) {
    // Uses the pointer's position, not the drag's delta, so the thumb cannot drift away from the
    // pointer.
    PickAt(UIEvents::lastWorldPosition);
}

// --- Saturation-brightness square.

void ColorSaturationBrightnessPicker::SetColor(const HSBColor& c) {
    // Saturation runs along x and brightness along y, the same axes PickAt reads back.
    PlaceThumb(*gameObject(), thumb, {c.s, c.b});
    SetHue(c.h);
    OnColorChange(c);
}

void ColorSaturationBrightnessPicker::SetHue(float hue) {
    // Full saturation and brightness, so the backdrop depends on the hue alone and not on the
    // thumb's place in the square.
    if (background) background->color = HSBColor{hue, 1, 1, 1}.ToRGBA();
}

void ColorSaturationBrightnessPicker::OnColorChange(const HSBColor& c) {
    if (swatch) swatch->color = HSBColor{c.h, c.s, c.b, 1}.ToRGBA();
}

void ColorSaturationBrightnessPicker::PickAt(vec3 world) {
    const vec2 u = UnitPointOf(*gameObject(), world);
    PlaceThumb(*gameObject(), thumb, u);
    if (auto* s = SetterBeside(*this, setter)) s->SetSaturationBrightness(u.x, u.y);
}

void ColorSaturationBrightnessPicker::OnPress(bool down) {
    if (down) PickAt(UIEvents::lastWorldPosition);
}

void ColorSaturationBrightnessPicker::OnDrag(vec2) {
    PickAt(UIEvents::lastWorldPosition);
}

// --- Press feedback.

void ColorPickerButton::OnPress(bool down) {
    pressed = down;
    // Whichever picker shares this object gets the flag, on release as well, which is why this
    // comes before the early return.
    if (auto* h = GetComponent<ColorHuePicker>()) h->pressed = down;
    if (auto* sq = GetComponent<ColorSaturationBrightnessPicker>()) sq->pressed = down;
    if (!down) return;
    MainGarageManager* m = mgm ? mgm.get() : MainGarageManager::Instance.get();
    if (m) m->ShowPendingChange();
}

} // namespace game
