// The CPU side of the sky gradient and fog, kept in step with the shaders' versions of the same formulas.
#include "engine/render/RenderSettings.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/Light.h"

#include <cmath>

namespace engine {

Color RenderSettings::SkyColorAt(vec3 direction) {
    float len = glm::length(direction);
    float y = len > 0 ? direction.y / len : 0;
    // The square root keeps the horizon band narrow, as a real sky's haze is.
    if (y >= 0) return Lerp(skyHorizonColor, skyTopColor, std::sqrt(y));
    return Lerp(skyHorizonColor, skyGroundColor, std::sqrt(std::min(1.0f, -y * 4)));
}

float RenderSettings::FogFactor(float distance) {
    if (!fog) return 0;
    float span = fogEndDistance - fogStartDistance;
    if (span <= 0) return distance >= fogEndDistance ? 1.0f : 0.0f;
    return Clamp01((distance - fogStartDistance) / span);
}

void RenderSettings::ResetToDefaults() {
    ambientLight = {0.42f, 0.45f, 0.52f, 1};
    ambientIntensity = 1;
    fog = false;
    fogColor = {0.66f, 0.74f, 0.84f, 1};
    fogStartDistance = 60;
    fogEndDistance = 400;
    skyTopColor = {0.25f, 0.45f, 0.80f, 1};
    skyHorizonColor = {0.70f, 0.80f, 0.92f, 1};
    skyGroundColor = {0.36f, 0.36f, 0.38f, 1};
    sun.reset();
    sunSize = 1;
}

void RenderSettings::Describe(TypeInfo<RenderSettings>& t) {
    t.Static("ambientLight", &RenderSettings::ambientLight)
        .Static("ambientIntensity", &RenderSettings::ambientIntensity)
        .Static("fog", &RenderSettings::fog)
        .Static("fogColor", &RenderSettings::fogColor)
        .Static("fogStartDistance", &RenderSettings::fogStartDistance)
        .Static("fogEndDistance", &RenderSettings::fogEndDistance)
        .Static("skyTopColor", &RenderSettings::skyTopColor)
        .Static("skyHorizonColor", &RenderSettings::skyHorizonColor)
        .Static("skyGroundColor", &RenderSettings::skyGroundColor)
        .Static("sun", &RenderSettings::sun)
        .Static("sunSize", &RenderSettings::sunSize);
}

} // namespace engine
