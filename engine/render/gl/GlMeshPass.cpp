// Frame-wide uniforms go to each variant once per pass; each batch sets its material and, when they
// change, its lights.
#include "engine/render/gl/GlMeshPass.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlShaderSources.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
vec3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}
// Below this glossiness a non-metal's highlight and reflection are too faint to see.
constexpr float kMatteGloss = 0.2f;

// Whether a light's sphere touches a box.
bool Reaches(const PointLightData& l, const Bounds& b) {
    // Clamping the centre to the box gives the box's nearest point, or the centre itself when it
    // is inside. With the light at x = 5 and the box ending at x = 2, the distance is 3: a range
    // of 4 reaches (9 < 16), a range of 3 just misses.
    vec3 nearest = glm::clamp(l.position, b.min, b.max);
    vec3 d = nearest - l.position;
    return glm::dot(d, d) < l.range * l.range;
}
} // namespace

GlMeshPass::GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures) : meshes_(meshes), textures_(textures) {
    // The depth program is built up front; the colour variants wait until Use first needs them.
    depth_.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment);
}

// Use binds the program before calling this. Features the variant lacks are skipped, so the tests
// here must match the defines it was built with.
void GlMeshPass::SetFrameUniforms(GlShader& s, int f, const GlView& v) {
    s.Set("uViewProj", v.viewProj);
    // Fog by depth along the view: 0 at its start, 1 at its end.
    vec4 fog{0};
    if (v.fogEnd > 0) {
        // The minimum span avoids dividing by zero when the fog starts and ends at the same depth.
        float span = std::max(v.fogEnd - v.fogStart, 1e-3f);
        // Dotted with a world position (w = 1), this plane gives (depth - start) / span. Fog from
        // 10 to 110 yields 0.5 at depth 60. With no fog the plane stays zero and gives 0
        // everywhere.
        fog = vec4(v.forward / span, -(glm::dot(v.forward, v.eye) + v.fogStart) / span);
    }
    s.Set("uFogPlane", fog);
    s.Set("uFogColor", Rgb(RenderSettings::fogColor));
    s.Set("uMainTex", 0);
    if (f & kUnlit) return;
    s.Set("uAmbient", v.lighting.ambient);
    s.Set("uSunDir", v.lighting.sunDirection);
    s.Set("uSunColor", v.lighting.sunRadiance);
    if (f & (kSpecular | kLights)) s.Set("uEye", v.eye);
    if (f & kSpecular) {
        s.Set("uSkyTop", Rgb(RenderSettings::skyTopColor));
        s.Set("uSkyHorizon", Rgb(RenderSettings::skyHorizonColor));
        s.Set("uSkyGround", Rgb(RenderSettings::skyGroundColor));
    }
    if (f & kShadows) {
        s.Set("uShadowMap", 1);
        // From the light's clip space to the map's texture coordinates and depth.
        glm::mat4 toTexture = glm::translate(glm::mat4(1), vec3(0.5f)) * glm::scale(glm::mat4(1), vec3(0.5f));
        // The scale applies first, then the shift: -1 becomes 0 and 1 becomes 1 on each axis.
        s.Set("uShadowMatrix", toTexture * v.shadowMatrix);
        s.Set("uShadowParams",
              vec4(v.shadowStrength, v.softShadows ? 1.0f : 0.0f, v.shadowTexel, v.shadowBias));
    }
}

// Packs the lights whose bits are set into the front of the arrays: a mask of binary 101 puts
// lights 0 and 2 into slots 0 and 1, with a count of 2. At most kMaxPixelLights bits may be set,
// as the arrays hold no more.
void GlMeshPass::SetLights(GlShader& s, uint32_t lights, const GlView& v) {
    vec4 pos[kMaxPixelLights], col[kMaxPixelLights], dir[kMaxPixelLights];
    int n = 0;
    for (size_t i = 0; i < v.lighting.lights.size(); ++i) {
        if (((lights >> i) & 1) == 0) continue;
        const PointLightData& l = v.lighting.lights[i];
        pos[n] = vec4(l.position, l.range);
        // The spare fourth components carry the range, a spot flag and the cone's cosine.
        col[n] = vec4(l.radiance, l.spot ? 1.0f : 0.0f);
        dir[n] = vec4(l.direction, l.cosHalfAngle);
        ++n;
    }
    s.Set("uLightCount", n);
    s.SetArray("uLightPos", pos, n);
    s.SetArray("uLightColor", col, n);
    s.SetArray("uLightDir", dir, n);
}

// Works out the feature bits, finds or builds that variant, then refreshes only the uniforms that
// are stale. It must come before SetMaterial, which reads currentFeatures_.
GlShader& GlMeshPass::Use(const Material& m, bool receiveShadows, const Bounds& bounds, const GlView& v) {
    ShaderKind kind = ShaderKindOf(m);
    bool unlit = kind == ShaderKind::Unlit || kind == ShaderKind::UnlitTransparent;
    int f = 0;
    if (m.mainTexture) f |= kTextured;
    uint32_t lights = 0;
    if (unlit) {
        f |= kUnlit;
    } else {
        // The default of 0.3 lies above the threshold, so a material without a glossiness value
        // still gets highlights.
        if (m.GetFloat("_Glossiness", 0.3f) >= kMatteGloss || m.GetFloat("_Metallic", 0) > 0) f |= kSpecular;
        // Only what lies within the map's reach reads it; the rest of the view is lit as if in the sun.
        if (receiveShadows && v.shadowMap && v.shadowFrustum.Intersects(bounds))
            f |= v.softShadows ? kShadows | kSoftShadows : kShadows;
        // Bit i stands for light i of this view, so the mask means nothing in a view with another
        // light list.
        for (size_t i = 0; i < v.lighting.lights.size(); ++i)
            if (Reaches(v.lighting.lights[i], bounds)) lights |= 1u << i;
        if (lights) f |= kLights;
    }
    // The feature bits are the index: textured, specular and lights make 1 + 2 + 16 = 19. All six
    // together give 63, the last slot.
    Variant& variant = variants_[f];
    if (!variant.shader) {
        std::string defines;
        if (f & kTextured) defines += "#define TEXTURED 1\n";
        if (f & kSpecular) defines += "#define SPECULAR 1\n";
        if (f & kShadows) defines += "#define SHADOWS 1\n";
        if (f & kSoftShadows) defines += "#define SOFT_SHADOWS 1\n";
        if (f & kLights) defines += "#define LIGHTS 1\n";
        if (f & kUnlit) defines += "#define UNLIT 1\n";
        variant.shader = std::make_unique<GlShader>();
        variant.shader->Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, defines);
    }
    GlShader& s = *variant.shader;
    // Consecutive batches with the same variant skip the program switch.
    if (&s != current_) {
        s.Use();
        current_ = &s;
        currentFeatures_ = f;
    }
    // A program keeps its uniform values while others are in use, so returning to a variant within
    // a pass needs no new upload.
    if (variant.pass != pass_) {
        SetFrameUniforms(s, f, v);
        variant.pass = pass_;
    }
    // The pass is compared as well as the mask, because the same bits can name different lights in
    // the next view.
    if ((f & kLights) && (variant.lightsPass != pass_ || variant.lights != lights)) {
        SetLights(s, lights, v);
        variant.lights = lights;
        variant.lightsPass = pass_;
    }
    return s;
}

// Sets what differs per material on the shader that Use just bound.
void GlMeshPass::SetMaterial(GlShader& s, const Material& m, const GlView&) {
    const int f = currentFeatures_;
    float intensity = m.GetFloat("_Intensity", 1);
    Color c = m.color;
    // Intensity brightens an unlit material's colour but not its alpha. On a lit one it scales
    // only the emission below.
    if (f & kUnlit) c = {c.r * intensity, c.g * intensity, c.b * intensity, c.a};
    s.Set("uColor", c);
    vec3 emission{0};
    if (auto it = m.colors.find("_EmissionColor"); it != m.colors.end())
        emission = Rgb(it->second) * intensity;
    s.Set("uEmission", emission);
    s.Set("uUvTransform", vec4(m.mainTextureScale, m.mainTextureOffset));
    if (!(f & kUnlit)) s.Set("uMetallic", Clamp01(m.GetFloat("_Metallic", 0)));
    if (f & kSpecular) {
        float gloss = Clamp01(m.GetFloat("_Glossiness", 0.3f));
        // The exponent doubles with every tenth of gloss: 0 gives 2, 0.5 gives 64 and 1 gives
        // 2048. At 0.5 the strength below is 72 / 25 * 0.5 = 1.44.
        float shininess = std::exp2(gloss * 10 + 1);
        // Normalised Blinn-Phong: a tighter highlight is brighter, so glossy things do not look dimmer.
        s.Set("uSpecular", vec3(gloss, shininess, (shininess + 8) / 25 * gloss));
    }
    glBindTexture(GL_TEXTURE_2D, textures_.Get(m.mainTexture.get()));
}

// Small built-in meshes in large groups go to the merged draw, the rest to an instanced draw. Only
// the merged path uses `facing`.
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
    // This also binds the mesh's vertex array, so the draw call must follow directly.
    GLsizei n = meshes_.BindInstances(*gl, models, count);
    glDrawElementsInstanced(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr, n);
    stats.drawCalls++;
    stats.triangles += gl->indexCount / 3 * n;
}

void GlMeshPass::BeginPass(const GlView& v) {
    // A new pass: shader and material state are set again, and the shadow map sits in unit 1.
    ++pass_;
    // Other code may have bound another program since the last pass, so Use must bind again.
    current_ = nullptr;
    if (v.shadowMap) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, v.shadowMap);
        // Unit 0 must be active again, or SetMaterial's texture would replace the shadow map in
        // unit 1.
        glActiveTexture(GL_TEXTURE0);
    }
}

void GlMeshPass::DrawOpaque(const DrawList& list, const GlView& v, RenderStats& stats) {
    if (list.opaque.empty()) return;
    BeginPass(v);
    // Blending and depth writes are set explicitly rather than assumed from whatever drew before.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawBatch& b : list.opaque) {
        GlShader& s = Use(*b.material, b.receiveShadows, b.bounds, v);
        SetMaterial(s, *b.material, v);
        Draw(*b.mesh, b.models.data(), b.models.size(), stats, false,
             {GlMergedDraw::Facing::TowardsPoint, v.eye, {}});
    }
}

// Draws one item at a time in list order, without grouping by mesh, because blending depends on
// the order.
void GlMeshPass::DrawTransparent(const DrawList& list, const GlView& v, RenderStats& stats) {
    if (list.transparent.empty()) return;
    BeginPass(v);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes a transparent surface cannot hide another one drawn after it.
    glDepthMask(GL_FALSE);
    for (const DrawItem& d : list.transparent) {
        GlShader& s = Use(*d.material, d.receiveShadows, d.bounds, v);
        SetMaterial(s, *d.material, v);
        Draw(*d.mesh, &d.model, 1, stats, false, {}); // blended: both sides may show
    }
    // Depth writes go back on for later passes; a depth clear would also have no effect while they
    // are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlMeshPass::DrawDepth(const DrawList& list, const glm::mat4& viewProj, vec3 towardsLight,
                           RenderStats& stats) {
    // The depth program is bound without going through Use, so the remembered shader no longer
    // holds.
    current_ = nullptr;
    depth_.Use();
    depth_.Set("uViewProj", viewProj);
    // Only the opaque list is drawn, so transparent meshes cast no shadow. Negating towardsLight
    // gives the direction the light shines, which is what Facing expects.
    for (const DrawBatch& b : list.opaque)
        Draw(*b.mesh, b.models.data(), b.models.size(), stats, true,
             {GlMergedDraw::Facing::AwayFromDirection, {}, -towardsLight});
}

} // namespace engine
