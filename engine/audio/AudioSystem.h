// Runs the sound model: owns the backend, and once a frame, at its start, hands the backend every
// playing source's settings and the listener's, then advances the playback clock by the real time.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace engine {

class AudioSource;

class AudioSystem {
public:
    // A null backend until the window sets a mixing one. Replacing it ends every voice of the old one. The
    // backend is handed every clip already loaded and, from then on, each clip as it loads.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();

    // Joins the frame loop (FramePhase::Input); calling it again after FrameLoop::ClearHooks re-joins.
    static void Install();
    // What the frame hook does, with the real seconds since the previous frame.
    static void Update(double seconds);
    // A null backend, the listener's pause off and volume 1 (tests, restarts).
    static void Reset();

    // Sources with a voice, kept by AudioSource.
    static void Track(AudioSource* source);
    static void Untrack(AudioSource* source);
};

} // namespace engine
