// A duration of 0 would divide by zero (and 0 / 0 on a frame of no time is not a number, which would
// never drop below 0); it takes effect at once instead.
#include "game/props/Faders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace game {

using namespace engine;

void StartAlphaFaderUpdate::Awake() {
    widget_ = GetComponent<Widget>();
    value_ = 1;
}

void StartAlphaFaderUpdate::Update() {
    if (gone_) return;
    value_ = duration > 0 ? value_ - Time::unscaledDeltaTime / duration : -1.0f;
    // The last frame draws it clear, not at a negative alpha.
    if (widget_) widget_->alpha = std::max(value_, 0.0f);
    if (value_ < 0) {
        gone_ = true;
        Scene::Current().Destroy(gameObject());
    }
}

void StartAlphaFaderUpdate::Describe(TypeInfo<StartAlphaFaderUpdate>& t) {
    t.Field("duration", &StartAlphaFaderUpdate::duration).ReadOnly("value", &StartAlphaFaderUpdate::value);
}

void AlphaFaderClose::Awake() {
    widget_ = GetComponent<Widget>();
    value_ = 0;
    if (widget_) widget_->alpha = 0;
}

void AlphaFaderClose::Update() {
    value_ = duration > 0 ? std::min(value_ + Time::unscaledDeltaTime / duration, 1.0f) : 1.0f;
    if (widget_) widget_->alpha = value_;
}

void AlphaFaderClose::Describe(TypeInfo<AlphaFaderClose>& t) {
    t.Field("duration", &AlphaFaderClose::duration).ReadOnly("value", &AlphaFaderClose::value);
}

} // namespace game
