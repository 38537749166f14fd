// What the paint, metal, underglow and tint editors show to content and to the console, and the
// register call of their widgets.
#include "game/garage/PaintTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/content/RequiredResources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/garage/ColorPickers.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/MetallicButton.h"
#include "game/garage/SliderSetters.h"
#include "game/garage/TuningColorSetter.h"

namespace game {

using engine::TypeInfo;

// Adds the painting members to a description the caller owns, so they are listed only once this
// has been called. The strings are the names content and console use: a C++ member can be renamed
// freely, but changing its string breaks whatever refers to the old one.
void MainGarageManager::DescribePaint(TypeInfo<MainGarageManager>& t) {
    using M = MainGarageManager;
    t.Field("tuningColorSetter", &M::tuningColorSetter);
    t.Field("currentMetalPrice", &M::currentMetalPrice);
    t.Field("softnessPercentage", &M::softnessPercentage);
    t.Field("transparencyPercentage", &M::transparencyPercentage);
    t.Field("installTextLabel", &M::installTextLabel);
    t.Field("customizationCostLabel", &M::customizationCostLabel);
    t.Field("installedSprite", &M::installedSprite);
    t.Field("paintButtonsParent", &M::paintButtonsParent);
    t.Field("metalButtonsParent", &M::metalButtonsParent);
    t.Field("metallicButtons", &M::metallicButtons);
    t.Field("visualPaintClip", &M::visualPaintClip);
    t.Field("confirmYesButton", &M::confirmYesButton);
    t.Field("paintedPartMaterials", &M::paintedPartMaterials);
    t.Field("windowTintButton", &M::windowTintButton);
    // The offer's flag and price are listed, but its kind, pendingCustomizationName, is not among
    // the fields added here.
    t.Field("pendingCustomization", &M::pendingCustomization);
    t.Field("pendingCustomizationPrice", &M::pendingCustomizationPrice);
    // The entries from here on are callable by name and take their input from the manager's own
    // state, so the order of calls matters: an editor has to be open before a change can be
    // confirmed.
    t.Method("OpenVisual", &M::OpenVisual);
    t.Method("OpenPaint", &M::OpenPaint);
    t.Method("OpenMetal", &M::OpenMetal);
    t.Method("OpenFullPaint", &M::OpenFullPaint);
    t.Method("OpenRimPaint", &M::OpenRimPaint);
    t.Method("OpenCaliperPaint", &M::OpenCaliperPaint);
    t.Method("OpenHoodPaint", &M::OpenHoodPaint);
    t.Method("OpenRoofPaint", &M::OpenRoofPaint);
    t.Method("OpenSpoilerPaint", &M::OpenSpoilerPaint);
    t.Method("OpenFullMetal", &M::OpenFullMetal);
    t.Method("OpenRimMetal", &M::OpenRimMetal);
    t.Method("OpenHoodMetal", &M::OpenHoodMetal);
    t.Method("OpenRoofMetal", &M::OpenRoofMetal);
    t.Method("OpenSpoilerMetal", &M::OpenSpoilerMetal);
    t.Method("OpenCaliperMetal", &M::OpenCaliperMetal);
    t.Method("OpenLeds", &M::OpenLeds);
    t.Method("OpenWindowTint", &M::OpenWindowTint);
    // These three are the steps of one purchase. ConfirmationAskCustomization has to come first,
    // because BuyCustomizationYes and ApplyChanges return at once while no offer is pending.
    t.Method("ConfirmationAskCustomization", &M::ConfirmationAskCustomization);
    t.Method("BuyCustomizationYes", &M::BuyCustomizationYes);
    t.Method("ApplyChanges", &M::ApplyChanges);
    t.Method("ShowPendingChange", &M::ShowPendingChange);
}

void TuningColorSetter::Describe(TypeInfo<TuningColorSetter>& t) {
    using S = TuningColorSetter;
    // The calls chain on the result of Field, so the whole list is one statement and its semicolon
    // belongs after the last entry. The color entry is read-only because it is computed by rgba()
    // and has no member behind it to assign; transparency, softness and metallic are plain
    // members, and SaveCustomization reads them when a purchase is saved.
    t.Field("colorToSet", &S::colorToSet)
        .Field("paintingType", &S::paintingType)
        .Field("materialToSet", &S::materialToSet)
        .Field("transparency", &S::transparency)
        .Field("softness", &S::softness)
        .Field("metallic", &S::metallic)
        .Field("editing", &S::editing)
        .ReadOnly("color", &S::rgba)
        .Method("SetThumpPositions", &S::SetThumpPositions)
        .Method("ApplyColor", &S::ApplyColor)
        .Method("SetHue", &S::SetHue)
        .Method("SetSaturationBrightness", &S::SetSaturationBrightness);
}

void ColorHuePicker::Describe(TypeInfo<ColorHuePicker>& t) {
    // The setter entry links the picker to a colour setter, so the link can be made by name from
    // outside the class.
    t.Field("thumb", &ColorHuePicker::thumb)
        .Field("setter", &ColorHuePicker::setter)
        .Field("pressed", &ColorHuePicker::pressed);
}

void ColorSaturationBrightnessPicker::Describe(TypeInfo<ColorSaturationBrightnessPicker>& t) {
    using P = ColorSaturationBrightnessPicker;
    // Has the hue picker's three entries plus the background and swatch of its own.
    t.Field("thumb", &P::thumb)
        .Field("background", &P::background)
        .Field("swatch", &P::swatch)
        .Field("setter", &P::setter)
        .Field("pressed", &P::pressed);
}

void ColorPickerButton::Describe(TypeInfo<ColorPickerButton>& t) {
    t.Field("mgm", &ColorPickerButton::mgm).Field("pressed", &ColorPickerButton::pressed);
}

void ColorSoftnessSetter::Describe(TypeInfo<ColorSoftnessSetter>& t) {
    // Softness set through this slider matters beyond the preview: SaveFinish stores the setter's
    // softness with every paint and metal purchase.
    t.Field("tcs", &ColorSoftnessSetter::tcs)
        .Field("slider", &ColorSoftnessSetter::slider)
        .Method("UpdateValue", &ColorSoftnessSetter::UpdateValue);
}

void WindowTransparencySetter::Describe(TypeInfo<WindowTransparencySetter>& t) {
    // Counterpart of the softness slider for window tint, where SaveCustomization takes the
    // setter's transparency as the alpha of the saved colour.
    t.Field("tcs", &WindowTransparencySetter::tcs)
        .Field("slider", &WindowTransparencySetter::slider)
        .Method("UpdateTransparencyValue", &WindowTransparencySetter::UpdateTransparencyValue);
}

void SoftnessSliderButton::Describe(TypeInfo<SoftnessSliderButton>& t) {
    t.Field("mgm", &SoftnessSliderButton::mgm);
}

void TransparencySliderButton::Describe(TypeInfo<TransparencySliderButton>& t) {
    t.Field("mgm", &TransparencySliderButton::mgm);
}

void SliderPercentage::Describe(TypeInfo<SliderPercentage>& t) {
    // Slider and label are separate links, so the same type can serve any slider that needs its
    // value written out.
    t.Field("slider", &SliderPercentage::slider)
        .Field("label", &SliderPercentage::label)
        .Method("UpdateLabel", &SliderPercentage::UpdateLabel);
}

void MetallicButton::Describe(TypeInfo<MetallicButton>& t) {
    // The price is listed read-only since it comes from the Price() method; priceMultiplier is an
    // ordinary field and can be set for each button.
    t.Field("tcs", &MetallicButton::tcs)
        .Field("metallicColor", &MetallicButton::metallicColor)
        .Field("metallic", &MetallicButton::metallic)
        .Field("priceMultiplier", &MetallicButton::priceMultiplier)
        .Field("mgm", &MetallicButton::mgm)
        .Field("priceLabel", &MetallicButton::priceLabel)
        .Field("selectedMark", &MetallicButton::selectedMark)
        .ReadOnly("price", &MetallicButton::Price)
        .Method("OnClick", &MetallicButton::OnClick);
}

// Each type registered here has its Describe function above. The string is the type's public name,
// kept equal to the class name, and a new widget of these editors needs both a Describe and a line
// here.
void RegisterPaintTypes(engine::TypeRegistry& registry) {
    registry.Register<TuningColorSetter>("TuningColorSetter");
    registry.Register<ColorHuePicker>("ColorHuePicker");
    registry.Register<ColorSaturationBrightnessPicker>("ColorSaturationBrightnessPicker");
    registry.Register<ColorPickerButton>("ColorPickerButton");
    registry.Register<ColorSoftnessSetter>("ColorSoftnessSetter");
    registry.Register<WindowTransparencySetter>("WindowTransparencySetter");
    registry.Register<SoftnessSliderButton>("SoftnessSliderButton");
    registry.Register<TransparencySliderButton>("TransparencySliderButton");
    registry.Register<SliderPercentage>("SliderPercentage");
    registry.Register<MetallicButton>("MetallicButton");
    // Declares the textures two of the pickers depend on, each with a note naming the widget that
    // needs it. The path is a plain string, so moving the asset means changing it here as well.
    engine::RequiredResources::Add<engine::Texture>("Textures/Garage/HueStrip",
                                                    "ColorHuePicker (the hue strip)");
    engine::RequiredResources::Add<engine::Texture>("Textures/Garage/SaturationBrightness",
                                                    "ColorSaturationBrightnessPicker (the square's shading)");
}

} // namespace game
