// Shadow map fitting and rendering.
#include "engine/render/gl/GlShadowMap.h"

#include "engine/core/GameObject.h"
#include "engine/os/QualitySettings.h"
#include "engine/render/ClipSpace.h"
#include "engine/render/Light.h"

#include <cmath>

namespace engine {

GlShadowMap::~GlShadowMap() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteTextures(1, &depth_);
}

void GlShadowMap::Ensure(int size) {
    if (size == size_) return;
    if (!fbo_) glGenFramebuffers(1, &fbo_);
    if (!depth_) glGenTextures(1, &depth_);
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, depth_);
    // 16 bits are 2.4 mm steps over the map's depth, far finer than the bias; half the memory of 24 bits
    // (stored in 32), which the renderer reads for every shadowed pixel.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering with comparison gives each tap a 2 x 2 percentage-closer filter for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Outside the map is the farthest depth, so what lies beyond it is lit without a test in the shader.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void GlShadowMap::Render(GlView& view, const std::vector<DrawInstance>& renderers, GlMeshPass& meshes,
                         RenderStats& stats) {
    view.shadowMap = 0;
    const Light* sun = view.lighting.sun;
    if (!QualitySettings::shadows() || !sun || sun->shadows == LightShadows::None || sun->shadowStrength <= 0)
        return;
    if (view.lighting.sunDirection.y <= 0.02f)
        return; // a sun at or below the horizon casts nothing worth drawing
    Ensure(view.shadowMapSize);

    // A sphere around the nearest kShadowDistance metres of the view, seen from the light.
    float reach = std::min(kShadowDistance, view.farClip);
    vec3 centre = view.eye + view.forward * (reach * 0.5f);
    float radius = reach * 0.5f * 1.3f;
    quat lightRot = LookRotation(-view.lighting.sunDirection,
                                 std::abs(view.lighting.sunDirection.y) > 0.99f ? math::Forward : math::Up);
    glm::mat4 lightView = ClipSpace::View(vec3(0), lightRot);
    // Snap the centre to whole texels in the light's view.
    float texelWorld = 2 * radius / static_cast<float>(size_);
    vec3 c = vec3(lightView * vec4(centre, 1));
    c.x = std::floor(c.x / texelWorld) * texelWorld;
    c.y = std::floor(c.y / texelWorld) * texelWorld;
    float depthReach = radius * 4; // casters up to this far towards the light still cast
    glm::mat4 snapped = glm::translate(glm::mat4(1), -vec3(c.x, c.y, c.z - depthReach * 0.75f)) * lightView;
    glm::mat4 proj = ClipSpace::Orthographic(radius, 1, 0, depthReach);
    glm::mat4 lightViewProj = proj * snapped;

    CullSettings cull;
    cull.frustum = Frustum::FromMatrix(lightViewProj);
    cull.shadowCastersOnly = true;
    cull.lodPixelsPerMetre = view.pixelsPerMetre;
    cull.lodEye = view.eye;
    BuildDrawList(renderers, cull, casters_);

    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Back faces into the map: thin floors still cast, and lit faces do not shadow themselves.
    glCullFace(GL_FRONT);
    meshes.DrawDepth(casters_, lightViewProj, view.lighting.sunDirection, stats);
    glCullFace(GL_BACK);

    view.shadowMap = depth_;
    view.shadowMatrix = lightViewProj;
    view.shadowFrustum = cull.frustum;
    view.shadowStrength = sun->shadowStrength;
    view.softShadows = sun->shadows == LightShadows::Soft;
    view.shadowTexel = 1.0f / static_cast<float>(size_);
    // The bias in the map's depth units; slopes get a little more, as the texel spans more depth there.
    view.shadowBias = sun->shadowBias * 1.5f / depthReach;
}

} // namespace engine
