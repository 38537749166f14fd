// Pause and resume, the pause screen's pages and sliders, the figures saved once whichever way the ride
// ends, and the garage button.
#include "RideFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UITexture.h"
#include "game/session/SteeringControls.h"
#include "game/state/SavedKeys.h"

#include <functional>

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
    // Behind it the ride's last picture, blurred, and the riding camera draws nothing more.
    Frames(2);
    Camera* cam = TheManager::mainGamePlayCam.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_FALSE(cam->enabled());
    EXPECT_TRUE(Shown(m->renderTexturePanel));
    EXPECT_TRUE(m->freezePicture->mainTexture != nullptr);
    EXPECT_EQ(m->freezePicture->mainTexture.get(), static_cast<Texture*>(cam->targetTexture.get()));
    ASSERT_NE(cam->GetComponent<Blur>(), nullptr);
    EXPECT_TRUE(cam->GetComponent<Blur>()->enabled());
    Tap(Key::P);
    EXPECT_FALSE(m->paused);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(Shown(m->gamePlayParent));
    EXPECT_TRUE(bike()->enabled());
    EXPECT_TRUE(cam->enabled());
    EXPECT_EQ(cam->targetTexture, nullptr);
    EXPECT_FALSE(cam->GetComponent<Blur>()->enabled());
    EXPECT_FALSE(Shown(m->renderTexturePanel));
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

TEST_F(RideFixture, PauseShowsTheStoredSettingsWithoutRunningTheirSetters) {
    // Out of range values, as a hand-edited or older store may hold: each slider shows its nearest end,
    // and opening the pause screen writes nothing back nor touches the music.
    MC* m = Ride();
    // The settings have been on screen once, so from now on any change of a slider's value reaches its
    // setter; then the store changes under them (a hand edit, an older layout).
    m->PauseGame();
    m->OpenPauseSettings();
    Frames(1);
    m->PlayGame();
    keys::AudioVolume.Set(0.3f);
    keys::CarViewDistanceMultiplier.Set(1.12f);
    keys::ArrowSensitivity.Set(0.9f);
    keys::SteeringWheelSensitivity.Set(-0.2f);
    keys::TiltSensitivity.Set(-3.0f);
    keys::GuiSizeMultiplier.Set(5.0f);
    m->musicSource->volume = 0.3f;
    for (bool settingsPage : {false, true}) {
        if (settingsPage) {
            ASSERT_TRUE(
                UIEvents::Click(m->pauseParent->transform()->Find("Pivot/Tabs/SettingsTab")->gameObject())
                    .empty());
            Frames(1);
            EXPECT_TRUE(Shown(m->pauseSettingsPage));
            EXPECT_FALSE(Shown(m->pauseGeneralPage));
        } else {
            Tap(Key::Escape);
            EXPECT_TRUE(Shown(m->pauseGeneralPage));
            EXPECT_FALSE(Shown(m->pauseSettingsPage));
        }
        EXPECT_FLOAT_EQ(m->audioSlider->value(), 0.3f);
        EXPECT_NEAR(m->viewDistanceSlider->value(), 0.5f, 1e-5f);
        EXPECT_FLOAT_EQ(m->arrowSensitivitySlider->value(), 1);
        EXPECT_NEAR(m->steeringWheelSensitivitySlider->value(), 0.3f, 1e-6f);
        EXPECT_FLOAT_EQ(m->tiltSensitivitySlider->value(), 0);
        EXPECT_FLOAT_EQ(m->guiSizeSlider->value(), 1);
        EXPECT_FLOAT_EQ(keys::ArrowSensitivity.Get(), 0.9f);
        EXPECT_FLOAT_EQ(keys::TiltSensitivity.Get(), -3.0f);
        EXPECT_FLOAT_EQ(keys::GuiSizeMultiplier.Get(), 5.0f);
        EXPECT_TRUE(m->musicSource->mute);
    }
    // The ride reads them within the same ranges: the steering and the interface never take the raw values.
    m->ApplyStoredSensitivities();
    m->SetGuiSizes();
    EXPECT_FLOAT_EQ(game::ArrowsControlButton::sensitivity, game::ArrowsControlButton::SensitivityFor(0.5f));
    EXPECT_FLOAT_EQ(game::AccelerometerInputSetter::sensitivity,
                    game::AccelerometerInputSetter::SensitivityFor(-0.5f));
    EXPECT_FLOAT_EQ(m->steeringWheelController->maxAngle, game::SteeringWheel::MaxAngleFor(-0.2f));
    EXPECT_FLOAT_EQ(m->guiScalePivots[0]->transform()->localScale.x, (0.2f * 0.4f + 1) * 0.95f);
    // Moving a slider runs its setter with the new value.
    m->audioSlider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(m->musicSource->volume, 0.8f);
    EXPECT_FLOAT_EQ(keys::AudioVolume.Get(), 0.8f);
    m->arrowSensitivitySlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(keys::ArrowSensitivity.Get(), -0.25f);
    EXPECT_FLOAT_EQ(game::ArrowsControlButton::sensitivity, (1.5f * -0.25f + 1) * 2);
    // Esc in the pause screen resumes, with the music back.
    Tap(Key::Escape);
    EXPECT_FALSE(m->paused);
    EXPECT_FALSE(m->musicSource->mute);
}

TEST_F(RideFixture, EveryWayOutSavesTheRideOnce) {
    struct Way {
        const char* name;
        std::function<void(MC*)> leave;
    };
    const Way ways[] = {
        {"garage button", [](MC* m) { m->BackToGarageButton(); }},
        {"restart button", [](MC* m) { m->RestartGameButton(); }},
        {"career continue", [](MC* m) { m->CareerLoadedContinue(); }},
        {"another scene opened (a shop)", [](MC*) { SceneManager::LoadScene("MainGarage"); }},
        {"quit", [](MC* m) { m->gameObject()->SendMessage("OnApplicationQuit"); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        keys::DriveKM.Set(2.0f);
        keys::Cash.Set(1000);
        MC* m = Ride();
        m->driveKM = 0.5f;
        m->totalCollectedCash = 100;
        m->PauseGame(); // a pause saves the distances, not the wallet
        EXPECT_EQ(keys::Cash.Get(), 1000);
        w.leave(m);
        Seconds(1);
        EXPECT_NEAR(keys::DriveKM.Get(), 2.5f, 1e-4f);
        EXPECT_EQ(keys::Cash.Get(), 1100);
        LoadScene("MainGarage"); // the ride's end, whichever way it went, credits nothing again
        Frames(2);
        EXPECT_EQ(keys::Cash.Get(), 1100);
        EXPECT_EQ(Time::timeScale, 1);
    }
}
