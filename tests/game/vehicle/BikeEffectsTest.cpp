// The ride's effects on the real motorcycles: the turbo's pressure, gain and blow-off, the nitrous
// boost with its sounds, light and field of view, the gear lamp, the inside view's lean, a template
// without its controller or keeper, and riding backwards out of the wall on the keyboard.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/content/Asset.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/CarKeeper.h"
#include "kits/vehicle/VehicleCamera.h"
#include "tests/game/vehicle/RideFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

using namespace engine;
using game::TheManager;
using game::VehicleController;
namespace fs = std::filesystem;

namespace {

// The null backend, counting what is started by clip.
class CountingAudio : public NullAudioBackend {
public:
    std::map<std::string, int> plays;
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings,
                 float offset) override {
        ++plays[clip ? clip->resourcePath : ""];
        return NullAudioBackend::Play(clip, settings, offset);
    }
};

class BikeEffects : public RideFixture {
protected:
    void SetUp() override {
        RideFixture::SetUp();
        auto backend = std::make_unique<CountingAudio>();
        audio = backend.get();
        AudioSystem::Reset();
        AudioSystem::SetBackend(std::move(backend));
        AudioSystem::Install();
    }
    void TearDown() override {
        RideFixture::TearDown();
        AudioSystem::Reset();
    }
    AudioSource* Sound(const char* name) const {
        return Get<AudioSource>("/" + TheManager::carObject->name + "/Sounds/" + name);
    }
    // Holds the bike at a speed along its heading for a frame.
    void Hold(float kmh) {
        bike()->rigid()->SetVelocity(bike()->transform()->forward() * (kmh / 3.6f));
        Frames(1);
    }
    CountingAudio* audio = nullptr;
};

TEST_F(BikeEffects, TurboBuildsItsPressureAtEveryLevelGainsWithTheLevelAndBlowsOff) {
    std::map<int, float> gain;
    for (int level : {1, 5}) {
        SCOPED_TRACE(level);
        Prefs::SetInt("010CurrentTurboLevel", level);
        Ride("010");
        audio->plays.clear();
        bike()->gasInput = 1;
        Seconds(5.5);
        EXPECT_GE(bike()->turboBoost, 25) << "within the range where the blow-off fires";
        EXPECT_LE(bike()->turboBoost, 30);
        gain[level] = bike()->turboTorqueGain();
        EXPECT_NEAR(Sound("Turbo")->volume, bike()->turboBoost / 30, 0.05f) << "the whistle follows";
        // Lifting off at high revs vents the pressure.
        for (int i = 0; i < 600 && bike()->engineRPM < 0.9f * bike()->maxEngineRPM; ++i)
            Frames(1);
        ASSERT_GT(bike()->blowTime, 5);
        bike()->gasInput = 0;
        Frames(6);
        int blowOffs = 0;
        for (const char* clip : {"Sounds/BlowOff1", "Sounds/BlowOff2", "Sounds/BlowOff3"})
            blowOffs += audio->plays[clip];
        EXPECT_EQ(blowOffs, 1);
        EXPECT_TRUE(Sound("BlowOff")->isPlaying());
    }
    EXPECT_GT(gain[1], 1.01f);
    EXPECT_GT(gain[5], gain[1] + 0.05f) << "an upgraded turbo is felt";
}

TEST_F(BikeEffects, NitrousStartsOnceWidensTheViewAndEndsOnceAtThree) {
    VehicleController::defMinFOV = VehicleController::defMaxFOV = 1; // copied from the rig at the start
    Ride("050");
    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    const float minFov = rig->TPSMinimumFOV, maxFov = rig->TPSMaximumFOV;
    EXPECT_EQ(VehicleController::defMinFOV, minFov);
    EXPECT_EQ(VehicleController::defMaxFOV, maxFov);
    GameObject* light = bike()->nitrousEffect.get();
    ASSERT_TRUE(light);
    EXPECT_FALSE(light->activeSelf());
    audio->plays.clear();
    bike()->NoS = 8; // runs out within the second: through 5, where the light goes, down to 3
    bike()->gasInput = 1;
    bike()->boostInput = 2;
    Seconds(0.1);
    EXPECT_TRUE(bike()->isBoosting);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_TRUE(Sound("NitrousLoop")->isPlaying());
    EXPECT_EQ(rig->TPSMinimumFOV, minFov + 7);
    EXPECT_EQ(rig->TPSMaximumFOV, maxFov + 9);
    Seconds(1);
    EXPECT_FALSE(bike()->isBoosting);
    EXPECT_LE(bike()->NoS, 3);
    EXPECT_EQ(audio->plays["Sounds/NitrousStart"], 1) << "one start for one boost";
    EXPECT_FALSE(light->activeSelf());
    EXPECT_FALSE(Sound("NitrousLoop")->isPlaying());
    EXPECT_EQ(rig->TPSMinimumFOV, minFov);
    EXPECT_EQ(rig->TPSMaximumFOV, maxFov);
}

TEST_F(BikeEffects, EveryBikeCarriesItsEffectsAndTheGearLampShowsAChange) {
    for (const char* id : {"010", "020", "030", "040", "050", "060"}) {
        SCOPED_TRACE(id);
        Ride(id);
        VehicleController* c = bike();
        EXPECT_TRUE(c->nitrousEffect && c->nosSound && c->nosLoopSound && c->turboSound && c->blowOffSound);
        EXPECT_EQ(c->blowOffClips.size(), 3u);
        for (AudioSource* s : {c->nosSound.get(), c->nosLoopSound.get(), c->turboSound.get()})
            EXPECT_TRUE(s && s->clip);
        ASSERT_TRUE(c->gearTriangle);
        c->automaticGear = false; // standing, the automatic box would change down again
        Material* lamp = c->gearTriangle->GetComponent<MeshRenderer>()->material();
        EXPECT_EQ(lamp->color, c->gearTriangleColor);
        c->GearChange(1);
        Frames(1);
        EXPECT_EQ(lamp->color, c->gearTriangleShiftingColor);
        Seconds(1);
        EXPECT_EQ(c->currentGear, 1);
        EXPECT_EQ(lamp->color, c->gearTriangleColor);
    }
}

TEST_F(BikeEffects, TheInsideViewKeepsTheHorizonWhileTheBikeLeans) {
    Ride("040");
    kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
    rig->SetMode(kits::CameraMode::FirstPerson);
    Transform* pivot = rig->pivot();
    EXPECT_EQ(bike()->firstPersonCamera.get(), pivot);
    bike()->steerInput = 1;
    for (int i = 0; i < 90; ++i)
        Hold(100);
    float bikeRoll = DeltaAngle(0, bike()->transform()->eulerAngles().z);
    ASSERT_LT(bikeRoll, -15) << "leaning into the right turn";
    EXPECT_NEAR(DeltaAngle(0, pivot->localEulerAngles().z), -bike()->wantedRot, 1) << "the pivot leans back";
    EXPECT_NEAR(DeltaAngle(0, pivot->localEulerAngles().x), std::abs(bike()->wantedRot) / 10, 0.5f);
    EXPECT_NEAR(DeltaAngle(0, pivot->eulerAngles().z), 0, 3) << "the horizon stays level";
    // The other views start from a straight pivot.
    rig->SetMode(kits::CameraMode::ThirdPerson);
    Frames(1);
    EXPECT_NEAR(DeltaAngle(0, pivot->localEulerAngles().z), 0, 1e-3f);
}

// Riding into the wall, then backwards out of it on the brake key, and away again on the gas.
TEST_F(BikeEffects, TheKeyboardReversesOutOfTheWallAndRidesOffAgain) {
    Ride("010");
    Transform* car = TheManager::carObject->transform();
    car->SetPosition({40, 0.3f, 213}); // the wall's face is 6.7 m ahead
    Physics::SyncTransforms();
    Seconds(0.5);
    Input::queue().KeyDown(Key::W);
    Seconds(2.5);
    Input::queue().KeyUp(Key::W);
    Seconds(2);
    ASSERT_GT(car->position().z, 217) << "at the wall";
    ASSERT_LT(bike()->speed, 2);
    const float atWall = car->position().z;
    Input::queue().KeyDown(Key::S);
    Seconds(3);
    EXPECT_EQ(bike()->currentGear, -1);
    EXPECT_EQ(bike()->direction, -1);
    EXPECT_LT(car->position().z, atWall - 3) << "backed away from the wall";
    EXPECT_TRUE(TheManager::reverseLensFlares->activeSelf()) << "reversing lights while going back";
    EXPECT_FALSE(TheManager::brakeLensFlares->activeSelf());
    Input::queue().KeyUp(Key::S);
    Seconds(1);
    Input::queue().KeyDown(Key::W);
    Seconds(0.2);
    EXPECT_EQ(bike()->currentGear, 0);
    EXPECT_EQ(bike()->direction, 1);
    Seconds(2.5); // the drive stops the roll backwards, then takes the bike forward
    EXPECT_GT(bike()->rigid()->velocity().z, 1.5f) << "forward again";
    EXPECT_LT(car->position().z, atWall - 3) << "not yet back at the wall";
    Input::queue().KeyUp(Key::W);
    Input::queue().KeyDown(Key::S); // and to a stop
    Seconds(0.2);
    Input::queue().KeyUp(Key::S);
    // A gear key takes the gearbox into manual: down from first is reverse, up again is first.
    Seconds(2);
    Input::queue().KeyDown(Key::Q);
    Frames(2);
    Input::queue().KeyUp(Key::Q);
    Seconds(1);
    EXPECT_FALSE(bike()->automaticGear);
    EXPECT_EQ(bike()->currentGear, -1);
    Input::queue().KeyDown(Key::E);
    Frames(2);
    Input::queue().KeyUp(Key::E);
    Seconds(1);
    EXPECT_EQ(bike()->currentGear, 0);
}

// A copy of the content whose starter motorcycle lacks one of the two components the assembly needs.
TEST_F(BikeEffects, ATemplateWithoutItsControllerOrKeeperIsNamedAndSkipped) {
    for (const char* missing : {"VehicleController", "CarKeeper"}) {
        SCOPED_TRACE(missing);
        const fs::path content = fs::temp_directory_path() / ("moto-bike-" + std::string(missing));
        fs::remove_all(content);
        fs::copy(MOTO_CONTENT_DIR, content, fs::copy_options::recursive);
        const fs::path file = content / "CarPrefabs/010_Car.json";
        nlohmann::json doc;
        {
            std::ifstream in(file);
            doc = nlohmann::json::parse(in, nullptr, true, true);
        }
        auto& components = doc["components"];
        for (auto it = components.begin(); it != components.end(); ++it)
            if ((*it)["type"] == missing) {
                components.erase(it);
                break;
            }
        std::ofstream(file) << doc.dump();
        Resources::Clear();
        Resources::SetRoot(content.string());

        Prefs::SetString("CurrentCarID", "010");
        LogCapture log;
        SceneManager::LoadScene("TestTrack");
        Frames(30); // loads, starts and rides on without the vehicle
        EXPECT_EQ(SceneManager::activeSceneName(), "TestTrack");
        EXPECT_TRUE(log.Contains("CarPrefabs/010_Car has no " + std::string(missing))) << log.Lines().size();
        EXPECT_FALSE(TheManager::vehicleController);
        EXPECT_FALSE(TheManager::carObject);
        EXPECT_FALSE(Find("/010_Car")) << "the half-built vehicle is gone";
        fs::remove_all(content);
    }
}

} // namespace
