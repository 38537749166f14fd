// Blurs the whole image; blurSize widens the spread in pixels at 720 lines, iterations repeat it.
#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

template <class T> class TypeInfo;

class Blur : public ImageEffect {
public:
    float blurSize = 2;
    int iterations = 2;

    static void Describe(TypeInfo<Blur>& t);
};

} // namespace engine
