// The time of day: an hour that runs at a chosen day length, the sun's path across the sky (east to
// west, highest at noon in the south), and the colours and intensities of sun, ambient light, fog and
// sky that go with it. The directional light it is given follows the sun by day and the moon by night.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeInfo;
class Light;
} // namespace engine

namespace kits {

// Everything the sky looks like at one hour; what SkyController applies.
struct SkyState {
    engine::vec3 sunDirection{0, 1, 0};   // towards the sun
    engine::vec3 lightDirection{0, 1, 0}; // towards the light that shines: the sun, or the moon by night
    engine::Color lightColor;
    float lightIntensity = 1;
    engine::Color ambientColor;
    float ambientIntensity = 1;
    engine::Color skyTop, skyHorizon, skyGround;
    engine::Color fogColor;
    float shadowStrength = 1;
};

class SkyController : public engine::Behaviour {
public:
    float hour = 12;            // 0..24
    float dayLengthMinutes = 0; // real minutes for a whole day; 0 stops the clock
    float sunriseHour = 6;
    float sunsetHour = 18;
    float noonElevation = 60; // degrees above the horizon at noon
    float northAngle = 0;     // degrees the compass is turned about the vertical (0: north is +Z)
    engine::Ref<engine::Light> sun;
    bool fog = true;
    float fogStartDistance = 80;
    float fogEndDistance = 500;

    void SetHour(float h);
    bool IsDay() const;
    bool IsNight() const { return !IsDay(); }
    engine::vec3 SunDirection() const { return State().sunDirection; }
    // The sky at the current hour, and at any other.
    SkyState State() const { return StateAt(hour); }
    SkyState StateAt(float hour) const;

    // Pushes the current state to the render settings and the light.
    void Apply();
    void Awake() override;
    void Update() override;

    // The scene's sky, set in Awake; null once it is gone.
    static inline engine::Ref<SkyController> Instance;

    static void Describe(engine::TypeInfo<SkyController>& t);
};

} // namespace kits
