// Progress bar value, steps and visuals.
#include "engine/ui/ProgressBar.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Maps a value between 0 and 1 to a bar's visuals and back. SetValue normalises and stores the
// value, then ForceUpdate draws it and the bindings run; ValueAt goes the other way, from a world
// point to a value. The thumb and ValueAt measure along the same extent, the background if set,
// else this object's widget, else the foreground.
Widget* ProgressBar::extent() const {
    if (background) return background.get();
    if (Widget* w = GetComponent<Widget>()) return w;
    return foreground.get();
}

void ProgressBar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    // Compared after snapping, so small moves within one step do not run onChange.
    if (v == value_) return;
    value_ = v;
    // Before Awake the value is only stored; Start draws it later.
    if (!awake_) return;
    ForceUpdate();
    // A binding may set another bar, which runs its own bindings; restoring the previous bar keeps
    // current right for the outer ones.
    Ref<ProgressBar> previous = current;
    current = this;
    InvokeBindings(onChange);
    current = previous;
}

void ProgressBar::ForceUpdate() {
    if (Widget* fg = foreground.get()) {
        auto* sprite = dynamic_cast<Sprite*>(fg);
        if (sprite && sprite->fillType != FillType::None) {
            sprite->fillAmount = value_;
            sprite->invertFill = inverted();
        } else {
            float& size = horizontal() ? fg->width : fg->height;
            // The full size is captured once, before the first shrink. A width of 200 goes to 50
            // at 0.25 and then to 100 at 0.5; scaling the current width instead would give 25.
            if (fullSize_ < 0) fullSize_ = size;
            size = fullSize_ * value_;
        }
    }
    Widget* bar = extent();
    if (GameObject* t = thumb.get(); t && bar) {
        WidgetRect r = bar->localRect();
        float f = inverted() ? 1 - value_ : value_;
        vec2 p = r.center();
        if (horizontal())
            p.x = r.min.x + f * r.size().x;
        else
            p.y = r.min.y + f * r.size().y;
        // Set in world space, so the thumb need not be a child of the bar.
        t->transform()->SetPosition(bar->transform()->TransformPoint(vec3(p, 0)));
    }
}

float ProgressBar::ValueAt(vec3 world) const {
    Widget* bar = extent();
    if (!bar) return value_;
    WidgetRect r = bar->localRect();
    vec2 local(bar->transform()->InverseTransformPoint(world));
    int axis = horizontal() ? 0 : 1;
    float size = r.size()[axis];
    // A bar without size gives 0 instead of dividing by it. With the bar starting at -100 and 200
    // long, a local -50 gives 0.25, or 0.75 when inverted.
    float f = size > 0 ? (local[axis] - r.min[axis]) / size : 0;
    return std::clamp(inverted() ? 1 - f : f, 0.0f, 1.0f);
}

void ProgressBar::Describe(TypeInfo<ProgressBar>& t) {
    t.Property("value", &ProgressBar::value, &ProgressBar::SetValue)
        .Property("enabled", &ProgressBar::enabled, &ProgressBar::SetEnabled)
        .Field("foreground", &ProgressBar::foreground)
        .Field("background", &ProgressBar::background)
        .Field("thumb", &ProgressBar::thumb)
        .Field("fillDirection", &ProgressBar::fillDirection)
        .Field("numberOfSteps", &ProgressBar::numberOfSteps)
        .Field("onChange", &ProgressBar::onChange)
        .Method("SetValue", &ProgressBar::SetValue)
        .Method("ForceUpdate", &ProgressBar::ForceUpdate);
}

} // namespace engine
