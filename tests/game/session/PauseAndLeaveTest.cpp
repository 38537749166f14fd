// Pause and resume, the figures saved once whichever way the ride ends, and the garage button.
#include "RideFixture.h"

#include "engine/core/SceneManager.h"
#include "game/state/SavedKeys.h"

using namespace engine;
using game::TheManager;
namespace keys = game::keys;

TEST_F(RideFixture, EscapePausesAndResumes) {
    MC* m = Ride();
    Tap(Key::Escape);
    EXPECT_TRUE(m->paused);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(Shown(m->pauseParent));
    EXPECT_FALSE(Shown(m->gamePlayParent));
    EXPECT_FALSE(bike()->enabled());
    Tap(Key::P);
    EXPECT_FALSE(m->paused);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(Shown(m->gamePlayParent));
    EXPECT_TRUE(bike()->enabled());
}

TEST_F(RideFixture, RideFiguresAreSavedOnce) {
    keys::DriveKM.Set(10.0f);
    keys::Cash.Set(1000);
    MC* m = Ride();
    m->driveKM = 1.5f;
    m->driftKM = 0.25f;
    m->totalCollectedCash = 300;
    m->PauseGame();
    EXPECT_NEAR(keys::DriveKM.Get(), 11.5f, 1e-3f);
    m->PlayGame();
    m->PauseGame();
    m->SaveGame();
    m->SaveGame();
    EXPECT_NEAR(keys::DriveKM.Get(), 11.5f, 1e-3f);
    EXPECT_EQ(keys::Cash.Get(), 1300);
    EXPECT_FLOAT_EQ(keys::CarTotalDrift("010").Get(), 0.25f);
    // No map was chosen: no map records under an empty id.
    EXPECT_FALSE(keys::MapTotalDrift("").Exists());
    EXPECT_FALSE(keys::MapBestScore("").Exists());
}

TEST_F(RideFixture, GarageButtonSavesAndLeavesWithTimeRunning) {
    keys::DriveKM.Set(2.0f);
    MC* m = Ride();
    m->driveKM = 0.5f;
    m->PauseGame();
    m->BackToGarageButton();
    Frames(30); // 0.3 s of real time, then the load through the loading screen
    EXPECT_NEAR(keys::DriveKM.Get(), 2.5f, 1e-3f);
    for (int i = 0; i < 600 && SceneManager::activeSceneName() != "MainGarage"; ++i)
        Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "MainGarage");
    EXPECT_EQ(Time::timeScale, 1);
}
