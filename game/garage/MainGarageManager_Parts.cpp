// What the wheel, vinyl and stance editors of the customisation menu share: the selector strip with its dots
// and arrows, the cost shown, the stance editor, the body-part loaders and the editors' desktop keys (Up /
// Down and the wheel step, Page Up / Page Down size, Enter installs).
#include "engine/audio/AudioSource.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/Widget.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/TuningStanceSetter.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"
#include "game/vehicle/PartProperties.h"
#include "game/vehicle/VehicleController.h"

namespace game {

using namespace engine;

namespace {

void ShowAll(const std::vector<Ref<GameObject>>& list, bool on) {
    for (auto& g : list)
        Show(g, on);
}

void SlideLocalY(const Ref<GameObject>& g, float y, float seconds) {
    // Only the Y coordinate is given as the target, so X and Z keep their values. A null object is
    // skipped.
    if (g) Tween::MoveLocalTo(g.get(), TweenTarget::Y(y), {seconds, 0, Easing::InOutCubic});
}

bool ClickIfReachable(Button* b) {
    if (!b || !b->gameObject()->activeInHierarchy()) return false;
    return UIEvents::Click(b->gameObject()).empty();
}

std::string Percent(float sliderValue) {
    // The sign goes in front of the number, and exact halves round to the even neighbour: 0.125
    // gives 12.5 and shows "% 12", 0.375 gives 37.5 and shows "% 38".
    return "% " + std::to_string(RoundHalfEven(sliderValue * 100));
}

} // namespace

bool MainGarageManager::inCustomizationMenu() const {
    return currentMenu == "Visual";
}

// True for the three editors whose keys HandlePartKeys takes; the paint, metal, LED and tint
// editors give false although they share the "Visual" menu.
bool MainGarageManager::partsEditorOpen() const {
    const std::string& sub = currentCustomizationMenu;
    return currentMenu == "Visual" && (sub == "Rims" || sub == "Vinyls" || sub == "TuningStance");
}

// Sets the stored price and the label together. ConfirmationAskCustomization charges from the
// stored one, so a price shown by any other route would not be the price paid.
void MainGarageManager::ShowCost(int32_t price) {
    currentCustomizationPrice = price;
    if (customizationCostLabel) customizationCostLabel->text = WithThousands(int64_t{price});
}

void MainGarageManager::HideMenuButtons() {
    ShowAll(allVisualButtons, false);
    ShowAll(allPartButtons, false);
    SlideLocalY(partButtonsPivot, -200, 0.4f);
}

void MainGarageManager::ShowSelectorDots(int32_t count) {
    // The old dots are destroyed at once, not at some later point, so they never share the strip
    // with the new ones. The list is cleared before the template check, so a missing template
    // leaves no stale entries.
    for (auto& g : selectorDots)
        if (g) Scene::Current().DestroyImmediate(g.get());
    selectorDots.clear();
    if (!selectorDot || !partSelectorDots) return;
    for (int32_t i = 0; i < count; ++i) {
        GameObject* dot = Instantiate(selectorDot.get(), partSelectorDots->transform());
        dot->name = "Dot" + std::to_string(i);
        // Dots run downwards from zero, and SelectorArrow raises the strip by the same distance
        // per entry. With dotDistance 30, dot 2 sits at -60, and selecting entry 2 moves the strip
        // to 60, which brings that dot back to height 0.
        dot->transform()->localPosition = {0, -static_cast<float>(dotDistance * i), 0};
        dot->transform()->localScale = {1, 1, 1};
        dot->SetActive(true);
        selectorDots.emplace_back(dot);
    }
}

void MainGarageManager::PlaceSelectorStrip(bool besidePicker) {
    if (!selectorDotsParent) return;
    Transform* corner = selectorDotsParent->transform();
    // Both children are found by name, so renaming one in the content leaves it where it was
    // without any error. Beside the picker the two share one X and differ in height; otherwise
    // they share one height.
    if (Transform* strip = corner->Find("SelectorDots"))
        strip->localPosition = besidePicker ? vec3(-426, 10, 0) : vec3(-96, 10, 0);
    if (Transform* name = corner->Find("NamePill"))
        name->localPosition = besidePicker ? vec3(-426, 262, 0) : vec3(-290, 10, 0);
}

// Moves the selection by currentDirection, which has to be set before the call. The stance editor
// is turned away because it has sliders and no list to step through.
void MainGarageManager::SelectorArrow() {
    if (!partsEditorOpen() || currentCustomizationMenu == "TuningStance") return;
    // "Parts" means the list holds objects, the wheels; any other type means it holds textures,
    // the vinyls.
    const bool wheels = currentTuningType == "Parts";
    const int32_t count =
        static_cast<int32_t>(wheels ? currentShowingArray.size() : currentShowingTextures.size());
    const int32_t next = currentArrayNumber + currentDirection;
    // The ends hold: a step past the first or the last entry does nothing.
    if (next < 0 || next >= count) {
        DisableSelectorArrow();
        return;
    }
    // Stored before the preview is updated, because the calls below work from the current index.
    currentArrayNumber = next;
    if (partSelectorDots)
        Tween::MoveLocalTo(partSelectorDots.get(), TweenTarget::Y(static_cast<float>(dotDistance * next)),
                           {0.5f, 0, Easing::InOutCubic});
    if (wheels) {
        if (clickAudioSource && bodyPartsSelectorClip)
            clickAudioSource->PlayOneShot(bodyPartsSelectorClip, 0.6f);
        UpdateShowingRim();
        // An empty entry or one without PartProperties is offered at price 0 with a blank name.
        const auto* rim =
            currentShowingArray[next] ? currentShowingArray[next]->GetComponent<PartProperties>() : nullptr;
        ShowCost(rim ? rim->price : 0);
        if (partNameLabel) partNameLabel->text = rim ? rim->name : "";
        ShowWheelOffer();
    } else {
        if (clickAudioSource && visualSelectorClip) clickAudioSource->PlayOneShot(visualSelectorClip);
        UpdateShowingTexture();
        // The vinyl already on the vehicle cannot be bought again: hiding the install button also
        // makes ConfirmationAskCustomization return early.
        const bool applied = currentArrayNumber == currentArrayNumberToRemember;
        Show(installButton, !applied);
        Show(customizationCostParent, !applied);
        Show(paintedSprite, applied);
    }
    DisableSelectorArrow();
}

void MainGarageManager::DisableSelectorArrow() {
    const bool wheels = currentTuningType == "Parts";
    const int32_t count =
        static_cast<int32_t>(wheels ? currentShowingArray.size() : currentShowingTextures.size());
    // With five entries, up is off at index 0 and down is off at index 4. The count is signed, so
    // an empty list gives a limit of -1 and both arrows are off at index 0.
    if (selectorUpArrow) selectorUpArrow->isEnabled = currentArrayNumber > 0;
    if (selectorDownArrow) selectorDownArrow->isEnabled = currentArrayNumber < count - 1;
}

void MainGarageManager::UpdateShowingPart() {
    const int32_t n = static_cast<int32_t>(currentShowingArray.size());
    // Works out the entry just left from the last step, so it has to run after the index has
    // moved: index 3 with direction 1 hides entry 2 and shows entry 3. At index 0 the result is -1
    // and nothing is hidden.
    const int32_t previous = currentArrayNumber - currentDirection;
    if (previous >= 0 && previous < n) Show(currentShowingArray[previous], false);
    if (currentArrayNumber >= 0 && currentArrayNumber < n)
        Show(currentShowingArray[currentArrayNumber], true);
}

void MainGarageManager::OpenTuningStance() {
    if (!scp || !inCustomizationMenu() || partsEditorOpen()) return;
    currentTuningType = "Parts";
    currentCustomizationMenu = "TuningStance";
    // Switches to the record of the current car, keeping the old one if none is found. This has to
    // precede the stock positions copied below, which are read from it.
    if (StockCarProperties* record = RecordOf(currentCarNumber)) scp = record;
    // From the side, where a motorcycle's ride height shows.
    TweenCamera(-180, -4.5f, 0.2f, 0, 5);
    HideMenuButtons();
    if (TheManager::vehicleController) TheManager::vehicleController->steerInput = 0;
    TheManager::stockFrontPositionX = scp->stockFrontPositionX;
    TheManager::stockRearPositionX = scp->stockRearPositionX;
    if (tuningStanceSetter) tuningStanceSetter->UpdateSliders();
    Show(tuningStanceParent, true);
    SlideLocalY(visualButtonsPivot, -200, 0.5f);
    // The percentages are read from the sliders, so this follows UpdateSliders.
    UpdateStanceLabels();
    if (installTextLabel) installTextLabel->text = "INSTALL";
    // Has to agree with the "TuningStance" menu name set above, or KindBelongsTo refuses the
    // purchase.
    currentCustomizationName = CustomizeType::TUNING_STANCE;
    ShowCost(TheManager::partPrice(300));
    Show(installButton, true);
    Show(customizationCostParent, true);
    Show(installedSprite, false);
    Show(paintedSprite, false);
}

void MainGarageManager::UpdateStanceLabels() {
    if (!tuningStanceSetter) return;
    if (heightPercentage && tuningStanceSetter->heightSlider)
        heightPercentage->text = Percent(tuningStanceSetter->heightSlider->value());
    if (camberPercentage && tuningStanceSetter->camberSlider)
        camberPercentage->text = Percent(tuningStanceSetter->camberSlider->value());
}

namespace {

// Every template of a folder of the vehicle's body parts, placed under the parts pivot.
void LoadBodyParts(const std::string& folder, GameObject* pivot, std::vector<Ref<GameObject>>& out) {
    // Emptied before the pivot check, so without a pivot the caller gets an empty list and not the
    // previous vehicle's parts.
    out.clear();
    if (!pivot) return;
    for (const auto& prefab : Resources::LoadAll<Prefab>(folder)) {
        Transform* at = pivot->transform();
        GameObject* g = Instantiate(*prefab, at->position(), quat(1, 0, 0, 0), at);
        out.emplace_back(g);
    }
}

} // namespace

void MainGarageManager::InstantiateSpoilers() {
    // The folder is built from the car id: an id of "a" loads from "CarParts/a/Spoilers".
    LoadBodyParts("CarParts/" + TheManager::currentCarID + "/Spoilers", partsPivot.get(), spoilers);
}

void MainGarageManager::InstantiateHoods() {
    LoadBodyParts("CarParts/" + TheManager::currentCarID + "/Hoods", partsPivot.get(), hoods);
}

// Returns true whenever a parts editor is open, even if no key was pressed, so the caller learns
// who owns the keys and not whether something happened.
bool MainGarageManager::HandlePartKeys() {
    if (!partsEditorOpen()) return false;
    const float wheel = Input::mouseScrollDelta().y;
    if (currentCustomizationMenu == "TuningStance") {
        // Up and Down (and the wheel) raise and lower the ride height a twentieth of the slider a step.
        Slider* height = tuningStanceSetter ? tuningStanceSetter->heightSlider.get() : nullptr;
        // Key and wheel in the same direction count as one step, and opposite directions cancel to
        // 0. One step up takes a slider at 0.5 to 0.55.
        const int steps = (Input::GetKeyDown(Key::Up) || wheel > 0 ? 1 : 0) -
                          (Input::GetKeyDown(Key::Down) || wheel < 0 ? 1 : 0);
        if (height && steps != 0) height->SetValue(height->value() + 0.05f * static_cast<float>(steps));
    }
    // Also reached in the stance editor, where SelectorArrow itself refuses to step. Only arrows
    // active in the scene are clicked.
    if (Input::GetKeyDown(Key::Down) || wheel < 0) ClickIfReachable(selectorDownArrow.get());
    if (Input::GetKeyDown(Key::Up) || wheel > 0) ClickIfReachable(selectorUpArrow.get());
    if (currentCustomizationMenu == "Rims") {
        if (Input::GetKeyDown(Key::PageUp)) ClickIfReachable(largerRimButton.get());
        if (Input::GetKeyDown(Key::PageDown)) ClickIfReachable(smallerRimButton.get());
    }
    return true; // Enter is the install and confirmation key of every editor (HandlePaintKeys)
}

} // namespace game
