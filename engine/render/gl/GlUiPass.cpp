// Interface geometry in screen pixels. Labels place each glyph at the pen position the font's metrics
// give (the same metrics the toolkit measured with), snapped to whole pixels when the label is not
// rotated, so text is sharp.
#include "engine/render/gl/GlUiPass.h"

#include "engine/core/Log.h"
#include "engine/render/UiFringe.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// Turns the interface's draw items into one array of coloured, textured triangles and draws it in
// item order. Draw collects the items and hands each to the Add method for its kind, which calls
// UseBatch to continue or open a run of vertices with the same texture, mode and clip, then Push
// to append to that run. Positions pass through the item's matrix on the CPU, so items with
// different transforms can share a draw call and a single upload serves them all.
vec2 ToScreen(const glm::mat4& m, vec2 p) {
    return vec2(m * vec4(p, 0, 1));
}

// Clamped before scaling, as a value outside 0 to 1 would not fit in eight bits; 0.5 gives 127.5,
// which rounds to 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255));
}

// Whole pixels of a screen coordinate, held well inside an int so that differences of two stay one:
// interface positions and sizes come from content and anchors and may be anything (NaN reads 0).
int Pixels(float v) {
    // Tested first because std::clamp lets NaN through, and converting NaN to an int is undefined.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -1e8f, 1e8f));
}

} // namespace

// The vertex array records the layout once, so Draw only has to bind it. The buffer must be bound
// before the pointer calls, as each captures the buffer bound at that moment. Colours are four
// bytes that GL_TRUE normalises, so 255 reads as 1.0 in the shader. The texture cache is kept by
// reference and must outlive this pass.
GlUiPass::GlUiPass(GlTextureCache& textures) : textures_(textures) {
    shader_.Build("interface", shaders::kUiVertex, shaders::kUiFragment);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
}

GlUiPass::~GlUiPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Needs an open batch, so UseBatch must have run since the batches were last cleared. Counting
// here keeps each batch a contiguous range of the vertex array.
void GlUiPass::Push(vec2 p, vec2 uv, Color c) {
    vertices_.push_back({p.x, p.y, uv.x, uv.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    batches_.back().count++;
}

// Compares with the last batch only: joining an earlier one would move the item beneath whatever
// was added in between.
void GlUiPass::UseBatch(const UiDrawItem& item, GLuint texture, bool text) {
    int clip[4] = {0, 0, 0, 0};
    if (item.clipped) {
        clip[0] = Pixels(std::floor(item.clipRect.min.x));
        clip[1] = Pixels(std::floor(item.clipRect.min.y));
        // Low edges round down and high edges up, so partly covered pixels stay visible: 10.4 to
        // 20.2 starts at 10 and is 21 - 10 = 11 wide. An inverted rectangle becomes size 0, as
        // glScissor rejects negative sizes.
        clip[2] = std::max(0, Pixels(std::ceil(item.clipRect.max.x)) - clip[0]);
        clip[3] = std::max(0, Pixels(std::ceil(item.clipRect.max.y)) - clip[1]);
    }
    if (!batches_.empty()) {
        Batch& b = batches_.back();
        bool sameClip =
            b.clipped == item.clipped && (!item.clipped || (b.clip[0] == clip[0] && b.clip[1] == clip[1] &&
                                                            b.clip[2] == clip[2] && b.clip[3] == clip[3]));
        if (b.texture == texture && b.text == text && sameClip) return;
    }
    Batch b;
    b.texture = texture;
    b.text = text;
    b.clipped = item.clipped;
    std::copy(clip, clip + 4, b.clip);
    b.first = vertices_.size();
    batches_.push_back(b);
}

void GlUiPass::AddSprite(const UiDrawItem& item) {
    // A clear sprite (a touch area over the whole screen, say) would blend every pixel it covers for
    // nothing: on a software renderer that is a full-screen pass.
    if (item.color.a <= 0) return;
    // Round edges get as many segments as their size on screen needs (about one per 3 pixels of arc):
    // on a software renderer every triangle costs, and a small rounded corner needs only a few.
    SpriteGeometry g = item.sprite->geometry();
    // The length of the matrix's y column, so rotation does not change it; under uneven scaling
    // the y scale alone decides.
    float unitsToPixels = glm::length(vec2(item.localToScreen[1]));
    float radius = g.shape == SpriteShape::RoundedRectangle
                       ? g.cornerRadius
                       : std::max(g.rect.size().x, g.rect.size().y) * 0.5f;
    float arcPixels = 2 * 3.14159265f * radius * unitsToPixels;
    // Rounds down to a multiple of 4: a radius of 20 pixels has an arc of about 125.7, a third of
    // which is 41, giving 40 segments.
    g.segments = std::clamp(Pixels(arcPixels / 3) / 4 * 4, 8, 96);
    SpriteMesh mesh = BuildSpriteMesh(g);
    if (mesh.empty()) return;
    std::vector<vec2> screen(mesh.positions.size());
    for (size_t i = 0; i < screen.size(); ++i)
        screen[i] = ToScreen(item.localToScreen, mesh.positions[i]);
    std::vector<FringeVertex> out;
    // The fringe is added after the transform, so its width of 1 is in pixels whatever the
    // sprite's scale.
    AppendWithFringe(screen, mesh.uvs, 1.0f, out);
    UseBatch(item, textures_.Get(item.sprite->texture.get()), false);
    for (const FringeVertex& v : out) {
        Color c = item.color;
        c.a *= v.alpha;
        Push(v.position, v.uv, c);
    }
}

void GlUiPass::AddTexture(const UiDrawItem& item) {
    if (item.color.a <= 0) return;
    const UITexture& t = *item.texture;
    UseBatch(item, textures_.Get(t.mainTexture.get()), false);
    WidgetRect r = item.rect;
    vec4 uv = t.uvRect;
    // Corners and their texture coordinates are listed in the same order, and uvRect holds a start
    // and an extent: x = 0.25 with z = 0.5 samples from 0.25 to 0.75.
    vec2 p[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
    vec2 q[4] = {{uv.x, uv.y}, {uv.x, uv.y + uv.w}, {uv.x + uv.z, uv.y + uv.w}, {uv.x + uv.z, uv.y}};
    for (int i : {0, 1, 2, 0, 2, 3})
        Push(ToScreen(item.localToScreen, p[i]), q[i], item.color);
}

// Effect copies go in before the text so that the text blends over them. A shadow is one copy with
// y negated, so a distance of (1, 1) shifts it by (1, -1); an outline is four diagonal copies. The
// effect's alpha is scaled by the item's, so both fade together.
void GlUiPass::AddLabel(const UiDrawItem& item) {
    const Label& l = *item.label;
    if (l.text.empty()) return;
    Color effect = l.effectColor;
    effect.a *= item.alpha;
    vec2 d = l.effectDistance;
    if (l.effect == LabelEffect::Shadow) {
        AddLabelPass(item, {d.x, -d.y}, effect);
    } else if (l.effect == LabelEffect::Outline) {
        for (vec2 o : {vec2(d.x, d.y), vec2(-d.x, d.y), vec2(d.x, -d.y), vec2(-d.x, -d.y)})
            AddLabelPass(item, o, effect);
    }
    AddLabelPass(item, {0, 0}, item.color);
}

// The pen moves in the layout's own units and only the glyph images depend on pixel size, so
// rounding that size does not build up along a line.
void GlUiPass::AddLabelPass(const UiDrawItem& item, vec2 offset, Color color) {
    if (color.a <= 0) return;
    const Label& l = *item.label;
    std::shared_ptr<Font> font = l.font ? l.font : FontMetrics::DefaultFont();
    if (!font) return;
    const FontMetrics& metrics = FontMetrics::For(font.get());
    const TextLayout& layout = l.layout();
    const glm::mat4& m = item.localToScreen;
    float unitsToPixels = glm::length(vec2(m[1]));
    if (unitsToPixels <= 0) return;
    // A layout size of 16 at 1.5 pixels per unit asks the atlas for 24 pixel glyphs.
    int pixelSize = static_cast<int>(std::lround(layout.fontSize * unitsToPixels));
    if (pixelSize < 1) return;
    bool upright = std::abs(m[0][1]) < 1e-4f && std::abs(m[1][0]) < 1e-4f;
    UseBatch(item, atlas_.texture(), true);
    for (size_t line = 0; line < layout.lines.size(); ++line) {
        vec2 pen = l.LineOrigin(static_cast<int>(line)) + offset;
        uint32_t prev = 0;
        const std::string& text = layout.lines[line].text;
        // NextCodepoint moves i past the bytes it reads, so the loop has no step of its own.
        for (size_t i = 0; i < text.size();) {
            uint32_t cp = NextCodepoint(text, i);
            if (prev) pen.x += metrics.Kerning(prev, cp, layout.fontSize);
            GlGlyph g;
            // A glyph that is empty or unavailable adds no triangles, but the pen still advances
            // past it.
            if (atlas_.Glyph(*font, cp, pixelSize, g) && !g.empty) {
                vec2 corner[4];
                // Glyph boxes count y downwards while the screen counts it upwards, hence the
                // signs: y0 = -12 and y1 = 3 span -3 to 12.
                vec2 box[4] = {{float(g.x0), float(-g.y1)},
                               {float(g.x0), float(-g.y0)},
                               {float(g.x1), float(-g.y0)},
                               {float(g.x1), float(-g.y1)}};
                if (upright) {
                    // Rounding the origin once, not each corner, leaves the glyph's size
                    // unchanged.
                    vec2 origin = glm::round(ToScreen(m, pen));
                    for (int k = 0; k < 4; ++k)
                        corner[k] = origin + box[k];
                } else {
                    // The box is in pixels, so it is divided by the scale that the matrix is about
                    // to apply.
                    for (int k = 0; k < 4; ++k)
                        corner[k] = ToScreen(m, pen + box[k] / unitsToPixels);
                }
                vec2 uv[4] = {{g.u0, g.v1}, {g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}};
                for (int k : {0, 1, 2, 0, 2, 3})
                    Push(corner[k], uv[k], color);
            }
            pen.x += metrics.Advance(cp, layout.fontSize) + l.spacingX;
            prev = cp;
        }
    }
}

// Blending replaces the depth test here, so the order of the items decides what covers what. On
// leaving after a draw, depth test and culling are on, blending and scissor off.
void GlUiPass::Draw(int width, int height, RenderStats& stats) {
    std::vector<UiDrawItem> items = CollectUiDrawList();
    if (items.empty()) return;
    atlas_.StartFrame();
    vertices_.clear();
    batches_.clear();
    for (const UiDrawItem& item : items) {
        switch (item.kind) {
        case UiDrawKind::Sprite:
            AddSprite(item);
            break;
        case UiDrawKind::Texture:
            AddTexture(item);
            break;
        case UiDrawKind::Label:
            AddLabel(item);
            break;
        }
    }
    if (vertices_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one, so a half-clear pixel over an empty target stores
    // 0.5, not 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    shader_.Set("uScreen", vec2(static_cast<float>(width), static_cast<float>(height)));
    shader_.Set("uTexture", 0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    for (const Batch& b : batches_) {
        // A label made only of spaces, for example, opens a batch without adding vertices.
        if (b.count == 0) continue;
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.clip[0], b.clip[1], b.clip[2], b.clip[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Multiplying by the white texture would change nothing, so flat mode gives the same
        // colour without the read.
        shader_.Set("uMode", b.text ? 2 : b.texture == textures_.white() ? 0 : 1);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        stats.drawCalls++;
        stats.triangles += static_cast<int>(b.count / 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    if (atlas_.filledUp()) Log::Debug("the glyph atlas filled up; it starts over next frame");
}

} // namespace engine
