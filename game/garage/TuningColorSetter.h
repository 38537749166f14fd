// The colour being edited in the garage's paint, finish, underglow and tint editors: the pickers edit
// it in hue, saturation and brightness, and ApplyColor writes it to the shared materials the editor
// targets, so the motorcycle on the stand previews every change.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace engine {
template <class T> class TypeInfo;
class Material;
} // namespace engine

namespace game {

// A colour as hue, saturation and brightness with alpha, each from 0 to 1.
struct HSBColor {
    float h = 0, s = 0, b = 0, a = 1;
    static HSBColor FromRGBA(engine::Color c);
    engine::Color ToRGBA() const;
};

class TuningColorSetter : public engine::Behaviour {
public:
    engine::Color colorToSet = engine::Color::white(); // the starting colour, or a finish's colour
    // How ApplyColor writes: "singlePart", "metallicFull", "metallicSingle", "windows", "vinyl", "carLed".
    std::string paintingType = "singlePart";
    std::shared_ptr<engine::Material> materialToSet;
    HSBColor color;
    float transparency = 0, softness = 0.97f, metallic = 0;
    // An editor is open on this colour: the sliders preview what they set at once.
    bool editing = false;

    // The pickers' thumbs go to colorToSet (its alpha kept).
    void SetThumpPositions();
    void ApplyColor();
    void SetHue(float hue);
    void SetSaturationBrightness(float saturation, float brightness);

    engine::Color rgba() const { return color.ToRGBA(); }

    static void Describe(engine::TypeInfo<TuningColorSetter>& t);

private:
    // The setter's parent and everything under it: the pickers sit beside the setter.
    engine::GameObject* pickerRoot() const;
};

} // namespace game
