// The garage's settings page: the distance unit, the graphics level, the control scheme, the riding
// camera's distance and the music volume, each written to its saved key as it is chosen (the ride
// reads them when it starts), with the chosen button of each group lit.
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

void LightOption(std::initializer_list<Button*> group, size_t chosen, Color on, Color off) {
    size_t i = 0;
    for (Button* b : group) {
        if (b) b->SetDefaultColor(i == chosen ? on : off);
        ++i;
    }
}

} // namespace

void MainGarageManager::UseKM() {
    ApplyUnit(1, "KM", "KM", "KPH", "KMH");
    LightOption({kmButton.get(), mileButton.get()}, 0, activeButtonColor, deactiveButtonColor);
}

void MainGarageManager::UseMile() {
    ApplyUnit(0.621371f, "Mile", "MI", "MPH", "MPH");
    LightOption({kmButton.get(), mileButton.get()}, 1, activeButtonColor, deactiveButtonColor);
}

void MainGarageManager::ApplyUnit(float multiplier, const char* saved, const char* distance,
                                  const char* speed, const char* speedLabel) {
    mileMultiplier = TheManager::mileMultiplier = multiplier;
    keys::DistanceUnit.Set(saved);
    TheManager::currentDistanceUnit = distance;
    TheManager::currentSpeedUnit = speed;
    for (auto& l : KMLabels)
        if (l) l->text = distance;
    for (auto& l : KMHLabels)
        if (l) l->text = speedLabel;
    UpdateMainLabels();
    UpdateKMLabels();
}

void MainGarageManager::LowGraphics() {
    keys::CurrentGraphicsLevel.Set(0);
    ShowSettingsChoices();
    SetGraphicsQuality();
}

void MainGarageManager::MediumGraphics() {
    keys::CurrentGraphicsLevel.Set(1);
    ShowSettingsChoices();
    SetGraphicsQuality();
}

void MainGarageManager::HighGraphics() {
    keys::CurrentGraphicsLevel.Set(2);
    ShowSettingsChoices();
    SetGraphicsQuality();
}

void MainGarageManager::ActivateArrowsController() {
    keys::CurrentControllerType.Set(0);
    ShowSettingsChoices();
}

void MainGarageManager::ActivateSteeringController() {
    keys::CurrentControllerType.Set(1);
    ShowSettingsChoices();
}

void MainGarageManager::ActivateTiltController() {
    keys::CurrentControllerType.Set(2);
    ShowSettingsChoices();
}

void MainGarageManager::SetCameraViewDistance() {
    if (settingSliders_ || !cameraViewDistanceSlider) return;
    keys::CarViewDistanceMultiplier.Set(cameraViewDistanceSlider->value() * 0.25f + 0.9f);
}

void MainGarageManager::SetAudioVolume() {
    if (settingSliders_ || !audioVolumeSlider) return;
    const float volume = audioVolumeSlider->value();
    keys::AudioVolume.Set(volume);
    if (backgroundMusicSource) backgroundMusicSource->volume = volume;
}

// The sliders show the saved values (the pause screen's wider camera range reads at the nearer end)
// without writing them back, so opening the page changes no setting.
void MainGarageManager::ShowSettingsChoices() {
    const Color on = activeButtonColor, off = deactiveButtonColor;
    LightOption({lowGraphicsButton.get(), mediumGraphicsButton.get(), highGraphicsButton.get()},
                static_cast<size_t>(keys::CurrentGraphicsLevel.Get()), on, off);
    LightOption({arrowsActivateButton.get(), steeringactivateButton.get(), tiltActivateButton.get()},
                static_cast<size_t>(keys::CurrentControllerType.Get()), on, off);
    settingSliders_ = true;
    if (cameraViewDistanceSlider)
        cameraViewDistanceSlider->SetValue(
            std::clamp((keys::CarViewDistanceMultiplier.Get() - 0.9f) / 0.25f, 0.0f, 1.0f));
    const float volume =
        keys::AudioVolume.Key().Exists() ? std::clamp(keys::AudioVolume.Get(), 0.0f, 1.0f) : 1.0f;
    if (audioVolumeSlider) audioVolumeSlider->SetValue(volume);
    if (backgroundMusicSource) backgroundMusicSource->volume = volume;
    settingSliders_ = false;
}

} // namespace game
