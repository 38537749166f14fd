// Speed cameras on the open world: the capture at the required speed and the too-slow notice just below,
// the labels in both units, the pay-out and level points, the lowered speed, the frozen capture view,
// and one capture a pass with the next level's camera placed around the rider.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "game/session/ChallengePanels.h"
#include "game/session/ChallengeRecords.h"
#include "game/state/SavedKeys.h"
#include "kits/vehicle/VehicleCamera.h"
#include "tests/game/session/RideFixture.h"

#include <gtest/gtest.h>

namespace {

using game::EventProperties;
using game::GameEventType;
using game::SpeedCameraKeeper;
namespace keys = game::keys;

// Lets a test put the session into the state of a camera pass without riding there. Ride() has to
// come first: the helpers look up the live scene, session and motorcycle on every call, and a
// later Ride() loads the scene again, so pointers from an earlier ride must not be kept.
class SpeedCameras : public RideFixture {
protected:
    // The camera's record, handed to the session the way its volume does, with the bike parked on it.
    EventProperties* Touch(int n) {
        // Gives null when the scene has no camera with this number, so callers assert on the
        // result before using it.
        auto* g = engine::Scene::Current().FindByPath(
            "/EventsParent/SpeedCamera" + std::to_string(n) + "/Starter/Trigger", true);
        if (!g) return nullptr;
        auto* e = g->GetComponent<EventProperties>();
        mc()->eventProperties = e;
        // The session keeps its own copy of the required speed, so a test can change it after this
        // call without touching the keeper.
        mc()->requiredSpeed = g->GetComponent<SpeedCameraKeeper>()->requiredSpeed;
        return e;
    }
    void ParkAt(engine::vec3 p) {
        engine::GameObject* bike = game::TheManager::carObject.get();
        // Kinematic, so gravity and contacts do not move the motorcycle off the spot between
        // frames.
        bike->GetComponent<engine::Rigidbody>()->isKinematic = true;
        bike->transform()->SetPosition(p);
    }
    static std::string Text(const engine::Ref<engine::Label>& l) { return l ? l->text : "<none>"; }
    game::ChallengePanels* panels() { return mc()->challengePanels.get(); }
};

// The measured speed is cut down to a whole number when too slow, so 69.9 shows 69 and never looks
// like the required 70. In miles 70 becomes 43.50 and 69.9 becomes 43.43, and both show 43.
TEST_F(SpeedCameras, CapturesAtTheRequiredSpeedAndShowsTheSpeedsJustBelow) {
    struct Case {
        bool miles;
        float speed;
        bool captured;
        const char* shownRequired;
        const char* shownMeasured;
    } cases[] = {
        {false, 70.0f, true, "", "70"},
        {false, 69.9f, false, "70", "69"},
        {true, 69.9f, false, "43", "43"},
        {false, 29.9f, false, "<none>", "<none>"},
    };
    for (const auto& c : cases) {
        MC* m = Ride();
        ASSERT_NE(m, nullptr);
        // The choice of unit is stored and carries into later rides. The row after the miles row
        // checks no labels, so it needs no switch back; a new kilometre row placed there would.
        if (c.miles) m->UseMile();
        EventProperties* e = Touch(0);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(m->requiredSpeed, 70);
        // Read anew for each row, because an earlier capture's reward stays in the wallet.
        const int32_t cash = keys::Cash.Get();
        HoldSpeed(c.speed);
        m->SpeedCamera();
        EXPECT_EQ(keys::ChallengeLevel(GameEventType::SpeedCamera, "0").Get(), c.captured ? 1 : 0) << c.speed;
        EXPECT_EQ(keys::Cash.Get(), cash + (c.captured ? e->cashReward : 0));
        if (c.captured) {
            EXPECT_EQ(engine::Time::timeScale, 0);
            EXPECT_EQ(Text(panels()->capturedSpeedLabel), c.shownMeasured);
            EXPECT_EQ(Text(m->cashLabel), std::to_string(keys::Cash.Get())) << "the wallet shows the reward";
            EXPECT_EQ(game::TheManager::vehicleCamera->pivot()->localPosition, engine::vec3(0, -0.5f, 0.7f));
            // Time stays at zero and the pivot stays shifted until this call, which puts both
            // back.
            m->DisableCapturedSpeed();
            EXPECT_EQ(engine::Time::timeScale, 1);
            EXPECT_EQ(game::TheManager::vehicleCamera->pivot()->localPosition, engine::vec3(0));
        } else if (c.speed >= 30) {
            EXPECT_TRUE(panels()->tooSlowParent->activeSelf());
            EXPECT_EQ(Text(panels()->tooSlowRequiredLabel), c.shownRequired) << c.speed;
            EXPECT_EQ(Text(panels()->tooSlowMeasuredLabel), c.shownMeasured) << c.speed;
            EXPECT_FALSE(panels()->lowerSpeedButton->activeSelf()) << "no lower speed is sold";
        } else {
            EXPECT_FALSE(panels()->tooSlowParent->activeSelf()) << "below 30 km/h nothing happens";
        }
        // The level outlives the scene load, so without this the next row would meet the second
        // level's camera, and its required speed would not be 70.
        keys::ChallengeLevel(GameEventType::SpeedCamera, "0").Set(0);
    }
}

TEST_F(SpeedCameras, LabelsInMilesRoundAsTheyShould) {
    MC* m = Ride();
    ASSERT_NE(m, nullptr);
    m->UseMile();
    ASSERT_NE(Touch(4), nullptr);
    // Set after Touch(), which would overwrite it with the keeper's own speed.
    m->requiredSpeed = 100;
    // 96.5 km/h is 59.96 mph and shows 59, cut down and not rounded; the required 100 km/h is
    // 62.14 mph and shows 62.
    HoldSpeed(96.5f);
    m->SpeedCamera();
    EXPECT_EQ(Text(panels()->tooSlowRequiredLabel), "62");
    EXPECT_EQ(Text(panels()->tooSlowMeasuredLabel), "59");
    m->UseKM();
    m->requiredSpeed = 120;
    // A captured speed goes up to the next whole number, so 123.2 shows 124.
    HoldSpeed(123.2f);
    m->SpeedCamera();
    EXPECT_EQ(Text(panels()->capturedSpeedLabel), "124");
}

// Points are a tenth of the reward plus ten times the reward, times the multiplier, rounded once
// at the end. A reward of 25 gives 2.5 + 250 = 252.5, which goes to the even 252; at 1.5 it gives
// 378.75, so 379. Rounding before multiplying would give 378.
TEST_F(SpeedCameras, LevelPointsFollowTheRewardAndTheBikesMultiplier) {
    struct Case {
        int32_t reward;
        float multiplier;
        int32_t points;
    } cases[] = {{500, 1, 5050}, {25, 1, 252}, {500, 1.5f, 7575}, {25, 1.5f, 379}};
    for (const auto& c : cases) {
        keys::LevelPoint.Set(0);
        keys::CurrentCarPointMultiplier("010").Set(c.multiplier);
        MC* m = Ride();
        ASSERT_NE(m, nullptr);
        EventProperties* e = Touch(2);
        ASSERT_NE(e, nullptr);
        // The pay-out reads the reward from this record, so changing it here is enough.
        e->cashReward = c.reward;
        HoldSpeed(200);
        m->SpeedCamera();
        EXPECT_EQ(keys::LevelPoint.Get(), c.points) << c.reward << " x " << c.multiplier;
        keys::ChallengeLevel(GameEventType::SpeedCamera, "2").Set(0);
    }
}

TEST_F(SpeedCameras, AStoredLoweringTakesTenKilometresAnHourEach) {
    // Stored before the ride loads, so the keeper already has the lowered speed when the test
    // looks: 85 less two steps of 10 is 65.
    keys::SpeedCameraLowerSpeed(0, "3").Set(2);
    Ride();
    auto* g = engine::Scene::Current().FindByPath("/EventsParent/SpeedCamera3/Starter/Trigger", true);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetComponent<SpeedCameraKeeper>()->requiredSpeed, 85 - 20);
}

TEST_F(SpeedCameras, OnePassCapturesOnceEvenWithTheNextCameraAroundTheRider) {
    MC* m = Ride();
    ASSERT_NE(m, nullptr);
    EventProperties* e = Touch(1);
    ASSERT_NE(e, nullptr);
    // Copied as a value, because the capture replaces this camera and the record may go with it.
    const engine::vec3 at = e->transform()->position();
    auto level = [] { return keys::ChallengeLevel(GameEventType::SpeedCamera, "1").Get(); };
    // Ridden into at speed: its volume reports the entry.
    ParkAt(at + engine::vec3(0, 0, -30));
    // Frames outside the volume first, so that the move onto it counts as an entry.
    Frames(2);
    // The speed has to be in place before the move, since the entry itself triggers the capture.
    HoldSpeed(200);
    ParkAt(at);
    Frames(2);
    ASSERT_EQ(level(), 1);
    m->SpeedCamera(); // a second report of the same pass changes nothing
    EXPECT_EQ(level(), 1);
    m->DisableCapturedSpeed();
    Frames(3); // the next level's camera stands around the rider and hears the entry
    engine::Ref<EventProperties> next = Touch(1);
    ASSERT_TRUE(next) << "the next level's camera stands in its place";
    // A camera placed around the rider starts disarmed, so the entry it hears at once cannot
    // capture; leaving its volume arms it.
    EXPECT_FALSE(next->GetComponent<SpeedCameraKeeper>()->armed);
    EXPECT_EQ(level(), 1);
    ParkAt(at + engine::vec3(0, 0, 40));
    Frames(2);
    EXPECT_TRUE(next->GetComponent<SpeedCameraKeeper>()->armed);
    ParkAt(at);
    Frames(2); // a second pass
    EXPECT_EQ(level(), 2);
}

// The photo: from ahead of the rider, looking back at them, with the pivot lowered and nearer for as
// long as time stands still; then the chase view behind the rider again.
TEST_F(SpeedCameras, TheCaptureFacesTheRiderWhileFrozenAndTheChaseViewReturns) {
    MC* m = Ride();
    ASSERT_NE(m, nullptr);
    EventProperties* e = Touch(0);
    ASSERT_NE(e, nullptr);
    const engine::vec3 at = e->transform()->position();
    ParkAt(at + engine::vec3(0, 0, -30));
    Frames(2);
    HoldSpeed(200);
    ParkAt(at);
    Frames(2);
    ASSERT_EQ(engine::Time::timeScale, 0) << "captured";
    kits::VehicleCamera* rig = game::TheManager::vehicleCamera.get();
    // The cosine of the angle between the camera's forward axis and the line from the pivot to the
    // motorcycle: 1 is straight at the rider, and 0.9 allows about 26 degrees.
    auto facingRider = [&] {
        const engine::vec3 eye = rig->pivot()->position();
        const engine::vec3 toRider = glm::normalize(rig->playerCar->position() - eye);
        return glm::dot(rig->transform()->rotation() * engine::vec3(0, 0, 1), toRider);
    };
    Frames(5);
    EXPECT_EQ(rig->pivot()->localPosition, engine::vec3(0, -0.5f, 0.7f)) << "held while frozen";
    EXPECT_GT(facingRider(), 0.9f);
    // The rider came from 30 m lower on z, so a larger z means ahead of them.
    EXPECT_GT(rig->transform()->position().z, rig->playerCar->position().z) << "ahead, the camera's way";
    m->DisableCapturedSpeed();
    Frames(5);
    EXPECT_LT(glm::length(rig->pivot()->localPosition), 0.05f)
        << "back at the rig, but for the speed's shake";
    EXPECT_GT(facingRider(), 0.9f);
    EXPECT_LT(rig->transform()->position().z, rig->playerCar->position().z) << "behind the rider again";
}

TEST_F(SpeedCameras, TheInfoPanelNamesTheCameraItsSpeedAndItsReward) {
    MC* m = Ride();
    ASSERT_NE(m, nullptr);
    // The panel takes the Starter object, the parent of the Trigger that Touch() uses, and needs
    // no pass or speed beforehand.
    auto* holder = engine::Scene::Current().FindByPath("/EventsParent/SpeedCamera7/Starter", true);
    ASSERT_NE(holder, nullptr);
    m->EventInfo(holder);
    EXPECT_TRUE(panels()->cameraInfoParent->activeSelf());
    EXPECT_EQ(Text(panels()->cameraInfoNameLabel), "SPEED CAMERA");
    EXPECT_EQ(Text(panels()->cameraInfoPurposeLabel), "140 KPH");
    EXPECT_EQ(Text(panels()->cameraInfoCashLabel), "500");
    m->EventInfo(nullptr); // a volume without a camera changes nothing
}

} // namespace
