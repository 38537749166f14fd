// The sliders of the paint and tint editors: the glossiness and tint setters that store what the slider
// says in the colour setter, the press feedback of each slider, and the percentage label beside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEventHandler.h"

#include <string>

namespace engine {
template <class T> class TypeInfo;
class Label;
class ProgressBar;
} // namespace engine

namespace game {

class MainGarageManager;
class TuningColorSetter;

// Glossiness: slider value = (softness - 0.75) x 4, so softness 0.75 to 1 fills the slider.
float SoftnessToSlider(float softness);
float SliderToSoftness(float value);
// Tint: slider value = alpha x 1.1.
float AlphaToTintSlider(float alpha);
float TintSliderToAlpha(float value);
// "% 88" for 0.88: the value in hundredths, halves to even.
std::string PercentageText(float value);

class ColorSoftnessSetter : public engine::Behaviour {
public:
    engine::Ref<TuningColorSetter> tcs;
    engine::Ref<engine::ProgressBar> slider; // default: the one on this object

    // Stores the softness; while an editor is open the preview shows it at once.
    void UpdateValue();

    static void Describe(engine::TypeInfo<ColorSoftnessSetter>& t);
};

class WindowTransparencySetter : public engine::Behaviour {
public:
    engine::Ref<TuningColorSetter> tcs;
    engine::Ref<engine::ProgressBar> slider;

    void UpdateTransparencyValue();

    static void Describe(engine::TypeInfo<WindowTransparencySetter>& t);
};

// A press on a slider: the shown value is a pending change, so the install button and cost come up.
class SoftnessSliderButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    engine::Ref<MainGarageManager> mgm;
    void OnPress(bool down) override;
    static void Describe(engine::TypeInfo<SoftnessSliderButton>& t);
};

class TransparencySliderButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    engine::Ref<MainGarageManager> mgm;
    void OnPress(bool down) override;
    static void Describe(engine::TypeInfo<TransparencySliderButton>& t);
};

class SliderPercentage : public engine::Behaviour {
public:
    engine::Ref<engine::ProgressBar> slider;
    engine::Ref<engine::Label> label; // default: the one on this object

    void UpdateLabel();

    static void Describe(engine::TypeInfo<SliderPercentage>& t);
};

} // namespace game
