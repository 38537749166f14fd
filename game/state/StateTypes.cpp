// What the shared-state types show to content and to the console.
#include "game/state/StateTypes.h"

#include "engine/content/Asset.h"
#include "engine/content/TypeRegistry.h"
#include "game/state/GameEventType.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"
#include "game/state/UpdateGame.h"

namespace game {

// Publishes the shared-state types by name, pairing a text name with a pointer to the C++ member
// or function behind it. Each Describe fills the TypeInfo of its own class: per-object data goes
// in through Field, class-wide data through Static and callable functions through Method.
// RegisterStateTypes is the entry point that gives the registry the challenge enumeration and the
// three classes. The Describe bodies only record names and pointers; they read no game values and
// call none of the functions they list.
void StockCarProperties::Describe(engine::TypeInfo<StockCarProperties>& t) {
    using S = StockCarProperties;
    // The text is the name seen from outside and the pointer is what it reaches. Renaming the C++
    // member leaves the text unchanged, so the two must be kept in step by hand, or the old text
    // kept on purpose where existing data uses it.
    t.Field("carID", &S::carID);
    t.Field("requiredLevel", &S::requiredLevel);
    t.Field("price", &S::price);
    t.Field("diamondPrice", &S::diamondPrice);
    t.Field("includedVehicle", &S::includedVehicle);
    t.Field("stockColor", &S::stockColor);
    t.Field("stockBodySoftness", &S::stockBodySoftness);
    t.Field("stockRimColor", &S::stockRimColor);
    t.Field("stockTireSizeID", &S::stockTireSizeID);
    t.Field("stockRimID", &S::stockRimID);
    t.Field("crossBike", &S::crossBike);
    t.Field("stockTorque", &S::stockTorque);
    t.Field("stockTopSpeed", &S::stockTopSpeed);
    t.Field("stockHandling", &S::stockHandling);
    t.Field("stockGearDelay", &S::stockGearDelay);
    t.Field("stockRimMetallic", &S::stockRimMetallic);
    t.Field("stockRimSoftness", &S::stockRimSoftness);
    t.Field("stockWindowColor", &S::stockWindowColor);
    t.Field("stockCamber", &S::stockCamber);
    t.Field("stockSuspensionHeight", &S::stockSuspensionHeight);
    t.Field("stockLevelPointMultiplier", &S::stockLevelPointMultiplier);
    // TheManager registers a method under this same name. The two do not meet, because each goes
    // into the TypeInfo of its own class.
    t.Field("stockCarViewDistance", &S::stockCarViewDistance);
    t.Field("stockCaliperColor", &S::stockCaliperColor);
    t.Field("stockOffroadAbility", &S::stockOffroadAbility);
    t.Field("weight", &S::weight);
    // This and the rear position belong to one StockCarProperties object; TheManager has statics
    // of the same names that are shared by the whole program, so setting one does not set the
    // other.
    t.Field("stockFrontPositionX", &S::stockFrontPositionX);
    t.Field("stockRearPositionX", &S::stockRearPositionX);
    t.Field("tiresFirst", &S::tiresFirst);
    t.Field("rimsFirst", &S::rimsFirst);
    // The spelling is part of the registered name. Correcting only the text would publish a
    // different name, and a lookup by the present one would no longer match.
    t.Field("headLensStrenght", &S::headLensStrenght);
}

// Everything here is registered with Static or Method and nothing with Field, so the data
// described is one copy for the whole program, not one per TheManager object.
void TheManager::Describe(engine::TypeInfo<TheManager>& t) {
    using M = TheManager;
    // Current vehicle and computed values.
    t.Static("currentCarID", &M::currentCarID);
    t.Static("currentCarLevel", &M::currentCarLevel);
    t.Static("currentRimID", &M::currentRimID);
    t.Static("currentTireSizeID", &M::currentTireSizeID);
    t.Static("currentVinylID", &M::currentVinylID);
    t.Static("currentVinylType", &M::currentVinylType);
    t.Static("currentEngineLevel", &M::currentEngineLevel);
    t.Static("currentTransmissionLevel", &M::currentTransmissionLevel);
    t.Static("currentTurboLevel", &M::currentTurboLevel);
    t.Static("currentTireLevel", &M::currentTireLevel);
    t.Static("currentSuspensionLevel", &M::currentSuspensionLevel);
    t.Static("currentChassisLevel", &M::currentChassisLevel);
    t.Static("scp", &M::scp);
    t.Static("stockFrontPositionX", &M::stockFrontPositionX);
    t.Static("stockRearPositionX", &M::stockRearPositionX);
    t.Static("dontAlignRearWheelPosition", &M::dontAlignRearWheelPosition);
    // CurrentPlayerPrefix() returns this variable, so changing it changes the player keys formed
    // afterwards: with "Ann", the Cash key becomes "AnnCash", while its Bare() form stays "Cash".
    t.Static("currentPlayerName", &M::currentPlayerName);
    t.Static("engineTorqueToSet", &M::engineTorqueToSet);
    t.Static("maxSpeedToSet", &M::maxSpeedToSet);
    t.Static("steerHelperToSet", &M::steerHelperToSet);
    t.Static("gearDelayToSet", &M::gearDelayToSet);
    t.Static("turboToSet", &M::turboToSet);
    t.Static("transmissionBarMultiplier", &M::transmissionBarMultiplier);
    t.Static("currentOffroadAbility", &M::currentOffroadAbility);
    t.Static("normalizedTorque", &M::normalizedTorque);
    t.Static("normalizedHandling", &M::normalizedHandling);
    t.Static("normalizedOffroad", &M::normalizedOffroad);
    // Scene references of the shared types; the vehicle's own join with the vehicle (game/vehicle).
    t.Static("carObject", &M::carObject);
    t.Static("currentEventParent", &M::currentEventParent);
    t.Static("cameraPosition", &M::cameraPosition);
    t.Static("marketParent", &M::marketParent);
    t.Static("carStartTransform", &M::carStartTransform);
    t.Static("brakeLensFlares", &M::brakeLensFlares);
    t.Static("reverseLensFlares", &M::reverseLensFlares);
    t.Static("headLensFlares", &M::headLensFlares);
    t.Static("currentPartsPosition", &M::currentPartsPosition);
    t.Static("headLightsParent", &M::headLightsParent);
    t.Static("currentHeadLensFlareStrenght", &M::currentHeadLensFlareStrenght);
    // Session modes and carried values.
    t.Static("menu", &M::menu);
    // Being static, this and the other modes keep their last value until some code assigns a new
    // one; loading another scene does not by itself set them back.
    t.Static("trafficMode", &M::trafficMode);
    t.Static("currentMapID", &M::currentMapID);
    t.Static("currentScene", &M::currentScene);
    t.Static("driftMode", &M::driftMode);
    t.Static("driftExtremeMode", &M::driftExtremeMode);
    t.Static("dontApplyDownforce", &M::dontApplyDownforce);
    t.Static("rewardedGameplayWatched", &M::rewardedGameplayWatched);
    t.Static("theGameHour", &M::theGameHour);
    t.Static("noAdTime", &M::noAdTime);
    t.Static("mainGarageOpenedCount", &M::mainGarageOpenedCount);
    t.Static("lastWatchedRewarded", &M::lastWatchedRewarded);
    t.Static("mileMultiplier", &M::mileMultiplier);
    t.Static("currentSpeedUnit", &M::currentSpeedUnit);
    t.Static("currentDistanceUnit", &M::currentDistanceUnit);
    t.Static("maxNosTank", &M::maxNosTank);
    t.Static("brakeLightsOnDefaultEmmision", &M::brakeLightsOnDefaultEmmision);
    t.Static("softnessMultiplier", &M::softnessMultiplier);
    t.Static("paintMetallic", &M::paintMetallic);
    t.Static("defaultRigidDrag", &M::defaultRigidDrag);

    // From here on the functions themselves are handed over, not their results. Adding an overload
    // to one of them would make its &M:: expression name several functions, so the wanted one
    // would then have to be picked with a cast.
    t.Method("GetCurrentCarValues", &M::GetCurrentCarValues);
    t.Method("GetCurrentPerformanceValues", &M::GetCurrentPerformanceValues);
    t.Method("GetStockPerformanceValues", &M::GetStockPerformanceValues);
    t.Method("GetPerformanceValues", &M::GetPerformanceValues);
    t.Method("GetNormalizedPerformanceValues", &M::GetNormalizedPerformanceValues);
    // A function here, though StockCarProperties has a data field of the same name; it has to be
    // called to get a value.
    t.Method("stockCarViewDistance", &M::stockCarViewDistance);
    t.Method("CurrentRimSize", &M::CurrentRimSize);
    t.Method("partPrice", &M::partPrice);
    t.Method("paintPrice", &M::paintPrice);
    t.Method("currentCup", &M::currentCup);
    t.Method("currentLeague", &M::currentLeague);
    // Spelt like a variable, as are several names around it, but registered as a method. The saved
    // level is a separate thing, kept under keys::CurrentEventLevel.
    t.Method("currentEventLevel", &M::currentEventLevel);
    t.Method("challengeCups", &M::challengeCups);
    t.Method("AddCups", &M::AddCups);
    t.Method("desiredCashBet", &M::desiredCashBet);
    t.Method("currentCarAttraction", &M::currentCarAttraction);
    t.Method("currentCarPointMultiplier", &M::currentCarPointMultiplier);
    t.Method("currentLevelPointMultiplier", &M::currentLevelPointMultiplier);
    t.Method("AddLevelPoints", &M::AddLevelPoints);
    t.Method("currentGraphicsLevel", &M::currentGraphicsLevel);
    t.Method("currentGearShiftingType", &M::currentGearShiftingType);
    t.Method("shouldRewardedVideoEnabled", &M::shouldRewardedVideoEnabled);
    // FadeInFromClear calls this after setting the widget's alpha to 0 and before activating the
    // object, so a change to how it starts the fade also affects the screens that use that helper.
    t.Method("AlphaTweener", &M::AlphaTweener);
    t.Method("ScaleTweener", &M::ScaleTweener);
    t.Method("PositionTweener", &M::PositionTweener);
    t.Method("RotationTweener", &M::RotationTweener);
    t.Method("ColorTweener", &M::ColorTweener);
}

// Lists a single method and no data, so the described side of UpdateGame is an action to call,
// with no state to inspect.
void UpdateGame::Describe(engine::TypeInfo<UpdateGame>& t) {
    t.Method("UpdateCareerCurrentCarBug", &UpdateGame::UpdateCareerCurrentCarBug);
}

// The enumeration is given as explicit name and value pairs, while each class is given as a
// template argument plus the text it is known by.
void RegisterStateTypes(engine::TypeRegistry& registry) {
    // These texts repeat the ones in GameEventTypeName, and the two lists must agree:
    // DriftExtreme, value 4, has to read "DriftExtreme" both here and in the saved keys. A new
    // kind needs a pair here and a case there; without the case its name comes back empty and its
    // keys lose the kind.
    registry.Enum<GameEventType>("GameEventType", {{"Cargo", GameEventType::Cargo},
                                                   {"TimeTrial", GameEventType::TimeTrial},
                                                   {"StreetShow", GameEventType::StreetShow},
                                                   {"Parkour", GameEventType::Parkour},
                                                   {"DriftExtreme", GameEventType::DriftExtreme},
                                                   {"SpeedCamera", GameEventType::SpeedCamera},
                                                   {"JumpX", GameEventType::JumpX},
                                                   {"FreeMoney", GameEventType::FreeMoney},
                                                   {"DragRace", GameEventType::DragRace}});
    // The text is independent of the C++ class name, so renaming the class does not rename the
    // registered type.
    registry.Register<StockCarProperties>("StockCarProperties");
    registry.Register<UpdateGame>("UpdateGame");
    registry.Register<TheManager>("TheManager");
}

} // namespace game
