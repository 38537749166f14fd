// The pause screen's stored settings as the ride reads them: each clamped to its slider's range, so a
// missing or hand-edited value never gives a broken ride.
#pragma once

namespace game {

float StoredViewDistance();     // 0.87 .. 1.37, the chase camera's distance factor
float StoredAudioVolume();      // 0 .. 1, full when never set
float StoredArrowSensitivity(); // -0.5 .. 0.5
float StoredWheelSensitivity(); // -0.5 .. 0.5
float StoredTiltSensitivity();  // -0.5 .. 0.5
float StoredGuiSize();          // -0.6 .. 0.4

} // namespace game
