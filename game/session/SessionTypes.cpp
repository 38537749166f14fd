// What the riding scene's types show to content and to the console, and the room's register call.
#include "game/session/SessionTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/RequiredResources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITexture.h"
#include "game/session/GamePlayManager.h"
#include "game/session/MenuController.h"
#include "game/session/OrbitCamera.h"
#include "game/session/PedalButtons.h"
#include "game/session/SteeringControls.h"
#include "kits/sky/SkyController.h"
#include "kits/traffic/TrafficManager.h"

namespace game {

using engine::TypeInfo;

// Fills the tables by which content and the console reach the riding scene's controllers and
// on-screen controls by name, pairing each string with a static, a field or a method.
// RegisterSessionTypes enters the types under their names, then calls the register functions of
// the challenges, triggers, cameras and scoring. MenuController's table is built in parts: this
// function adds the main part and hands the same TypeInfo to four helpers for the rest.
// Registration also lists prefabs as required and, in the trigger part, joins the motorcycle's
// collision hooks to MenuController.
void MenuController::Describe(TypeInfo<MenuController>& t) {
    using M = MenuController;
    // A static belongs to the class, so it goes in by plain address and can be read without a
    // controller object. The collision hooks look this same Instance up on each event and do
    // nothing while it is null, so it has to point at the scene's live controller for triggers and
    // landings to count.
    t.Static("Instance", &M::Instance);
    t.Static("defMinFOV", &M::defMinFOV);
    t.Static("defMaxFOV", &M::defMaxFOV);
    // The helper writes into this same table, so the challenge names become names of
    // MenuController itself and content reaches them as it does the fields below.
    DescribeChallenges(t);
    t.Field("gpm", &M::gpm);
    t.Field("mileMultiplier", &M::mileMultiplier);
    t.Field("driveKM", &M::driveKM);
    t.Field("driftKM", &M::driftKM);
    t.Field("jumpKM", &M::jumpKM);
    t.Field("startedDriveKM", &M::startedDriveKM);
    t.Field("startedCarDriveKM", &M::startedCarDriveKM);
    t.Field("startedDriftKM", &M::startedDriftKM);
    t.Field("startedJumpKM", &M::startedJumpKM);
    t.Field("lastCarPosition", &M::lastCarPosition);
    t.Field("currentCarPosition", &M::currentCarPosition);
    t.Field("topSpeed", &M::topSpeed);
    t.Field("bestJump", &M::bestJump);
    t.Field("interstitialCooldown", &M::interstitialCooldown);
    t.Field("defaultCameraFar", &M::defaultCameraFar);
    t.Field("defaultRange", &M::defaultRange);
    t.Field("stockTpsHeight", &M::stockTpsHeight);
    t.Field("headLightsOn", &M::headLightsOn);
    t.Field("eventLevel", &M::eventLevel);
    t.Field("eventLevelNoZero", &M::eventLevelNoZero);
    t.Field("closestDistance", &M::closestDistance);
    t.Field("driftMultiplier", &M::driftMultiplier);
    t.Field("totalCollectedCash", &M::totalCollectedCash);
    t.Field("totalDriftScore", &M::totalDriftScore);
    t.Field("pausedCount", &M::pausedCount);
    t.Field("paused", &M::paused);
    // CarCollision's landing hook clears this flag together with restartingCar, which
    // DescribeTriggers adds. A reset therefore lasts until the motorcycle lands, and setting the
    // flag by hand from the console holds only until the next landing.
    t.Field("resetingCar", &M::resetingCar);
    t.Field("finished", &M::finished);
    t.Field("stopScore", &M::stopScore);
    t.Field("driftEventMode", &M::driftEventMode);
    t.Field("currentCameraMode", &M::currentCameraMode);
    t.Field("gamePlayParent", &M::gamePlayParent);
    t.Field("topBarParent", &M::topBarParent);
    t.Field("pauseParent", &M::pauseParent);
    t.Field("faderpanel", &M::faderpanel);
    t.Field("renderTexturePanel", &M::renderTexturePanel);
    t.Field("renderedTextureObject", &M::renderedTextureObject);
    t.Field("orbitObj", &M::orbitObj);
    t.Field("topSpeedParent", &M::topSpeedParent);
    t.Field("topSpeedLabel", &M::topSpeedLabel);
    t.Field("speedLabel", &M::speedLabel);
    t.Field("gearLabel", &M::gearLabel);
    t.Field("cashLabel", &M::cashLabel);
    t.Field("diamondLabel", &M::diamondLabel);
    t.Field("gearBar", &M::gearBar);
    t.Field("nosBar", &M::nosBar);
    t.Field("rpmArrowGui", &M::rpmArrowGui);
    t.Field("interstitialLoadingParent", &M::interstitialLoadingParent);
    t.Field("interstitialLoadingText", &M::interstitialLoadingText);
    t.Field("KMLabels", &M::KMLabels);
    t.Field("KMHLabels", &M::KMHLabels);
    t.Field("driveKMLabel", &M::driveKMLabel);
    t.Field("driftKMLabel", &M::driftKMLabel);
    t.Field("jumpKMLabel", &M::jumpKMLabel);
    t.Field("kmButton", &M::kmButton);
    t.Field("mileButton", &M::mileButton);
    t.Field("guiScalePivots", &M::guiScalePivots);
    t.Field("headlightsOnObject", &M::headlightsOnObject);
    t.Field("headlightsOffObject", &M::headlightsOffObject);
    t.Field("headLightButton", &M::headLightButton);
    t.Field("messageParent", &M::messageParent);
    t.Field("messageLabel", &M::messageLabel);
    t.Field("musicSource", &M::musicSource);
    t.Field("audioReverbZone", &M::audioReverbZone);
    // The stored values behind these three settings are clamped in SessionSettings.cpp: volume to
    // 0..1, view distance to 0.87..1.37, GUI size to -0.6..0.4. A slider given a wider range in
    // content needs the clamp widened too, or a stored view distance of 1.5 reads back as 1.37.
    t.Field("audioSlider", &M::audioSlider);
    t.Field("viewDistanceSlider", &M::viewDistanceSlider);
    t.Field("guiSizeSlider", &M::guiSizeSlider);
    t.Field("gasButton", &M::gasButton);
    t.Field("brakeButton", &M::brakeButton);
    t.Field("handBrakeButton", &M::handBrakeButton);
    t.Field("nosButton", &M::nosButton);
    t.Field("leftButton", &M::leftButton);
    t.Field("rightButton", &M::rightButton);
    t.Field("steeringWheelController", &M::steeringWheelController);
    t.Field("arrowsControllerParent", &M::arrowsControllerParent);
    t.Field("steeringControllerParent", &M::steeringControllerParent);
    t.Field("tiltControllerParent", &M::tiltControllerParent);
    t.Field("arrowsActivateButton", &M::arrowsActivateButton);
    // The string repeats the member's spelling letter for letter, small a included. It is the
    // string that a lookup by name compares, so renaming the C++ member alone changes nothing for
    // content, while changing the string parts it from content written with the old one.
    t.Field("steeringactivateButton", &M::steeringactivateButton);
    t.Field("tiltActivateButton", &M::tiltActivateButton);
    t.Field("controllerActivatedColor", &M::controllerActivatedColor);
    t.Field("controllerDefaultColor", &M::controllerDefaultColor);
    t.Field("nosPivot", &M::nosPivot);
    t.Field("manualGearShiftingParent", &M::manualGearShiftingParent);
    t.Field("EnableManualShiftingButton", &M::EnableManualShiftingButton);
    t.Field("EnableAutomaticShiftingButton", &M::EnableAutomaticShiftingButton);
    t.Field("gearUpButton", &M::gearUpButton);
    t.Field("gearDownButton", &M::gearDownButton);
    t.Field("absOnObject", &M::absOnObject);
    t.Field("absOffObject", &M::absOffObject);
    t.Field("espOnObject", &M::espOnObject);
    t.Field("espOffObject", &M::espOffObject);
    t.Field("driftOnObject", &M::driftOnObject);
    t.Field("gripOnObject", &M::gripOnObject);
    // The stored arrow, wheel and tilt sensitivities are all read back within -0.5..0.5, so 0.8 in
    // the store comes out as 0.5. The range is centred on 0, and a setting that reads as 0 lies in
    // the middle of it.
    t.Field("arrowSensitivitySlider", &M::arrowSensitivitySlider);
    t.Field("steeringWheelSensitivitySlider", &M::steeringWheelSensitivitySlider);
    t.Field("tiltSensitivitySlider", &M::tiltSensitivitySlider);
    t.Field("gearTriangle", &M::gearTriangle);
    t.Field("gearTriangleShiftingColor", &M::gearTriangleShiftingColor);
    t.Field("pauseButton", &M::pauseButton);
    t.Field("resumeButton", &M::resumeButton);
    t.Field("cameraButton", &M::cameraButton);
    t.Field("headLightsButtonObject", &M::headLightsButtonObject);
    t.Field("resetButton", &M::resetButton);
    // From here on the entries are methods. InteractiveTrigger and InteractivePickup hold a
    // MenuController method's name as text, so a string in this list may be written in a scene
    // with no C++ caller to show for it. Search the content as well as the code before renaming or
    // dropping one.
    t.Method("AwakeCall", &M::AwakeCall);
    t.Method("StartCall", &M::StartCall);
    t.Method("UpdateDriveKM", &M::UpdateDriveKM);
    t.Method("UseKM", &M::UseKM);
    t.Method("UseMile", &M::UseMile);
    t.Method("SetGuiSizes", &M::SetGuiSizes);
    t.Method("SetGuiSizeValue", &M::SetGuiSizeValue);
    t.Method("SetAudioVolume", &M::SetAudioVolume);
    t.Method("SetCameraViewDistance", &M::SetCameraViewDistance);
    t.Method("SaveCurrentValues", &M::SaveCurrentValues);
    t.Method("SaveGame", &M::SaveGame);
    t.Method("UpdateTopBar", &M::UpdateTopBar);
    t.Method("EnableCarSounds", &M::EnableCarSounds);
    t.Method("HeadLightsButton", &M::HeadLightsButton);
    t.Method("EnableHeadLights", &M::EnableHeadLights);
    t.Method("DisableHeadLights", &M::DisableHeadLights);
    t.Method("AudioReverbZoneEnter", &M::AudioReverbZoneEnter);
    t.Method("AudioReverbZoneExit", &M::AudioReverbZoneExit);
    t.Method("CarTeleported", &M::CarTeleported);
    t.Method("CheckCurrentArea", &M::CheckCurrentArea);
    t.Method("EnableCity", &M::EnableCity);
    t.Method("EnablePort", &M::EnablePort);
    t.Method("EnableAirport", &M::EnableAirport);
    t.Method("EnableOffroad", &M::EnableOffroad);
    t.Method("DisableCity", &M::DisableCity);
    t.Method("DisablePort", &M::DisablePort);
    t.Method("DisableAirport", &M::DisableAirport);
    t.Method("DisableOffroad", &M::DisableOffroad);
    t.Method("ActivateArrowsController", &M::ActivateArrowsController);
    t.Method("ActivateSteeringController", &M::ActivateSteeringController);
    t.Method("ActivateTiltController", &M::ActivateTiltController);
    t.Method("ManualShiftingButton", &M::ManualShiftingButton);
    t.Method("AutomaticShiftingButton", &M::AutomaticShiftingButton);
    t.Method("EnableManualShifting", &M::EnableManualShifting);
    t.Method("EnableAutomaticShifting", &M::EnableAutomaticShifting);
    t.Method("SetArrowSensitivity", &M::SetArrowSensitivity);
    t.Method("SetSteeringWheelSensitivity", &M::SetSteeringWheelSensitivity);
    t.Method("SetTiltSensitivity", &M::SetTiltSensitivity);
    t.Method("AbsButton", &M::AbsButton);
    t.Method("EspButton", &M::EspButton);
    t.Method("DriftGripButton", &M::DriftGripButton);
    t.Method("GearUp", &M::GearUp);
    t.Method("GearDown", &M::GearDown);
    t.Method("ResetCarInputs", &M::ResetCarInputs);
    t.Method("ApplyStoredSensitivities", &M::ApplyStoredSensitivities);
    t.Method("PauseGame", &M::PauseGame);
    t.Method("PlayGame", &M::PlayGame);
    t.Method("ResetCar", &M::ResetCar);
    t.Method("ChangeCamera", &M::ChangeCamera);
    t.Method("BackToGarageButton", &M::BackToGarageButton);
    t.Method("RestartGameButton", &M::RestartGameButton);
    t.Method("OpenMessage", &M::OpenMessage);
    t.Method("DisableMessage", &M::DisableMessage);
    t.Method("RestartZone", &M::RestartZone);
    // Three more parts of the same table, each kept beside the work it describes. The first two
    // are members of MenuController; the scoring part is a free function, so the members it names
    // must be accessible from outside the class.
    DescribeTriggers(t);              // world triggers and contact handling
    DescribeCamerasAndPause(t);       // cameras, pause pages and recovery
    DescribeMenuControllerScoring(t); // free-ride scoring and the ride's ad rewards
}

// GamePlayManager's table holds mostly the scene's own objects: area parents, the connections
// between areas, traffic, light and materials. Content finds them by these strings, so a new area
// needs its entry here as well as its member in the class.
void GamePlayManager::Describe(TypeInfo<GamePlayManager>& t) {
    using M = GamePlayManager;
    t.Field("carStartPositionMain", &M::carStartPositionMain);
    t.Field("eventsParent", &M::eventsParent);
    t.Field("freeMoneySpawnpositions", &M::freeMoneySpawnpositions);
    t.Field("detailAreas", &M::detailAreas);
    t.Field("cityParent", &M::cityParent);
    t.Field("portParent", &M::portParent);
    t.Field("airportParent", &M::airportParent);
    t.Field("offroadParent", &M::offroadParent);
    t.Field("cityAirportConnection", &M::cityAirportConnection);
    t.Field("cityOffroadConnection", &M::cityOffroadConnection);
    t.Field("airportOffroadConnection", &M::airportOffroadConnection);
    t.Field("portCityConnection", &M::portCityConnection);
    t.Field("cityDetailsParent", &M::cityDetailsParent);
    t.Field("trafficManager", &M::trafficManager);
    t.Field("trafficSpawnerObject", &M::trafficSpawnerObject);
    t.Field("directionalLight", &M::directionalLight);
    t.Field("nightObjects", &M::nightObjects);
    t.Field("nightTime", &M::nightTime);
    t.Field("cashParent", &M::cashParent);
    t.Field("diamondParent", &M::diamondParent);
    t.Field("menuController", &M::menuController);
    t.Field("sky", &M::sky);
    t.Field("dirtRoadMaterial", &M::dirtRoadMaterial);
    t.Field("terrainMaterial", &M::terrainMaterial);
    t.Field("fallbackCarID", &M::fallbackCarID);
    // The only method this type shows by name; the rest of its table is fields.
    t.Method("SetActiveAllDetailAreas", &M::SetActiveAllDetailAreas);
    // Day and night of the buildings.
    t.Field("directinalLightLensFlare", &M::directinalLightLensFlare);
    t.Field("mainBuildingMaterial", &M::mainBuildingMaterial);
    t.Field("mainBuildingAtlasDay", &M::mainBuildingAtlasDay);
    t.Field("mainBuildingAtlasNight", &M::mainBuildingAtlasNight);
}

// The pressed flag is static while input and direction are fields: every gas button shares the one
// flag but keeps its own input value. Code that asks whether gas is pressed needs no button object
// for it.
void GasButton::Describe(TypeInfo<GasButton>& t) {
    t.Static("pressed", &GasButton::pressed);
    t.Field("gasSpritePivot", &GasButton::gasSpritePivot);
    t.Field("input", &GasButton::input);
    t.Field("direction", &GasButton::direction);
    t.Method("OnPress", &GasButton::OnPress);
}

// Here the held state is a field, unlike the static flag of GasButton, so reading it takes a
// particular brake button, and two brake buttons can differ.
void BrakeButton::Describe(TypeInfo<BrakeButton>& t) {
    t.Field("brakeSpritePivot", &BrakeButton::brakeSpritePivot);
    t.Field("held", &BrakeButton::held);
    t.Method("OnPress", &BrakeButton::OnPress);
}

// Shows its press handler and no state, so the console can call it but has nothing to read back
// from this type.
void BrakeButtonForLight::Describe(TypeInfo<BrakeButtonForLight>& t) {
    t.Method("OnPress", &BrakeButtonForLight::OnPress);
}

void HandBrakeButton::Describe(TypeInfo<HandBrakeButton>& t) {
    t.Field("handBrakeSpritePivot", &HandBrakeButton::handBrakeSpritePivot);
    t.Method("OnPress", &HandBrakeButton::OnPress);
}

// Both values are static and outlive any one button: destroying the button does not by itself put
// extraNos or pressed back, so a new ride starts from whatever was last written to them.
void NOSButton::Describe(TypeInfo<NOSButton>& t) {
    t.Static("extraNos", &NOSButton::extraNos);
    t.Static("pressed", &NOSButton::pressed);
    t.Method("OnPress", &NOSButton::OnPress);
}

// The sensitivity and both input values are static, so a button for the right and one for the left
// write to shared values. Which side an object stands for, whether it is being pressed and its
// gravity are fields, set separately on each object.
void ArrowsControlButton::Describe(TypeInfo<ArrowsControlButton>& t) {
    using A = ArrowsControlButton;
    t.Static("sensitivity", &A::sensitivity);
    t.Static("rightInput", &A::rightInput);
    t.Static("leftInput", &A::leftInput);
    t.Field("right", &A::right);
    t.Field("left", &A::left);
    t.Field("rpressing", &A::rpressing);
    t.Field("lpressing", &A::lpressing);
    t.Field("gravity", &A::gravity);
    t.Method("OnPress", &A::OnPress);
}

// The angles, the hold flag and the touch geometry are shown beside the tuning values, so the
// console can watch a turn in progress; a wheel's state is all in fields, with nothing shared
// between wheels.
void SteeringWheel::Describe(TypeInfo<SteeringWheel>& t) {
    using W = SteeringWheel;
    t.Field("maxAngle", &W::maxAngle);
    t.Field("wheelFreeSpeed", &W::wheelFreeSpeed);
    t.Field("centerDeadZoneRadius", &W::centerDeadZoneRadius);
    t.Field("Interactable", &W::Interactable);
    t.Field("wheelAngle", &W::wheelAngle);
    t.Field("wheelTempAngle", &W::wheelTempAngle);
    t.Field("wheelNewAngle", &W::wheelNewAngle);
    t.Field("isHold", &W::isHold);
    t.Field("wheelCenter", &W::wheelCenter);
    t.Field("touchPos", &W::touchPos);
    t.Field("wheelRect", &W::wheelRect);
    t.Method("OnPress", &W::OnPress);
    t.Method("GetInput", &W::GetInput);
}

// This sensitivity is a different static from the one in ArrowsControlButton. The two share a name
// but not a type, so a lookup must give the type name to tell them apart.
void AccelerometerInputSetter::Describe(TypeInfo<AccelerometerInputSetter>& t) {
    t.Static("sensitivity", &AccelerometerInputSetter::sensitivity);
    t.Field("indicator", &AccelerometerInputSetter::indicator);
}

// The strings given here are the type names used elsewhere: the trigger fields say NamesMethodOf
// with the text MenuController, which has to match the first entry exactly. A new control of the
// riding scene needs both a Describe function and a line here before content can name it.
void RegisterSessionTypes(engine::TypeRegistry& registry) {
    registry.Register<MenuController>("MenuController");
    registry.Register<GamePlayManager>("GamePlayManager");
    registry.Register<GasButton>("GasButton");
    registry.Register<BrakeButton>("BrakeButton");
    registry.Register<BrakeButtonForLight>("BrakeButtonForLight");
    registry.Register<HandBrakeButton>("HandBrakeButton");
    registry.Register<NOSButton>("NOSButton");
    registry.Register<ArrowsControlButton>("ArrowsControlButton");
    registry.Register<SteeringWheel>("SteeringWheel");
    registry.Register<AccelerometerInputSetter>("AccelerometerInputSetter");
    RegisterChallengeTypes(registry);
    // This call does more than enter types: it also installs the collision hooks. A landing hook
    // that is to be kept must be assigned to CarCollision before this point, since one assigned
    // later replaces the joined hook.
    RegisterSessionTriggerTypes(registry);        // world triggers and contact handling
    RegisterSessionCameraAndPauseTypes(registry); // cameras, pause pages and recovery
    RegisterScoringTypes(registry);               // free-ride scoring's collectible records
    // The template argument gives the kind of asset, the first string its path and the second who
    // needs it. The path is plain text the compiler cannot check, so a prefab moved in content has
    // to be moved here by hand.
    engine::RequiredResources::Add<engine::Prefab>("Misc/TrafficSpawner", "GamePlayManager (traffic mode)");
    engine::RequiredResources::Add<engine::Prefab>("Misc/OffroadParent",
                                                   "MenuController (the off-road area)");
}

} // namespace game
