// The sound components as content and the console see them.
#include "engine/audio/AudioTypes.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

// Binds the sound components' members to names, through which the registry's users read, set and
// call them. Playback time is bound as a getter and setter pair, since it lives in the backend and
// setting it must seek, while isPlaying can only be read.
void AudioSource::Describe(TypeInfo<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Property("time", &AudioSource::time, &AudioSource::SetTime)
        .ReadOnly("isPlaying", &AudioSource::isPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

// Both are static members, so they are bound as statics and need no listener instance.
void AudioListener::Describe(TypeInfo<AudioListener>& t) {
    t.Static("pause", &AudioListener::pause).Static("volume", &AudioListener::volume);
}

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
    registry.Register<AudioListener>("AudioListener");
}

} // namespace engine
