// The stored settings of the pause screen, read within their sliders' ranges.
#include "game/session/SessionSettings.h"

#include "game/state/SavedKeys.h"

#include <algorithm>

namespace game {

float StoredViewDistance() {
    // The slider's range, 0.87 to 1.37: a store that never had the setting (0) or a value written by
    // hand would put the chase camera in front of the rider.
    return std::clamp(keys::CarViewDistanceMultiplier.Get(), 0.87f, 1.37f);
}

float StoredAudioVolume() {
    // Never set reads as full volume, as the garage's first start writes it.
    return keys::AudioVolume.Key().Exists() ? std::clamp(keys::AudioVolume.Get(), 0.0f, 1.0f) : 1.0f;
}

float StoredArrowSensitivity() {
    return std::clamp(keys::ArrowSensitivity.Get(), -0.5f, 0.5f);
}
float StoredWheelSensitivity() {
    return std::clamp(keys::SteeringWheelSensitivity.Get(), -0.5f, 0.5f);
}
float StoredTiltSensitivity() {
    return std::clamp(keys::TiltSensitivity.Get(), -0.5f, 0.5f);
}
float StoredGuiSize() {
    return std::clamp(keys::GuiSizeMultiplier.Get(), -0.6f, 0.4f);
}

} // namespace game
