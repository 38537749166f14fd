// Darkens creases and contacts (where boxes meet the ground) from the depth buffer.
#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

template <class T> class TypeInfo;

class AmbientOcclusion : public ImageEffect {
public:
    float intensity = 1;
    float radius = 0.5f; // metres

    static void Describe(TypeInfo<AmbientOcclusion>& t);
};

} // namespace engine
