// Textures on the GPU: content images decoded on first use (stb_image, mipmapped, repeating), pixels
// made at run time re-uploaded when their revision changes, and render textures' framebuffers.
#pragma once

#include "engine/content/Asset.h"
#include "engine/render/gl/GlRenderTarget.h"

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

namespace engine {

class RenderTexture;

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();

    // The texture to sample for an asset; a white pixel for null or an image that cannot be read.
    GLuint Get(const Texture* texture);
    GLuint white() const { return white_; }
    // The framebuffer a camera draws into for a render texture, sized to it.
    GlRenderTarget& Target(RenderTexture& texture);
    void Collect();

private:
    struct Entry {
        std::weak_ptr<ObjectLife> life;
        GLuint id = 0;
        uint64_t revision = 0;
        std::unique_ptr<GlRenderTarget> target;
    };
    Entry* Find(const Texture* t);
    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
};

} // namespace engine
