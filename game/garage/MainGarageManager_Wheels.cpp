// The wheel editor: every rim of "Wheels/Rims/" fitted on the motorcycle's own wheel anchors (as many
// as it has: two), one shown at a time, and the rim size bar that swaps the tyre for a thinner or
// taller one and scales the rim to match.
#include "engine/content/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/ShowObject.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"
#include "game/vehicle/PartProperties.h"
#include "game/vehicle/WheelMount.h"

#include <array>

namespace game {

using namespace engine;

namespace {

// A null object is skipped, so an unset widget does no harm. Only the local y is a target.
void SlideLocalY(const Ref<GameObject>& g, float y, float seconds) {
    if (g) Tween::MoveLocalTo(g.get(), TweenTarget::Y(y), {seconds, 0, Easing::InOutCubic});
}

// Tyre size ids from the largest rim (level 6, the thinnest tyre) down to the smallest (level 0).
constexpr std::array<const char*, 7> kTireSizeIDs = {"070", "060", "050", "040", "030", "020", "010"};

} // namespace

// The level is the index into the table, so level 0 gives "070" and level 6 gives "010". A level
// outside 0 to 6 gives "040", the entry at index 3, which is also the level getRimSizeLevel falls
// back to.
std::string MainGarageManager::getTireSizeID(int32_t rimSizeLevel) {
    if (rimSizeLevel < 0 || rimSizeLevel >= static_cast<int32_t>(kTireSizeIDs.size())) return "040";
    return kTireSizeIDs[rimSizeLevel];
}

// The inverse of getTireSizeID, by linear search: "050" is found at index 2, so its level is 2. An
// unknown or empty id gives 3, so the result is a valid table index for any input.
int32_t MainGarageManager::getRimSizeLevel(std::string tireSizeID) {
    for (size_t i = 0; i < kTireSizeIDs.size(); ++i)
        if (tireSizeID == kTireSizeIDs[i]) return static_cast<int32_t>(i);
    return 3;
}

void MainGarageManager::OpenRims() {
    GameObject* car = TheManager::carObject.get();
    // Checked before anything is touched, so a refused call leaves the fitted wheels and the menu
    // as they were.
    if (!scp || !car || !inCustomizationMenu() || partsEditorOpen()) return;
    currentTuningType = "Parts";
    Show(installButton, true);
    Show(customizationCostParent, true);
    Show(installedSprite, false);
    Show(paintedSprite, false);
    rimEditing = true;
    currentCustomizationMenu = "Rims";
    Show(selectorDotsParent, true);
    PlaceSelectorStrip(false);
    Show(rimSizeSetterParent, true);
    TweenCamera(-180, -4.5f, 0.2f, 0, 5); // from the side, where a motorcycle's rims show
    HideMenuButtons();

    // The fitted saved wheels make way for the editor's own; the back walk fits the saved ones again.
    UnmountWheels(*car);
    // The editor starts from the saved size, so installing a rim alone keeps the size it had.
    if (TheManager::currentTireSizeID.empty()) TheManager::currentTireSizeID = scp->stockTireSizeID;
    // Both ids must be filled before the next two calls: InstantiateRims compares each rim with
    // currentRimID, and InstantiateTires looks for currentTireSizeID among the tyres.
    if (TheManager::currentRimID.empty()) TheManager::currentRimID = scp->stockRimID;
    InstantiateRims();
    InstantiateTires();
    // Has to follow both Instantiate calls, because it shows, hides and scales the objects they
    // have just made.
    SetRimSize(TheManager::currentTireSizeID);
    // The slider and the two size buttons read this level, so it is set before they are refreshed.
    currentRimSizeLevel = getRimSizeLevel(TheManager::currentTireSizeID);
    SetRimSizeSlider();
    SetActiveRimSizeButtons();

    // ShowWheelOffer, called at the end, takes the shown rim from this array and not from
    // showingRims.
    currentShowingArray = showingRims;
    for (const auto* list : {&scp->tiresFirst, &scp->rimsFirst})
        for (const auto& g : *list)
            Show(g, false);
    ShowSelectorDots(static_cast<int32_t>(showingRims.size()));
    // A saved rim that is in no entry starts the strip at its first entry.
    currentArrayNumber = 0;
    // A position in showingRims is the same position in each filled anchor list, because every rim
    // adds one instance per anchor. If several entries carry the saved part number, the last one
    // wins.
    for (size_t i = 0; i < showingRims.size(); ++i)
        if (auto* p = showingRims[i] ? showingRims[i]->GetComponent<PartProperties>() : nullptr;
            p && p->partNo == TheManager::currentRimID)
            currentArrayNumber = static_cast<int32_t>(i);
    // InstantiateRims showed rims by part number. This pass goes by position instead, so one rim
    // per anchor shows even when no part number matched and the strip starts at entry 0.
    for (auto* list : {&showingRimsFL, &showingRimsFR, &showingRimsRL, &showingRimsRR})
        for (size_t i = 0; i < list->size(); ++i)
            Show((*list)[i], static_cast<int32_t>(i) == currentArrayNumber);
    // Moves the dots by one dotDistance per entry: entry 0 leaves them at y 0, entry 2 puts them
    // at twice dotDistance.
    if (partSelectorDots)
        partSelectorDots->transform()->localPosition = {
            0, static_cast<float>(dotDistance * currentArrayNumber), 0};

    SlideLocalY(visualButtonsPivot, -200, 0.5f);
    // Stays null when there are no rims or the entry has no PartProperties; the cost is then 0 and
    // the name blank.
    const auto* rim =
        currentArrayNumber < static_cast<int32_t>(showingRims.size()) && showingRims[currentArrayNumber]
            ? showingRims[currentArrayNumber]->GetComponent<PartProperties>()
            : nullptr;
    ShowCost(rim ? rim->price : 0);
    if (partNameLabel) partNameLabel->text = rim ? rim->name : "";
    DisableSelectorArrow();
    if (installTextLabel) installTextLabel->text = "INSTALL";
    currentCustomizationName = CustomizeType::RIMS;
    // Comes last because it needs the entry, the array and the size level set above, and it
    // overrides the install button and cost that were shown at the start.
    ShowWheelOffer();
}

namespace {

// The instance lists of the anchors in order: a motorcycle's two are its front and rear wheel.
std::vector<std::vector<Ref<GameObject>>*> ListsFor(size_t anchors, std::vector<Ref<GameObject>>& fl,
                                                    std::vector<Ref<GameObject>>& fr,
                                                    std::vector<Ref<GameObject>>& rl,
                                                    std::vector<Ref<GameObject>>& rr) {
    // With one or two anchors the FR and RR lists stay empty, so code that walks all four lists
    // must accept empty ones.
    if (anchors <= 2) return {&fl, &rl};
    return {&fl, &fr, &rl, &rr};
}

// One instance of the template on each anchor, placed and turned as the vehicle's own wheels; the
// first anchor's goes into `first`.
void FitOnAnchors(const Prefab& prefab, GameObject& car, const std::vector<GameObject*>& anchors,
                  const std::vector<std::vector<Ref<GameObject>>*>& lists,
                  std::vector<Ref<GameObject>>& first) {
    // Stops at the shorter of the two: three anchors get four lists, and the last list receives
    // nothing.
    for (size_t a = 0; a < anchors.size() && a < lists.size(); ++a) {
        Transform* at = anchors[a]->transform();
        GameObject* g = Instantiate(prefab, at->position(), at->rotation(), at);
        g->transform()->localPosition = {0, 0, 0};
        // A wheel on the right side is turned half a circle about the up axis; the others keep the
        // anchor's own rotation.
        g->transform()->localRotation =
            RightSideAnchor(car, *anchors[a]) ? AngleAxis(180.0f, math::Up) : quat(1, 0, 0, 0);
        lists[a]->emplace_back(g);
        // `first` refers to the same object as the first anchor's list, so it is a second view of
        // that wheel and not another instance to destroy.
        if (a == 0) first.emplace_back(g);
    }
}

} // namespace

void MainGarageManager::InstantiateRims() {
    GameObject* car = TheManager::carObject.get();
    if (!car) return;
    // The templates are fetched once and kept; later openings only make new instances of them.
    if (rimTemplates_.empty()) rimTemplates_ = RimTemplates();
    DestroyPreviewWheels();
    showingRims.clear();
    const auto anchors = WheelAnchors(*car);
    const auto lists = ListsFor(anchors.size(), showingRimsFL, showingRimsFR, showingRimsRL, showingRimsRR);
    for (const auto& rim : rimTemplates_) {
        // The count before fitting tells whether this template produced an instance, which makes
        // back() below belong to this rim and not to an earlier one.
        const size_t before = showingRims.size();
        FitOnAnchors(*rim, *car, anchors, lists, showingRims);
        if (showingRims.size() == before) continue; // a vehicle with no anchors shows no rims
        auto* p = showingRims.back()->GetComponent<PartProperties>();
        const bool active = p && p->partNo == TheManager::currentRimID;
        for (auto* list : lists)
            if (!list->empty()) Show(list->back(), active);
    }
}

void MainGarageManager::InstantiateTires() {
    GameObject* car = TheManager::carObject.get();
    if (!car) return;
    // Kept after the first fetch, like the rim templates.
    if (tireTemplates_.empty()) tireTemplates_ = TireTemplates("Standard");
    // Walking the four anchor lists is enough, since `tires` only repeats the objects of the first
    // anchor. The lists are cleared afterwards so that no entry of the old set shifts the new
    // positions.
    for (auto* list : {&tiresFL, &tiresFR, &tiresRL, &tiresRR})
        for (auto& g : *list)
            if (g) Scene::Current().DestroyImmediate(g.get());
    for (auto* list : {&tiresFL, &tiresFR, &tiresRL, &tiresRR})
        list->clear();
    tires.clear();
    tireIDs.clear();
    const auto anchors = WheelAnchors(*car);
    const auto lists = ListsFor(anchors.size(), tiresFL, tiresFR, tiresRL, tiresRR);
    for (const auto& tire : tireTemplates_) {
        const size_t before = tires.size();
        FitOnAnchors(*tire, *car, anchors, lists, tires);
        if (tires.size() == before) continue;
        auto* p = tires.back()->GetComponent<PartProperties>();
        // A tyre without PartProperties still adds an empty id, which keeps tireIDs in step with
        // the anchor lists that SetRimSize indexes with the same i.
        tireIDs.push_back(p ? p->partNo : std::string());
    }
    currentTireSizeArrayNumber = 0;
    for (size_t i = 0; i < tireIDs.size(); ++i)
        if (tireIDs[i] == TheManager::currentTireSizeID) currentTireSizeArrayNumber = static_cast<int32_t>(i);
}

// A preview only: it records selectedTireSizeID and leaves TheManager::currentTireSizeID alone,
// which is how ShowWheelOffer can tell a tried size from the saved one.
void MainGarageManager::SetRimSize(std::string tireSizeID) {
    selectedTireSizeID = tireSizeID;
    for (auto* list : {&tiresFL, &tiresFR, &tiresRL, &tiresRR})
        for (size_t i = 0; i < list->size(); ++i)
            Show((*list)[i], i < tireIDs.size() && tireIDs[i] == tireSizeID);
    const float s = TheManager::CurrentRimSize(tireSizeID);
    // Hidden rims are scaled too, so stepping to another rim keeps the chosen size. Only y and z
    // change; the rim's x scale stays 1.
    for (auto* list : {&showingRimsFL, &showingRimsFR, &showingRimsRL, &showingRimsRR})
        for (auto& g : *list)
            if (g) g->transform()->localScale = {1, s, s};
}

void MainGarageManager::LargerRimButton() {
    if (!rimEditing || currentRimSizeLevel >= 6) return;
    // The level moves first because every call below reads it. From level 3 it becomes 4, the bar
    // goes to about 0.67 and the tyre to "030".
    ++currentRimSizeLevel;
    SetRimSizeSlider();
    SetRimSize(getTireSizeID(currentRimSizeLevel));
    ShowWheelOffer();
    SetActiveRimSizeButtons();
}

void MainGarageManager::SmallerRimButton() {
    // Level 0 is the lower end; without this stop a level of -1 would fall back to "040" in
    // getTireSizeID.
    if (!rimEditing || currentRimSizeLevel <= 0) return;
    --currentRimSizeLevel;
    SetRimSizeSlider();
    SetRimSize(getTireSizeID(currentRimSizeLevel));
    ShowWheelOffer();
    SetActiveRimSizeButtons();
}

void MainGarageManager::ShowWheelOffer() {
    const int32_t n = static_cast<int32_t>(currentShowingArray.size());
    const auto* rim =
        currentArrayNumber >= 0 && currentArrayNumber < n && currentShowingArray[currentArrayNumber]
            ? currentShowingArray[currentArrayNumber]->GetComponent<PartProperties>()
            : nullptr;
    // Both the rim and the size must match the saved ones. With "040" saved, the saved rim at
    // level 4 ("030") is still offered for installing.
    const bool fitted = rim && rim->partNo == TheManager::currentRimID &&
                        getTireSizeID(currentRimSizeLevel) == TheManager::currentTireSizeID;
    Show(installButton, !fitted);
    Show(customizationCostParent, !fitted);
    Show(installedSprite, fitted);
}

void MainGarageManager::UpdateTireSizeButton() {
    // This number is a position in tireIDs, which follows the order of the templates, so it must
    // not be mixed up with a rim size level.
    if (currentTireSizeArrayNumber >= 0 && currentTireSizeArrayNumber < static_cast<int32_t>(tireIDs.size()))
        SetRimSize(tireIDs[currentTireSizeArrayNumber]);
}

void MainGarageManager::SetRimSizeSlider() {
    // The factor is about one sixth, which spreads levels 0 to 6 over the bar: level 3 gives about
    // 0.5 and level 6 just under 1.
    if (rimSizeBar) rimSizeBar->SetValue(static_cast<float>(currentRimSizeLevel) * 0.166666f);
}

void MainGarageManager::SetActiveRimSizeButtons() {
    // The same limits as the early returns in LargerRimButton and SmallerRimButton; change them
    // together with the size table.
    if (largerRimButton) largerRimButton->isEnabled = currentRimSizeLevel < 6;
    if (smallerRimButton) smallerRimButton->isEnabled = currentRimSizeLevel > 0;
}

void MainGarageManager::UpdateShowingRim() {
    // Expects currentArrayNumber to have been stepped already: with direction 1 and number 3,
    // entry 2 is hidden and entry 3 shown.
    const int32_t previous = currentArrayNumber - currentDirection;
    for (auto* list : {&showingRimsFL, &showingRimsFR, &showingRimsRL, &showingRimsRR}) {
        const int32_t n = static_cast<int32_t>(list->size());
        if (previous >= 0 && previous < n) Show((*list)[previous], false);
        if (currentArrayNumber >= 0 && currentArrayNumber < n) Show((*list)[currentArrayNumber], true);
    }
}

void MainGarageManager::RestoreSavedWheels() {
    // The counterpart of the UnmountWheels call in OpenRims; a car the player does not own gets no
    // saved wheels mounted here.
    if (TheManager::carObject && IsShownCarOwned())
        MountSavedWheels(*TheManager::carObject, kStandTravelShare);
}

} // namespace game
