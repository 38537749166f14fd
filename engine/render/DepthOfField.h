// Keeps a band around focalDistance sharp and blurs what lies nearer or farther.
#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

template <class T> class TypeInfo;

class DepthOfField : public ImageEffect {
public:
    float focalDistance = 10; // metres from the camera
    float focalRange = 6;     // metres around it that stay sharp
    float maxBlurSize = 3;    // pixels at 720 lines, far from the focus

    static void Describe(TypeInfo<DepthOfField>& t);
};

} // namespace engine
