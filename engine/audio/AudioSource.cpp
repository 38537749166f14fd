// Sources keep their voice ids; the audio system tracks the ones with voices to pass on their settings.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

// Turns a source's fields into backend voices: one for the clip and a list for the one-shots laid
// over it. Playing records each voice's id with the settings it started with and puts the source
// on the audio system's list; SyncVoices then drops ended voices and passes on settings that
// differ from those last sent. Stopping, disabling and destroying all silence the voices and take
// the source off that list, which holds raw pointers and must not outlive it.
AudioSource::~AudioSource() {
    Stop();
    AudioSystem::Untrack(this);
}

// Mute only zeroes the volume, so a muted voice keeps its place in time. The product is clamped:
// volume 0.8 with scale 2 gives 1, not 1.6.
VoiceSettings AudioSource::Settings(float scale, bool looping) const {
    VoiceSettings s;
    s.volume = mute ? 0.0f : std::clamp(volume * scale, 0.0f, 1.0f);
    s.pitch = pitch;
    s.loop = looping;
    s.ignoreListenerPause = ignoreListenerPause;
    return s;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("audio: {} cannot play while it is disabled or inactive",
                     gameObject() ? gameObject()->name : std::string("a source"));
        return;
    }
    AudioBackend& backend = AudioSystem::backend();
    // The old voice ends before the clip is checked, so Play on a source whose clip was cleared
    // still silences it. One-shots play on.
    if (voice_) backend.Stop(voice_);
    voice_ = 0;
    if (!clip) {
        Log::Warning("audio: {} has no clip to play", gameObject()->name);
        return;
    }
    sent_ = Settings(1, loop);
    voice_ = backend.Play(clip, sent_, 0);
    if (voice_) AudioSystem::Track(this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale) {
    if (!isActiveAndEnabled() || !sound) return;
    VoiceSettings settings = Settings(volumeScale, false);
    VoiceId v = AudioSystem::backend().Play(sound, settings, 0);
    if (!v) return;
    // The scale is kept so that later changes of volume carry over: at scale 0.5, raising volume
    // from 0.5 to 1 moves the one-shot from 0.25 to 0.5.
    oneShots_.push_back({v, volumeScale, settings});
    AudioSystem::Track(this);
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioSystem::backend();
    if (voice_) backend.Stop(voice_);
    for (auto& s : oneShots_)
        backend.Stop(s.voice);
    voice_ = 0;
    oneShots_.clear();
    AudioSystem::Untrack(this);
}

bool AudioSource::isPlaying() const {
    AudioBackend& backend = AudioSystem::backend();
    if (voice_ && backend.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& s) { return backend.IsPlaying(s.voice); });
}

float AudioSource::time() const {
    return voice_ ? AudioSystem::backend().Time(voice_) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (voice_) AudioSystem::backend().Seek(voice_, seconds);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// A disabled or inactive source falls silent.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SyncVoices(AudioBackend& backend) {
    if (voice_ && !backend.IsPlaying(voice_)) voice_ = 0;
    std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
    if (voice_ && Settings(1, loop) != sent_) {
        sent_ = Settings(1, loop);
        backend.Configure(voice_, sent_);
    }
    for (auto& s : oneShots_)
        if (VoiceSettings now = Settings(s.volumeScale, false); now != s.sent) {
            s.sent = now;
            backend.Configure(s.voice, now);
        }
}

// Makes no backend call and leaves the tracking list alone, because SetBackend is looping over
// that list and clears it afterwards.
void AudioSource::ForgetVoices() {
    voice_ = 0;
    oneShots_.clear();
}

} // namespace engine
