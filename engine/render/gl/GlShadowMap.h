// The directional light's shadow map (quality level 2): a depth texture rendered from the light over a
// box that follows the camera, snapped to whole texels so shadow edges do not crawl as the camera moves.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlMeshPass.h"
#include "engine/render/gl/GlView.h"

namespace engine {

class GlShadowMap {
public:
    static constexpr float kShadowDistance = 60; // metres in front of the camera that get shadows

    ~GlShadowMap();
    // Renders the casters around `view` and fills its shadow fields; leaves them empty when the sun
    // casts no shadow.
    void Render(GlView& view, const std::vector<DrawInstance>& renderers, GlMeshPass& meshes,
                RenderStats& stats);

private:
    void Ensure(int size);
    GLuint fbo_ = 0, depth_ = 0;
    int size_ = 0;
    DrawList casters_;
};

} // namespace engine
