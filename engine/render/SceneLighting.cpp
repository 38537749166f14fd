// Light selection: a light whose sphere lies outside the view is dropped; the rest are ranked by how
// much they could add near the eye, so a head light in front of the rider wins over a lamp far away.
#include "engine/render/SceneLighting.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

SceneLighting BuildSceneLighting(vec3 eye, const Frustum& view, int maxLights) {
    SceneLighting s;
    Color a = RenderSettings::ambientLight;
    s.ambient = vec3(a.r, a.g, a.b) * RenderSettings::ambientIntensity;
    if (Light* sun = Light::MainDirectional()) {
        s.sun = sun;
        s.sunDirection = sun->directionToLight();
        s.sunRadiance = sun->radiance();
    }
    struct Ranked {
        PointLightData data;
        float score;
        uint64_t id;
    };
    std::vector<Ranked> ranked;
    for (Light* l : Light::Enabled()) {
        if (l->type == LightType::Directional || l->intensity <= 0 || l->range <= 0) continue;
        vec3 p = l->transform()->position();
        if (!view.Intersects(Bounds{p - vec3(l->range), p + vec3(l->range)})) continue;
        PointLightData d;
        d.light = l;
        d.position = p;
        d.range = l->range;
        d.radiance = l->radiance();
        if (l->type == LightType::Spot) {
            d.spot = true;
            d.direction = l->transform()->forward();
            d.cosHalfAngle = std::cos(glm::radians(Clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f));
        }
        float gap = std::max(0.0f, glm::length(p - eye) - l->range);
        ranked.push_back({d, l->intensity * l->range / (1.0f + gap), l->GetInstanceID()});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) {
        return x.score != y.score ? x.score > y.score : x.id < y.id;
    });
    int n = std::min<int>(static_cast<int>(ranked.size()), std::min(maxLights, kMaxPixelLights));
    for (int i = 0; i < n; ++i)
        s.lights.push_back(ranked[i].data);
    return s;
}

} // namespace engine
