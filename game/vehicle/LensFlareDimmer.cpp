// The flare dimmers of both ends: each fades its flare with the camera's distance from its pivot.
#include "game/vehicle/LensFlareDimmer.h"

#include "engine/render/LensFlare.h"
#include "game/state/TheManager.h"

#include <algorithm>

namespace game {

using namespace engine;

float DimmedFlareBrightness(float b0, float distance) {
    return std::clamp(b0 - distance * distance / 70.0f, 0.0f, std::max(b0, 0.0f));
}

template <FlareEnd end> void LensFlareDimmer<end>::Start() {
    if (auto* flare = GetComponent<LensFlare>()) startBrightness = flare->brightness;
}

template <FlareEnd end> void LensFlareDimmer<end>::Update() {
    auto* flare = GetComponent<LensFlare>();
    if (!flare) return;
    // b0 while the camera or the pivot is missing.
    Transform* camera = TheManager::cameraPosition.get();
    float b = startBrightness;
    if (camera && pivot) b = DimmedFlareBrightness(b, glm::length(camera->position() - pivot->position()));
    if constexpr (end == FlareEnd::Head) b *= TheManager::currentHeadLensFlareStrenght;
    flare->brightness = b;
}

// Start and Update of both ends; Describe is with the other assembly types.
template class LensFlareDimmer<FlareEnd::Head>;
template class LensFlareDimmer<FlareEnd::Rear>;

} // namespace game
