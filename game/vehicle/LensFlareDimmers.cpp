// The head and rear flare dimmers: both fade their flare with the camera's distance from their pivot.
#include "engine/render/LensFlare.h"
#include "game/state/TheManager.h"
#include "game/vehicle/FrontLens.h"
#include "game/vehicle/RearLensFlare.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

// The flare's brightness for the camera's distance to `pivot`; b0 when either is missing.
float Dimmed(float b0, Transform* pivot) {
    Transform* camera = TheManager::cameraPosition.get();
    if (!camera || !pivot) return b0;
    return FrontLens::DimmedBrightness(b0, glm::length(camera->position() - pivot->position()));
}

} // namespace

float FrontLens::DimmedBrightness(float b0, float distance) {
    return std::clamp(b0 - distance * distance / 70.0f, 0.0f, std::max(b0, 0.0f));
}

void FrontLens::Start() {
    if (auto* flare = GetComponent<LensFlare>()) startBrightness = flare->brightness;
}

void FrontLens::Update() {
    if (auto* flare = GetComponent<LensFlare>())
        flare->brightness = Dimmed(startBrightness, pivot.get()) * TheManager::currentHeadLensFlareStrenght;
}

void RearLensFlare::Start() {
    if (auto* flare = GetComponent<LensFlare>()) startBrightness = flare->brightness;
}

void RearLensFlare::Update() {
    if (auto* flare = GetComponent<LensFlare>()) flare->brightness = Dimmed(startBrightness, pivot.get());
}

} // namespace game
