// A progress bar the player moves: pressing or dragging on it sets the value at the touch.
#pragma once

#include "engine/ui/ProgressBar.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class Slider : public ProgressBar, public UIEventHandler {
public:
    void Awake() override;
    void OnPress(bool pressed) override;
    void OnDrag(vec2 delta) override;

    static void Describe(TypeInfo<Slider>& t);
};

} // namespace engine
