// The riding screen's readings: speed, gear and top speed in both units, the ride's distances in both
// units, the ad pacing with its notice, and the odometer, which counts riding and not the vehicle being
// put somewhere.
#include "RideFixture.h"

#include "engine/ui/Label.h"
#include "game/state/SavedKeys.h"

using namespace engine;
using game::TheManager;
namespace keys = game::keys;

TEST_F(RideFixture, TopSpeedCountsAboveOneHundredInEitherUnit) {
    struct Case {
        bool miles;
        float stored, speed;
        float topSpeed;
        const char* label; // "" when the popup stays hidden
        const char* speedText;
    };
    const Case cases[] = {
        {false, 90, 100, 90, "", "100"},
        {false, 90, 101, 101, "TOP SPEED: 101 KPH", "101"},
        {true, 90, 101, 101, "TOP SPEED: 63 MPH", "63"},
        {false, 150, 120, 150, "", "120"},
    };
    for (const Case& c : cases) {
        keys::DistanceUnit.Set(c.miles ? "Mile" : "KM");
        keys::TopSpeed("010").Set(c.stored);
        MC* m = Ride();
        HoldSpeed(c.speed);
        Frames(1);
        EXPECT_EQ(m->topSpeed, c.topSpeed) << c.speed;
        EXPECT_EQ(keys::TopSpeed("010").Get(), c.topSpeed) << c.speed;
        EXPECT_EQ(Shown(m->topSpeedParent), *c.label != 0) << c.speed;
        if (*c.label) {
            EXPECT_EQ(m->topSpeedLabel->text, c.label);
        }
        EXPECT_EQ(m->speedLabel->text, c.speedText);
        EXPECT_EQ(m->gearLabel->text, "1");
    }
}

TEST_F(RideFixture, FirstInterstitialComesOneHundredSecondsIntoTheRide) {
    // Counted in game time from the ride's start, the notice's countdown in its last three seconds. The
    // motorcycle is held still (its controller off) to keep the long ride cheap.
    MC* m = Ride();
    HoldSpeed(0);
    const double started = Time::time - 4 * Time::deltaTime; // the cooldown has counted four frames
    struct Step {
        double at; // seconds of game time since the start
        bool notice;
        const char* text;
        int requests;
    };
    const Step steps[] = {{96.5, false, "", 0},
                          {97.2, true, "AD LOADING 3", 0},
                          {99.2, true, "AD LOADING 1", 0},
                          {100.2, false, "", 1}};
    for (const Step& s : steps) {
        while (Time::time - started < s.at)
            Frames(1);
        EXPECT_EQ(Shown(m->interstitialLoadingParent), s.notice) << s.at;
        if (s.notice) {
            EXPECT_EQ(m->interstitialLoadingText->text, s.text) << s.at;
        }
        EXPECT_EQ(interstitials, s.requests) << s.at;
    }
}

TEST_F(RideFixture, InterstitialEveryOneHundredFiftySecondsAfterTheFirst) {
    MC* m = Ride();
    m->interstitialCooldown = 2.9f; // the last seconds of the first 100
    Frames(1);
    EXPECT_TRUE(Shown(m->interstitialLoadingParent));
    EXPECT_EQ(m->interstitialLoadingText->text, "AD LOADING 3");
    EXPECT_EQ(interstitials, 0);
    Seconds(2.9);
    EXPECT_EQ(interstitials, 1);
    EXPECT_FALSE(Shown(m->interstitialLoadingParent));
    EXPECT_NEAR(m->interstitialCooldown, 150, 0.1f);
    // Paused, the countdown stands still.
    m->PauseGame();
    Seconds(1);
    EXPECT_NEAR(m->interstitialCooldown, 150, 0.1f);
}

TEST_F(RideFixture, OdometerCountsRidingNotTeleports) {
    MC* m = Ride();
    auto* car = TheManager::carObject.get();
    m->UpdateDriveKM();
    const float before = m->driveKM;
    // Put 900 m away by a restart zone: no distance ridden.
    GameObject* spot = GameObject::Create("Spot");
    spot->transform()->SetPosition(car->transform()->position() + vec3(900, 0, 0));
    m->RestartZone(spot->transform());
    Seconds(1.2);
    EXPECT_NEAR(car->transform()->position().x, spot->transform()->position().x, 0.5f);
    m->UpdateDriveKM();
    EXPECT_LT(m->driveKM - before, 0.01f);
    // Moved 1.5 km by riding (the odometer's sampling sees the move): counted.
    car->transform()->SetPosition(car->transform()->position() + vec3(0, 0, 1500));
    m->UpdateDriveKM();
    EXPECT_NEAR(m->driveKM - before, 1.5f, 0.02f);
}

TEST_F(RideFixture, DistancesShowInEitherUnitAndTheChoiceIsStored) {
    struct Case {
        bool miles;
        float drive, drift, jump;
        const char *driveText, *driftText, *jumpText, *unit, *speedUnit, *stored;
    };
    const Case cases[] = {
        {false, 1.5f, 0.25f, 0.1f, "1.50", "0.25", "0.10", "KM", "KPH", "KM"},
        {true, 1.5f, 0.25f, 0.1f, "0.93", "0.16", "0.06", "MI", "MPH", "Mile"},
        {false, 1234.5f, 0, 0, "1,234.50", "0.00", "0.00", "KM", "KPH", "KM"},
        {true, 2000, 0, 0, "1,242.74", "0.00", "0.00", "MI", "MPH", "Mile"},
    };
    MC* m = Ride();
    for (const Case& c : cases) {
        m->driveKM = c.drive;
        m->driftKM = c.drift;
        m->jumpKM = c.jump;
        if (c.miles)
            m->UseMile();
        else
            m->UseKM();
        EXPECT_EQ(m->driveKMLabel->text, c.driveText) << c.drive;
        EXPECT_EQ(m->driftKMLabel->text, c.driftText) << c.drive;
        EXPECT_EQ(m->jumpKMLabel->text, c.jumpText) << c.drive;
        for (auto& l : m->KMLabels)
            EXPECT_EQ(l->text, c.unit);
        for (auto& l : m->KMHLabels)
            EXPECT_EQ(l->text, c.speedUnit);
        EXPECT_EQ(keys::DistanceUnit.Get(), c.stored);
        EXPECT_FLOAT_EQ(TheManager::mileMultiplier, c.miles ? 0.621371f : 1.0f);
        EXPECT_EQ(TheManager::currentDistanceUnit, c.unit);
    }
    // The next ride starts in the stored unit.
    m = Ride();
    EXPECT_EQ(TheManager::currentSpeedUnit, "MPH");
    EXPECT_FLOAT_EQ(m->mileMultiplier, 0.621371f);
}
