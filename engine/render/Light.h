// A light: the sun (directional), a lamp (point) or a head light (spot), with range and shadows.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledBehaviour.h"

#include <vector>

namespace engine {

template <class T> class TypeInfo;

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public EnabledBehaviour<Light> {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;     // point and spot: no light beyond it
    float spotAngle = 30; // spot: the full cone angle in degrees
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    float shadowBias = 0.05f;

    // Towards the light for a directional light (the sun's direction in the sky).
    vec3 directionToLight() const;
    // The light's colour times its intensity, in linear 0..n.
    vec3 radiance() const { return vec3(color.r, color.g, color.b) * intensity; }

    // The directional light the renderer shades with: the sky's sun, else the brightest enabled one.
    static Light* MainDirectional();

    static void Describe(TypeInfo<Light>& t);
};

} // namespace engine
