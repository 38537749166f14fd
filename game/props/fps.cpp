// Smoothing by a tenth each frame steadies the number enough to read while still following a change
// within a second or so.
#include "game/props/fps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

using namespace engine;

void fps::Awake() {
    if (!label) label = GetComponent<Label>();
}

void fps::Update() {
    deltaTime_ += (Time::unscaledDeltaTime - deltaTime_) * 0.1f;
    if (label) label->text = Text(deltaTime_);
}

std::string fps::Text(float smoothedFrameTime) {
    // Halves round away from zero.
    const double ms = std::round(static_cast<double>(smoothedFrameTime) * 1000.0 * 10.0) / 10.0;
    const double rate =
        smoothedFrameTime > 0 ? std::round(1.0 / static_cast<double>(smoothedFrameTime)) : 0.0;
    return fmt::format("{:.1f} ms ({:.0f} fps)", ms, rate);
}

void fps::Describe(TypeInfo<fps>& t) {
    t.Field("label", &fps::label).ReadOnly("deltaTime", &fps::deltaTime);
}

} // namespace game
