// Sound through SDL_mixer: it opens the device and decodes clips (WAV, Ogg Vorbis) to the device's
// format as they load; the voices are mixed here, because a motorcycle's engine needs a pitch SDL_mixer's
// channels do not have. The playback clock stays the null backend's, so games see the same times with or
// without a sound device.
#pragma once

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Object.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class SdlMixerBackend final : public NullAudioBackend {
public:
    // The mixer on the default sound device, or the silent null backend (one log line) without one.
    static std::unique_ptr<AudioBackend> Open();
    ~SdlMixerBackend() override;

    void Load(const std::shared_ptr<AudioClip>& clip) override;
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings,
                 float offset) override;
    void Stop(VoiceId voice) override;
    void Configure(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, float seconds) override;
    void SetPaused(bool paused) override;
    void SetMasterVolume(float volume) override;

    // Clips decoded so far; a play never adds to it.
    int decodeCount() const { return decodes_; }
    bool IsDecoded(const AudioClip& clip) const;
    // What the device's thread runs for each buffer of `frames` interleaved frames (tests call it with
    // the device paused).
    void Mix(int16_t* out, int frames);

protected:
    void OnVoiceEnded(VoiceId voice) override;

private:
    struct Sound {
        std::vector<int16_t> samples; // interleaved, device channels and rate
        std::weak_ptr<ObjectLife> life;
    };
    struct Playing {
        VoiceId id = 0;
        std::shared_ptr<const Sound> sound;
        double frame = 0; // position in device frames
        VoiceSettings settings;
    };
    // What the game thread tells the device's thread; the only state the two share.
    struct Command {
        enum Kind { Start, End, Configure, Seek, Pause, Volume } kind;
        VoiceId voice = 0;
        std::shared_ptr<const Sound> sound{}; // Start
        double frame = 0;                     // Start, Seek
        VoiceSettings settings{};             // Start, Configure
        bool paused = false;                  // Pause
        float volume = 1;                     // Volume
    };
    SdlMixerBackend(int rate, int channels);
    void Send(Command command);
    void Apply(const Command& command);
    static void MixCallback(void* self, Uint8* stream, int bytes);

    int rate_, channels_;
    // Game thread only: decoded clips by clip.
    std::map<const AudioClip*, std::shared_ptr<const Sound>> sounds_;
    int decodes_ = 0;
    // Shared: commands waiting for the next buffer. The lock is held only to add one or take them all.
    std::mutex mutex_;
    std::vector<Command> pending_;
    // Device thread only.
    std::vector<Command> taken_;
    std::vector<Playing> playing_;
    std::vector<int32_t> accumulator_;
    bool paused_ = false;
    float master_ = 1;
};

} // namespace engine
