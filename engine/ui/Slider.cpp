// Slider input.
#include "engine/ui/Slider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ClickArea.h"
#include "engine/ui/UIEvents.h"

namespace engine {

// Sets a progress bar's value from touches: a press or drag passes the last world position through
// ValueAt to SetValue. Awake must call the base version, which enables drawing and onChange in
// SetValue.
void Slider::Awake() {
    ProgressBar::Awake();
    if (!GetComponent<ClickArea>()) gameObject()->AddComponent<ClickArea>();
}

void Slider::OnPress(bool pressed) {
    // A release leaves the value as the last drag set it.
    if (pressed) SetValue(ValueAt(UIEvents::lastWorldPosition));
}

void Slider::OnDrag(vec2) {
    SetValue(ValueAt(UIEvents::lastWorldPosition));
}

void Slider::Describe(TypeInfo<Slider>& t) {
    t.Base<ProgressBar>();
}

} // namespace engine
