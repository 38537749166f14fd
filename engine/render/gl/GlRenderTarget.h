// An offscreen framebuffer: a colour texture and, when asked, a depth texture the image effects read.
#pragma once

#include <epoxy/gl.h>

namespace engine {

class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // (Re)creates the storage when the size or depth changes.
    void Ensure(int width, int height, bool withDepth);
    void Bind() const;
    GLuint framebuffer() const { return fbo_; }
    GLuint color() const { return color_; }
    GLuint depth() const { return depth_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool withDepth_ = false;
};

} // namespace engine
