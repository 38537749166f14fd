// What the world's markers and the map's buttons show to content and the console.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITexture.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/MapInfoButtons.h"
#include "game/session/SessionTypes.h"
#include "game/session/WorldMarkers.h"

namespace game {

using engine::TypeInfo;

// Each Describe lists the members of one class under text names, and RegisterMarkerTypes enters
// those same classes in the registry under theirs. Fields and methods are given as member
// pointers, which apply to whichever instance is being handled, while a Static entry is the
// address of the one variable the class shares. The names are plain strings, so renaming a C++
// member does not rename what content and the console see.
void WorldMarkerLayer::Describe(TypeInfo<WorldMarkerLayer>& t) {
    t.Static("Instance", &WorldMarkerLayer::Instance);
}
void WorldAnchor::Describe(TypeInfo<WorldAnchor>& t) {
    t.Field("follow", &WorldAnchor::follow)
        .Field("offset", &WorldAnchor::offset)
        .Field("maxDistance", &WorldAnchor::maxDistance);
}
// InstantiateIcon is listed beside the fields, so it can be reached by name as well as from C++.
// The shop spawner below offers the same four names.
void EventIconSpawner::Describe(TypeInfo<EventIconSpawner>& t) {
    t.Field("iconNameToSpawn", &EventIconSpawner::iconNameToSpawn)
        .Field("showDistance", &EventIconSpawner::showDistance)
        .Field("icon", &EventIconSpawner::icon)
        .Method("InstantiateIcon", &EventIconSpawner::InstantiateIcon);
}
void ShopIconSpawner::Describe(TypeInfo<ShopIconSpawner>& t) {
    t.Field("iconNameToSpawn", &ShopIconSpawner::iconNameToSpawn)
        .Field("showDistance", &ShopIconSpawner::showDistance)
        .Field("icon", &ShopIconSpawner::icon)
        .Method("InstantiateIcon", &ShopIconSpawner::InstantiateIcon);
}
void EventIconKeeper::Describe(TypeInfo<EventIconKeeper>& t) {
    t.Field("eventNameLabel", &EventIconKeeper::eventNameLabel)
        .Field("eventPurposeLabel", &EventIconKeeper::eventPurposeLabel)
        .Field("eventCashLabel", &EventIconKeeper::eventCashLabel)
        .Field("recordObject", &EventIconKeeper::recordObject);
}
void EventIconRotator::Describe(TypeInfo<EventIconRotator>& t) {
    t.Static("ct", &EventIconRotator::ct);
}
void NavArrow::Describe(TypeInfo<NavArrow>& t) {
    t.Field("target", &NavArrow::target)
        .Field("carTransform", &NavArrow::carTransform)
        .Field("above", &NavArrow::above);
}
void DistanceDisableObject::Describe(TypeInfo<DistanceDisableObject>& t) {
    t.Field("distance", &DistanceDisableObject::distance)
        .Field("objectToDisable", &DistanceDisableObject::objectToDisable);
}
// These are all the fields the class declares. ChallengeMapInfoButton reads two of them when
// pressed: eventProperties for the reward and cursorEventName for the title.
void CursorProperties::Describe(TypeInfo<CursorProperties>& t) {
    t.Field("eventProperties", &CursorProperties::eventProperties)
        .Field("cursorEventName", &CursorProperties::cursorEventName)
        .Field("cursorIcon", &CursorProperties::cursorIcon)
        .Field("heatBars", &CursorProperties::heatBars)
        .Field("fullHeatGlow", &CursorProperties::fullHeatGlow);
}
// Instance is filled by the panel's own Awake and cleared by its OnDestroy, so it is run-time
// state, unlike the two label references.
void MapChallengeInfoPanel::Describe(TypeInfo<MapChallengeInfoPanel>& t) {
    t.Static("Instance", &MapChallengeInfoPanel::Instance)
        .Field("betLabel", &MapChallengeInfoPanel::betLabel)
        .Field("nameLabel", &MapChallengeInfoPanel::nameLabel);
}
// An empty cp is valid here, because OnClick then falls back to the CursorProperties on the
// button's parent.
void ChallengeMapInfoButton::Describe(TypeInfo<ChallengeMapInfoButton>& t) {
    t.Field("cp", &ChallengeMapInfoButton::cp).Method("OnClick", &ChallengeMapInfoButton::OnClick);
}
void ShopMapInfoButton::Describe(TypeInfo<ShopMapInfoButton>& t) {
    t.Field("infoParent", &ShopMapInfoButton::infoParent).Method("OnClick", &ShopMapInfoButton::OnClick);
}
// OnClick is listed for this and the other buttons, which gives a press a name besides the
// UIEventHandler override. Each of the three fields may be left unset: OnClick tests both
// references, and an empty explanation just clears the label.
void QuestionMarkButton::Describe(TypeInfo<QuestionMarkButton>& t) {
    t.Field("explanation", &QuestionMarkButton::explanation)
        .Field("questionParent", &QuestionMarkButton::questionParent)
        .Field("questionLabel", &QuestionMarkButton::questionLabel)
        .Method("OnClick", &QuestionMarkButton::OnClick);
}
void DisableObjectButton::Describe(TypeInfo<DisableObjectButton>& t) {
    t.Field("objectToDisable", &DisableObjectButton::objectToDisable)
        .Method("OnClick", &DisableObjectButton::OnClick);
}

// A class needs both its Describe above and a line here; the two lists match at present. The
// string is the type's name in the registry and is independent of the C++ name, so changing one
// affects whatever looks the type up by that text.
void RegisterMarkerTypes(engine::TypeRegistry& registry) {
    registry.Register<WorldMarkerLayer>("WorldMarkerLayer");
    registry.Register<WorldAnchor>("WorldAnchor");
    registry.Register<EventIconSpawner>("EventIconSpawner");
    registry.Register<ShopIconSpawner>("ShopIconSpawner");
    registry.Register<EventIconKeeper>("EventIconKeeper");
    registry.Register<EventIconRotator>("EventIconRotator");
    registry.Register<NavArrow>("NavArrow");
    registry.Register<DistanceDisableObject>("DistanceDisableObject");
    registry.Register<CursorProperties>("CursorProperties");
    registry.Register<MapChallengeInfoPanel>("MapChallengeInfoPanel");
    registry.Register<ChallengeMapInfoButton>("ChallengeMapInfoButton");
    registry.Register<ShopMapInfoButton>("ShopMapInfoButton");
    registry.Register<QuestionMarkButton>("QuestionMarkButton");
    registry.Register<DisableObjectButton>("DisableObjectButton");
}

} // namespace game
