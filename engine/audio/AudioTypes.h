// Registers the sound components (AudioSource, AudioListener) with the type registry.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

} // namespace engine
