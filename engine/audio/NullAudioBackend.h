// The backend of headless runs: no sound, only the playback clock. A looped voice wraps, a voice that
// does not loop ends after its clip's length divided by its pitch, and the listener pause holds time.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings,
                 float offset) override;
    void Stop(VoiceId voice) override;
    void Configure(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, float seconds) override;
    bool IsPlaying(VoiceId voice) const override;
    float Time(VoiceId voice) const override;
    void SetPaused(bool paused) override { paused_ = paused; }
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }
    void Advance(double seconds) override;

    bool paused() const { return paused_; }
    float masterVolume() const { return masterVolume_; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    // The settings a voice was last given (default settings for no such voice).
    VoiceSettings SettingsOf(VoiceId voice) const;

protected:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        VoiceSettings settings;
        double time = 0;
    };
    // Called when a voice reaches the end of a clip that does not loop, before it is forgotten.
    virtual void OnVoiceEnded(VoiceId) {}
    const std::map<VoiceId, Voice>& voices() const { return voices_; }

private:
    std::map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
    bool paused_ = false;
    float masterVolume_ = 1;
};

} // namespace engine
