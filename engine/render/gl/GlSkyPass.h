// The sky backdrop behind everything a Skybox camera draws, with the sun's disc.
#pragma once

#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlView.h"

namespace engine {

class GlSkyPass {
public:
    GlSkyPass();
    ~GlSkyPass();
    // Drawn after opaque meshes, on the far plane, so only uncovered pixels pay for it.
    void Draw(const GlView& view);

private:
    GlShader shader_;
    GLuint vao_ = 0;
};

} // namespace engine
