// Scene-wide lighting and atmosphere: ambient light, linear fog and the sky's gradient colours. The sky
// kit drives them through the day; a scene without one keeps these defaults.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

template <class T> class TypeInfo;
class Light;

class RenderSettings {
public:
    static inline Color ambientLight{0.42f, 0.45f, 0.52f, 1};
    static inline float ambientIntensity = 1;

    // Linear fog from fogStartDistance (none) to fogEndDistance (all fog colour), in metres from the eye.
    static inline bool fog = false;
    static inline Color fogColor{0.66f, 0.74f, 0.84f, 1};
    static inline float fogStartDistance = 60;
    static inline float fogEndDistance = 400;

    // The sky backdrop: straight up, at the horizon and below it.
    static inline Color skyTopColor{0.25f, 0.45f, 0.80f, 1};
    static inline Color skyHorizonColor{0.70f, 0.80f, 0.92f, 1};
    static inline Color skyGroundColor{0.36f, 0.36f, 0.38f, 1};
    // The directional light whose disc the sky shows; null: the first enabled directional light.
    static inline Ref<Light> sun;
    static inline float sunSize = 1; // 0 hides the disc

    // The backdrop colour in a world direction, without the sun disc (the sky shader computes the same).
    static Color SkyColorAt(vec3 direction);
    // Fog amount 0..1 at a distance from the eye (0 with fog off).
    static float FogFactor(float distance);
    static void ResetToDefaults();

    static void Describe(TypeInfo<RenderSettings>& t);
};

} // namespace engine
