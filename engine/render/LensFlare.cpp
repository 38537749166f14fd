// Lens flares: where their light is.
#include "engine/render/LensFlare.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

namespace engine {

// Gives the flare's place as a homogeneous vector: a directional light on the same object yields
// its direction with w = 0, which translation cannot move, while another light or none yields the
// object's position.
vec4 LensFlare::source() const {
    if (Light* l = GetComponent<Light>(); l && l->type == LightType::Directional)
        return vec4(l->directionToLight(), 0);
    return vec4(transform()->position(), 1);
}

void LensFlare::Describe(TypeInfo<LensFlare>& t) {
    t.Field("brightness", &LensFlare::brightness)
        .Field("color", &LensFlare::color)
        .Field("fadeSpeed", &LensFlare::fadeSpeed)
        .Property("enabled", &LensFlare::enabled, &LensFlare::SetEnabled);
}

} // namespace engine
