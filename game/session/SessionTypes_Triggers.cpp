// What the world triggers' types show to content and the console, their register call, and the
// motorcycle's trigger volumes joined to the session controller.
#include "engine/content/Prefab.h"
#include "engine/content/RequiredResources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "game/session/InteractiveTrigger.h"
#include "game/session/LockedMapKeeper.h"
#include "game/session/MenuController.h"
#include "game/session/RestartCarPositions.h"
#include "game/session/SessionTypes.h"
#include "game/session/ShopTriggerButton.h"
#include "game/session/SpeedBooster.h"
#include "game/session/TriggerRecords.h"
#include "game/vehicle/CarCollision.h"

namespace game {

using engine::TypeInfo;

// Describes the world triggers' types and ties the motorcycle's collisions to the session. A
// volume the motorcycle enters or leaves goes from CarCollision through a hook to the
// MenuController in Instance, which handles it; a landing goes the same way and clears the reset
// and restart flags. The trigger types hold MenuController method names as text, and the method
// tables supply those names. The hooks are joined once, at the end of RegisterSessionTriggerTypes.
void MenuController::DescribeTriggers(TypeInfo<MenuController>& t) {
    using M = MenuController;
    t.Field("restartingCar", &M::restartingCar);
    t.Field("waterObj", &M::waterObj);
    t.Field("boosterObject", &M::boosterObject);
    t.Field("g", &M::g);
    t.Field("shopEnterParent", &M::shopEnterParent);
    t.Field("shopEnterPivot", &M::shopEnterPivot);
    t.Field("shopTitleLabel", &M::shopTitleLabel);
    t.Field("shopInfoLabel", &M::shopInfoLabel);
    t.Field("shopEnterSceneName", &M::shopEnterSceneName);
    t.Field("lockedMapInfoParent", &M::lockedMapInfoParent);
    t.Field("lockedMapTitleLabel", &M::lockedMapTitleLabel);
    t.Field("lockedMapInfoLabel", &M::lockedMapInfoLabel);
    t.Method("ShopTrigger", &M::ShopTrigger);
    t.Method("ShopEnterButton", &M::ShopEnterButton);
    t.Method("LockedMapInfo", &M::LockedMapInfo);
    t.Method("DisableLockedMapInfo", &M::DisableLockedMapInfo);
    // The handlers of other work the triggers reach (their stand-ins until then).
    t.Method("CrashedCar", &M::CrashedCar);
}

void InteractiveTrigger::Describe(TypeInfo<InteractiveTrigger>& t) {
    // Marks the text as the name of a MenuController method, so its value should be one of the
    // strings added with t.Method, such as AudioReverbZoneEnter, and not a C++ name absent from
    // the tables.
    t.Field("voidEnterName", &InteractiveTrigger::voidEnterName).NamesMethodOf("MenuController");
    t.Field("voidExitName", &InteractiveTrigger::voidExitName).NamesMethodOf("MenuController");
}

void InteractivePickup::Describe(TypeInfo<InteractivePickup>& t) {
    // The pickup's method is declared to take an object as its argument, which the two trigger
    // names above are not. A method named here must accept one.
    t.Field("pickupMethodName", &InteractivePickup::pickupMethodName)
        .NamesMethodOf("MenuController", engine::ArgKind::Object);
}

void LockedMapKeeper::Describe(TypeInfo<LockedMapKeeper>& t) {
    t.Field("mapName", &LockedMapKeeper::mapName);
}

void RestartCarPositions::Describe(TypeInfo<RestartCarPositions>& t) {
    t.Field("restartPositions", &RestartCarPositions::restartPositions);
}

void SpeedBooster::Describe(TypeInfo<SpeedBooster>& t) {
    t.Field("carRigidbody", &SpeedBooster::carRigidbody);
    t.Field("force", &SpeedBooster::force);
}

void ShopTriggerButton::Describe(TypeInfo<ShopTriggerButton>& t) {
    t.Method("OnClick", &ShopTriggerButton::OnClick);
}

void DestructibleProp::Describe(TypeInfo<DestructibleProp>& t) {
    t.Field("objectToInstantiate", &DestructibleProp::objectToInstantiate);
    t.Field("bountyPower", &DestructibleProp::bountyPower);
}

void ItemProperties::Describe(TypeInfo<ItemProperties>& t) {
    t.Field("itemType", &ItemProperties::itemType);
    t.Field("itemID", &ItemProperties::itemID);
}

void DiamondProperties::Describe(TypeInfo<DiamondProperties>& t) {
    t.Field("diamondID", &DiamondProperties::diamondID);
}

namespace {

// The motorcycle's trigger volumes reach the scene's session controller; a landing ends a reset or a
// restart (a hook set before this one still runs first).
void JoinCarCollision() {
    // Registering again must not join again: a second pass would wrap the landing hook around
    // itself and clear the flags twice per landing. The flag lasts as long as the process, so
    // hooks cleared later are not put back by another register call.
    static bool joined = false;
    if (joined) return;
    joined = true;
    // Looks the controller up at each event and keeps no pointer, so the hook stays valid when a
    // scene and its controller are replaced. With no controller the event is dropped.
    CarCollision::onTriggerEnter = [](CarCollision&, engine::Collider& volume) {
        if (MenuController* mc = MenuController::Instance.get()) mc->OnCarTriggerEnter(volume);
    };
    CarCollision::onTriggerExit = [](CarCollision&, engine::Collider& volume) {
        if (MenuController* mc = MenuController::Instance.get()) mc->OnCarTriggerExit(volume);
    };
    // The capture copies the old hook before the assignment replaces it, so earlier is the
    // previous hook and not this one. It runs first and still finds both flags as the ride left
    // them.
    CarCollision::onLanded = [earlier = CarCollision::onLanded] {
        if (earlier) earlier();
        if (MenuController* mc = MenuController::Instance.get()) mc->resetingCar = mc->restartingCar = false;
    };
}

} // namespace

void RegisterSessionTriggerTypes(engine::TypeRegistry& registry) {
    registry.Register<InteractiveTrigger>("InteractiveTrigger");
    registry.Register<InteractivePickup>("InteractivePickup");
    registry.Register<LockedMapKeeper>("LockedMapKeeper");
    registry.Register<RestartCarPositions>("RestartCarPositions");
    registry.Register<SpeedBooster>("SpeedBooster");
    registry.Register<ShopTriggerButton>("ShopTriggerButton");
    registry.Register<DestructibleProp>("DestructibleProp");
    registry.Register<ItemProperties>("ItemProperties");
    registry.Register<DiamondProperties>("DiamondProperties");
    // The four prefabs share one note, so a further prefab for the world triggers needs only its
    // path in this list.
    for (const char* path :
         {"Misc/PointBoxRigidbody", "Misc/AntiBoxRigidbody", "Misc/TntEffect", "Misc/SpeedBooster"})
        engine::RequiredResources::Add<engine::Prefab>(path, "MenuController (world triggers)");
    JoinCarCollision();
}

} // namespace game
