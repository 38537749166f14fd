// A sound on an object: its clip, volume, pitch and loop, Play, PlayOneShot and Stop. Playback time and
// state come from the backend, so they are the same in headless and windowed runs.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {

class AudioClip;
template <class T> class TypeInfo;

class AudioSource final : public Behaviour {
public:
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed; changes take effect at the next frame
    bool loop = false; // of the clip started by Play, not of one-shots
    bool mute = false;
    bool playOnAwake = true; // plays the clip each time the source is enabled
    bool ignoreListenerPause = false;

    // Plays the clip from its start (again, if it was playing). Needs an enabled source on an active object.
    void Play();
    // Plays `sound` once on top of whatever plays, with this source's volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    // The clip or a one-shot is playing (held by the listener's pause still counts).
    bool isPlaying() const;
    // Seconds into the clip started by Play; setting it seeks.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // The settings now, for the audio system's frame hand-over.
    void SyncVoices(AudioBackend& backend);
    // The backend went away: the voices went with it.
    void ForgetVoices();
    bool hasVoices() const { return voice_ || !oneShots_.empty(); }

    static void Describe(TypeInfo<AudioSource>& t);

private:
    VoiceSettings Settings(float scale, bool looping) const;

    VoiceId voice_ = 0;
    VoiceSettings sent_; // what the backend was last told, so unchanged settings cost nothing
    struct OneShot {
        VoiceId voice;
        float volumeScale;
        VoiceSettings sent;
    };
    std::vector<OneShot> oneShots_;
};

} // namespace engine
