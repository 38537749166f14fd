// Back: one press walks one menu level up (settings overlay, upgrade menu, the customisation menus,
// look mode), and the buttons it frees again; look mode's way in.
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "game/garage/CameraRotateAroundObject.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/ShowObject.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"

namespace game {

using namespace engine;

namespace {

void ShowAll(const std::vector<Ref<GameObject>>& list, bool on) {
    for (auto& g : list)
        Show(g, on);
}

// Shared by the camera moves between menus here: one second, slow at both ends. Moves started
// together with it also finish together.
const TweenOptions kEase{1, 0, Easing::InOutCubic};

// Tweens only the local Y, so a button row keeps its own X and Z. An empty reference is skipped,
// which lets callers pass optional scene objects unchecked.
void SlideLocalY(const Ref<GameObject>& g, float y, float seconds) {
    if (g) Tween::MoveLocalTo(g.get(), TweenTarget::Y(y), {seconds, 0, Easing::InOutCubic});
}

// Clearing the list after destroying its objects leaves no references to dead objects behind, and
// makes a second call on the same list do nothing. Empty entries are skipped.
void DestroyAll(std::vector<Ref<GameObject>>& list) {
    for (auto& g : list)
        if (g) Scene::Current().Destroy(g.get());
    list.clear();
}

} // namespace

// Switches whether the buttons respond, not whether they are visible. SetActiveArrows comes after
// the loop, so whatever it decides for the arrows is not overwritten by the blanket flag.
void MainGarageManager::SetActiveAllButtons(bool active) {
    for (auto* b : {rightArrow.get(), leftArrow.get(), settingsButton.get(), openMarketButton.get()})
        if (b) b->isEnabled = active;
    SetActiveArrows();
}

// Every handled branch returns, so one press never climbs two levels. The settings overlay is
// tested before currentMenu because it lies on top of a menu whose name stays in currentMenu
// meanwhile. In plain "Garage" with no overlay, no branch matches and just the shared cleanup at
// the top runs.
void MainGarageManager::BackButton() {
    // A modal panel answers back itself (Esc reaches its no or close button first).
    if (confirmationOpen() || purchasedPanelOpen()) return;
    DestroyAll(selectorDots);
    // The look mode branch below depends on this: LookButton disabled these buttons, and nothing
    // in that branch enables them again.
    SetActiveAllButtons(true);
    if (cameraRotateAround) cameraRotateAround->reset = true;

    // Closing settings leaves currentMenu as it was and uses it to pick what to show again. With
    // "Maps" underneath, one press clears currentAltMenu and shows mapsMenuParent, and the player
    // is still in "Maps".
    if (currentAltMenu == "SettingsMenu") {
        currentAltMenu.clear();
        Show(settingsParent, false);
        if (currentMenu == "Garage") {
            Show(selectCarParent, true);
            Show(carsMenuParent, true);
        } else if (currentMenu == "Maps") {
            Show(mapsMenuParent, true);
        } else if (currentMenu == "Drive") {
            Show(driveParent, true);
        }
        Show(topLeftButtonsParent, true);
        Show(backButtonObject, false);
        DisableBlur();
        UpdateKMLabels();
        return;
    }
    if (currentMenu == "Upgrade") {
        currentMenu = "Garage";
        StartTitleChange("GARAGE", "SELECT YOUR MOTORCYCLE");
        Show(upgradeParent, false);
        Show(selectCarParent, true);
        Show(topLeftButtonsParent, true);
        Show(backButtonObject, false);
        if (cameraCenter) {
            // The empty first component leaves the X angle out of the tween; only Y and Z are
            // driven.
            Tween::RotateTo(cameraCenter.get(), TweenTarget::Make({}, -145.0f, 0.0f), kEase);
            Tween::MoveTo(cameraCenter.get(), startedCameraCenterPos, kEase);
        }
        Show(cameraRotateButton, true);
        Show(performanceBarsParent, true);
        if (mainCamera)
            if (auto* dof = mainCamera->GetComponent<DepthOfField>()) dof->SetEnabled(false);
        return;
    }
    if (currentMenu == "Visual") {
        // currentMenu stays "Visual" while BackFromVisual climbs through the submenus. It becomes
        // "Garage" only when the submenu was already "Main".
        BackFromVisual();
        return;
    }
    // Look mode has no level below it: back returns to the showroom.
    if (currentMenu == "LookCar") {
        currentMenu = "Garage";
        Show(cameraAroundButton, false);
        Show(lookMenuParent, false);
        // Slides to the stored rest height instead of adding back the 300 that LookButton took
        // off, so a press in the middle of the slide still ends at the right place.
        SlideLocalY(mainButtonsPivot, mainButtonsRestY_, 0.5f);
        if (mainButtonsParent)
            if (auto* fade = mainButtonsParent->GetComponent<TweenAlpha>()) {
                // The reverse of LookButton's fade. Both ends are set before Restart because the
                // same component serves both directions.
                fade->from = 0;
                fade->to = 1;
                fade->Restart();
            }
        if (cameraAnimPivot) Tween::MoveLocalTo(cameraAnimPivot.get(), vec3(0, 0, 0), kEase);
        ResetOrbit();
        return;
    }
}

// Climbs one step in the customisation tree, chosen by currentCustomizationMenu: "Paint" goes to
// "PaintMain", then "Main", then the garage. "Metal" has the same middle step, while vinyls, LEDs,
// tint, rims and stance return straight to "Main".
void MainGarageManager::BackFromVisual() {
    Show(paintedSprite, false);
    Show(installedSprite, false);
    // This is a reference to the field, not a copy, so assigning currentCustomizationMenu changes
    // sub as well. Each branch therefore makes that assignment its last step; any test of sub
    // placed after it would see the new name.
    const std::string& sub = currentCustomizationMenu;
    if (sub == "Main") {
        Show(visualParent, false);
        BackToGarage(true);
    } else if (sub == "PaintMain" || sub == "MetalMain") {
        // The two lists swap places: the main list is shown and rises to 0 while the paint or
        // metal list drops to -200.
        ShowAll(allVisualButtons, true);
        if (sub == "PaintMain") {
            ShowAll(allPaintButtons, false);
            SlideLocalY(paintButtonsPivot, -200, 0.4f);
        } else {
            ShowAll(allMetalButtons, false);
            SlideLocalY(metalButtonsPivot, -200, 0.4f);
        }
        SlideLocalY(visualButtonsPivot, 0, 0.6f);
        currentCustomizationMenu = "Main";
    } else if (sub == "Paint") {
        ShowAll(allPaintButtons, true);
        SlideLocalY(paintButtonsPivot, 0, 0.6f);
        for (auto* g : {&colorSetterParent, &installButton, &customizationCostParent, &softnessSlider})
            Show(*g, false);
        // Leaving the editor without installing discards the previewed colour by putting the saved
        // look back.
        RestoreSavedLook();
        ReturnCamera();
        currentCustomizationMenu = "PaintMain";
    } else if (sub == "Metal") {
        ShowAll(allMetalButtons, true);
        // Puts the row at -200 at once so that the slide up to 0 starts from there, wherever the
        // row was left.
        if (metalButtonsPivot) metalButtonsPivot->transform()->localPosition = {0, -200, 0};
        SlideLocalY(metalButtonsPivot, 0, 0.6f);
        for (auto* g : {&selectorDotsParent, &colorSetterParent, &installButton, &customizationCostParent,
                        &metalSelectorParent, &softnessSlider})
            Show(*g, false);
        RestoreSavedLook();
        ReturnCamera();
        currentCustomizationMenu = "MetalMain";
    } else if (sub == "Vinyls" || sub == "Leds" || sub == "WindowTint") {
        ShowAll(allVisualButtons, true);
        SlideLocalY(visualButtonsPivot, 0, 0.6f);
        for (auto* g : {&selectorDotsParent, &colorSetterParent, &installButton, &customizationCostParent})
            Show(*g, false);
        if (sub == "WindowTint") Show(tintSlider, false);
        if (sub == "Vinyls") SlideLocalY(vinylButtonsPivot, -200, 0.4f); // the vinyl list buttons
        // Every preview is dropped: the saved look comes back, underglow included.
        RestoreSavedLook();
        UpdateCarLeds();
        RestoreLedShadow(); // underglow editor
        ReturnCamera();
        currentCustomizationMenu = "Main";
    } else if (sub == "Rims" || sub == "TuningStance") {
        if (sub == "Rims") {
            Show(selectorDotsParent, false);
            rimEditing = false;
            Show(rimSizeSetterParent, false);
            DestroyPreviewWheels();
        } else {
            Show(tuningStanceParent, false);
            // Clears the steering input, which lives on the vehicle controller and would otherwise
            // outlast the stance menu.
            if (TheManager::vehicleController) TheManager::vehicleController->steerInput = 0;
        }
        SlideLocalY(visualButtonsPivot, 0, 0.5f);
        ShowAll(allVisualButtons, true);
        Show(installButton, false);
        // Moves the pivot while TweenCamera turns it. Position and rotation are separate tween
        // channels, so neither cancels the other.
        if (cameraCenter) Tween::MoveTo(cameraCenter.get(), TweenTarget::Y(1), kEase);
        TweenCamera(-140, cameraStartZ, 0, 0, 5);
        Show(customizationCostParent, false);
        RestoreSavedLook();
        currentCustomizationMenu = "Main";
    }
}

void MainGarageManager::BackToGarage(bool fromVisual) {
    (void)fromVisual;
    currentMenu = "Garage";
    currentCustomizationMenu = "Main";
    StartTitleChange("GARAGE", "SELECT YOUR MOTORCYCLE");
    if (mainCamera)
        if (auto* dof = mainCamera->GetComponent<DepthOfField>()) dof->SetEnabled(false);
    // What lasts from this call is the camera's local move and the orbit reset; the heading of
    // -140 is replaced by -145 below.
    TweenCamera(-140, cameraStartZ, 0, 0, 5);
    Show(performanceBarsParent, true);
    Show(selectCarParent, true);
    Show(topLeftButtonsParent, true);
    Show(backButtonObject, false);
    Show(cameraRotateButton, true);
    RestoreSavedLook();
    // The second move of the pivot wins over TweenCamera's rotation: one tween per channel.
    if (cameraCenter) {
        Tween::RotateTo(cameraCenter.get(), TweenTarget::Make({}, -145.0f, 0.0f), kEase);
        Tween::MoveTo(cameraCenter.get(), vec3(-0.818f, 1.25f, 0.5f), kEase);
    }
}

// Only the wheels the wheel menu made for its preview; the motorcycle's own stay.
void MainGarageManager::DestroyPreviewWheels() {
    // Covers tires and rims for all four wheels. DestroyAll also empties the lists, so calling
    // this with no preview present is harmless.
    for (auto* list : {&tiresFL, &tiresFR, &tiresRL, &tiresRR, &showingRimsFL, &showingRimsFR, &showingRimsRL,
                       &showingRimsRR})
        DestroyAll(*list);
}

// Enters only from the plain garage with no panel open, which is why BackButton can return to
// "Garage" without remembering an earlier menu.
void MainGarageManager::LookButton() {
    if (currentMenu != "Garage" || confirmationOpen() || purchasedPanelOpen()) return;
    Show(cameraAroundButton, true);
    currentMenu = "LookCar";
    // The slide and fade below do not deactivate the buttons, so they are disabled here to keep
    // them from being used during look mode.
    SetActiveAllButtons(false);
    SlideLocalY(mainButtonsPivot, mainButtonsRestY_ - 300, 0.5f);
    if (mainButtonsParent)
        if (auto* fade = mainButtonsParent->GetComponent<TweenAlpha>()) {
            fade->from = 1;
            fade->to = 0;
            fade->Restart();
        }
    Show(lookMenuParent, true);
    if (cameraAnimPivot) Tween::MoveLocalTo(cameraAnimPivot.get(), lookModeOffset, kEase);
}

} // namespace game
