// The order of a frame. Cameras that draw into render textures go first when their depth says so, which
// is how a mirror or a preview reaches the interface in the same frame.
#include "engine/render/gl/GlRenderBackend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/os/Application.h"
#include "engine/os/QualitySettings.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScale.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlBillboardPass.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlMeshPass.h"
#include "engine/render/gl/GlPassTimes.h"
#include "engine/render/gl/GlPostEffects.h"
#include "engine/render/gl/GlProjectorPass.h"
#include "engine/render/gl/GlRenderTarget.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlSkyPass.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPass.h"
#include "engine/render/gl/GlView.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace engine {

GlRenderBackend::GlRenderBackend() {
    if (epoxy_gl_version() < 33) throw std::runtime_error("the OpenGL context is older than 3.3");
    meshes_ = std::make_unique<GlMeshCache>();
    textures_ = std::make_unique<GlTextureCache>();
    meshPass_ = std::make_unique<GlMeshPass>(*meshes_, *textures_);
    shadows_ = std::make_unique<GlShadowMap>();
    sky_ = std::make_unique<GlSkyPass>();
    projectors_ = std::make_unique<GlProjectorPass>(*meshes_, *textures_);
    billboards_ = std::make_unique<GlBillboardPass>(*textures_);
    post_ = std::make_unique<GlPostEffects>();
    ui_ = std::make_unique<GlUiPass>(*textures_);
    times_ = std::make_unique<GlPassTimes>();
    // Meshes are wound clockwise as seen from the front in the left-handed world (see ClipSpace.h).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

GlRenderBackend::~GlRenderBackend() = default;

GlRenderTarget& GlRenderBackend::SceneTarget(int width, int height) {
    auto& slot = sceneTargets_[{width, height}];
    if (!slot) slot = std::make_unique<GlRenderTarget>();
    slot->Ensure(width, height, true);
    return *slot;
}

GlView GlRenderBackend::MakeView(const Camera& c, int width, int height) const {
    GlView v;
    v.camera = &c;
    v.width = width;
    v.height = height;
    v.view = c.worldToCameraMatrix();
    v.proj = c.projectionMatrix();
    v.viewProj = v.proj * v.view;
    const Transform* t = c.transform();
    v.eye = t->position();
    v.right = t->right();
    v.up = t->up();
    v.forward = t->forward();
    v.nearClip = c.nearClipPlane;
    v.farClip = c.farClipPlane;
    if (v.proj[3][3] == 0) v.pixelsPerMetre = v.proj[1][1] * static_cast<float>(height) * 0.5f;
    v.frustum = Frustum::FromMatrix(v.viewProj);
    if (RenderSettings::fog && RenderSettings::fogEndDistance > 0) {
        v.fogEnd = std::min(RenderSettings::fogEndDistance, v.farClip);
        v.fogStart = std::clamp(RenderSettings::fogStartDistance, 0.0f, v.fogEnd * 0.999f);
    }
    v.lighting = BuildSceneLighting(v.eye, v.frustum, QualitySettings::pixelLightCount());
    return v;
}

void GlRenderBackend::RenderCamera(Camera& c, int screenWidth, int screenHeight, unsigned screenFbo) {
    GLuint finalFbo = screenFbo;
    int w = screenWidth, h = screenHeight;
    if (c.targetTexture) {
        GlRenderTarget& rt = textures_->Target(*c.targetTexture);
        finalFbo = rt.framebuffer();
        w = rt.width();
        h = rt.height();
    }
    // The camera's aspect follows what it draws into.
    GlView v = MakeView(c, w, h);
    v.shadowMapSize = frameShadowMapSize_;
    shadows_->Render(v, renderers_, *meshPass_, stats_);
    times_->Mark("shadow");

    bool effects = GlPostEffects::Wants(c);
    GLuint drawFbo = effects ? SceneTarget(w, h).framebuffer() : finalFbo;
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glViewport(0, 0, w, h);
    glDepthMask(GL_TRUE);
    switch (c.clearFlags) {
    case CameraClearFlags::Skybox:
        glClear(GL_DEPTH_BUFFER_BIT | (effects ? GL_COLOR_BUFFER_BIT : 0));
        break;
    case CameraClearFlags::SolidColor:
        glClearColor(c.backgroundColor.r, c.backgroundColor.g, c.backgroundColor.b, c.backgroundColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }

    CullSettings cull;
    cull.frustum = v.frustum;
    // Nothing beyond the fog's end shows: it would be drawn in the fog's colour alone.
    if (v.fogEnd > 0) cull.frustum.planes[5] = vec4(-v.forward, glm::dot(v.forward, v.eye) + v.fogEnd);
    cull.layerMask = c.cullingMask;
    cull.eye = v.eye;
    cull.lodPixelsPerMetre = v.pixelsPerMetre;
    cull.lodEye = v.eye;
    times_->Mark("clear");
    BuildDrawList(renderers_, cull, list_);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    meshPass_->DrawOpaque(list_, v, stats_);
    times_->Mark("opaque");
    projectors_->Draw(v, renderers_, stats_);
    times_->Mark("projectors");
    if (c.clearFlags == CameraClearFlags::Skybox) sky_->Draw(v);
    times_->Mark("sky");
    meshPass_->DrawTransparent(list_, v, stats_);
    times_->Mark("transparent");
    billboards_->DrawParticles(v, stats_);
    billboards_->DrawFlares(v, Time::unscaledDeltaTime, stats_);
    times_->Mark("billboards");
    if (effects) post_->Apply(c, v, SceneTarget(w, h), finalFbo, stats_);
    times_->Mark("effects");
    stats_.cameras++;
}

void GlRenderBackend::RenderFrame() {
    stats_ = {};
    ++framesDrawn_;
    times_->BeginFrame();
    width_ = Screen::width > 0 ? Screen::width : 1;
    height_ = Screen::height > 0 ? Screen::height : 1;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    times_->Mark("clear");
    GatherRenderers(renderers_);
    times_->Mark("gather");
    // Below full scale the cameras draw into a smaller target, stretched to the window before the
    // interface: the fill work of a software renderer falls with the pixel count.
    float scale = std::clamp(QualitySettings::renderScale, 0.25f, 1.0f);
    if (QualitySettings::autoRenderScale && scale > RenderScale::kMinimum) {
        float target =
            1.0f / static_cast<float>(Application::targetFrameRate > 0 ? Application::targetFrameRate : 60);
        scale = autoScale_.Update(Time::unscaledDeltaTime, target, scale);
    }
    int sw = std::max(1, static_cast<int>(std::lround(width_ * scale)));
    int sh = std::max(1, static_cast<int>(std::lround(height_ * scale)));
    bool scaled = sw != width_ || sh != height_;
    // One size at every scale: at 1024 texels the map is a small share of the frame, and a smaller one
    // would blur the rider's own shadow.
    frameShadowMapSize_ = QualitySettings::shadowMapSize();
    GLuint screenFbo = 0;
    if (scaled) {
        if (!scaledScreen_) scaledScreen_ = std::make_unique<GlRenderTarget>();
        scaledScreen_->Ensure(sw, sh, true);
        screenFbo = scaledScreen_->framebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
        glViewport(0, 0, sw, sh);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* c : Camera::SortedByDepth())
        RenderCamera(*c, scaled ? sw : width_, scaled ? sh : height_, screenFbo);
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, sw, sh, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        times_->Mark("stretch");
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    ui_->Draw(width_, height_, stats_);
    times_->Mark("interface");
    times_->EndFrame();

#ifndef NDEBUG
    // A GL error is a bug in this backend; say so once per kind rather than every frame.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        static std::set<GLenum> seen;
        if (seen.insert(e).second) Log::Warning("OpenGL error 0x{:x} in a frame", static_cast<unsigned>(e));
    }
#endif
    // Assets that went away give their GPU copies back now and then, not every frame.
    if (++framesSinceCollect_ >= 300) {
        framesSinceCollect_ = 0;
        meshes_->Collect();
        textures_->Collect();
    }
}

bool GlRenderBackend::Capture(Image& out, std::string& error) {
    if (width_ <= 0 || height_ <= 0) {
        error = "nothing has been drawn yet";
        return false;
    }
    out.width = width_;
    out.height = height_;
    out.rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // The window has no meaningful alpha; a picture of it is opaque.
    for (size_t i = 3; i < out.rgba.size(); i += 4)
        out.rgba[i] = 255;
    return true;
}

} // namespace engine
