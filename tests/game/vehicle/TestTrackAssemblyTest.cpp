// The vehicle assembly on the real content: every motorcycle assembled on TestTrack stands and rides,
// the camera distance setting, the flares forward and in reverse, the underglow in place of the
// shadow, the brake light, the vinyl and colour rules, and the performance table on a real template.
#include "app/types/AllTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "game/state/CarCatalogue.h"
#include "game/state/SavedValues.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"
#include "game/vehicle/BikeAnimation.h"
#include "game/vehicle/CarKeeper.h"
#include "game/vehicle/HandIK.h"
#include "game/vehicle/LensFlareDimmer.h"
#include "game/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleCamera.h"
#include "tests/game/vehicle/RideFixture.h"

#include <cmath>

using namespace engine;
using game::TheManager;

namespace {

class TestTrackAssembly : public RideFixture {
protected:
    // The rig's own height, before the distance setting scales it.
    static float RigHeight() {
        GameObject* rig = Instantiate(*Resources::Load<Prefab>("ChaseCamera"));
        float h = rig->GetComponent<kits::VehicleCamera>()->TPSHeight;
        Scene::Current().DestroyImmediate(rig);
        return h;
    }
};

TEST_F(TestTrackAssembly, EveryBikeStandsOnBothWheelsAndRides) {
    for (const char* id : {"010", "020", "030", "040", "050", "060"}) {
        Ride(id);
        ASSERT_TRUE(bike()) << id;
        // A rider that moves with the ride, hands on the grips; the factory tyres and rims named.
        auto* rider = TheManager::carObject->GetComponentInChildren<game::BikeAnimation>();
        EXPECT_TRUE(rider && rider->upperBody && rider->head) << id;
        auto arms = TheManager::carObject->GetComponentsInChildren<game::HandIK>();
        EXPECT_EQ(arms.size(), 2u) << id;
        for (game::HandIK* arm : arms)
            EXPECT_TRUE(arm->upperArm && arm->foreArm && arm->hand && arm->target) << id;
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(TheManager::scp->tiresFirst[i] && TheManager::scp->rimsFirst[i])
                << id << " wheel " << i;
        Seconds(2);
        vec3 rest = TheManager::carObject->transform()->position();
        Seconds(3);
        // Not rolling away or sinking (the controller's own tests hold it to a centimetre in 10 s on
        // their rig).
        EXPECT_LT(glm::length(TheManager::carObject->transform()->position() - rest), 0.1f)
            << id << " at rest";
        EXPECT_NEAR(TheManager::carObject->transform()->position().y, 0, 0.05f) << id << " on its wheels";
        EXPECT_TRUE(bike()->frontWheelCollider->isGrounded() && bike()->rearWheelCollider->isGrounded())
            << id;
        vec3 up = TheManager::carObject->transform()->up();
        EXPECT_GT(up.y, std::cos(glm::radians(2.0f))) << id << " upright";
        bike()->gasInput = 1;
        Seconds(4);
        EXPECT_GT(bike()->speed, 40) << id << " under full throttle";
        EXPECT_TRUE(bike()->frontWheelCollider->isGrounded() && bike()->rearWheelCollider->isGrounded())
            << id;
    }
}

TEST_F(TestTrackAssembly, AParkedBikeStaysPutAndUpright) {
    for (const char* id : {"010", "060"}) {
        Ride(id);
        Seconds(2);
        vec3 rest = TheManager::carObject->transform()->position();
        Seconds(10);
        EXPECT_LT(glm::length(TheManager::carObject->transform()->position() - rest), 0.01f)
            << id << " in 10 s";
        EXPECT_GT(TheManager::carObject->transform()->up().y, std::cos(glm::radians(1.0f))) << id;
    }
}

TEST_F(TestTrackAssembly, PartsLightsAndEffectsAreWhereTheRideNeedsThem) {
    Ride("010");
    game::CarKeeper* keeper = TheManager::carKeeper.get();
    ASSERT_TRUE(keeper);
    EXPECT_EQ(TheManager::vehicleCamera->playerCar.get(), TheManager::carObject->transform()->Find("c"));
    // Body parts on layer 9, so the shadow projector (which ignores it) never lands on the bike.
    for (Transform* t :
         {TheManager::currentPartsPosition->transform(), keeper->frontSteerParent->transform()})
        EXPECT_EQ(t->gameObject()->layer, 9) << t->gameObject()->name;
    // The head lamp: under the chassis, centred, tilted down; on this bike it turns with the bar.
    ASSERT_TRUE(TheManager::headLight);
    Transform* lamp = TheManager::headLightsParent->transform();
    EXPECT_EQ(lamp->gameObject()->name, "HeadLight");
    EXPECT_TRUE(lamp->IsChildOf(keeper->frontSteerParent->transform())) << "headLightSteer";
    EXPECT_TRUE(TheManager::headLensFlares->transform()->IsChildOf(keeper->frontSteerParent->transform()));
    // The flare pivots 4.5 m ahead of and behind the body parts.
    EXPECT_EQ(game::FrontLens::pivot.get(), keeper->headLensPivot.get());
    EXPECT_NEAR(keeper->headLensPivot->localPosition.z, 4.5f, 1e-5f);
    EXPECT_NEAR(keeper->rearLensPivot->localPosition.z, -4.5f, 1e-5f);
    // Off-road sound and dust: children of the vehicle, hidden on asphalt; the needles found.
    ASSERT_TRUE(TheManager::offroadAudioSource);
    EXPECT_FALSE(TheManager::offroadAudioSource->gameObject()->activeSelf());
    ASSERT_TRUE(bike()->offroadDust);
    EXPECT_TRUE(bike()->offroadDust->transform()->IsChildOf(TheManager::carObject->transform()));
    EXPECT_TRUE(TheManager::skidMat);
    EXPECT_TRUE(bike()->speedArrow && bike()->rpmArrow);
    EXPECT_EQ(bike()->speedArrow->parent(), keeper->speedNeedle->transform());
    // The arena's ground materials reach the controller.
    EXPECT_EQ(bike()->dirtRoadMaterial, Resources::Load<PhysicMaterial>("PhysicMaterials/DirtRoad"));
    EXPECT_TRUE(bike()->terrainMaterial);
}

TEST_F(TestTrackAssembly, CameraDistanceFollowsTheStoredMultiplier) {
    struct Case {
        bool stored;
        float m, distance, height; // factors of stockCarViewDistance and of the rig's own height
    };
    // An unset multiplier reads as its first-start value 1 (0 would put the camera ahead of the bike).
    for (Case c :
         {Case{true, 1, 1.195f, 1.006f}, Case{true, 0.87f, 1, 0.98f}, Case{false, 0, 1.195f, 1.006f}}) {
        if (c.stored)
            Prefs::SetFloat("CarViewDistanceMultiplier", c.m);
        else
            Prefs::DeleteKey("CarViewDistanceMultiplier");
        Ride("040");
        float stock = game::CarCatalogue::Load("040")->stockCarViewDistance;
        EXPECT_NEAR(TheManager::vehicleCamera->TPSDistance, stock * c.distance, 1e-4f) << c.m;
        EXPECT_NEAR(TheManager::vehicleCamera->TPSHeight, RigHeight() * c.height, 1e-4f) << c.m;
    }
}

TEST_F(TestTrackAssembly, BrakeFlaresGoingForwardReversingFlaresGoingBack) {
    Ride("020");
    EXPECT_FALSE(TheManager::brakeLensFlares->activeSelf());
    EXPECT_FALSE(TheManager::reverseLensFlares->activeSelf());
    EXPECT_FALSE(TheManager::headLensFlares->activeSelf());
    struct Case {
        int direction;
        bool active, brake, reverse;
    };
    for (Case c : {Case{1, true, true, false}, Case{-1, true, false, true}, Case{-1, false, false, false},
                   Case{1, false, false, false}}) {
        bike()->direction = c.direction;
        TheManager::SetActiveLensFlares(c.active);
        EXPECT_EQ(TheManager::brakeLensFlares->activeSelf(), c.brake) << c.direction << " " << c.active;
        EXPECT_EQ(TheManager::reverseLensFlares->activeSelf(), c.reverse) << c.direction << " " << c.active;
    }
    TheManager::SetBrakeMaterial(0.5f);
    EXPECT_FLOAT_EQ(TheManager::brakeLightMat->GetFloat("_Intensity"), 1);
    EXPECT_EQ(TheManager::brakeLightMat, Resources::Load<Material>("BrakeLightMaterials/020"));
}

TEST_F(TestTrackAssembly, UnderglowReplacesTheShadowWithALargerProjector) {
    for (bool led : {false, true}) {
        Prefs::SetInt("050CarLedEnabled", led ? 1 : 0);
        game::SavedValues::SetColor("050CurrentCarLedColor", {0.2f, 1, 0.4f, 1});
        Ride("050");
        Frames(1); // the replaced shadow is gone at the end of a frame
        game::CarKeeper* keeper = TheManager::carKeeper.get();
        auto projectors = TheManager::carObject->GetComponentsInChildren<Projector>(true);
        ASSERT_EQ(projectors.size(), 1u) << "led " << led;
        if (!led) {
            EXPECT_TRUE(keeper->shadowProjector);
            EXPECT_FALSE(keeper->ledProjector);
            EXPECT_NE(projectors[0]->material, TheManager::carLedMat);
            continue;
        }
        EXPECT_FALSE(keeper->shadowProjector);
        ASSERT_TRUE(keeper->ledProjector);
        EXPECT_EQ(projectors[0]->gameObject(), keeper->ledProjector.get());
        EXPECT_EQ(projectors[0]->material, TheManager::carLedMat);
        EXPECT_NEAR(projectors[0]->orthographicSize, 1.15f * 1.0f, 1e-5f) << "the template's shadow is 1 m";
    }
}

TEST_F(TestTrackAssembly, PerformanceTableOnARealTemplate) {
    // Engine 3, transmission 2, turbo 1, tyres 2, suspension 1 on the sport bike (torque 1900, 215 km/h,
    // handling 0.30, gear delay 0.34).
    for (auto [key, level] : {std::pair{"CurrentEngineLevel", 3},
                              {"CurrentTransmissionLevel", 2},
                              {"CurrentTurboLevel", 1},
                              {"CurrentTireLevel", 2},
                              {"CurrentSuspensionLevel", 1}})
        Prefs::SetInt(std::string("040") + key, level);
    Ride("040");
    game::VehicleController* c = bike();
    const float torque = (1900.0f + (180.0f * 3 + 2)) + 40.0f;
    EXPECT_FLOAT_EQ(c->engineTorque, torque / 1.1f);
    EXPECT_FLOAT_EQ(c->defaultEngineTorque, torque / 1.1f) << "the road torque the surface rules return to";
    EXPECT_FLOAT_EQ(c->maxspeed, 215.0f + (12 + 2) + 2 + 1);
    const float handling = 0.30f + (2 / 35.0f + 1 / 30.0f);
    EXPECT_NEAR(c->steerHelperStrength, 2 * handling, 1e-6f);
    EXPECT_NEAR(c->highspeedsteerAngle, 0.30f * 5 + 1 + handling * 10, 1e-5f);
    EXPECT_NEAR(c->gearShiftingDelay, 0.34f - 2 / 15.0f, 1e-6f);
    EXPECT_NEAR(c->turboMultiplier, 1 / 14.0f, 1e-7f);
    EXPECT_TRUE(c->useTurbo);
    EXPECT_EQ(c->brakeTorque, 5000);
    EXPECT_FLOAT_EQ(c->maxEngineSoundPitch, TheManager::carKeeper->enginePitch[3]);
    EXPECT_EQ(TheManager::carKeeper->enginePitch.size(), 21u) << "a pitch for every engine level 0-20";
}

TEST_F(TestTrackAssembly, DriftModeSetsUpOverThePerformanceValues) {
    // The starter bike: torque 1100 / 1.1 and a gear delay above 0.15 once assembled.
    TheManager::driftMode = true;
    Ride("010");
    game::VehicleController* c = bike();
    EXPECT_FALSE(c->ABS || c->TCS || c->ESP || c->steeringHelper);
    EXPECT_TRUE(c->tractionHelper);
    EXPECT_GE(c->tractionHelperStrength, 0.5f);
    EXPECT_FLOAT_EQ(c->engineTorque, 2000) << "at least 2000 after the performance table";
    EXPECT_FLOAT_EQ(c->defaultEngineTorque, 2000);
    EXPECT_FLOAT_EQ(c->driftEngineTorque, 3000) << "half again the road torque";
    EXPECT_LE(c->gearShiftingDelay, 0.15f);
    EXPECT_GE(c->antiRollFront, 2500);
    EXPECT_GE(c->antiRollRear, 2500);
    // The wheels take the drift curves when told, and the rear steps out under gas and full steer.
    const WheelFrictionCurve roadFront = c->frontWheelCollider->forwardFriction;
    const WheelFrictionCurve roadSide = c->rearWheelCollider->sidewaysFriction;
    c->ReapplyWheelSettings();
    EXPECT_FLOAT_EQ(c->rearWheelCollider->forwardFriction.extremumSlip, 0.25f);
    EXPECT_FLOAT_EQ(c->rearWheelCollider->sidewaysFriction.asymptoteValue, 0.75f);
    EXPECT_FLOAT_EQ(c->rearWheelCollider->sidewaysFriction.stiffness, roadSide.stiffness) << "stiffness kept";
    // Half a second into a full-throttle, full-lock turn from 60 km/h, the drift set-up has turned the
    // bike further than grip riding does.
    auto turned = [&] {
        TheManager::carObject->transform()->SetPosition({40, 0.1f, -20});
        TheManager::carObject->transform()->SetRotation(quat(1, 0, 0, 0));
        Physics::SyncTransforms();
        c->rigid()->SetVelocity(vec3(0, 0, 60 / 3.6f));
        c->steerInput = 0;
        c->gasInput = 1;
        Seconds(0.5);
        c->steerInput = 1;
        float from = TheManager::carObject->transform()->eulerAngles().y;
        Seconds(0.5);
        return DeltaAngle(from, TheManager::carObject->transform()->eulerAngles().y);
    };
    float drifting = turned();
    TheManager::driftMode = false;
    c->ReapplyWheelSettings();
    float gripping = turned();
    EXPECT_GT(drifting, gripping + 3) << "drift mode swings the tail round";
    EXPECT_FLOAT_EQ(c->frontWheelCollider->forwardFriction.extremumSlip, roadFront.extremumSlip);
    EXPECT_FLOAT_EQ(c->rearWheelCollider->sidewaysFriction.asymptoteValue, roadSide.asymptoteValue)
        << "back to the template's own curves";
    EXPECT_EQ(c->antiRollFront, 0) << "and to its own anti-roll";
    Ride("010");
    EXPECT_LT(bike()->engineTorque, 2000);
    EXPECT_GT(bike()->gearShiftingDelay, 0.15f);
    EXPECT_FLOAT_EQ(bike()->driftEngineTorque, 1.5f * bike()->defaultEngineTorque);
}

TEST_F(TestTrackAssembly, RiderKeepsHoldOfTheBarAndLeansIntoTheTurn) {
    Ride("040");
    auto* rider = TheManager::carObject->GetComponentInChildren<game::BikeAnimation>();
    ASSERT_TRUE(rider && rider->upperBody && rider->head);
    std::vector<game::HandIK*> arms = TheManager::carObject->GetComponentsInChildren<game::HandIK>();
    ASSERT_EQ(arms.size(), 2u);
    auto gripGap = [&] {
        float worst = 0;
        for (game::HandIK* arm : arms)
            worst = std::max(worst, glm::length(arm->hand->position() - arm->target->position()));
        return worst;
    };
    Frames(2);
    EXPECT_LT(gripGap(), 0.005f) << "hands on the grips as modelled";
    // The bones are centred on their parts: the elbow mirrors the hand about the fore-arm's centre.
    auto upperArmLength = [&] {
        vec3 elbow = 2.0f * arms[0]->foreArm->position() - arms[0]->hand->position();
        return 2 * glm::distance(arms[0]->upperArm->position(), elbow);
    };
    const float upperArm = upperArmLength();
    // Walking pace with full lock: the bar turns far, the hands go with it.
    bike()->gasInput = 0.3f;
    bike()->steerInput = 1;
    Seconds(1.5);
    float bar =
        std::abs(DeltaAngle(0, TheManager::carKeeper->frontSteerParent->transform()->localEulerAngles().y));
    EXPECT_GT(bar, 5) << "the bar turned";
    EXPECT_LT(gripGap(), 0.01f) << "hands followed the bar";
    EXPECT_NEAR(upperArmLength(), upperArm, 0.002f) << "the arm kept its length";
    // Fast through a right-hander the upper body hangs further in than the bike leans.
    bike()->steerInput = 0;
    bike()->gasInput = 1;
    Seconds(5);
    bike()->steerInput = 1;
    Seconds(1);
    float bikeRoll = DeltaAngle(0, TheManager::carObject->transform()->eulerAngles().z);
    float bodyRoll = DeltaAngle(0, rider->upperBody->eulerAngles().z);
    ASSERT_LT(bikeRoll, -5) << "leaning right";
    EXPECT_LT(bodyRoll, bikeRoll - 2) << "the rider leans further in";
    float headRoll = DeltaAngle(0, rider->head->eulerAngles().z);
    EXPECT_GT(headRoll, bodyRoll + 2) << "the head turns back towards the horizon";
    EXPECT_LT(gripGap(), 0.01f);
}

TEST_F(TestTrackAssembly, TestDriveTakesTheKeysAndKeepsWhatTheConsoleSet) {
    Ride("010");
    bike()->gasInput = 0.5f; // as `set` from the console
    Frames(30);
    EXPECT_FLOAT_EQ(bike()->gasInput, 0.5f) << "no control touched, the console's value holds";
    Input::queue().KeyDown(Key::W);
    Frames(2);
    EXPECT_FLOAT_EQ(bike()->gasInput, 1);
    Input::queue().KeyUp(Key::W);
    Input::queue().KeyDown(Key::D);
    Frames(3);
    EXPECT_FLOAT_EQ(bike()->gasInput, 0);
    EXPECT_GT(bike()->steerInput, 0);
    EXPECT_LT(bike()->steerInput, 0.5f) << "keys steer in, so the lean does not jump";
    Frames(30);
    EXPECT_FLOAT_EQ(bike()->steerInput, 1);
    Input::queue().KeyDown(Key::S);
    Frames(2);
    EXPECT_FLOAT_EQ(TheManager::brakeLightMat->GetFloat("_Intensity"), 2) << "brake light up while braking";
    EXPECT_TRUE(TheManager::brakeLensFlares->activeSelf());
    Input::queue().KeyUp(Key::S);
    Frames(2);
    EXPECT_FLOAT_EQ(TheManager::brakeLightMat->GetFloat("_Intensity"), 1);
    EXPECT_FALSE(TheManager::brakeLensFlares->activeSelf());
    // Headlights: off for the day ride, the H key switches the lamp and its flares together.
    EXPECT_FALSE(TheManager::headLight->enabled());
    Input::queue().KeyDown(Key::H);
    Frames(2);
    EXPECT_TRUE(TheManager::headLight->enabled());
    EXPECT_TRUE(TheManager::headLensFlares->activeSelf());
}

TEST_F(TestTrackAssembly, VinylTextureAndColourRule) {
    TheManager::currentCarID = "010";
    Prefs::SetString("010CurrentVinylType", "Camouflage");
    game::SavedValues::SetColor("010CurrentBodyColor", {0.1f, 0.2f, 0.3f, 1});
    game::SavedValues::SetColor("010CurrentVinylColor", {0.9f, 0.8f, 0.7f, 1});
    struct Case {
        const char* vinyl;
        Color colour;
    };
    for (Case c : {Case{"000", {0.1f, 0.2f, 0.3f, 1}}, Case{"002", {0.9f, 0.8f, 0.7f, 1}}}) {
        Prefs::SetString("010CurrentVinylName", c.vinyl);
        TheManager::GetMaterials();
        TheManager::GetCurrentCarValues(false);
        TheManager::SetPartColors();
        auto texture = TheManager::carMainMaterial->mainTexture;
        ASSERT_TRUE(texture) << c.vinyl;
        EXPECT_EQ(texture, Resources::Load<Texture>(std::string("Vinyls/Camouflage/") + c.vinyl));
        Color got = TheManager::carMainMaterial->color;
        EXPECT_NEAR(got.r, c.colour.r, 1e-4f) << c.vinyl;
        EXPECT_NEAR(got.g, c.colour.g, 1e-4f) << c.vinyl;
        EXPECT_NEAR(got.b, c.colour.b, 1e-4f) << c.vinyl;
    }
}

} // namespace
