// Hue, saturation and brightness to and from RGBA, and the paint types' writes to the shared materials.
#include "game/garage/TuningColorSetter.h"

#include "engine/content/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/garage/ColorPickers.h"
#include "game/state/TheManager.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

// Keeps the edited colour as hue, saturation and brightness and converts it to RGBA when a
// material is written. SetThumpPositions loads colorToSet into the pickers; after that, SetHue and
// SetSaturationBrightness change single components and end in ApplyColor. That method picks its
// target materials by paintingType and then tells the pickers. The materials are shared, so
// whatever uses them changes as well.
HSBColor HSBColor::FromRGBA(Color c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    HSBColor out;
    out.a = c.a;
    out.b = mx;
    out.s = mx > 0 ? d / mx : 0;
    // Greys have no hue; it stays 0, and the division by d below is avoided.
    if (d <= 0) return out;
    float h;
    // The offset keeps reds that lean to blue positive: (1, 0, 0.5) gives -0.5 + 6 = 5.5, a hue of
    // about 0.917.
    if (mx == c.r)
        h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    out.h = h / 6;
    return out;
}

Color HSBColor::ToRGBA() const {
    const float hue = std::clamp(h, 0.0f, 1.0f), sat = std::clamp(s, 0.0f, 1.0f);
    const float val = std::clamp(b, 0.0f, 1.0f);
    if (sat <= 0) return {val, val, val, a};
    // Hue 1 is the same red as hue 0; wrapping it keeps the sector index within 0 to 5.
    const float sector = (hue >= 1 ? 0 : hue) * 6;
    const int i = static_cast<int>(std::floor(sector));
    const float f = sector - i;
    const float p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
    switch (i) {
    case 0:
        return {val, t, p, a};
    case 1:
        return {q, val, p, a};
    case 2:
        return {p, val, t, a};
    case 3:
        return {p, q, val, a};
    case 4:
        return {t, p, val, a};
    default:
        return {val, p, q, a};
    }
}

GameObject* TuningColorSetter::pickerRoot() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject() : gameObject();
}

void TuningColorSetter::SetThumpPositions() {
    color = HSBColor::FromRGBA(colorToSet);
    for (auto* hue : pickerRoot()->GetComponentsInChildren<ColorHuePicker>(true))
        hue->SetColor(color);
    for (auto* square : pickerRoot()->GetComponentsInChildren<ColorSaturationBrightnessPicker>(true))
        square->SetColor(color);
}

// The squares get the new hue before ApplyColor reports the whole colour to them.
void TuningColorSetter::SetHue(float hue) {
    color.h = std::clamp(hue, 0.0f, 1.0f);
    for (auto* square : pickerRoot()->GetComponentsInChildren<ColorSaturationBrightnessPicker>(true))
        square->SetHue(color.h);
    ApplyColor();
}

void TuningColorSetter::SetSaturationBrightness(float saturation, float brightness) {
    color.s = std::clamp(saturation, 0.0f, 1.0f);
    color.b = std::clamp(brightness, 0.0f, 1.0f);
    ApplyColor();
}

void TuningColorSetter::ApplyColor() {
    const float gloss = softness * TheManager::softnessMultiplier;
    auto finish = [&](const std::shared_ptr<Material>& m, Color c) {
        if (!m) return;
        m->color = c;
        m->SetFloat("_Glossiness", gloss);
        m->SetFloat("_Metallic", metallic);
    };
    if (paintingType == "singlePart") {
        finish(materialToSet, color.ToRGBA());
    } else if (paintingType == "metallicFull") {
        // The metallic types write colorToSet, so moving a picker doesn't alter their result.
        finish(TheManager::carMainMaterial, colorToSet);
    } else if (paintingType == "metallicSingle") {
        finish(materialToSet, colorToSet);
    } else if (paintingType == "windows") {
        // The alpha is replaced before conversion, and it stays in color for later calls. Only the
        // colour is written here; gloss and metallic keep their values.
        color.a = transparency;
        for (auto* m : {TheManager::windowMat.get(), TheManager::sideBackWindowMat.get()})
            if (m) m->color = color.ToRGBA();
    } else if (paintingType == "vinyl") {
        color.a = transparency;
        if (TheManager::carMainMaterial) TheManager::carMainMaterial->color = color.ToRGBA();
    } else if (paintingType == "carLed") {
        if (materialToSet) materialToSet->color = color.ToRGBA();
    }
    // Runs for whatever paintingType holds, even when no branch matched or the material was null.
    for (auto* receiver : pickerRoot()->GetComponentsInChildren<ColorSaturationBrightnessPicker>(true))
        receiver->OnColorChange(color);
}

} // namespace game
