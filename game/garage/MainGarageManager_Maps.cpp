// The map menu and the drive start: the carousel of map cards (built on the first opening), its arrows
// and keys, unlocking a map for cash through the shared confirmation, the free / traffic choice, and
// the rides, which fade out and open the riding scene through the loading screen.
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/Widget.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/GarageServices.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/MapButton.h"
#include "game/garage/MapKeeper.h"
#include "game/garage/SceneLoaderManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

namespace {

// The scene that the free, traffic and OpenMapsButton rides load. A ride started from a map card
// uses the scene name held by the card's keeper instead.
constexpr const char* kOpenWorld = "Freeroam";

// An unassigned button is skipped, so callers need no null check of their own.
void Enable(const Ref<Button>& b, bool on) {
    if (b) b->isEnabled = on;
}

// Presses a button through the UI events, as a pointer would, instead of calling its handler. A
// missing button, or one hidden by itself or by a parent, is left alone and gives false. Otherwise
// the result is true when Click returns something empty.
bool ClickIfReachable(const Ref<Button>& b) {
    if (!b || !b->gameObject()->activeInHierarchy()) return false;
    return UIEvents::Click(b->gameObject()).empty();
}

} // namespace

// --- Opening and leaving the map menu.

void MainGarageManager::OpenMaps() {
    // Opening again while the menu comes up (or goes away) does nothing.
    if (mapsOpening || driveStarting || currentMenu != "Garage" || modalOpen()) return;
    // The ride is on the motorcycle on show, which must be the player's.
    if (!IsShownCarOwned() || !scp) return;
    // The saved key and the member are written together so both name the motorcycle on show.
    keys::CurrentCarID.Set(scp->carID);
    currentCarID = scp->carID;
    // Raised before the routine starts, so a second press is refused at once. The routine lowers
    // it as its last step.
    mapsOpening = true;
    StartRoutine(OpenMapsRoutine(), "OpenMaps");
}

// Swaps the showroom for the map menu behind a fade. currentMenu already reads "Maps" during the
// wait, but mapsOpening is still up, so UnlockMap, SelectMap, the back button and the keys refuse
// until the swap is done.
Routine MainGarageManager::OpenMapsRoutine() {
    currentMenu = "Maps";
    FadeInFromClear(nextFade);
    Enable(rightArrowCars, false);
    Enable(leftArrowCars, false);
    StartTitleChange("MAPS", "CHOOSE WHERE TO RIDE");
    // Gives the fade a quarter of a second before the objects underneath it change.
    co_await WaitSeconds(0.25);
    // The pivot doubles as the "not built yet" mark. BuildMapCarousel destroys and clears it at
    // its end, so later openings reuse the same cards. When the card template fails to load, the
    // pivot stays and the next opening tries again.
    if (mapMenuPivot) BuildMapCarousel();
    ShowTrafficMode();
    Show(selectCarParent, false);
    Show(carsMenuParent, false);
    Show(performanceBarsParent, false);
    Show(mapsMenuParent, true);
    Show(carPosition, false);
    // The garage camera rests while the map menu is up. BackToCarsRoutine turns it on again.
    if (mainCamera) mainCamera->SetEnabled(false);
    // Has to follow the building of the carousel, since the arrows depend on the number of cards
    // and on the index set there.
    SetActiveMapArrows();
    mapsOpening = false;
}

// Leaving shares the mapsOpening flag with opening, so neither change can start while the other is
// running. An open confirmation or unlock notice has to be closed first.
void MainGarageManager::BackToCarsButton() {
    if (mapsOpening || driveStarting || currentMenu != "Maps" || confirmationOpen() || mapUnlockedPanelOpen())
        return;
    mapsOpening = true;
    StartRoutine(BackToCarsRoutine(), "BackToCars");
}

// The reverse of OpenMapsRoutine. Both map arrows are off during the fade so the carousel is not
// stepped while it goes away, and OpenMaps stays refused by mapsOpening although currentMenu
// already reads "Garage".
Routine MainGarageManager::BackToCarsRoutine() {
    FadeInFromClear(nextFade);
    Enable(leftMapArrow, false);
    Enable(rightMapArrow, false);
    StartTitleChange("GARAGE", "SELECT YOUR MOTORCYCLE");
    currentMenu = "Garage";
    co_await WaitSeconds(0.35);
    // Undoes the disabling above, giving each arrow the state that fits the current card.
    SetActiveMapArrows();
    Show(mapsMenuParent, false);
    Show(selectCarParent, true);
    Show(carsMenuParent, true);
    Show(performanceBarsParent, true);
    Show(carPosition, true);
    if (mainCamera) mainCamera->SetEnabled(true);
    SetActiveArrows();
    mapsOpening = false;
}

// --- The carousel.

void MainGarageManager::BuildMapCarousel() {
    // Makes one card per record, in record order, and fills four lists that share one index: card
    // n has its id, object, keeper and unit label at position n in each.
    const std::vector<MapRecord> records = LoadMapRecords();
    auto prefab = Resources::Load<Prefab>(mapMenuObject);
    if (!prefab) {
        Log::Error("map menu: no card template \"{}\"", mapMenuObject);
        return;
    }
    // Cards go under the carousel's centring object, so a drag ends on the nearest card (the menu is
    // still hidden while they are made).
    Transform* parent = nullptr;
    if (mapScroll) {
        // The search includes inactive children. Without a centring object the cards hang under
        // the scroll view itself, and without a scroll view they get no parent.
        auto* c = mapScroll->gameObject()->GetComponentInChildren<CenterOnChild>(true);
        parent = c ? c->transform() : mapScroll->transform();
    }
    // Read now because the pivot is destroyed at the end. With a mapSpacing of 400, the third card
    // (a = 2) stands 800 to the right of this point.
    const vec3 origin = mapMenuPivot->transform()->position();
    const std::string lastMap = keys::LastMap.Get();
    // Stays -1 when no record carries the saved id, for example before the first ride.
    int32_t last = -1;
    // The four lists are emptied together, as one index has to fit them all.
    mapObjects.clear();
    mapParents.clear();
    mapKeepers.clear();
    mapKMLabels.clear();
    for (const MapRecord& r : records) {
        // The size before the card is added is the index the card will have.
        const size_t a = mapParents.size();
        GameObject* card = Instantiate(*prefab, origin + vec3(mapSpacing * static_cast<float>(a), 0, 0),
                                       quat(1, 0, 0, 0), parent);
        MapKeeper* k = card ? card->GetComponent<MapKeeper>() : nullptr;
        // The same template serves all the records, so a missing keeper would repeat for each of
        // them. The loop stops at the first, after destroying the card it had just made.
        if (!k) {
            Log::Error("map menu: the card template \"{}\" has no MapKeeper", mapMenuObject);
            if (card) Scene::Current().Destroy(card);
            break;
        }
        card->name = "Map" + r.mapID;
        k->mapID = r.mapID;
        k->mapTitle = r.mapTitle;
        k->mapPrice = r.mapPrice;
        k->mapSceneName = r.mapSceneName;
        // The card's button needs this manager to pass its press on.
        if (auto* b = card->GetComponentInChildren<MapButton>(true)) b->mg = this;
        mapObjects.push_back(r.mapID);
        mapParents.emplace_back(card);
        mapKeepers.emplace_back(k);
        // Pushed even when the card has no such label, to keep the index in step. UpdateKMLabels
        // skips the empty entries.
        mapKMLabels.push_back(k->totalDriftKMLabel);
        FillMapCard(*k);
        if (r.mapID == lastMap) last = static_cast<int32_t>(a);
    }
    // Writes the distance unit on the labels just collected.
    UpdateKMLabels();
    // A last map that no longer exists leaves the carousel at its first card.
    if (last >= 0) {
        // Set ahead of the scrolling, because CentredMap and the arrows read this index straight
        // away.
        currentMapArrayNo = last;
        StartRoutine(CentreMapRoutine(last), "CentreMap");
    }
    // Its position has been used. Clearing the reference is what keeps OpenMapsRoutine from
    // building the cards a second time.
    Scene::Current().Destroy(mapMenuPivot.get());
    mapMenuPivot = nullptr;
}

// Writes a card from its keeper's fields and the saved keys. It runs when the card is made and
// again in UnlockMapYes, so the lock state is read afresh each time.
void MainGarageManager::FillMapCard(MapKeeper& k) {
    if (k.titleLabel) k.titleLabel->text = k.mapTitle;
    if (k.costLabel) k.costLabel->text = WithThousands(int64_t{k.mapPrice});
    if (k.mapTexture) {
        // A map without its picture shows none.
        auto picture = Resources::Load<Texture>("MapTextures/" + k.mapID);
        // Assigned even when the load gave nothing, so the picture of the template does not linger
        // on the card.
        k.mapTexture->mainTexture = picture;
        k.mapTexture->gameObject()->SetActive(picture != nullptr);
    }
    // Kept on the keeper for HandleMapKeys. UnlockMap and SelectMap ask the saved state again
    // instead of relying on this copy.
    k.unlocked = MapKeeper::IsUnlocked(k.mapID);
    Show(k.lockedParent, !k.unlocked);
    Show(k.unlockedParent, k.unlocked);
    // A locked card's records are not filled in. They are written when the card is refilled after
    // the purchase.
    if (!k.unlocked) return;
    // The best score is shown as saved, while the distance is first multiplied by mileMultiplier:
    // a saved 2000 with a multiplier of 0.5 is formatted as 1000.
    if (k.bestScoreLabel) k.bestScoreLabel->text = WithThousands(int64_t{keys::MapBestScore(k.mapID).Get()});
    if (k.totalDriftLabel)
        k.totalDriftLabel->text = RoundedWithThousands(keys::MapTotalDrift(k.mapID).Get() * mileMultiplier);
}

// The index is kept here: until the carousel moves, the centred card is still the first one.
Routine MainGarageManager::CentreMapRoutine(int32_t index) {
    if (!mapScroll) co_return;
    // The momentum is set aside and the current movement stopped, so that leftover scrolling
    // cannot carry the carousel past the wanted card. The local copy lasts through the waits
    // below.
    const float momentum = mapScroll->momentumAmount;
    mapScroll->momentumAmount = 0;
    mapScroll->currentMomentum = vec3(0);
    // The cards were made only just now, so centring waits for the next frame.
    co_await NextFrame{};
    CenterMap(index);
    co_await WaitRealSeconds(0.1);
    // The scroll view may have gone during the wait, hence the second check.
    if (mapScroll) mapScroll->momentumAmount = momentum;
}

// Only asks the carousel to move and leaves currentMapArrayNo as it was. An index outside the
// list, a destroyed card or a missing centring object makes the call do nothing.
void MainGarageManager::CenterMap(int32_t index) {
    if (!mapScroll || index < 0 || index >= static_cast<int32_t>(mapParents.size()) || !mapParents[index])
        return;
    if (CenterOnChild* c = mapScroll->centerOnChild()) c->CenterOn(mapParents[index].get());
}

// Null when there are no cards, when the index is out of range or when the card is gone, so
// callers have to check the result.
MapKeeper* MainGarageManager::CentredMap() const {
    if (currentMapArrayNo < 0 || currentMapArrayNo >= static_cast<int32_t>(mapKeepers.size())) return nullptr;
    return mapKeepers[currentMapArrayNo].get();
}

// With three cards, index 0 enables only the right arrow, 1 enables both and 2 only the left. With
// no cards last is -1, and index 0 leaves both off.
void MainGarageManager::SetActiveMapArrows() {
    const int32_t last = static_cast<int32_t>(mapParents.size()) - 1;
    Enable(rightMapArrow, currentMapArrayNo < last);
    Enable(leftMapArrow, currentMapArrayNo > 0);
}

void MainGarageManager::ClickedMapArrowRight() {
    // While a centring spring runs, a press steps on from the card it is heading for.
    int32_t from = currentMapArrayNo;
    // Looks up the index of the card the spring is moving to. At card 0 with the spring heading
    // for card 1, another press asks for card 2 rather than for card 1 again.
    if (mapScroll && mapScroll->isSpringing())
        if (CenterOnChild* c = mapScroll->centerOnChild())
            for (size_t i = 0; i < mapParents.size(); ++i)
                if (mapParents[i] && mapParents[i] == c->centeredObject) from = static_cast<int32_t>(i);
    // On the last card there is nowhere to go, so the press moves nothing.
    if (from < static_cast<int32_t>(mapParents.size()) - 1) CenterMap(from + 1);
    SetActiveMapArrows();
}

// The mirror of the right arrow: at card 3 with a spring heading for card 2, a press asks for card
// 1. It stops at card 0.
void MainGarageManager::ClickedMapArrowLeft() {
    int32_t from = currentMapArrayNo;
    if (mapScroll && mapScroll->isSpringing())
        if (CenterOnChild* c = mapScroll->centerOnChild())
            for (size_t i = 0; i < mapParents.size(); ++i)
                if (mapParents[i] && mapParents[i] == c->centeredObject) from = static_cast<int32_t>(i);
    if (from > 0) CenterMap(from - 1);
    SetActiveMapArrows();
}

// --- Unlocking.

void MainGarageManager::UnlockMap() {
    // One dialogue at a time: a press is ignored while the menu changes or while a confirmation or
    // the unlock notice is open.
    if (currentMenu != "Maps" || mapsOpening || confirmationOpen() || mapUnlockedPanelOpen()) return;
    MapKeeper* k = CentredMap();
    // The starting map and an unlocked one have nothing to buy.
    if (!k || MapKeeper::IsUnlocked(k->mapID)) return;
    currentPrice = k->mapPrice;
    // Cash equal to the price is enough. 5000 in the wallet buys a map for 5000 and leaves 0.
    if (keys::Cash.Get() < currentPrice) {
        NotEnoughCash();
        return;
    }
    // The confirmation holds this card and its price until yes or no.
    pendingMapNumber = currentMapArrayNo;
    pendingPrice = currentPrice;
    // Marks this as a cash purchase. The same confirmation has a diamond row, which is hidden
    // below in favour of the cash row.
    pendingDiamonds = false;
    FadeInFromClear(buyConfirmationParent);
    if (buyConfirmationPivot) TheManager::ScaleTweener(buyConfirmationPivot.get());
    if (buyHeadingLabel) buyHeadingLabel->text = "UNLOCK " + k->mapTitle + "?";
    if (buyPriceLabel) buyPriceLabel->text = WithThousands(int64_t{currentPrice});
    if (buyBankLabel) buyBankLabel->text = WithThousands(int64_t{keys::Cash.Get()});
    Show(diamondPriceConfirmationParent, false);
    Show(cashPriceConfirmationParent, true);
    // The buttons behind the confirmation stay off. After a successful purchase CloseMapUnlocked
    // turns them on again.
    SetActiveAllButtons(false);
}

void MainGarageManager::UnlockMapYes() {
    // The pending index is taken and cleared before anything else, so a second yes finds -1 and
    // returns. One confirmation can therefore charge at most once.
    const int32_t index = pendingMapNumber;
    pendingMapNumber = -1;
    if (index < 0 || index >= static_cast<int32_t>(mapKeepers.size()) || !mapKeepers[index]) return;
    MapKeeper& k = *mapKeepers[index];
    // A map that became unlocked in the meantime is not charged for.
    if (MapKeeper::IsUnlocked(k.mapID)) return;
    // The wallet is checked again: the market may have been used since the confirmation opened.
    if (keys::Cash.Get() < k.mapPrice) {
        NotEnoughCash();
        return;
    }
    // The check above keeps this from going below zero: 12000 less a price of 5000 leaves 7000.
    keys::Cash.Set(keys::Cash.Get() - k.mapPrice);
    keys::MapUnlocked(k.mapID).Set(1);
    // Has to come after the key is written, since the card reads its lock state from there.
    FillMapCard(k);
    // The ride button belongs to the centred card, so it is enabled only if the carousel is still
    // on the map just bought.
    if (index == currentMapArrayNo) Enable(nextMapButton, true);
    FadeInFromClear(mapUnlockedParent);
    if (mapUnlockedPivot) TheManager::ScaleTweener(mapUnlockedPivot.get());
    if (mapUnlockedBackground) TheManager::ColorTweener(mapUnlockedBackground.get());
    if (mapUnlockedVortex) {
        TheManager::AlphaTweener(mapUnlockedVortex.get());
        TheManager::ScaleTweener(mapUnlockedVortex.get());
        TheManager::RotationTweener(mapUnlockedVortex.get());
    }
    // The wallet label shows the old amount until it is refreshed here.
    UpdateMainLabels();
}

// Looks at the notice's own active flag, not at whether its parents are shown.
bool MainGarageManager::mapUnlockedPanelOpen() const {
    return mapUnlockedParent && mapUnlockedParent->activeSelf();
}

// Ends the purchase and gives back the buttons that UnlockMap had turned off.
void MainGarageManager::CloseMapUnlocked() {
    Show(mapUnlockedParent, false);
    SetActiveAllButtons(true);
}

// --- Riding.

void MainGarageManager::SetTrafficMode(bool traffic) {
    // The choice is a static of TheManager, so it outlives the garage scene when the ride loads.
    TheManager::trafficMode = traffic;
    ShowTrafficMode();
}

// Button 1 stands for traffic and any other for free riding. With traffic on, button 1 gets the
// active colour and button 0 the inactive one, and with it off they change places.
void MainGarageManager::ShowTrafficMode() {
    for (size_t i = 0; i < trafficModeButtons.size(); ++i)
        if (trafficModeButtons[i])
            trafficModeButtons[i]->color =
                (i == 1) == TheManager::trafficMode ? activeButtonColor : deactiveButtonColor;
}

void MainGarageManager::SelectMap() {
    if (currentMenu != "Maps" || mapsOpening || driveStarting || confirmationOpen() || mapUnlockedPanelOpen())
        return;
    MapKeeper* k = CentredMap();
    // A locked map cannot be ridden, whatever reaches this.
    if (!k || !MapKeeper::IsUnlocked(k->mapID)) return;
    // BuildMapCarousel reads this key to centre the same map when the carousel is next built.
    keys::LastMap.Set(k->mapID);
    TheManager::currentMapID = k->mapID;
    // Blocks a second ride during the fade. DriveRoutine does not lower it, as it ends by leaving
    // the scene.
    driveStarting = true;
    StartRoutine(DriveRoutine(k->mapSceneName), "Drive");
}

// The name is taken by value, so the routine owns a copy that lasts through the wait, whatever
// happens to the card it came from.
Routine MainGarageManager::DriveRoutine(std::string scene) {
    if (fadeClose) {
        TheManager::AlphaTweener(fadeClose.get());
        fadeClose->SetActive(true);
    }
    co_await WaitSeconds(0.3);
    // The target has to be named before the loading scene opens, because that scene is the one
    // loaded next, not the ride itself.
    SceneLoaderManager::sceneNameToLoad = scene;
    SceneManager::LoadScene(SceneLoaderManager::kSceneName);
}

// Does not start a ride. It makes the motorcycle on show the current one, moves the camera and
// opens the menu where the free and traffic rides are chosen.
void MainGarageManager::DriveButton() {
    if (currentMenu != "Garage" || modalOpen() || !scp || !IsShownCarOwned()) return;
    keys::CurrentCarID.Set(scp->carID);
    currentCarID = scp->carID;
    Show(carsMenuParent, false);
    Show(driveParent, true);
    const TweenOptions ease{1, 0, Easing::InOutCubic};
    if (cameraCenter) {
        Tween::RotateTo(cameraCenter.get(), TweenTarget::Make({}, 40.0f, 0.0f), ease);
        // The height is the one the camera centre started with, so earlier changes of height are
        // undone.
        Tween::MoveTo(cameraCenter.get(), vec3(0, startedCameraCenterPos.y, 0.1f), ease);
    }
    if (cameraRotatePivot) Tween::RotateLocalTo(cameraRotatePivot.get(), vec3(0, 0, 0), ease);
    if (driveModesPivot) TheManager::PositionTweener(driveModesPivot.get());
    // Without any challenge record (or with a share out of range) the share reads 0.
    float share = GarageServices::totalEventCompletedPercentage
                      ? GarageServices::totalEventCompletedPercentage()
                      : 0.0f;
    // This test comes before the clamp because a NaN would pass through std::clamp unchanged. An
    // infinite share becomes 0 as well, not 1.
    if (!std::isfinite(share)) share = 0;
    // A finite share beyond either end takes the nearest end, so 1.2 becomes 1 and -0.1 becomes 0.
    share = std::clamp(share, 0.0f, 1.0f);
    if (eventCompletedPercentageImage) eventCompletedPercentageImage->fillAmount = share;
    if (eventCompletedPercentageLabel) {
        char text[16];
        // The percent sign is printed in front: a share of 0.256 reads "%25.6". The longest text,
        // "%100.0", fits the buffer easily.
        std::snprintf(text, sizeof text, "%%%.1f", static_cast<double>(share) * 100);
        eventCompletedPercentageLabel->text = text;
    }
    currentMenu = "Drive";
}

// The guard comes first, so a repeated press neither calls for another interstitial nor starts a
// second ride.
void MainGarageManager::FreeModeButton() {
    if (driveStarting) return;
    TheManager::trafficMode = false;
    GarageServices::ShowInterstitial(false);
    driveStarting = true;
    StartRoutine(DriveRoutine(kOpenWorld), "Drive");
}

// The same steps as FreeModeButton with traffic on. The flag is set before the routine starts, so
// it is in place when the scene changes.
void MainGarageManager::TrafficModeButton() {
    if (driveStarting) return;
    TheManager::trafficMode = true;
    GarageServices::ShowInterstitial(false);
    driveStarting = true;
    StartRoutine(DriveRoutine(kOpenWorld), "Drive");
}

// Goes to the loading scene at once, without the fade, and leaves trafficMode at its last value.
void MainGarageManager::OpenMapsButton() {
    if (driveStarting) return;
    SceneLoaderManager::sceneNameToLoad = kOpenWorld;
    SceneManager::LoadScene(SceneLoaderManager::kSceneName);
}

// Makes the motorcycle on show the current one if the player owns it, then returns to the first
// menu. For one not owned nothing changes.
void MainGarageManager::SelectCarButton() {
    if (!scp || !IsShownCarOwned()) return;
    keys::CurrentCarID.Set(scp->carID);
    currentCarID = scp->carID;
    OpenFirstMenu();
}

// --- Keys of the map menu: Left and Right (the shoulders) step the carousel, Enter (a gamepad's A) rides.

void MainGarageManager::HandleMapKeys() {
    if (mapsOpening || driveStarting) return;
    // Keys go through the same buttons as the pointer, so a hidden arrow does not respond.
    if (Input::GetKeyDown(Key::Left) || Input::GetGamepadButtonDown(GamepadButton::LeftShoulder))
        ClickIfReachable(leftMapArrow);
    if (Input::GetKeyDown(Key::Right) || Input::GetGamepadButtonDown(GamepadButton::RightShoulder))
        ClickIfReachable(rightMapArrow);
    if (Input::GetKeyDown(Key::Enter) || Input::GetGamepadButtonDown(GamepadButton::A)) {
        // Enter rides an unlocked map and offers a locked one, as a press on its card would.
        MapKeeper* k = CentredMap();
        // A keeper from CentredMap proves the index is within mapKeepers. As the card lists have
        // equal length, the same index fits mapParents below.
        if (k && k->unlocked)
            ClickIfReachable(nextMapButton);
        else if (k)
            if (auto* b = mapParents[currentMapArrayNo]->GetComponentInChildren<MapButton>()) b->OnClick();
    }
}

} // namespace game
