// Sky uniforms from RenderSettings and the main directional light.
#include "engine/render/gl/GlSkyPass.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlShaderSources.h"

#include <cmath>

namespace engine {

namespace {
vec3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}
} // namespace

GlSkyPass::GlSkyPass() {
    shader_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    glGenVertexArrays(1, &vao_);
}

GlSkyPass::~GlSkyPass() {
    glDeleteVertexArrays(1, &vao_);
}

void GlSkyPass::Draw(const GlView& v) {
    shader_.Use();
    shader_.Set("uInvViewProj", glm::inverse(v.viewProj));
    shader_.Set("uSkyTop", Rgb(RenderSettings::skyTopColor));
    shader_.Set("uSkyHorizon", Rgb(RenderSettings::skyHorizonColor));
    shader_.Set("uSkyGround", Rgb(RenderSettings::skyGroundColor));
    bool sun = v.lighting.sun != nullptr;
    shader_.Set("uSunDir", v.lighting.sunDirection);
    // The disc keeps the sun's colour but not its full intensity, so a bright sun does not burn out.
    vec3 radiance = v.lighting.sunRadiance;
    float peak = std::max(radiance.x, std::max(radiance.y, radiance.z));
    float size = RenderSettings::sunSize;
    // No sun or no size: neither disc nor glow.
    shader_.Set("uSunColor", !sun || size <= 0 ? vec3(0) : peak > 1 ? radiance / peak : radiance);
    // Without a disc its edges lie where no cosine reaches.
    vec2 disc = sun && size > 0
                    ? vec2(std::cos(glm::radians(0.9f * size)), std::cos(glm::radians(0.7f * size)))
                    : vec2(2.0f, 3.0f);
    shader_.Set("uSunDisc", disc);
    shader_.Set("uFog", vec4(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                             RenderSettings::fog ? 1.0f : 0.0f, 0));
    shader_.Set("uFogColor", Rgb(RenderSettings::fogColor));
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE); // one big triangle, whichever way it winds
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace engine
