// The frame hand-over: settings first, so a pitch set during a frame applies to the time that follows it.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<AudioSource*> sources; // those with voices
    std::optional<bool> sentPause;
    std::optional<float> sentVolume;
    double lastRealtime = 0;
    int hookId = 0;
};

// Never destroyed: sources may be destroyed after other statics at exit and still stop their voices.
State& S() {
    static State& s = *new State;
    return s;
}

} // namespace

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    State& s = S();
    for (AudioSource* src : s.sources)
        src->ForgetVoices();
    s.sources.clear();
    s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    s.sentPause.reset();
    s.sentVolume.reset();
    // Clips are decoded as they load, not when they first play (that would stall the frame).
    Resources::SetLoadHook(typeid(AudioClip), [](const std::shared_ptr<Asset>& asset) {
        if (auto clip = std::dynamic_pointer_cast<AudioClip>(asset)) S().backend->Load(clip);
    });
    for (const auto& asset : Resources::LoadedAssets(typeid(AudioClip)))
        if (auto clip = std::dynamic_pointer_cast<AudioClip>(asset)) s.backend->Load(clip);
}

AudioBackend& AudioSystem::backend() {
    return *S().backend;
}

void AudioSystem::Install() {
    State& s = S();
    if (s.hookId) FrameLoop::RemoveHook(s.hookId);
    s.lastRealtime = Time::realtimeAsDouble;
    s.hookId = FrameLoop::AddHook(FramePhase::Input, [] {
        State& st = S();
        // Real time: sound plays on whatever the game's time scale is, and a long frame is heard in full.
        double now = Time::realtimeAsDouble;
        double seconds = now >= st.lastRealtime ? now - st.lastRealtime : now; // the clock was reset
        st.lastRealtime = now;
        Update(seconds);
    });
}

void AudioSystem::Update(double seconds) {
    State& s = S();
    AudioBackend& b = *s.backend;
    if (s.sentPause != AudioListener::pause) {
        b.SetPaused(AudioListener::pause);
        s.sentPause = AudioListener::pause;
    }
    float volume = std::clamp(AudioListener::volume, 0.0f, 1.0f);
    if (s.sentVolume != volume) {
        b.SetMasterVolume(volume);
        s.sentVolume = volume;
    }
    // A copy: nothing here should add sources, but a backend call that logs must not invalidate the loop.
    std::vector<AudioSource*> sources = s.sources;
    for (AudioSource* src : sources)
        src->SyncVoices(b);
    std::erase_if(s.sources, [](AudioSource* src) { return !src->hasVoices(); });
    b.Advance(seconds);
}

void AudioSystem::Reset() {
    SetBackend(nullptr);
    AudioListener::pause = false;
    AudioListener::volume = 1;
    S().lastRealtime = Time::realtimeAsDouble;
}

void AudioSystem::Track(AudioSource* source) {
    auto& list = S().sources;
    if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void AudioSystem::Untrack(AudioSource* source) {
    std::erase(S().sources, source);
}

} // namespace engine
