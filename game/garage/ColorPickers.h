// The colour picker's widgets: the hue strip, the saturation-brightness square and the press feedback
// they share. A press or a drag anywhere on a strip or square puts its thumb under the pointer and
// reports the point in the unit square to the colour setter.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UIEventHandler.h"
#include "game/garage/TuningColorSetter.h"

namespace engine {
template <class T> class TypeInfo;
class Sprite;
} // namespace engine

namespace game {

class MainGarageManager;

// The point of a widget's rectangle under a world position, each coordinate clamped to 0..1, and the
// local position of a point of the unit square (where a thumb goes).
engine::vec2 UnitPointOf(const engine::GameObject& widget, engine::vec3 world);
engine::vec3 LocalPointOf(const engine::GameObject& widget, engine::vec2 unit);

class ColorHuePicker : public engine::Behaviour, public engine::UIEventHandler {
public:
    engine::Ref<engine::GameObject> thumb;
    engine::Ref<TuningColorSetter> setter; // default: the one beside the picker
    bool pressed = false;                  // marked by the picker's ColorPickerButton

    void SetColor(const HSBColor& c);
    void OnPress(bool down) override;
    void OnDrag(engine::vec2 delta) override;

    static void Describe(engine::TypeInfo<ColorHuePicker>& t);

private:
    void PickAt(engine::vec3 world);
};

class ColorSaturationBrightnessPicker : public engine::Behaviour, public engine::UIEventHandler {
public:
    engine::Ref<engine::GameObject> thumb;
    engine::Ref<engine::Sprite> background; // painted with the pure hue
    engine::Ref<engine::Sprite> swatch;     // optional: the colour being edited
    engine::Ref<TuningColorSetter> setter;
    bool pressed = false;

    void SetColor(const HSBColor& c);
    void SetHue(float hue);
    void OnColorChange(const HSBColor& c);
    void OnPress(bool down) override;
    void OnDrag(engine::vec2 delta) override;

    static void Describe(engine::TypeInfo<ColorSaturationBrightnessPicker>& t);

private:
    void PickAt(engine::vec3 world);
};

// Pressing a picker shows the install button and the cost: the shown colour is not the applied one.
class ColorPickerButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    engine::Ref<MainGarageManager> mgm;
    bool pressed = false;

    void OnPress(bool down) override;

    static void Describe(engine::TypeInfo<ColorPickerButton>& t);
};

TuningColorSetter* SetterBeside(const engine::Component& picker, const engine::Ref<TuningColorSetter>& given);

} // namespace game
