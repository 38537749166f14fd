// The lights one view shades with: ambient, the main directional light, and the point and spot lights
// that reach what it sees, the strongest first, as many as the quality level lets through.
#pragma once

#include "engine/render/Frustum.h"

#include <vector>

namespace engine {

class Light;

struct PointLightData {
    const Light* light = nullptr;
    vec3 position{0};
    float range = 0;
    vec3 radiance{0};
    bool spot = false;
    vec3 direction{0, 0, 1}; // spot: the way it shines
    float cosHalfAngle = 0;
};

struct SceneLighting {
    vec3 ambient{0};
    const Light* sun = nullptr;
    vec3 sunDirection{0, 1, 0}; // towards the light
    vec3 sunRadiance{0};
    std::vector<PointLightData> lights;
};

inline constexpr int kMaxPixelLights = 8;

SceneLighting BuildSceneLighting(vec3 eye, const Frustum& view, int maxLights);

} // namespace engine
