// A glow and a few ghosts drawn over the image where a bright light is: the sun (on a directional light
// it sits at infinity along the light) or a lamp. Hidden behind geometry and off screen.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledBehaviour.h"

namespace engine {

template <class T> class TypeInfo;
class Camera;

class LensFlare : public EnabledBehaviour<LensFlare> {
public:
    float brightness = 1;
    Color color = Color::white();
    float fadeSpeed = 3; // how fast it fades in and out when the light is hidden or shown, per second

    // Where the flare is: a point, or a direction at infinity (w = 0) for a directional light.
    vec4 source() const;
    // The visibility the renderer fades towards and draws with, 0..1; kept here so it fades smoothly.
    float visibility = 0;

    static void Describe(TypeInfo<LensFlare>& t);
};

} // namespace engine
