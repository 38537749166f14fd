// The state the garage and the riding scenes share for a whole run, and the operations that turn the
// current vehicle's saved configuration into performance values, prices, leagues and level points.
// Never instantiated: every member is static. It keeps nothing between runs; lasting data is in the
// saved keys (SavedKeys.h).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
template <class T> class TypeInfo;
class Camera;
class Material;
class AudioSource;
class Light;
} // namespace engine

namespace kits {
class VehicleCamera;
}

namespace game {

class StockCarProperties;
class VehicleController;
class CarCollision;
class CarKeeper;
class PartKeeperSimple;
class MenuController;
class ShopManager;

class TheManager {
public:
    TheManager() = delete;

    // --- Current vehicle and its saved configuration.
    static inline std::string currentCarID;
    static inline int32_t currentCarLevel = 0;
    static inline std::string currentRimID, currentTireSizeID;
    static inline std::string currentVinylID, currentVinylType; // "000" as vinyl name is no vinyl
    static inline int32_t currentEngineLevel = 0, currentTransmissionLevel = 0, currentTurboLevel = 0,
                          currentTireLevel = 0, currentSuspensionLevel = 0, currentChassisLevel = 0;
    static inline engine::Ref<StockCarProperties> scp; // record of the vehicle being ridden
    static inline float stockFrontPositionX = 0, stockRearPositionX = 0;
    static inline bool dontAlignRearWheelPosition = false;
    static inline std::string currentPlayerName; // prefix of the player keys; empty in this game

    // --- Computed performance values.
    static inline float engineTorqueToSet = 0, maxSpeedToSet = 0, steerHelperToSet = 0, gearDelayToSet = 0,
                        turboToSet = 0, transmissionBarMultiplier = 0, currentOffroadAbility = 0;
    static inline float normalizedTorque = 0, normalizedHandling = 0, normalizedOffroad = 0;

    // --- The assembled vehicle and the current scene; valid while that scene is loaded.
    static inline engine::Ref<VehicleController> vehicleController;
    static inline engine::Ref<engine::GameObject> carObject;
    static inline engine::Ref<kits::VehicleCamera> vehicleCamera; // the kit's chase-camera rig
    static inline engine::Ref<CarCollision> carCollision;
    static inline engine::Ref<CarKeeper> carKeeper;
    static inline engine::Ref<engine::Camera> mainGamePlayCam;
    static inline engine::Ref<MenuController> menuController;
    static inline engine::Ref<engine::GameObject> currentEventParent;
    static inline engine::Ref<engine::Transform> cameraPosition;
    static inline engine::Ref<engine::GameObject> marketParent;
    static inline engine::Ref<ShopManager> shopManager;

    // --- Written by the vehicle assembly.
    static inline std::shared_ptr<engine::Material> carMainMaterial, hoodMat, roofMat, spoilerMat, caliperMat,
        windowMat, sideBackWindowMat, rimMat, carLedMat, brakeLightMat;
    static inline engine::Ref<PartKeeperSimple> currentPartKeeperSimple;
    static inline engine::Ref<engine::Transform> carStartTransform;
    static inline engine::Ref<engine::GameObject> brakeLensFlares, reverseLensFlares, headLensFlares;
    static inline engine::Ref<engine::AudioSource> offroadAudioSource;
    static inline std::shared_ptr<engine::Material> skidMat;
    static inline engine::Ref<engine::GameObject> currentPartsPosition;
    static inline engine::Ref<engine::GameObject> headLightsParent;
    static inline engine::Ref<engine::Light> headLight;
    static inline float currentHeadLensFlareStrenght = 0;

    // --- Session modes and values carried from one scene to the next.
    static inline bool menu = false;
    static inline bool trafficMode = false;
    static inline std::string currentMapID;
    static inline std::string currentScene; // "MainGarage" or "Gameplay"
    static inline bool driftMode = false, driftExtremeMode = false;
    static inline bool dontApplyDownforce = false;
    static inline bool rewardedGameplayWatched = false;
    static inline float theGameHour = 0;
    static inline float noAdTime = 0;
    static inline int32_t mainGarageOpenedCount = 0;
    static inline float lastWatchedRewarded = -1800;

    // --- Display units. Kilometres until a scene chooses: a display factor of 0 would show every
    // speed and distance as 0.
    static inline float mileMultiplier = 1;
    static inline std::string currentSpeedUnit = "KPH";
    static inline std::string currentDistanceUnit = "KM";

    // --- Constants.
    static inline float maxNosTank = 100;
    static inline float brakeLightsOnDefaultEmmision = 0.5f;
    static inline float softnessMultiplier = 0.92f;
    static inline float paintMetallic = 0;
    static inline float defaultRigidDrag = 0.17f;
    static inline const std::array<std::string, 11> leagues = {
        "UNRANKED", "NOVICE",   "ROOKIE", "COMPETITOR", "CHALLENGER", "RACER",
        "PRO",      "SUPERIOR", "MASTER", "CHAMPION",   "LEGEND"};
    static inline const std::array<int32_t, 11> requiredCups = {0,    5,    50,   200,  500, 1200,
                                                                2000, 3100, 4500, 6000, 7900};

    // --- Vehicle values (TheManager_Performance.cpp).
    static void GetCurrentCarValues(bool getRealCarValues);
    static void GetCurrentPerformanceValues();
    static void GetStockPerformanceValues();
    // Adds the upgrade effects to whatever the computed fields hold: reset with GetStockPerformanceValues
    // first.
    static void GetPerformanceValues();
    static void GetNormalizedPerformanceValues(bool getRealStockValues);
    static float stockCarViewDistance();
    static float CurrentRimSize(std::string tireSizeID);

    // --- Prices, leagues, bets and level points (TheManager_Economy.cpp).
    static int32_t partPrice(int32_t price);
    static int32_t paintPrice(int32_t price);
    static int32_t currentCup();
    static std::string currentLeague(int32_t cup);
    static int32_t currentEventLevel(std::string league);
    // Cups a completed challenge earns at the challenge level it was completed at: 5, 20, 45, 80, ...
    static int32_t challengeCups(int32_t challengeLevel);
    static void AddCups(int32_t cups); // to the current player's count, saturating
    static int32_t desiredCashBet();
    static float currentCarAttraction();
    static float currentCarPointMultiplier();
    static float currentLevelPointMultiplier();
    static void AddLevelPoints(float levelPoint);
    static int32_t currentGraphicsLevel();
    static int32_t currentGearShiftingType();
    static bool shouldRewardedVideoEnabled();

    // --- Restarts of a widget's tweener (TheManager_Tweeners.cpp).
    static void AlphaTweener(engine::GameObject* obj);
    static void ScaleTweener(engine::GameObject* obj);
    static void PositionTweener(engine::GameObject* obj);
    static void RotationTweener(engine::GameObject* obj);
    static void ColorTweener(engine::GameObject* obj);

    // --- Vehicle assembly (game/vehicle: TheManager_Assembly.cpp and its neighbours). The vehicle's room
    // defines these and adds them to TheManager's description; nothing in game/state calls them.
    // The whole ridden vehicle at a start point: materials, colours, camera rig, vehicle, body parts,
    // performance, flare pivots (TheManager_Assembly.cpp).
    static void CreateCarForGamePlay(engine::Transform* start);
    // Only the body parts, for a menu scene.
    static void CreateCarForMenu(engine::Transform* partsPosition, bool getCar);
    static void InstantiateVehicleCamera();
    static void InstantiateCarTemplate(engine::Transform* start);
    static void InstantiateCarPartsSimple(engine::Transform* partsPosition);
    static void InstantiateBodyParts(bool menu);
    static void SetCarPerformance();
    static void RepairCarBody();
    static void EnableCarSounds(bool enabled);
    // Fills the nitrous tank of the assembled vehicle, if there is one.
    static void RefillNOSTank();
    // The shared materials and the saved look written into them (game/state/TheManager_Materials.cpp).
    static void GetMaterials();
    static void SetPartColors();
    static void
    SetPaintedPartColors(const std::string& carID); // paint editors: hood, roof, spoiler, caliper, tint
    // Brake light and flares (TheManager_Lights.cpp).
    static void SetBrakeMaterial(float emission);
    static void SetActiveLensFlares(bool active);

    static void Describe(engine::TypeInfo<TheManager>& t);
};

} // namespace game
