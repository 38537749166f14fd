// The mixer: each voice steps through its samples at its pitch with linear interpolation, scaled by its
// volume and the master volume, summed and clipped to 16 bits.
#include "engine/audio/sdl/SdlMixerBackend.h"

#include "engine/content/Asset.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

std::unique_ptr<AudioBackend> SdlMixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info("no sound device ({}); the game plays silently", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    Mix_Init(MIX_INIT_OGG);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    std::unique_ptr<SdlMixerBackend> b(new SdlMixerBackend(rate, channels));
    Mix_HookMusic(&SdlMixerBackend::MixCallback, b.get());
    return b;
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SdlMixerBackend::Sound> SdlMixerBackend::SoundFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = sounds_.find(clip.get());
    if (it != sounds_.end()) {
        auto life = it->second->life.lock();
        if (life && life->object == clip.get()) return it->second;
        sounds_.erase(it);
    }
    auto sound = std::make_shared<Sound>();
    sound->life = clip->Life();
    if (Mix_Chunk* chunk = Mix_LoadWAV(clip->filePath.c_str())) {
        sound->samples.resize(chunk->alen / sizeof(int16_t));
        std::memcpy(sound->samples.data(), chunk->abuf, sound->samples.size() * sizeof(int16_t));
        Mix_FreeChunk(chunk);
    } else {
        Log::Warning("{}: cannot decode the sound ({}); it plays silently", clip->filePath, Mix_GetError());
    }
    sounds_[clip.get()] = sound;
    return sound;
}

VoiceId SdlMixerBackend::Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings,
                              float offset) {
    VoiceId id = NullAudioBackend::Play(clip, settings, offset);
    if (!id) return 0;
    Playing p{SoundFor(clip), NullAudioBackend::Time(id) * rate_, settings};
    std::lock_guard lock(mutex_);
    playing_[id] = std::move(p);
    return id;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    NullAudioBackend::Stop(voice);
    std::lock_guard lock(mutex_);
    playing_.erase(voice);
}

void SdlMixerBackend::OnVoiceEnded(VoiceId voice) {
    std::lock_guard lock(mutex_);
    playing_.erase(voice);
}

void SdlMixerBackend::Configure(VoiceId voice, const VoiceSettings& settings) {
    NullAudioBackend::Configure(voice, settings);
    std::lock_guard lock(mutex_);
    if (auto it = playing_.find(voice); it != playing_.end()) it->second.settings = settings;
}

void SdlMixerBackend::Seek(VoiceId voice, float seconds) {
    NullAudioBackend::Seek(voice, seconds);
    std::lock_guard lock(mutex_);
    if (auto it = playing_.find(voice); it != playing_.end())
        it->second.frame = NullAudioBackend::Time(voice) * rate_;
}

void SdlMixerBackend::SetPaused(bool paused) {
    NullAudioBackend::SetPaused(paused);
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

void SdlMixerBackend::SetMasterVolume(float volume) {
    NullAudioBackend::SetMasterVolume(volume);
    std::lock_guard lock(mutex_);
    master_ = Clamp01(volume);
}

void SdlMixerBackend::MixCallback(void* self, Uint8* stream, int bytes) {
    auto* b = static_cast<SdlMixerBackend*>(self);
    b->MixInto(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t)) / b->channels_);
}

void SdlMixerBackend::MixInto(int16_t* out, int frames) {
    const int ch = channels_;
    accumulator_.assign(static_cast<size_t>(frames) * ch, 0);
    {
        std::lock_guard lock(mutex_);
        for (auto& [id, p] : playing_) {
            const auto& s = p.sound->samples;
            size_t total = s.size() / ch;
            if (total < 2 || (paused_ && !p.settings.ignoreListenerPause) || !(p.settings.pitch > 0))
                continue;
            float gain = Clamp01(p.settings.volume) * master_;
            double step = p.settings.pitch;
            for (int f = 0; f < frames; ++f) {
                if (p.frame >= static_cast<double>(total - 1)) {
                    if (!p.settings.loop) break;
                    p.frame = std::fmod(p.frame, static_cast<double>(total - 1));
                }
                size_t i = static_cast<size_t>(p.frame);
                float t = static_cast<float>(p.frame - static_cast<double>(i));
                for (int c = 0; c < ch; ++c) {
                    float a = s[i * ch + c], b = s[(i + 1) * ch + c];
                    accumulator_[static_cast<size_t>(f) * ch + c] +=
                        static_cast<int32_t>((a + (b - a) * t) * gain);
                }
                p.frame += step;
            }
        }
    }
    for (size_t i = 0; i < accumulator_.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(accumulator_[i], -32768, 32767));
}

} // namespace engine
