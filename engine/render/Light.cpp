// Light directions and the choice of the one directional light the renderer shades with.
#include "engine/render/Light.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"

namespace engine {

vec3 Light::directionToLight() const {
    return -transform()->forward();
}

Light* Light::MainDirectional() {
    if (Light* sun = RenderSettings::sun.get();
        sun && sun->isActiveAndEnabled() && sun->type == LightType::Directional)
        return sun;
    Light* best = nullptr;
    for (Light* l : Enabled())
        if (l->type == LightType::Directional &&
            (!best || l->intensity > best->intensity ||
             (l->intensity == best->intensity && l->GetInstanceID() < best->GetInstanceID())))
            best = l;
    return best;
}

void Light::Describe(TypeInfo<Light>& t) {
    // "type" names the component in content, so the kind of light is "lightType".
    t.Field("lightType", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("shadowBias", &Light::shadowBias)
        .Property("enabled", &Light::enabled, &Light::SetEnabled);
}

} // namespace engine
