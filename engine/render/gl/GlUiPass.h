// The interface over the finished picture: sprites (with smooth edges), textures and labels, in the
// toolkit's draw order, clipped to their scroll views, batched while the texture and clip stay the same.
#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlFontAtlas.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlTextureCache.h"

#include <vector>

namespace engine {

struct UiDrawItem;

class GlUiPass {
public:
    explicit GlUiPass(GlTextureCache& textures);
    ~GlUiPass();
    void Draw(int width, int height, RenderStats& stats);

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    struct Batch {
        GLuint texture = 0;
        bool text = false;
        bool clipped = false;
        int clip[4] = {0, 0, 0, 0};
        size_t first = 0, count = 0;
    };
    void AddSprite(const UiDrawItem& item);
    void AddTexture(const UiDrawItem& item);
    void AddLabel(const UiDrawItem& item);
    void AddLabelPass(const UiDrawItem& item, vec2 offsetUnits, Color color);
    // Starts a new batch unless the last one draws with the same texture, mode and clip.
    void UseBatch(const UiDrawItem& item, GLuint texture, bool text);
    void Push(vec2 p, vec2 uv, Color c);

    GlTextureCache& textures_;
    GlFontAtlas atlas_;
    GlShader shader_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace engine
