// Sound through SDL_mixer: it opens the device and decodes clips (WAV, Ogg Vorbis) to the device's
// format; the voices are mixed here, because a motorcycle's engine needs a pitch SDL_mixer's channels
// do not have. The playback clock stays the null backend's, so games see the same times with or without
// a sound device.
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

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings,
                 float offset) override;
    void Stop(VoiceId voice) override;
    void Configure(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, float seconds) override;
    void SetPaused(bool paused) override;
    void SetMasterVolume(float volume) override;

protected:
    void OnVoiceEnded(VoiceId voice) override;

private:
    struct Sound {
        std::vector<int16_t> samples; // interleaved, device channels and rate
        std::weak_ptr<ObjectLife> life;
    };
    struct Playing {
        std::shared_ptr<Sound> sound;
        double frame = 0; // position in device frames
        VoiceSettings settings;
    };
    SdlMixerBackend(int rate, int channels) : rate_(rate), channels_(channels) {}
    std::shared_ptr<Sound> SoundFor(const std::shared_ptr<AudioClip>& clip);
    static void MixCallback(void* self, Uint8* stream, int bytes);
    void MixInto(int16_t* out, int frames);

    int rate_, channels_;
    std::mutex mutex_; // voices are read by the audio thread
    std::map<VoiceId, Playing> playing_;
    std::map<const AudioClip*, std::shared_ptr<Sound>> sounds_;
    std::vector<int32_t> accumulator_;
    bool paused_ = false;
    float master_ = 1;
};

} // namespace engine
