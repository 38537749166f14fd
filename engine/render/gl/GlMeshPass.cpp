// Frame-wide uniforms go to each variant once per pass; each batch sets only its material.
#include "engine/render/gl/GlMeshPass.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlShaderSources.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
vec3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}
// Below this glossiness a non-metal's highlight and reflection are too faint to see.
constexpr float kMatteGloss = 0.2f;
} // namespace

GlMeshPass::GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures) : meshes_(meshes), textures_(textures) {
    for (int f = 0; f < kVariantCount; ++f) {
        std::string defines;
        if (f & kTextured) defines += "#define TEXTURED 1\n";
        if (f & kSpecular) defines += "#define SPECULAR 1\n";
        if (f & kShadows) defines += "#define SHADOWS 1\n";
        variants_[f].shader = std::make_unique<GlShader>();
        variants_[f].shader->Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, defines);
    }
    depth_.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment);
}

void GlMeshPass::SetFrameUniforms(GlShader& s, const GlView& v) {
    s.Set("uViewProj", v.viewProj);
    s.Set("uEye", v.eye);
    s.Set("uAmbient", v.lighting.ambient);
    s.Set("uSkyTop", Rgb(RenderSettings::skyTopColor));
    s.Set("uSkyHorizon", Rgb(RenderSettings::skyHorizonColor));
    s.Set("uSkyGround", Rgb(RenderSettings::skyGroundColor));
    s.Set("uSunDir", v.lighting.sunDirection);
    s.Set("uSunColor", v.lighting.sunRadiance);
    vec4 pos[kMaxPixelLights], col[kMaxPixelLights], dir[kMaxPixelLights];
    int n = static_cast<int>(v.lighting.lights.size());
    for (int i = 0; i < n; ++i) {
        const PointLightData& l = v.lighting.lights[i];
        pos[i] = vec4(l.position, l.range);
        col[i] = vec4(l.radiance, l.spot ? 1.0f : 0.0f);
        dir[i] = vec4(l.direction, l.cosHalfAngle);
    }
    s.Set("uLightCount", n);
    if (n > 0) {
        s.SetArray("uLightPos", pos, n);
        s.SetArray("uLightColor", col, n);
        s.SetArray("uLightDir", dir, n);
    }
    s.Set("uFog", vec4(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                       RenderSettings::fog ? 1.0f : 0.0f, 0));
    s.Set("uFogColor", Rgb(RenderSettings::fogColor));
    s.Set("uMainTex", 0);
    if (v.shadowMap) {
        s.Set("uShadowMap", 1);
        s.Set("uShadowMatrix", v.shadowMatrix);
    }
}

GlShader& GlMeshPass::Use(const Material& m, bool receiveShadows, const GlView& v) {
    ShaderKind kind = ShaderKindOf(m);
    bool unlit = kind == ShaderKind::Unlit || kind == ShaderKind::UnlitTransparent;
    int f = 0;
    if (m.mainTexture) f |= kTextured;
    if (!unlit && (m.GetFloat("_Glossiness", 0.3f) >= kMatteGloss || m.GetFloat("_Metallic", 0) > 0))
        f |= kSpecular;
    if (!unlit && receiveShadows && v.shadowMap) f |= kShadows;
    Variant& variant = variants_[f];
    GlShader& s = *variant.shader;
    if (&s != current_) {
        s.Use();
        current_ = &s;
    }
    if (variant.pass != pass_) {
        SetFrameUniforms(s, v);
        variant.pass = pass_;
    }
    return s;
}

void GlMeshPass::SetMaterial(GlShader& s, const Material& m, bool receiveShadows, const GlView& v) {
    ShaderKind kind = ShaderKindOf(m);
    bool unlit = kind == ShaderKind::Unlit || kind == ShaderKind::UnlitTransparent;
    float intensity = m.GetFloat("_Intensity", 1);
    Color c = m.color;
    if (unlit) c = {c.r * intensity, c.g * intensity, c.b * intensity, c.a};
    s.Set("uColor", c);
    s.Set("uUnlit", unlit ? 1 : 0);
    float gloss = Clamp01(m.GetFloat("_Glossiness", 0.3f));
    float shininess = std::exp2(gloss * 10 + 1);
    // Normalised Blinn-Phong: a tighter highlight is brighter, so glossy things do not look dimmer.
    s.Set("uSpecular", vec3(gloss, shininess, (shininess + 8) / 25 * gloss));
    s.Set("uMetallic", Clamp01(m.GetFloat("_Metallic", 0)));
    vec3 emission{0};
    if (auto it = m.colors.find("_EmissionColor"); it != m.colors.end())
        emission = Rgb(it->second) * intensity;
    s.Set("uEmission", emission);
    s.Set("uUvTransform", vec4(m.mainTextureScale, m.mainTextureOffset));
    if (v.shadowMap && receiveShadows)
        s.Set("uShadowParams",
              vec4(v.shadowStrength, v.softShadows ? 1.0f : 0.0f, v.shadowTexel, v.shadowBias));
    glBindTexture(GL_TEXTURE_2D, textures_.Get(m.mainTexture.get()));
}

void GlMeshPass::Draw(Mesh& mesh, const glm::mat4* models, size_t count, RenderStats& stats, bool depthOnly,
                      const GlMergedDraw::Facing& facing) {
    if (count == 0) return;
    if (GlMergedDraw::Worthwhile(mesh, count)) {
        stats.triangles += merged_.Draw(mesh, models, count, meshes_, depthOnly, facing);
        stats.drawCalls++;
        return;
    }
    const GlMesh* gl = meshes_.Get(mesh);
    if (!gl) return;
    GLsizei n = meshes_.BindInstances(*gl, models, count);
    glDrawElementsInstanced(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr, n);
    stats.drawCalls++;
    stats.triangles += gl->indexCount / 3 * n;
}

void GlMeshPass::BeginPass(const GlView& v) {
    // A new pass: shader and material state are set again, and the shadow map sits in unit 1.
    ++pass_;
    current_ = nullptr;
    if (v.shadowMap) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, v.shadowMap);
        glActiveTexture(GL_TEXTURE0);
    }
}

void GlMeshPass::DrawOpaque(const DrawList& list, const GlView& v, RenderStats& stats) {
    if (list.opaque.empty()) return;
    BeginPass(v);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawBatch& b : list.opaque) {
        GlShader& s = Use(*b.material, b.receiveShadows, v);
        SetMaterial(s, *b.material, b.receiveShadows, v);
        Draw(*b.mesh, b.models.data(), b.models.size(), stats, false,
             {GlMergedDraw::Facing::TowardsPoint, v.eye, {}});
    }
}

void GlMeshPass::DrawTransparent(const DrawList& list, const GlView& v, RenderStats& stats) {
    if (list.transparent.empty()) return;
    BeginPass(v);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem& d : list.transparent) {
        GlShader& s = Use(*d.material, d.receiveShadows, v);
        SetMaterial(s, *d.material, d.receiveShadows, v);
        Draw(*d.mesh, &d.model, 1, stats, false, {}); // blended: both sides may show
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlMeshPass::DrawDepth(const DrawList& list, const glm::mat4& viewProj, vec3 towardsLight,
                           RenderStats& stats) {
    current_ = nullptr;
    depth_.Use();
    depth_.Set("uViewProj", viewProj);
    for (const DrawBatch& b : list.opaque)
        Draw(*b.mesh, b.models.data(), b.models.size(), stats, true,
             {GlMergedDraw::Facing::AwayFromDirection, {}, -towardsLight});
}

} // namespace engine
