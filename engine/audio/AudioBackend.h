// What plays sounds: voices started from clips, told their settings, stopped, and advanced once a frame.
// The null backend keeps the playback clock only; a mixing backend can derive from it to keep the same
// clock and add the sound.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using VoiceId = uint32_t; // 0 is no voice

struct VoiceSettings {
    float volume = 1; // 0..1, before the master volume
    float pitch = 1;  // playback speed; 0 or less holds the voice where it is
    bool loop = false;
    bool ignoreListenerPause = false; // keeps playing while the listener is paused (menu sounds)
    friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A clip was loaded, or was loaded before this backend was set: a mixing backend decodes it now, so
    // that playing it never waits for a decode.
    virtual void Load(const std::shared_ptr<AudioClip>&) {}
    // Starts `clip` `offset` seconds in; 0 when it cannot play.
    virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings,
                         float offset) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Configure(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Seek(VoiceId voice, float seconds) = 0;
    // False once the voice has ended (a clip that does not loop) or was stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip.
    virtual float Time(VoiceId voice) const = 0;

    // The listener's pause (voices hold, except those that ignore it) and master volume.
    virtual void SetPaused(bool paused) = 0;
    virtual void SetMasterVolume(float volume) = 0;

    // Once a frame with the real seconds since the previous frame.
    virtual void Advance(double seconds) = 0;
};

} // namespace engine
