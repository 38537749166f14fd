// The mixer: each voice steps through its samples at its pitch with linear interpolation, scaled by its
// volume and the master volume, summed and clipped to 16 bits. Clips are decoded on the game thread when
// they load; the device's thread owns the voices and hears of changes through a queue of commands, so
// neither thread ever waits for the other's work.
#include "engine/audio/sdl/SdlMixerBackend.h"

#include "engine/content/Asset.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// Keeps two views of each voice: the inherited clock, which answers the game's questions about
// time and state, and a playing list that the device's thread mixes from. Game-side calls update
// the clock first and then queue a command; at the next buffer Mix takes the whole queue, applies
// it in order and adds up the voices. Decoded samples are shared between both sides by reference
// count, so a sound dropped from the map lives on while a voice or command holds it. Without a
// device, Open returns the plain clock instead.
std::unique_ptr<AudioBackend> SdlMixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info("no sound device ({}); the game plays silently", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    Mix_Init(MIX_INIT_OGG);
    // The device may open with another rate or channel count than was asked for, so mixing uses
    // what it reports.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    std::unique_ptr<SdlMixerBackend> b(new SdlMixerBackend(rate, channels));
    // The callback gets a raw pointer to this backend, which the destructor unhooks.
    Mix_HookMusic(&SdlMixerBackend::MixCallback, b.get());
    return b;
}

SdlMixerBackend::SdlMixerBackend(int rate, int channels) : rate_(rate), channels_(channels) {
    // Room for a frame's worth of changes and a busy scene's voices, so mixing seldom allocates.
    pending_.reserve(64);
    taken_.reserve(64);
    playing_.reserve(64);
}

SdlMixerBackend::~SdlMixerBackend() {
    // Unhooked first, so the device's thread stops calling into this object before its queue and
    // voices are destroyed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::Load(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    // Entries are keyed by address and do not keep their clip alive; those of destroyed clips are
    // cleared out here, before the new one is added.
    std::erase_if(sounds_, [](const auto& entry) { return entry.second->life.expired(); });
    auto sound = std::make_shared<Sound>();
    sound->life = clip->Life();
    ++decodes_;
    if (Mix_Chunk* chunk = Mix_LoadWAV(clip->filePath.c_str())) {
        sound->samples.resize(chunk->alen / sizeof(int16_t));
        std::memcpy(sound->samples.data(), chunk->abuf, sound->samples.size() * sizeof(int16_t));
        Mix_FreeChunk(chunk);
    } else {
        Log::Warning("{}: cannot decode the sound ({}); it plays silently", clip->filePath, Mix_GetError());
    }
    // Stored even when decoding failed. The empty sound counts as decoded, so playing the clip
    // gives silence without a second warning.
    sounds_[clip.get()] = std::move(sound);
}

// Finding the address is not enough, since a new clip can be allocated where a destroyed one was.
// The entry counts only if its life record is still held and points to this very clip.
bool SdlMixerBackend::IsDecoded(const AudioClip& clip) const {
    auto it = sounds_.find(&clip);
    if (it == sounds_.end()) return false;
    auto life = it->second->life.lock();
    return life && life->object == &clip;
}

VoiceId SdlMixerBackend::Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings,
                              float offset) {
    // The clock's voice comes first: it supplies the id both sides use and limits the offset to
    // the clip's length.
    VoiceId id = NullAudioBackend::Play(clip, settings, offset);
    if (!id) return 0;
    std::shared_ptr<const Sound> sound;
    if (IsDecoded(*clip)) {
        sound = sounds_[clip.get()];
    } else {
        // Made at run time, or loaded some way other than the content: nothing was decoded for it.
        Log::Warning("{}: the sound was not loaded as content; it plays silently", clip->name);
        auto silent = std::make_shared<Sound>();
        silent->life = clip->Life();
        // Keeping the silent sound makes later plays of this clip find it, so the warning comes
        // once per clip and not at each play.
        sounds_[clip.get()] = sound = std::move(silent);
    }
    // The start position is read back from the clock after its limits were applied, then turned
    // into device frames: 1.5 s at 44100 Hz is frame 66150.
    Send({.kind = Command::Start,
          .voice = id,
          .sound = std::move(sound),
          .frame = NullAudioBackend::Time(id) * rate_,
          .settings = settings});
    return id;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    NullAudioBackend::Stop(voice);
    Send({.kind = Command::End, .voice = voice});
}

// Called from the clock's Advance, which erases its own voice right after; this command removes
// the mixer's copy.
void SdlMixerBackend::OnVoiceEnded(VoiceId voice) {
    Send({.kind = Command::End, .voice = voice});
}

void SdlMixerBackend::Configure(VoiceId voice, const VoiceSettings& settings) {
    NullAudioBackend::Configure(voice, settings);
    Send({.kind = Command::Configure, .voice = voice, .settings = settings});
}

void SdlMixerBackend::Seek(VoiceId voice, float seconds) {
    NullAudioBackend::Seek(voice, seconds);
    Send({.kind = Command::Seek, .voice = voice, .frame = NullAudioBackend::Time(voice) * rate_});
}

void SdlMixerBackend::SetPaused(bool paused) {
    NullAudioBackend::SetPaused(paused);
    Send({.kind = Command::Pause, .paused = paused});
}

void SdlMixerBackend::SetMasterVolume(float volume) {
    NullAudioBackend::SetMasterVolume(volume);
    Send({.kind = Command::Volume, .volume = Clamp01(volume)});
}

void SdlMixerBackend::Send(Command command) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(command));
}

// Runs on the device's thread. A command for a voice that is no longer playing is ignored, so a
// Stop after the voice has ended does no harm.
void SdlMixerBackend::Apply(const Command& c) {
    auto voice =
        std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.id == c.voice; });
    switch (c.kind) {
    case Command::Start:
        playing_.push_back({c.voice, c.sound, c.frame, c.settings});
        break;
    case Command::End:
        // The last voice fills the gap, which avoids shifting the rest. The order of voices does
        // not matter because they are only summed.
        if (voice != playing_.end()) {
            *voice = std::move(playing_.back());
            playing_.pop_back();
        }
        break;
    case Command::Configure:
        if (voice != playing_.end()) voice->settings = c.settings;
        break;
    case Command::Seek:
        if (voice != playing_.end()) voice->frame = c.frame;
        break;
    case Command::Pause:
        paused_ = c.paused;
        break;
    case Command::Volume:
        master_ = c.volume;
        break;
    }
}

void SdlMixerBackend::MixCallback(void* self, Uint8* stream, int bytes) {
    auto* b = static_cast<SdlMixerBackend*>(self);
    // The device counts bytes, Mix counts frames: 4096 bytes in stereo are 2048 samples, or 1024
    // frames.
    b->Mix(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t)) / b->channels_);
}

void SdlMixerBackend::Mix(int16_t* out, int frames) {
    {
        // The lock covers only the swap. It also gives the game thread the emptied vector back
        // with its capacity, so both buffers are reused.
        std::lock_guard lock(mutex_);
        taken_.swap(pending_);
    }
    for (const Command& c : taken_)
        Apply(c);
    taken_.clear();

    const int ch = channels_;
    // Sums are kept in 32 bits so that loud voices can exceed the 16-bit range until the final
    // clamp: 30000 plus 30000 stays 60000 here and leaves as 32767.
    accumulator_.assign(static_cast<size_t>(frames) * ch, 0);
    for (Playing& p : playing_) {
        const auto& s = p.sound->samples;
        size_t total = s.size() / ch;
        // Interpolation needs two frames, so empty sounds are skipped as well. A skipped voice
        // keeps its position and resumes from there.
        if (total < 2 || (paused_ && !p.settings.ignoreListenerPause) || !(p.settings.pitch > 0)) continue;
        float gain = Clamp01(p.settings.volume) * master_;
        double step = p.settings.pitch;
        for (int f = 0; f < frames; ++f) {
            // The last frame serves only as the right-hand neighbour, which keeps i + 1 in range.
            // With 5 frames, a looping position of 4.5 wraps to 0.5; a voice that does not loop
            // adds nothing more and stays listed until its End command arrives.
            if (p.frame >= static_cast<double>(total - 1)) {
                if (!p.settings.loop) break;
                p.frame = std::fmod(p.frame, static_cast<double>(total - 1));
            }
            size_t i = static_cast<size_t>(p.frame);
            float t = static_cast<float>(p.frame - static_cast<double>(i));
            for (int c = 0; c < ch; ++c) {
                // At position 10.25, samples of 100 and 200 in frames 10 and 11 give 125 before
                // the gain.
                float a = s[i * ch + c], b = s[(i + 1) * ch + c];
                accumulator_[static_cast<size_t>(f) * ch + c] +=
                    static_cast<int32_t>((a + (b - a) * t) * gain);
            }
            p.frame += step;
        }
    }
    for (size_t i = 0; i < accumulator_.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(accumulator_[i], -32768, 32767));
}

} // namespace engine
