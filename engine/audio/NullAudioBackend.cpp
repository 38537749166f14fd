// The playback clock, in double precision so long loops do not drift.
#include "engine/audio/NullAudioBackend.h"

#include "engine/content/Asset.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

double Length(const std::shared_ptr<AudioClip>& clip) {
    return clip ? std::max(0.0f, clip->length) : 0.0;
}

// Frame times summed in floating point, and a clip length kept as a float, land a hair either side of
// the exact end; far less than one sample counts as the end.
double EndTolerance(double length) {
    return 1e-6 + length * 2e-7;
}

} // namespace

VoiceId NullAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings,
                               float offset) {
    if (!clip) return 0;
    VoiceId id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    Voice v{clip, settings, 0};
    voices_[id] = v;
    Seek(id, offset);
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void NullAudioBackend::Configure(VoiceId voice, const VoiceSettings& settings) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

void NullAudioBackend::Seek(VoiceId voice, float seconds) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    double length = Length(it->second.clip);
    double t = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    it->second.time = length > 0 ? std::min(t, length) : 0.0;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return voices_.count(voice) != 0;
}

float NullAudioBackend::Time(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : static_cast<float>(it->second.time);
}

VoiceSettings NullAudioBackend::SettingsOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? VoiceSettings{} : it->second.settings;
}

void NullAudioBackend::Advance(double seconds) {
    if (!(seconds > 0)) return;
    std::vector<VoiceId> ended;
    for (auto& [id, v] : voices_) {
        if (paused_ && !v.settings.ignoreListenerPause) continue;
        if (!(v.settings.pitch > 0)) continue;
        double length = Length(v.clip);
        v.time += seconds * v.settings.pitch;
        double tolerance = EndTolerance(length);
        if (v.time + tolerance < length) continue;
        if (v.settings.loop && length > 0)
            v.time = std::max(0.0, std::fmod(v.time + tolerance, length) - tolerance);
        else if (v.settings.loop)
            v.time = 0; // an empty clip loops on the spot
        else
            ended.push_back(id);
    }
    for (VoiceId id : ended) {
        OnVoiceEnded(id);
        voices_.erase(id);
    }
}

} // namespace engine
