// What the map menu, the drive start and the scene openers show to content and to the console.
#include "game/garage/MapTypes.h"

#include "engine/content/Prefab.h"
#include "engine/content/RequiredResources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITexture.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/MapButton.h"
#include "game/garage/MapKeeper.h"
#include "game/garage/MapParentSizeSetter.h"
#include "game/garage/SceneOpenerButton.h"

namespace game {

using engine::TypeInfo;

// Adds the map menu's members to the manager's type description passed in by the caller. The
// strings are the names that content and the console use, so renaming one breaks whatever refers
// to it, even though the C++ member still compiles.
void MainGarageManager::DescribeMaps(TypeInfo<MainGarageManager>& t) {
    using M = MainGarageManager;
    // MapParentSizeSetter::Update walks this list each frame and does nothing while it is empty.
    t.Field("mapParents", &M::mapParents);
    t.Field("mapKeepers", &M::mapKeepers);
    t.Field("mapObjects", &M::mapObjects);
    // MapParentSizeSetter::Update overwrites this on each frame that has at least one card, so a
    // value set by name lasts only until then.
    t.Field("currentMapArrayNo", &M::currentMapArrayNo);
    // May be left unset: the cards are then measured from world x = 0 instead of the middle of the
    // scroll panel.
    t.Field("mapScroll", &M::mapScroll);
    t.Field("mapMenuObject", &M::mapMenuObject);
    t.Field("mapMenuPivot", &M::mapMenuPivot);
    t.Field("mapSpacing", &M::mapSpacing);
    t.Field("leftMapArrow", &M::leftMapArrow);
    t.Field("rightMapArrow", &M::rightMapArrow);
    // Its enabled state is rewritten by MapParentSizeSetter::Update, so setting it elsewhere does
    // not last while the carousel has cards.
    t.Field("nextMapButton", &M::nextMapButton);
    t.Field("driveModesPivot", &M::driveModesPivot);
    t.Field("nextFade", &M::nextFade);
    t.Field("fadeClose", &M::fadeClose);
    t.Field("mapUnlockedParent", &M::mapUnlockedParent);
    t.Field("mapUnlockedPivot", &M::mapUnlockedPivot);
    t.Field("mapUnlockedBackground", &M::mapUnlockedBackground);
    t.Field("mapUnlockedVortex", &M::mapUnlockedVortex);
    t.Field("eventCompletedPercentageImage", &M::eventCompletedPercentageImage);
    t.Field("eventCompletedPercentageLabel", &M::eventCompletedPercentageLabel);
    t.Field("trafficModeButtons", &M::trafficModeButtons);
    t.Field("buyHeadingLabel", &M::buyHeadingLabel);
    t.Field("pendingMapNumber", &M::pendingMapNumber);
    t.Field("mapsOpening", &M::mapsOpening);
    t.Field("driveStarting", &M::driveStarting);
    t.Method("OpenMaps", &M::OpenMaps);
    t.Method("BackToCarsButton", &M::BackToCarsButton);
    t.Method("ClickedMapArrowLeft", &M::ClickedMapArrowLeft);
    t.Method("ClickedMapArrowRight", &M::ClickedMapArrowRight);
    t.Method("SetActiveMapArrows", &M::SetActiveMapArrows);
    // MapButton::OnClick stores the card's price in currentPrice just before it calls this method;
    // a call by name goes straight to the method without that step.
    t.Method("UnlockMap", &M::UnlockMap);
    t.Method("UnlockMapYes", &M::UnlockMapYes);
    t.Method("CloseMapUnlocked", &M::CloseMapUnlocked);
    t.Method("SelectMap", &M::SelectMap);
    t.Method("SetTrafficMode", &M::SetTrafficMode);
    t.Method("DriveButton", &M::DriveButton);
    t.Method("FreeModeButton", &M::FreeModeButton);
    t.Method("TrafficModeButton", &M::TrafficModeButton);
    t.Method("OpenMapsButton", &M::OpenMapsButton);
    t.Method("SelectCarButton", &M::SelectCarButton);
}

void MapKeeper::Describe(TypeInfo<MapKeeper>& t) {
    using K = MapKeeper;
    // ReadRecord looks up "mapTitle", "mapPrice" and "mapSceneName" here by these exact strings,
    // and uses each field's setter to turn the template's value into the member. The remaining
    // names serve the cards.
    t.Field("mapID", &K::mapID)
        .Field("mapTitle", &K::mapTitle)
        .Field("mapPrice", &K::mapPrice)
        .Field("mapSceneName", &K::mapSceneName)
        .Field("mapTexture", &K::mapTexture)
        .Field("lockedParent", &K::lockedParent)
        .Field("unlockedParent", &K::unlockedParent)
        .Field("titleLabel", &K::titleLabel)
        .Field("bestScoreLabel", &K::bestScoreLabel)
        .Field("totalDriftLabel", &K::totalDriftLabel)
        .Field("totalDriftKMLabel", &K::totalDriftKMLabel)
        .Field("costLabel", &K::costLabel)
        .Field("unlocked", &K::unlocked);
}

void MapButton::Describe(TypeInfo<MapButton>& t) {
    // Both references may stay empty in content: OnClick then takes the manager's Instance and the
    // nearest MapKeeper on this object or above it.
    t.Field("mg", &MapButton::mg).Field("keeper", &MapButton::keeper).Method("OnClick", &MapButton::OnClick);
}

void MapParentSizeSetter::Describe(TypeInfo<MapParentSizeSetter>& t) {
    // Optional as well, since Update falls back to the manager's Instance.
    t.Field("mg", &MapParentSizeSetter::mg);
}

void SceneOpenerButton::Describe(TypeInfo<SceneOpenerButton>& t) {
    t.Field("sceneName", &SceneOpenerButton::sceneName)
        .Field("escapeKey", &SceneOpenerButton::escapeKey)
        .Method("OnClick", &SceneOpenerButton::OnClick);
}

void RegisterMapTypes(engine::TypeRegistry& registry) {
    // Templates name their components by these strings. ReadRecord compares each component's type
    // with the registered name, so a different string here would leave the map templates without a
    // record.
    registry.Register<MapKeeper>("MapKeeper");
    registry.Register<MapButton>("MapButton");
    registry.Register<MapParentSizeSetter>("MapParentSizeSetter");
    registry.Register<SceneOpenerButton>("SceneOpenerButton");
    // The second argument says who needs the prefab and what for, so that each requirement can be
    // traced to its user.
    engine::RequiredResources::Add<engine::Prefab>("MenuObjects/MapCard",
                                                   "MainGarageManager (the map cards)");
    engine::RequiredResources::Add<engine::Prefab>("Scenes/SceneLoader",
                                                   "SceneLoaderManager (the loading screen)");
    // Must name the same map as MapKeeper::kStartingMap. IsUnlocked treats that map as free
    // without asking the save, so its template has to be there for every player.
    engine::RequiredResources::Add<engine::Prefab>("MapObjects/010", "MapKeeper (the starting map)");
}

} // namespace game
