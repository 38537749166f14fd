// The glossiness and tint sliders' scales, their setters, press feedback and percentage labels.
#include "game/garage/SliderSetters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/TuningColorSetter.h"

namespace game {

using namespace engine;

// Converts between slider positions and material values, and passes slider changes on to the
// colour setter. A setter reads its bar, stores the converted value, and repaints only while an
// editor is open. Each pair of conversions must stay inverse, or reopening an editor would move
// the slider.
float SoftnessToSlider(float softness) {
    return (softness - 0.75f) * 4;
}
float SliderToSoftness(float value) {
    return value * 0.25f + 0.75f;
}
float AlphaToTintSlider(float alpha) {
    return alpha * 1.1f;
}
// A full slider gives an alpha of about 0.909, not 1.
float TintSliderToAlpha(float value) {
    return value / 1.1f;
}

// 0.125 becomes 12.5 and shows "% 12"; 0.375 becomes 37.5 and shows "% 38".
std::string PercentageText(float value) {
    return "% " + std::to_string(RoundHalfEven(static_cast<double>(value) * 100));
}

namespace {

ProgressBar* BarOf(const Component& c, const Ref<ProgressBar>& given) {
    return given ? given.get() : c.GetComponent<ProgressBar>();
}

void ShowPending(const Ref<MainGarageManager>& mgm) {
    MainGarageManager* m = mgm ? mgm.get() : MainGarageManager::Instance.get();
    if (m) m->ShowPendingChange();
}

} // namespace

void ColorSoftnessSetter::UpdateValue() {
    auto* bar = BarOf(*this, slider);
    if (!bar || !tcs) return;
    // Stored even when no editor is open, so a later ApplyColor uses it: slider 0.88 gives 0.97.
    tcs->softness = SliderToSoftness(bar->value());
    if (tcs->editing) tcs->ApplyColor();
}

void WindowTransparencySetter::UpdateTransparencyValue() {
    auto* bar = BarOf(*this, slider);
    if (!bar || !tcs) return;
    tcs->transparency = TintSliderToAlpha(bar->value());
    if (tcs->editing) tcs->ApplyColor();
}

void SoftnessSliderButton::OnPress(bool down) {
    // The release is ignored.
    if (down) ShowPending(mgm);
}

void TransparencySliderButton::OnPress(bool down) {
    if (down) ShowPending(mgm);
}

void SliderPercentage::UpdateLabel() {
    Label* l = label ? label.get() : GetComponent<Label>();
    if (auto* bar = slider.get(); bar && l) l->text = PercentageText(bar->value());
}

} // namespace game
