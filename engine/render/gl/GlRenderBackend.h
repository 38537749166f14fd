// The OpenGL 3.3 core renderer. It needs the window's context to be current when it is made and used;
// it draws every enabled camera in depth order (shadow map, opaque meshes, projectors, sky, transparent
// meshes, particles, lens flares, image effects), then the interface.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderScale.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class GlMeshCache;
class GlTextureCache;
class GlMeshPass;
class GlShadowMap;
class GlSkyPass;
class GlProjectorPass;
class GlBillboardPass;
class GlPostEffects;
class GlUiPass;
class GlPassTimes;
class GlRenderTarget;
struct GlView;

class GlRenderBackend final : public RenderBackend {
public:
    // Throws std::runtime_error when the context lacks what the renderer needs.
    GlRenderBackend();
    ~GlRenderBackend() override;

    const char* name() const override { return "opengl"; }
    void RenderFrame() override;
    bool Capture(Image& out, std::string& error) override;
    RenderStats stats() const override { return stats_; }
    uint64_t framesDrawn() const override { return framesDrawn_; }

private:
    // A camera without a target texture draws into `screenFbo` (0: the window), `screenWidth` x
    // `screenHeight` pixels.
    void RenderCamera(Camera& camera, int screenWidth, int screenHeight, unsigned screenFbo);
    GlView MakeView(const Camera& camera, int width, int height) const;
    GlRenderTarget& SceneTarget(int width, int height);

    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlMeshPass> meshPass_;
    std::unique_ptr<GlShadowMap> shadows_;
    std::unique_ptr<GlSkyPass> sky_;
    std::unique_ptr<GlProjectorPass> projectors_;
    std::unique_ptr<GlBillboardPass> billboards_;
    std::unique_ptr<GlPostEffects> post_;
    std::unique_ptr<GlUiPass> ui_;
    std::unique_ptr<GlPassTimes> times_;
    std::map<std::pair<int, int>, std::unique_ptr<GlRenderTarget>> sceneTargets_;
    std::unique_ptr<GlRenderTarget> scaledScreen_; // the 3D view below full size, stretched to the window
    RenderScale autoScale_;
    int frameShadowMapSize_ = 1024;
    std::vector<DrawInstance> renderers_;
    DrawList list_;
    RenderStats stats_;
    int width_ = 0, height_ = 0;
    int framesSinceCollect_ = 0;
    uint64_t framesDrawn_ = 0;
};

} // namespace engine
