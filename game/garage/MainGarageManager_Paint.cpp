// The customisation menu and its colour editors: paint with a glossiness slider, ready-made metal
// finishes, the underglow colour and the window tint. Every editor previews on the shared materials;
// back puts the saved look back (MainGarageManager_Back.cpp), install asks to confirm
// (MainGarageManager_PaintConfirm.cpp).
#include "engine/content/Asset.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Widget.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/MetallicButton.h"
#include "game/garage/SliderSetters.h"
#include "game/garage/TuningColorSetter.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"
#include "game/vehicle/CarKeeper.h"

namespace game {

using namespace engine;

namespace {

using MaterialRef = std::shared_ptr<Material>;

void ShowAll(const std::vector<Ref<GameObject>>& list, bool on) {
    for (auto& g : list)
        Show(g, on);
}

// Moves a row of buttons in or out. In the menus below a row rests at 0 and is slid away to -200.
void SlideLocalY(const Ref<GameObject>& g, float y, float seconds) {
    if (g) Tween::MoveLocalTo(g.get(), TweenTarget::Y(y), {seconds, 0, Easing::InOutCubic});
}

// Whether a renderer of the motorcycle on show draws with the material.
bool CarShows(const Material* m) {
    // Compares the material objects themselves, not how they look, so a copy with the same colour
    // does not count. With no motorcycle on show the answer is false.
    if (!m || !TheManager::carObject) return false;
    for (auto* r : TheManager::carObject->GetComponentsInChildren<MeshRenderer>())
        for (auto& shared : r->sharedMaterials)
            if (shared.get() == m) return true;
    return false;
}

// A disabled button also dims its caption to 0.35. The search for the caption includes inactive
// children, so it works before the row is shown.
void EnableButton(Button* b, bool on) {
    if (!b) return;
    b->isEnabled = on;
    if (auto* caption = b->gameObject()->GetComponentInChildren<Label>(true)) caption->alpha = on ? 1 : 0.35f;
}

// An object without a Button is passed on as null, which the overload above ignores.
void EnableButton(const Ref<GameObject>& g, bool on) {
    if (g) EnableButton(g->GetComponent<Button>(), on);
}

void SetSlider(const Ref<GameObject>& g, float value) {
    if (g)
        if (auto* bar = g->GetComponentInChildren<ProgressBar>(true)) bar->SetValue(value);
}

// The fields stand in the order TweenCamera takes them, and the editors fill them by position.
// {-140, -4.6f, 0.2f, 0.9f, 5} means a turn of -140, z -4.6, y 0.2, x 0.9 and a tilt of 5.
// Reordering them would change the camera of each editor.
struct View {
    float rotY, z, y, x, rotX;
};

} // namespace

// What differs from one paint editor to the next. OpenPaintEditor does the rest.
struct MainGarageManager::PaintEditor {
    View view;
    // Points at TheManager's own slot, so the material is read when the editor opens. The slot may
    // be empty.
    MaterialRef* material;
    // Called with the motorcycle's id, it gives the saved key for that motorcycle.
    const CarKey<float>* softness;
    // The price before TheManager::paintPrice turns it into the one shown.
    int32_t base;
    CustomizeType kind;
};

// Like PaintEditor, with the painting type and the saved metallic value added, as a finish sets
// both softness and metallic.
struct MainGarageManager::MetalEditor {
    View view;
    const char* paintingType;
    MaterialRef* material; // null: the body, which "metallicFull" paints itself
    const CarKey<float>* softness;
    const CarKey<float>* metallic;
    // Handed to the finish buttons through currentMetalPrice. The final price arrives with
    // ChooseFinish.
    int32_t base;
    CustomizeType kind;
};

// --- The menus.

void MainGarageManager::OpenVisual() {
    // Only a motorcycle the player owns is customised, and only from the showroom.
    if (currentMenu != "Garage" || !IsShownCarOwned() || modalOpen()) return;
    StartTitleChange("CUSTOMIZE", "CREATE YOUR STYLE");
    // The saved choice is written before the current values are loaded, so both concern the
    // motorcycle on show.
    keys::CurrentCarID.Set(currentCarID);
    TheManager::GetCurrentCarValues(true);
    // The two names work as a pair: the sub-menus open only from "Visual" with "Main", and each
    // then sets the second name to its own.
    currentMenu = "Visual";
    currentCustomizationMenu = "Main";
    if (cameraCenter) Tween::MoveTo(cameraCenter.get(), TweenTarget::Y(1), {1, 0, Easing::InOutCubic});
    if (visualParent) {
        // Clear before it is activated, so the fade starts from nothing.
        if (auto* w = visualParent->GetComponent<Widget>()) w->alpha = 0;
        TheManager::AlphaTweener(visualParent.get());
        visualParent->SetActive(true);
    }
    ShowAll(allVisualButtons, true);
    // Checked at each opening, because another motorcycle may be on show than last time.
    EnablePartButtons();
    // Opening a sub-menu slides this row down to -200, so it is put back at its resting place.
    if (visualButtonsPivot) visualButtonsPivot->transform()->localPosition = {0, 0, 0};
    Show(selectCarParent, false);
    Show(topLeftButtonsParent, false);
    Show(backButtonObject, true);
    Show(performanceBarsParent, false);
    if (installTextLabel) installTextLabel->text = "PAINT";
    if (mainCamera)
        if (auto* dof = mainCamera->GetComponent<DepthOfField>()) dof->SetEnabled(true);
}

void MainGarageManager::OpenPaint() {
    if (currentMenu != "Visual" || currentCustomizationMenu != "Main" || modalOpen()) return;
    currentTuningType = "Visual";
    ShowAll(allVisualButtons, false);
    ShowAll(allPaintButtons, true);
    TweenCamera(-140, -4.5f, 0.2f, 0, 5);
    // Put below its resting place first, so it rises from there to 0 in 0.6 seconds while the row
    // it replaces sinks in 0.4.
    if (paintButtonsPivot) paintButtonsPivot->transform()->localPosition = {0, -200, 0};
    SlideLocalY(paintButtonsPivot, 0, 0.6f);
    SlideLocalY(visualButtonsPivot, -200, 0.4f);
    Show(paintButtonsParent, true);
    // OpenPaintEditor accepts only this name, so the part buttons work once the row has been
    // opened.
    currentCustomizationMenu = "PaintMain";
}

// The same change of rows as OpenPaint, with the metal row. It ends in "MetalMain", the name
// OpenMetalEditor asks for.
void MainGarageManager::OpenMetal() {
    if (currentMenu != "Visual" || currentCustomizationMenu != "Main" || modalOpen()) return;
    currentTuningType = "Visual";
    ShowAll(allVisualButtons, false);
    ShowAll(allMetalButtons, true);
    TweenCamera(-140, -4.5f, 0.2f, 0, 5);
    if (metalButtonsPivot) metalButtonsPivot->transform()->localPosition = {0, -200, 0};
    SlideLocalY(metalButtonsPivot, 0, 0.6f);
    SlideLocalY(visualButtonsPivot, -200, 0.4f);
    Show(metalButtonsParent, true);
    currentCustomizationMenu = "MetalMain";
}

// A naked motorcycle has no windscreen or belly pan: what it lacks is offered greyed out.
void MainGarageManager::EnablePartButtons() {
    // One index stands for one part in all three lists: material i belongs to paint button i and
    // metal button i. Adding or moving a part means changing the lists alike. Shorter button lists
    // are allowed and simply run out.
    for (size_t i = 0; i < paintedPartMaterials.size(); ++i) {
        const bool shown = CarShows(Resources::Load<Material>(paintedPartMaterials[i]).get());
        if (i < allPaintButtons.size()) EnableButton(allPaintButtons[i], shown);
        if (i < allMetalButtons.size()) EnableButton(allMetalButtons[i], shown);
    }
    // The tint covers two materials, and one of them on the motorcycle is enough to offer it.
    EnableButton(windowTintButton.get(),
                 CarShows(TheManager::windowMat.get()) || CarShows(TheManager::sideBackWindowMat.get()));
}

// --- Paint: a free colour and a glossiness; painting always takes a metal finish off.

void MainGarageManager::OpenPaintEditor(const PaintEditor& e) {
    if (currentMenu != "Visual" || currentCustomizationMenu != "PaintMain" || !tuningColorSetter ||
        modalOpen())
        return;
    TuningColorSetter& tcs = *tuningColorSetter;
    // Editing is off while the fields and sliders are filled and comes on as the last step, so the
    // setup does not count as a change by the player.
    tcs.editing = false;
    const std::string& id = TheManager::currentCarID;
    ShowAll(allPaintButtons, false);
    TweenCamera(e.view.rotY, e.view.z, e.view.y, e.view.x, e.view.rotX);
    // The glossiness comes from the saved key, while the colour below comes from the material as
    // it looks now, or is white when there is no material.
    const float softness = (*e.softness)(id).Get();
    tcs.paintingType = "singlePart";
    tcs.colorToSet = *e.material ? (*e.material)->color : Color::white();
    tcs.softness = softness;
    tcs.metallic = 0;
    tcs.materialToSet = *e.material;
    // Set while editing is still off. The softness is written again below, because the slider may
    // not be able to represent the saved value exactly.
    SetSlider(softnessSlider, SoftnessToSlider(softness));
    tcs.softness = softness; // the slider's scale cannot hold a softness below 0.75
    SlideLocalY(paintButtonsPivot, -200, 0.5f);
    Show(colorSetterParent, true);
    Show(softnessSlider, true);
    if (softnessPercentage) softnessPercentage->UpdateLabel();
    tcs.SetThumpPositions();
    // Unlike the underglow and tint editors, paint offers the install button at once, before any
    // change.
    Show(installButton, true);
    if (installTextLabel) installTextLabel->text = "PAINT";
    currentCustomizationMenu = "Paint";
    // Worked out before the cost is shown, since ShowCustomizationCost writes whatever price is
    // set.
    currentCustomizationPrice = TheManager::paintPrice(e.base);
    currentCustomizationName = e.kind;
    ShowCustomizationCost(true);
    tcs.editing = true;
}

// The paint openers differ only in camera view, material, saved key, base price and kind. The body
// has the highest base, 500, against 300 for the rims, 100 for hood, roof and spoiler, and 50 for
// the caliper.
void MainGarageManager::OpenFullPaint() {
    OpenPaintEditor({{-140, -4.6f, 0.2f, 0.9f, 5},
                     &TheManager::carMainMaterial,
                     &keys::CurrentBodySoftness,
                     500,
                     CustomizeType::FULL_BODY_PAINT});
}
// The kind given here ends up in currentCustomizationName, so it has to match the material and the
// key beside it.
void MainGarageManager::OpenRimPaint() {
    OpenPaintEditor({{-120, -4, 0.2f, 1, 5},
                     &TheManager::rimMat,
                     &keys::CurrentRimSoftness,
                     300,
                     CustomizeType::RIMS_PAINT});
}
// Uses the same caliper material and softness key that RestoreSavedLook reads, so the editor
// starts from what was saved.
void MainGarageManager::OpenCaliperPaint() {
    OpenPaintEditor({{-100, -4.5f, 0.2f, 0.8f, 5},
                     &TheManager::caliperMat,
                     &keys::CurrentCaliperSoftness,
                     50,
                     CustomizeType::CALIPER_PAINT});
}
void MainGarageManager::OpenHoodPaint() {
    OpenPaintEditor({{-155, -4, 0.45f, 0.6f, 5},
                     &TheManager::hoodMat,
                     &keys::CurrentHoodSoftness,
                     100,
                     CustomizeType::HOOD_PAINT});
}
// The camera goes higher and nearer than for the other painted parts: y 1 and z -2.5.
void MainGarageManager::OpenRoofPaint() {
    OpenPaintEditor({{-140, -2.5f, 1, 0, 5},
                     &TheManager::roofMat,
                     &keys::CurrentRoofSoftness,
                     100,
                     CustomizeType::ROOF_PAINT});
}
// Turned to -20, well away from the -100 to -155 used for the other painted parts.
void MainGarageManager::OpenSpoilerPaint() {
    OpenPaintEditor({{-20, -4.5f, 0.5f, 0, 5},
                     &TheManager::spoilerMat,
                     &keys::CurrentSpoilerSoftness,
                     100,
                     CustomizeType::SPOILER_PAINT});
}

// --- Metal: a choice of finishes, priced when one is chosen.

void MainGarageManager::OpenMetalEditor(const MetalEditor& e) {
    if (currentMenu != "Visual" || currentCustomizationMenu != "MetalMain" || !tuningColorSetter ||
        modalOpen())
        return;
    TuningColorSetter& tcs = *tuningColorSetter;
    // Stays off after this method ends. ChooseFinish turns it on, so nothing is edited until a
    // finish is picked.
    tcs.editing = false;
    const std::string& id = TheManager::currentCarID;
    ShowAll(allMetalButtons, false);
    TweenCamera(e.view.rotY, e.view.z, e.view.y, e.view.x, e.view.rotX);
    SlideLocalY(metalButtonsPivot, -200, 0.5f);
    const float softness = (*e.softness)(id).Get();
    SetSlider(softnessSlider, SoftnessToSlider(softness));
    if (softnessPercentage) softnessPercentage->UpdateLabel();
    tcs.paintingType = e.paintingType;
    tcs.softness = softness;
    // Softness and metallic both start from the saved finish, not from 0 as in the paint editor.
    tcs.metallic = (*e.metallic)(id).Get();
    // For the body there is no single material to hand over, so the setter keeps the one it had.
    if (e.material) tcs.materialToSet = *e.material;
    Show(metalSelectorParent, true);
    // Has to be set before the loop, so that the finish buttons refresh against this part's base
    // price and not the last one's.
    currentMetalPrice = e.base;
    for (auto& b : metallicButtons)
        if (b) b->RefreshPrice();
    // ChooseFinish checks for this name, so a finish can be picked only from here on.
    currentCustomizationMenu = "Metal";
    Show(paintedSprite, true);
    // Nothing to install until a finish is chosen.
    Show(installButton, false);
    Show(softnessSlider, false);
    ShowCustomizationCost(false);
    if (installTextLabel) installTextLabel->text = "PLATE";
    currentCustomizationName = e.kind;
}

// Called with the price of the finish picked. It brings in what OpenMetalEditor held back, the
// slider, the install button and the cost, and then allows editing. Outside the metal editor it
// does nothing.
void MainGarageManager::ChooseFinish(int32_t price) {
    if (currentCustomizationMenu != "Metal") return;
    Show(softnessSlider, true);
    if (softnessPercentage) softnessPercentage->UpdateLabel();
    Show(installButton, true);
    Show(paintedSprite, false);
    // Stored before the cost is shown, because the label is written from it.
    currentCustomizationPrice = price;
    ShowCustomizationCost(true);
    if (tuningColorSetter) tuningColorSetter->editing = true;
}

// The body passes no material and uses the painting type "metallicFull". The other metal openers
// use "metallicSingle" with one material each.
void MainGarageManager::OpenFullMetal() {
    OpenMetalEditor({{-140, -4, 0.2f, 0.7f, 5},
                     "metallicFull",
                     nullptr,
                     &keys::CurrentBodySoftness,
                     &keys::CurrentBodyMetallic,
                     50,
                     CustomizeType::FULL_BODY_METAL});
}
// Metal bases are lower than the paint ones, 15 here against 300, and are not put through
// paintPrice in this code.
void MainGarageManager::OpenRimMetal() {
    OpenMetalEditor({{-120, -4, 0.2f, 0.6f, 5},
                     "metallicSingle",
                     &TheManager::rimMat,
                     &keys::CurrentRimSoftness,
                     &keys::CurrentRimMetallic,
                     15,
                     CustomizeType::RIMS_METAL});
}
void MainGarageManager::OpenHoodMetal() {
    OpenMetalEditor({{-155, -3.7f, 0.45f, 0.6f, 5},
                     "metallicSingle",
                     &TheManager::hoodMat,
                     &keys::CurrentHoodSoftness,
                     &keys::CurrentHoodMetallic,
                     10,
                     CustomizeType::HOOD_METAL});
}
void MainGarageManager::OpenRoofMetal() {
    OpenMetalEditor({{-140, -3, 0.9f, 0, 5},
                     "metallicSingle",
                     &TheManager::roofMat,
                     &keys::CurrentRoofSoftness,
                     &keys::CurrentRoofMetallic,
                     10,
                     CustomizeType::ROOF_METAL});
}
void MainGarageManager::OpenSpoilerMetal() {
    OpenMetalEditor({{-20, -4, 0.5f, 0, 5},
                     "metallicSingle",
                     &TheManager::spoilerMat,
                     &keys::CurrentSpoilerSoftness,
                     &keys::CurrentSpoilerMetallic,
                     7,
                     CustomizeType::SPOILER_METAL});
}
// The lowest base of the metal finishes, 4, against 50 for the whole body.
void MainGarageManager::OpenCaliperMetal() {
    OpenMetalEditor({{-100, -4, 0.2f, 0.7f, 5},
                     "metallicSingle",
                     &TheManager::caliperMat,
                     &keys::CurrentCaliperSoftness,
                     &keys::CurrentCaliperMetallic,
                     4,
                     CustomizeType::CALIPER_METAL});
}

// --- Underglow and window tint.

void MainGarageManager::OpenLeds() {
    if (currentMenu != "Visual" || currentCustomizationMenu != "Main" || !tuningColorSetter || modalOpen())
        return;
    TuningColorSetter& tcs = *tuningColorSetter;
    // Held off until the last line, as in the paint editor, so filling the fields is not taken for
    // an edit.
    tcs.editing = false;
    currentTuningType = "Visual";
    ShowAll(allVisualButtons, false);
    SlideLocalY(visualButtonsPivot, -200, 0.4f);
    currentCustomizationMenu = "Leds";
    TweenCamera(-130, -4, 0.2f, 1.1f, 5);
    tcs.paintingType = "carLed";
    tcs.materialToSet = TheManager::carLedMat;
    // The saved light, or the one the material shows when the motorcycle has none yet.
    const auto saved = keys::CurrentCarLedColor(TheManager::currentCarID);
    // The saved colour counts only if the light is also enabled. With a blue saved but the light
    // off, the editor starts from the material's colour, and from white if there is no material.
    tcs.colorToSet = keys::CarLedEnabled(TheManager::currentCarID).Get() == 1 && saved.Exists() ? saved.Get()
                     : TheManager::carLedMat ? TheManager::carLedMat->color
                                             : Color::white();
    Show(colorSetterParent, true);
    tcs.SetThumpPositions();
    currentCustomizationPrice = TheManager::paintPrice(500);
    // The light shows while editing, even on a motorcycle that has none.
    if (carKeeper) {
        Show(carKeeper->ledProjector, true);
        if (carKeeper->shadowProjector)
            if (auto* p = carKeeper->shadowProjector->GetComponent<Projector>(); p && p->material) {
                // The shadow's own strength is remembered once, with a negative value meaning
                // nothing is stored. If it was 0.6, that is kept and the shadow drops to 0.1.
                // Opening again before it is restored must not store the 0.1 instead.
                if (ledShadowAlpha_ < 0) ledShadowAlpha_ = p->material->color.a;
                p->material->color.a = 0.1f;
            }
    }
    currentCustomizationName = CustomizeType::LEDS;
    if (installTextLabel) installTextLabel->text = "INSTALL";
    // Hidden along with the cost until ShowPendingChange brings both in after a change.
    Show(installButton, false);
    ShowCustomizationCost(false);
    if (customizationCostLabel)
        customizationCostLabel->text = WithThousands(int64_t{currentCustomizationPrice});
    tcs.editing = true;
}

void MainGarageManager::OpenWindowTint() {
    if (currentMenu != "Visual" || currentCustomizationMenu != "Main" || !tuningColorSetter || modalOpen())
        return;
    TuningColorSetter& tcs = *tuningColorSetter;
    // Editing stays off while the tint is loaded, and the last line turns it on.
    tcs.editing = false;
    currentTuningType = "Visual";
    ShowAll(allVisualButtons, false);
    SlideLocalY(visualButtonsPivot, -200, 0.4f);
    currentCustomizationMenu = "WindowTint";
    // The windscreen from the front quarter, looking down on it.
    TweenCamera(-100, -4, 0.1f, 0.8f, 12);
    tcs.paintingType = "windows";
    // The editor starts from the saved tint, colour and strength both: a change of hue alone keeps it.
    const auto savedKey = keys::CurrentWindowColor(TheManager::currentCarID);
    // Falls back step by step: the saved tint, then the stock window colour, then fully clear when
    // there are no stock properties.
    const Color saved = savedKey.Exists() ? savedKey.Get() : (scp ? scp->stockWindowColor : Color::clear());
    SetSlider(tintSlider, AlphaToTintSlider(saved.a));
    // Written after the slider is set, so the exact saved strength is kept even if the slider
    // rounds it.
    tcs.transparency = saved.a;
    tcs.colorToSet = saved;
    Show(colorSetterParent, true);
    tcs.SetThumpPositions();
    Show(tintSlider, true);
    if (transparencyPercentage) transparencyPercentage->UpdateLabel();
    currentCustomizationPrice = TheManager::paintPrice(200);
    currentCustomizationName = CustomizeType::WINDOW_TINT;
    if (installTextLabel) installTextLabel->text = "APPLY";
    // As with the underglow, there is nothing to apply until the tint has been changed.
    Show(installButton, false);
    ShowCustomizationCost(false);
    if (customizationCostLabel)
        customizationCostLabel->text = WithThousands(int64_t{currentCustomizationPrice});
    tcs.editing = true;
}

void MainGarageManager::RestoreLedShadow() {
    // Nothing was dimmed, or it has been restored already, so a repeated call has no effect.
    if (ledShadowAlpha_ < 0) return;
    // With the light saved the shadow stays faint under it (UpdateCarLeds).
    if (carKeeper && carKeeper->shadowProjector && keys::CarLedEnabled(currentCarID).Get() != 1)
        if (auto* p = carKeeper->shadowProjector->GetComponent<Projector>(); p && p->material)
            p->material->color.a = ledShadowAlpha_;
    // Forgotten in either case, so the next opening of the underglow editor reads the shadow's
    // strength afresh.
    ledShadowAlpha_ = -1;
}

// --- Feedback shared by the editors.

void MainGarageManager::ShowCustomizationCost(bool shown) {
    // The text is brought up to date even when the cost is being hidden, so it is right whenever
    // the parent is shown later.
    if (customizationCostLabel)
        customizationCostLabel->text = WithThousands(int64_t{currentCustomizationPrice});
    Show(customizationCostParent, shown);
}

void MainGarageManager::ShowPendingChange() {
    // Lets a change through only in an editor that can install it. In "Metal" the active install
    // button is the sign that ChooseFinish has run, so a change before that shows no price.
    const std::string& sub = currentCustomizationMenu;
    // The metal editors have nothing to install until a finish is chosen (MetallicButton).
    if (currentMenu != "Visual" || (sub != "Paint" && sub != "Leds" && sub != "WindowTint" &&
                                    !(sub == "Metal" && installButton && installButton->activeSelf())))
        return;
    Show(installButton, true);
    ShowCustomizationCost(true);
    // The marks for an installed or painted look no longer hold once there is a change waiting.
    Show(installedSprite, false);
    Show(paintedSprite, false);
}

} // namespace game
