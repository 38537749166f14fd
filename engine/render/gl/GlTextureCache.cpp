// Image decoding and upload. A file that fails to decode is logged once and drawn white, so a bad image
// never stops a frame.
#include "engine/render/gl/GlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

#include <stb_image.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// The next level of a mip chain: each texel the mean of the (up to) 2 x 2 texels above it.
std::vector<unsigned char> HalfSize(int w, int h, const unsigned char* rgba, int& nw, int& nh) {
    nw = std::max(1, w / 2);
    nh = std::max(1, h / 2);
    std::vector<unsigned char> out(static_cast<size_t>(nw) * nh * 4);
    for (int y = 0; y < nh; ++y) {
        const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
        for (int x = 0; x < nw; ++x) {
            const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
            for (int c = 0; c < 4; ++c) {
                const int sum = rgba[(static_cast<size_t>(y0) * w + x0) * 4 + c] +
                                rgba[(static_cast<size_t>(y0) * w + x1) * 4 + c] +
                                rgba[(static_cast<size_t>(y1) * w + x0) * 4 + c] +
                                rgba[(static_cast<size_t>(y1) * w + x1) * 4 + c];
                out[(static_cast<size_t>(y) * nw + x) * 4 + c] = static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    }
    return out;
}

GLuint Upload(int w, int h, const unsigned char* rgba, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The mip chain is built here rather than by glGenerateMipmap: the software renderer compiles a
    // shader for its first mipmap blit, which cost a third of the first frame of any scene.
    int level = 0;
    std::vector<unsigned char> previous;
    for (int lw = w, lh = h; mipmaps && (lw > 1 || lh > 1);) {
        int nw = 0, nh = 0;
        std::vector<unsigned char> next = HalfSize(lw, lh, level == 0 ? rgba : previous.data(), nw, nh);
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
        previous = std::move(next);
        lw = nw;
        lh = nh;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    // Bilinear within the nearest mip level: half the texel reads of trilinear filtering, which a software
    // renderer feels on every pixel of the ground, for a difference hardly anyone sees.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

} // namespace

GlTextureCache::GlTextureCache() {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white, false);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [t, e] : entries_)
        if (e.id) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

GlTextureCache::Entry* GlTextureCache::Find(const Texture* t) {
    auto it = entries_.find(t);
    if (it == entries_.end()) return nullptr;
    auto life = it->second.life.lock();
    if (life && life->object == t) return &it->second;
    if (it->second.id) glDeleteTextures(1, &it->second.id);
    entries_.erase(it);
    return nullptr;
}

GLuint GlTextureCache::Get(const Texture* texture) {
    if (!texture) return white_;
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture))
        return Target(const_cast<RenderTexture&>(*rt)).color();
    Entry* e = Find(texture);
    if (e && (texture->pixels.empty() || e->revision == texture->revision)) return e->id ? e->id : white_;
    if (e && e->id) glDeleteTextures(1, &e->id);
    Entry fresh;
    fresh.life = texture->Life();
    fresh.revision = texture->revision;
    if (!texture->pixels.empty() && texture->width > 0 && texture->height > 0 &&
        texture->pixels.size() >= static_cast<size_t>(texture->width) * texture->height * 4) {
        fresh.id = Upload(texture->width, texture->height, texture->pixels.data(), true);
    } else if (!texture->filePath.empty()) {
        int w = 0, h = 0, n = 0;
        // Rows bottom-up, so uv (0, 0) is the image's bottom-left corner as on screen.
        stbi_set_flip_vertically_on_load(1);
        unsigned char* data = stbi_load(texture->filePath.c_str(), &w, &h, &n, 4);
        if (data) {
            fresh.id = Upload(w, h, data, true);
            stbi_image_free(data);
        } else {
            Log::Warning("{}: cannot decode the image ({}); drawing it white", texture->filePath,
                         stbi_failure_reason());
        }
    }
    GLuint id = fresh.id;
    entries_[texture] = std::move(fresh);
    return id ? id : white_;
}

GlRenderTarget& GlTextureCache::Target(RenderTexture& texture) {
    Entry* e = Find(&texture);
    if (!e) {
        Entry fresh;
        fresh.life = texture.Life();
        fresh.target = std::make_unique<GlRenderTarget>();
        e = &(entries_[&texture] = std::move(fresh));
    }
    e->target->Ensure(texture.width, texture.height, texture.depth > 0);
    return *e->target;
}

void GlTextureCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto life = it->second.life.lock();
        if (!life || !life->object) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
