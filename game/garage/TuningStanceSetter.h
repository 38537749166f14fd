// The stance editor's two sliders: ride height (the suspension travel of both wheels) and camber. The
// height previews on the motorcycle on the stand each frame while the editor is open; a motorcycle has
// no camber to show, so that value is only kept.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
class Slider;
} // namespace engine

namespace game {

class MainGarageManager;

class TuningStanceSetter : public engine::Behaviour {
public:
    engine::Ref<MainGarageManager> mgm;
    engine::Ref<engine::Slider> heightSlider, camberSlider;
    float camberValue = 0;
    float heightValue = 0;
    float camberMultiplier = 15;

    // The sliders from the motorcycle on show: its saved camber and its front wheel's travel.
    void UpdateSliders();
    void Update() override;

    // The height slider's scale: value v is a travel of v / 5 + 0.02 metres, and back.
    static float HeightOf(float sliderValue) { return sliderValue / 5 + 0.02f; }
    static float SliderOfHeight(float height) { return (height - 0.02f) * 5; }

    static void Describe(engine::TypeInfo<TuningStanceSetter>& t);
};

} // namespace game
