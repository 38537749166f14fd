// The ears of the scene: the listener's pause holds every sound (except those that ignore it) and its
// volume scales them all. Both are shared by the whole game, as one pair of ears is.
#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T> class TypeInfo;

class AudioListener final : public Behaviour {
public:
    static inline bool pause = false;
    static inline float volume = 1; // master volume, 0..1

    static void Describe(TypeInfo<AudioListener>& t);
};

} // namespace engine
