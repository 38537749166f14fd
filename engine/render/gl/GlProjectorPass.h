// Projector decals: what lies in a projector's box is drawn again with its material mapped from the
// projector, multiplied (blob shadows) or added (underglow) over the image.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlView.h"

namespace engine {

class GlProjectorPass {
public:
    GlProjectorPass(GlMeshCache& meshes, GlTextureCache& textures);
    void Draw(const GlView& view, const std::vector<DrawInstance>& renderers, RenderStats& stats);

private:
    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlShader shader_;
    DrawList receivers_;
};

} // namespace engine
