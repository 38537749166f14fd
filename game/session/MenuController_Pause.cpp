// Pause and resume, the freeze frame behind the pause screen, its two pages and its sliders, the message
// banner and the ways out of the ride (the garage, a restart, the career's continue), each saving first.
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/os/Screen.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UITexture.h"
#include "game/session/GamePlayManager.h"
#include "game/session/MenuController.h"
#include "game/session/SessionFormat.h"
#include "game/session/SessionServices.h"
#include "game/session/SessionSettings.h"
#include "game/state/ShowObject.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "kits/sky/SkyController.h"

#include <algorithm>
#include <utility>

namespace game {

using namespace engine;

namespace {

// Shows a stored value on its slider without running the slider's setter: opening the pause screen
// must change nothing (a setter would rewrite the store and the music's volume).
void SetQuietly(const Ref<Slider>& slider, float value) {
    Slider* s = slider.get();
    if (!s) return;
    auto bindings = std::move(s->onChange);
    s->onChange.clear();
    s->SetValue(value);
    s->onChange = std::move(bindings);
}

} // namespace

void MenuController::PauseGame() {
    if (paused) return;
    if (GamePlayManager* w = gpm.get())
        if (w->sky) TheManager::theGameHour = w->sky->hour;
    VehicleController* c = TheManager::vehicleController.get();
    if (c) c->SetEnabled(false);
    Show(topBarParent, true);
    if (topBarParent) TheManager::AlphaTweener(topBarParent.get());
    paused = true;
    EnableCarSounds(false);
    Show(gamePlayParent, false);
    Show(pauseParent, true);
    if (pauseParent) TheManager::AlphaTweener(pauseParent.get());
    Time::timeScale = 0;
    SaveCurrentValues();
    UpdateTopBar();
    SetSettingsSliders();
    OpenPauseGeneral(); // a pause always opens on the ride's own page
    if (driveKMLabel) driveKMLabel->text = TwoDecimalsWithSeparators(driveKM * mileMultiplier);
    if (driftKMLabel) driftKMLabel->text = TwoDecimalsWithSeparators(driftKM * mileMultiplier);
    if (jumpKMLabel) jumpKMLabel->text = TwoDecimalsWithSeparators(jumpKM * mileMultiplier);
    FreezeFrame(5);
    if (AudioSource* music = musicSource.get()) music->mute = true;
}

void MenuController::PlayGame() {
    VehicleController* c = TheManager::vehicleController.get();
    if (c) c->SetEnabled(true);
    Show(topBarParent, false);
    Time::timeScale = 1;
    Show(pauseParent, false);
    Show(gamePlayParent, true);
    EnableCarSounds(true);
    UpdateDriveKM();
    ResetCarInputs();
    RecomputeChaseCamera();
    paused = false;
    if (GameObject* bike = TheManager::carObject.get()) bike->SetActive(true);
    UseTPSCamera();
    DisableBlur();
    if (AudioSource* music = musicSource.get()) music->mute = false;
}

// The riding camera's blur, blurred first so the picture it leaves is; then the picture is taken and
// the camera stops drawing: overlays sit on a still image and the world costs nothing.
void MenuController::FreezeFrame(float blurSize) {
    if (Camera* cam = TheManager::mainGamePlayCam.get()) {
        Blur* blur = cam->GetComponent<Blur>();
        if (!blur) blur = cam->gameObject()->AddComponent<Blur>();
        blur->blurSize = blurSize;
        blur->SetEnabled(true);
    }
    if (freezeRunning_) StopRoutine(freezeFrameCo_);
    freezeRunning_ = true;
    freezeFrameCo_ = StartRoutine(FreezeFrameRoutine(), "FreezeFrame");
}

Routine MenuController::FreezeFrameRoutine() {
    co_await NextFrame{};
    // The previous picture goes before the next is made.
    if (UITexture* picture = freezePicture.get()) picture->mainTexture.reset();
    freezeTexture_ = RenderTexture::Create(std::max(1, Screen::width), std::max(1, Screen::height), 24);
    if (Camera* cam = TheManager::mainGamePlayCam.get()) cam->targetTexture = freezeTexture_;
    if (UITexture* picture = freezePicture.get()) picture->mainTexture = freezeTexture_;
    Show(renderTexturePanel, true);
    co_await NextFrame{};
    if (Camera* cam = TheManager::mainGamePlayCam.get()) cam->SetEnabled(false);
    freezeRunning_ = false;
}

void MenuController::DisableBlur() {
    if (freezeRunning_) StopRoutine(freezeFrameCo_);
    freezeRunning_ = false;
    if (Camera* cam = TheManager::mainGamePlayCam.get()) {
        cam->targetTexture.reset();
        cam->SetEnabled(true);
        if (Blur* blur = cam->GetComponent<Blur>()) blur->SetEnabled(false);
    }
    Show(renderTexturePanel, false);
    if (UITexture* picture = freezePicture.get()) picture->mainTexture.reset();
    freezeTexture_.reset();
}

void MenuController::DisableRenderTexture() {
    Show(renderTexturePanel, false);
}

// The inverses of the setters: each slider shows what the store holds, within its range.
void MenuController::SetSettingsSliders() {
    SetQuietly(audioSlider, StoredAudioVolume());
    SetQuietly(viewDistanceSlider, (StoredViewDistance() - 0.87f) * 2);
    SetQuietly(arrowSensitivitySlider, StoredArrowSensitivity() + 0.5f);
    SetQuietly(steeringWheelSensitivitySlider, StoredWheelSensitivity() + 0.5f);
    SetQuietly(tiltSensitivitySlider, StoredTiltSensitivity() + 0.5f);
    SetQuietly(guiSizeSlider, StoredGuiSize() + 0.6f);
}

void MenuController::OpenPauseGeneral() {
    Show(pauseGeneralPage, true);
    Show(pauseSettingsPage, false);
    Show(pauseGeneralTab, true);
    Show(pauseSettingsTab, false);
}

void MenuController::OpenPauseSettings() {
    Show(pauseGeneralPage, false);
    Show(pauseSettingsPage, true);
    Show(pauseGeneralTab, false);
    Show(pauseSettingsTab, true);
    SetSettingsSliders();
}

void MenuController::OpenMessage(std::string text) {
    if (messageLabel) messageLabel->text = text;
    Show(messageParent, true);
    if (GameObject* banner = messageParent.get()) {
        // Long enough to read: a fifth of a second a character, half a second before the first challenge.
        const int len = static_cast<int>(text.size());
        const int seconds = eventLevel == 0 ? len / 2 : len / 5;
        if (auto* fade = banner->GetComponent<TweenAlpha>()) fade->duration = static_cast<float>(seconds);
        TheManager::PositionTweener(banner);
        TheManager::AlphaTweener(banner);
    }
}

void MenuController::OpenMessageYield(float seconds, std::string text) {
    StartRoutine(OpenMessageAfter(seconds, std::move(text)), "OpenMessageYield");
}

Routine MenuController::OpenMessageAfter(float seconds, std::string text) {
    co_await WaitRealSeconds(seconds);
    OpenMessage(std::move(text));
}

void MenuController::DisableMessage() {
    Show(messageParent, false);
}

// Every way out of the ride saves first; SaveGame credits only what came since its last run, so the
// button, the scene's end and the quit after it never count the ride twice.
void MenuController::SaveBeforeLeaving() {
    if (!rideStarted_) return; // a scene torn down before its ride began has nothing of its own to write
    SaveCurrentValues();
    SaveGame();
}

// The scene goes, however it was left: the ride is saved and the next scene starts with time running.
void MenuController::EndOfRide() {
    SaveBeforeLeaving();
    if (rideStarted_) Time::timeScale = 1;
}

Routine MenuController::LeaveAfter(std::string sceneName) {
    co_await WaitRealSeconds(0.3);
    // The next scene starts with time running, whatever screen the ride was left from.
    Time::timeScale = 1;
    SessionServices::OpenThroughLoader(sceneName);
}

void MenuController::BackToGarageButton() {
    if (leaving_) return;
    leaving_ = true;
    SaveBeforeLeaving();
    Show(faderpanel, true);
    StartRoutine(LeaveAfter("MainGarage"), "Leave");
}

void MenuController::RestartGameButton() {
    if (leaving_) return;
    leaving_ = true;
    SaveBeforeLeaving();
    Show(faderpanel, true);
    StartRoutine(LeaveAfter(SceneManager::activeSceneName()), "Leave");
}

void MenuController::CareerLoadedContinue() {
    if (leaving_) return;
    leaving_ = true;
    SaveBeforeLeaving();
    Time::timeScale = 1;
    SessionServices::OpenThroughLoader("MainGarage");
}

} // namespace game
