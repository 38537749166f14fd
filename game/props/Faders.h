// Interface faders on a widget: one fades its widget out and then removes the object, the other fades
// it in and stays. They count real time, as the interface's own tweeners do, so they also run on a
// paused screen.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace engine {
class Widget;
}

namespace game {

class StartAlphaFaderUpdate : public engine::Behaviour {
public:
    float duration = 1; // seconds; 0 or less fades out at once

    void Awake() override;
    void Update() override;
    float value() const { return value_; }
    static void Describe(engine::TypeInfo<StartAlphaFaderUpdate>& t);

private:
    engine::Ref<engine::Widget> widget_;
    float value_ = 1;
    bool gone_ = false;
};

class AlphaFaderClose : public engine::Behaviour {
public:
    float duration = 1; // seconds; 0 or less fades in at once

    void Awake() override;
    void Update() override;
    float value() const { return value_; }
    static void Describe(engine::TypeInfo<AlphaFaderClose>& t);

private:
    engine::Ref<engine::Widget> widget_;
    float value_ = 0;
};

} // namespace game
