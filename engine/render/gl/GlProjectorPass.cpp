// Each projector culls receivers with its own frustum; its ignored layers keep it off the object that
// carries it (a motorcycle is not darkened by its own blob shadow).
#include "engine/render/gl/GlProjectorPass.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {

GlProjectorPass::GlProjectorPass(GlMeshCache& meshes, GlTextureCache& textures)
    : meshes_(meshes), textures_(textures) {
    shader_.Build("projector", shaders::kProjectorVertex, shaders::kProjectorFragment);
}

void GlProjectorPass::Draw(const GlView& v, const std::vector<DrawInstance>& renderers, RenderStats& stats) {
    if (Projector::Enabled().empty()) return;
    shader_.Use();
    shader_.Set("uViewProj", v.viewProj);
    shader_.Set("uMainTex", 0);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    for (Projector* p : Projector::Enabled()) {
        if (!p->material) continue;
        const Material& m = *p->material;
        glm::mat4 proj = p->worldToProjectorMatrix();
        Frustum box = Frustum::FromMatrix(proj);
        // Skip projectors the camera cannot see: the corners of their box against the view. Where the box
        // lies wholly in front of the camera, drawing is cut to its rectangle on screen, so a receiver as
        // big as the ground costs only the pixels the decal can touch.
        Bounds reach{p->transform()->position(), p->transform()->position()};
        glm::mat4 inv = glm::inverse(proj);
        vec2 lo(1e9f), hi(-1e9f);
        bool inFront = true;
        for (int i = 0; i < 8; ++i) {
            vec4 c = inv * vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
            vec3 w = vec3(c) / c.w;
            reach.min = glm::min(reach.min, w);
            reach.max = glm::max(reach.max, w);
            vec4 clip = v.viewProj * vec4(w, 1);
            if (clip.w <= 1e-4f) {
                inFront = false;
                continue;
            }
            vec2 px = (vec2(clip) / clip.w * 0.5f + 0.5f) * vec2(v.width, v.height);
            lo = glm::min(lo, px);
            hi = glm::max(hi, px);
        }
        if (!v.frustum.Intersects(reach)) continue;
        if (inFront) {
            lo = glm::clamp(glm::floor(lo), vec2(0), vec2(v.width, v.height));
            hi = glm::clamp(glm::ceil(hi), vec2(0), vec2(v.width, v.height));
            if (!(hi.x > lo.x && hi.y > lo.y)) continue; // empty, or NaN from a degenerate projection
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y), static_cast<GLsizei>(hi.x - lo.x),
                      static_cast<GLsizei>(hi.y - lo.y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        CullSettings cull;
        cull.frustum = box;
        cull.accept = [p](const MeshRenderer& r) { return !p->Ignores(r.gameObject()->layer); };
        BuildDrawList(renderers, cull, receivers_);
        if (receivers_.opaque.empty()) continue;
        bool multiply = ShaderKindOf(m) == ShaderKind::ProjectorMultiply;
        if (multiply)
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
        else
            glBlendFunc(GL_ONE, GL_ONE);
        shader_.Set("uProjector", proj);
        shader_.Set("uProjectorDir", p->transform()->forward());
        shader_.Set("uColor", m.color);
        shader_.Set("uIntensity", m.GetFloat("_Intensity", 1));
        shader_.Set("uMultiply", multiply ? 1 : 0);
        shader_.Set("uHasTexture", m.mainTexture ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(m.mainTexture.get()));
        for (const DrawBatch& b : receivers_.opaque) {
            const GlMesh* gl = meshes_.Get(*b.mesh);
            if (!gl) continue;
            GLsizei n = meshes_.BindInstances(*gl, b.models.data(), b.models.size());
            glDrawElementsInstanced(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr, n);
            stats.drawCalls++;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace engine
