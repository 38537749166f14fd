// Particles are sorted far to near when alpha-blended (additive ones need no order). Flares test a few
// pixels at the light's position with an occlusion query and use the answer a frame later, so the test
// never stalls the frame.
#include "engine/render/gl/GlBillboardPass.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/LensFlare.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlShaderSources.h"

#include <algorithm>
#include <cstddef>

namespace engine {

// Draws camera-facing quads, one instanced call per batch. DrawParticles and DrawFlares both fill
// the shared sprites_ list and pass it to Submit, which uploads it into the one buffer whose
// layout is fixed here. DrawFlares also keeps an occlusion query per flare in flares_ from frame
// to frame, and needs the view's finished depth buffer to test against. Both leave blending off
// and depth writes on when they have drawn. Construction and destruction need a current GL
// context.
GlBillboardPass::GlBillboardPass(GlTextureCache& textures) : textures_(textures) {
    shader_.Build("billboard", shaders::kBillboardVertex, shaders::kBillboardFragment);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Attributes 4, 5 and 6 read the three vec4s of a Sprite at byte offsets 0, 16 and 32.
    // Reordering or adding fields in Sprite changes what the shader receives.
    for (int i = 0; i < 3; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Sprite),
                              reinterpret_cast<void*>(sizeof(vec4) * i));
        // The attributes advance once per instance, so the four corners of a quad share one Sprite
        // and the shader can tell them apart only by vertex index.
        glVertexAttribDivisor(4 + i, 1);
    }
    glBindVertexArray(0);
}

GlBillboardPass::~GlBillboardPass() {
    for (auto& [f, s] : flares_)
        if (s.query) glDeleteQueries(1, &s.query);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

// The caller sets shader, texture, blending and depth state beforehand; only culling and the
// buffers are handled here. An empty list is a no-op, which the last call in DrawFlares relies on.
void GlBillboardPass::Submit(const std::vector<Sprite>& sprites, RenderStats& stats) {
    if (sprites.empty()) return;
    // Sprites face the camera by construction; their corner order need not match the meshes' winding.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Respecifying the whole buffer lets the driver hand out new storage instead of waiting for an
    // earlier draw that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * sizeof(Sprite)), sprites.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites.size()));
    glEnable(GL_CULL_FACE);
    stats.drawCalls++;
    // A four-corner strip is two triangles: 100 sprites count as one draw call and 200 triangles.
    stats.triangles += static_cast<int>(sprites.size()) * 2;
}

void GlBillboardPass::DrawParticles(const GlView& v, RenderStats& stats) {
    if (ParticleSystem::Enabled().empty()) return;
    shader_.Use();
    shader_.Set("uViewProj", v.viewProj);
    shader_.Set("uCameraRight", v.right);
    shader_.Set("uCameraUp", v.up);
    shader_.Set("uAspect", static_cast<float>(v.width) / static_cast<float>(v.height));
    shader_.Set("uMainTex", 0);
    glEnable(GL_BLEND);
    // Only depth writes are turned off: solid geometry can still hide particles, but overlapping
    // particles do not cut holes in each other.
    glDepthMask(GL_FALSE);
    for (ParticleSystem* ps : ParticleSystem::Enabled()) {
        if (ps->particles().empty()) continue;
        bool local = ps->main.simulationSpace == ParticleSimulationSpace::Local;
        glm::mat4 toWorld = local ? ps->transform()->localToWorldMatrix() : glm::mat4(1);
        // A sprite has a single size, so the scale is the length of the transformed Y axis alone.
        // With a scale of (1, 2, 1), a particle of size 0.5 is drawn at size 1.
        float scale = local ? glm::length(vec3(toWorld[1])) : 1.0f;
        sprites_.clear();
        for (const Particle& p : ps->particles()) {
            vec3 w = local ? vec3(toWorld * vec4(p.position, 1)) : p.position;
            Color c = ps->ColorOf(p);
            sprites_.push_back({vec4(w, ps->SizeOf(p) * scale), c.vec(), vec4(0)});
        }
        // A system without a material counts as additive, so the sort is skipped for it too.
        bool additive = !ps->material || ShaderKindOf(*ps->material) != ShaderKind::ParticlesAlpha;
        if (!additive) {
            // The order is by depth along the view direction, not by distance to the eye. It holds
            // within one system; the systems themselves are drawn in the order of Enabled().
            std::sort(sprites_.begin(), sprites_.end(), [&](const Sprite& a, const Sprite& b) {
                return glm::dot(vec3(a.centre) - v.eye, v.forward) >
                       glm::dot(vec3(b.centre) - v.eye, v.forward);
            });
        }
        if (ps->material) {
            Color tint = ps->material->color;
            for (Sprite& s : sprites_)
                s.color *= tint.vec();
        }
        // With ONE, ONE the blend stage ignores alpha, so the shader is told through uAdditive
        // which case it is in.
        glBlendFunc(additive ? GL_ONE : GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        shader_.Set("uAdditive", additive ? 1 : 0);
        const Texture* tex = ps->material ? ps->material->mainTexture.get() : nullptr;
        shader_.Set("uHasTexture", tex ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(tex));
        Submit(sprites_, stats);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlBillboardPass::DrawFlares(const GlView& v, float dt, RenderStats& stats) {
    if (LensFlare::Enabled().empty()) return;
    float aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
    shader_.Use();
    shader_.Set("uViewProj", v.viewProj);
    shader_.Set("uAspect", aspect);
    shader_.Set("uHasTexture", 0);
    shader_.Set("uAdditive", 1);
    glBindTexture(GL_TEXTURE_2D, textures_.white());

    // Forget flares that are gone, with their queries.
    for (auto it = flares_.begin(); it != flares_.end();) {
        auto life = it->second.life.lock();
        // The map is keyed by address, and a new flare may be allocated where an old one stood.
        // The entry is kept only while its life record is alive and still points at this address.
        if (life && life->object == it->first) {
            ++it;
            continue;
        }
        if (it->second.query) glDeleteQueries(1, &it->second.query);
        it = flares_.erase(it);
    }
    // First the occlusion tests, a few pixels each at the lights' depth.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The test sprites must leave no trace, neither in the colour nor in the depth buffer. Depth
    // writes stay off until the end of the method.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    std::vector<std::pair<LensFlare*, vec3>> onScreen;
    for (LensFlare* f : LensFlare::Enabled()) {
        FlareState& st = flares_[f];
        if (!st.query) {
            st.life = f->Life();
            glGenQueries(1, &st.query);
        }
        // Asking for availability first avoids waiting for the GPU. Until the answer arrives, the
        // previous visible value stands and no new query is begun on the same object.
        if (st.pending) {
            GLuint ready = 0;
            glGetQueryObjectuiv(st.query, GL_QUERY_RESULT_AVAILABLE, &ready);
            if (ready) {
                GLuint samples = 0;
                glGetQueryObjectuiv(st.query, GL_QUERY_RESULT, &samples);
                st.visible = samples > 0;
                st.pending = false;
            }
        }
        vec4 src = f->source();
        vec3 at = vec3(src);
        // With w of 0 the source is a direction, not a place. It is put at 90% of the far
        // distance, for example 900 units away for a far plane of 1000, so it lies behind most of
        // the scene yet is not clipped.
        if (src.w == 0) {
            at = v.eye + at * (v.farClip * 0.9f);
        } else {
            // Tested a little in front of the light, so the lamp's own bulb does not hide it.
            vec3 toEye = v.eye - at;
            float d = glm::length(toEye);
            // The shift is 5% of the distance, at most half a unit: 0.2 at 4 units, 0.5 from 10
            // units on. The length check avoids dividing by zero when the eye is at the light.
            if (d > 1e-3f) at += toEye / d * std::min(0.5f, d * 0.05f);
        }
        vec4 clip = v.viewProj * vec4(at, 1);
        bool inFront = clip.w > 0;
        // A point behind the eye has no usable projection; 10 lies well outside the limits tested
        // below.
        vec3 ndc = inFront ? vec3(clip) / clip.w : vec3(10);
        if (inFront && std::abs(ndc.x) < 1.2f && std::abs(ndc.y) < 1.2f && !st.pending) {
            // Depth is held just short of 1 so the test sprite is not lost at the far plane. The 1
            // in the last vector marks the position as already in screen space.
            sprites_.assign(1, {vec4(ndc.x, ndc.y, std::min(ndc.z, 0.99999f), 4.0f / v.height), vec4(0),
                                vec4(0, 1, 0, 0)});
            glBeginQuery(GL_ANY_SAMPLES_PASSED, st.query);
            Submit(sprites_, stats);
            glEndQuery(GL_ANY_SAMPLES_PASSED);
            st.pending = true;
        }
        // Off screen no new test is made, so an old positive answer must not keep the flare lit.
        if (!inFront || std::abs(ndc.x) > 1.2f || std::abs(ndc.y) > 1.2f) st.visible = false;
        float target = st.visible ? 1.0f : 0.0f;
        // The fade is scaled by time, not frames: at a fadeSpeed of 4, going from hidden to full
        // takes a quarter of a second.
        f->visibility = MoveTowards(f->visibility, target, f->fadeSpeed * dt);
        // The list goes by visibility rather than by the query's answer, so a flare that has just
        // been covered is still drawn while it fades out.
        if (f->visibility > 0 && inFront) onScreen.push_back({f, ndc});
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LESS);

    // Then the flares: a glow at the light and ghosts along the line through the centre of the image.
    struct Element {
        // along is the position on the line from the light (0) through the image centre (1) to the
        // mirrored point (2).
        float along, size, alpha, kind;
        vec3 tint;
    };
    static const Element elements[] = {
        {0.0f, 0.26f, 0.75f, 2, {1, 1, 1}},        {0.0f, 0.20f, 0.06f, 1, {1, 0.9f, 0.7f}},
        {0.45f, 0.07f, 0.22f, 3, {0.6f, 0.8f, 1}}, {0.75f, 0.12f, 0.14f, 3, {0.7f, 1, 0.7f}},
        {1.25f, 0.05f, 0.25f, 3, {1, 0.7f, 0.5f}}, {1.6f, 0.18f, 0.09f, 3, {0.6f, 0.7f, 1}},
        {2.1f, 0.10f, 0.08f, 3, {1, 0.8f, 0.9f}},
    };
    sprites_.clear();
    for (auto& [f, ndc] : onScreen) {
        // Strength falls off near the border: full up to 0.8, half at 1.0, nothing from 1.2, so a
        // flare leaving the image does not pop.
        float edge = 1 - glm::smoothstep(0.8f, 1.2f, std::max(std::abs(ndc.x), std::abs(ndc.y)));
        float strength = f->visibility * edge * f->brightness;
        if (strength <= 0) continue;
        vec2 s = vec2(ndc);
        for (const Element& e : elements) {
            if (e.alpha * strength < 0.01f) continue; // too faint to see, not worth its pixels
            // This equals s * (1 - along). For a light at (0.6, 0.4), the ghost at 0.45 lands at
            // (0.33, 0.22) and the one at 2.1 at (-0.66, -0.44).
            vec2 p = s + (-s) * e.along;
            vec3 rgb = vec3(f->color.r, f->color.g, f->color.b) * e.tint;
            // Only the elements at the light grow with brightness, by its square root and at most
            // twofold: brightness 4 or more doubles them, 0.25 halves them.
            float size = e.size * (e.along == 0 ? std::min(2.0f, std::sqrt(f->brightness)) : 1.0f);
            sprites_.push_back({vec4(p, 0, size), vec4(rgb, e.alpha * strength), vec4(e.kind, 1, 0, 0)});
        }
    }
    // Whether a light is covered was settled by the queries, so the flares are drawn over
    // everything. Being additive, they need no order and share one draw.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    Submit(sprites_, stats);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

} // namespace engine
