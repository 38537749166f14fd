// The chain of full-screen passes. Each pass reads the previous picture and writes the next; sizes in
// pixels are scaled to the picture's height, so an effect looks the same at 720 and 1080 lines.
#include "engine/render/gl/GlPostEffects.h"

#include "engine/core/GameObject.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/gl/GlShaderSources.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace engine {

namespace {

template <class T> T* ActiveEffect(const Camera& c) {
    T* e = c.GetComponent<T>();
    return e && e->IsActive() ? e : nullptr;
}

} // namespace

GlPostEffects::GlPostEffects() {
    copy_.Build("copy", shaders::kFullscreenVertex, shaders::kCopyFragment);
    blur_.Build("blur", shaders::kFullscreenVertex, shaders::kBlurFragment);
    const std::string prelude = shaders::kDepthPassPrelude;
    dof_.Build("depth of field", shaders::kFullscreenVertex, prelude + shaders::kDepthOfFieldFragment);
    ao_.Build("ambient occlusion", shaders::kFullscreenVertex, prelude + shaders::kAmbientOcclusionFragment);
    glGenVertexArrays(1, &vao_);
}

GlPostEffects::~GlPostEffects() {
    glDeleteVertexArrays(1, &vao_);
}

bool GlPostEffects::Wants(const Camera& c) {
    Blur* blur = ActiveEffect<Blur>(c);
    return (blur && blur->blurSize > 0 && blur->iterations > 0) || ActiveEffect<DepthOfField>(c) ||
           ActiveEffect<AmbientOcclusion>(c);
}

void GlPostEffects::Apply(const Camera& c, const GlView& v, GlRenderTarget& scene, GLuint dest,
                          RenderStats& stats) {
    const int w = v.width, h = v.height;
    const int hw = std::max(1, w / 2), hh = std::max(1, h / 2);
    const float pixelScale = static_cast<float>(h) / 720.0f;

    // The chain: each step reads the previous picture; `half` steps run at half the size.
    struct Step {
        GlShader* shader;
        std::function<void()> setup;
        bool half;
    };
    std::vector<Step> steps;
    if (AmbientOcclusion* ao = ActiveEffect<AmbientOcclusion>(c)) {
        float projScale = static_cast<float>(h) / (2 * std::tan(glm::radians(c.fieldOfView) * 0.5f));
        steps.push_back({&ao_,
                         [=, this] {
                             ao_.Set("uParams", vec2(ao->intensity, ao->radius));
                             ao_.Set("uProjScale", projScale);
                         },
                         false});
    }
    if (DepthOfField* dof = ActiveEffect<DepthOfField>(c)) {
        steps.push_back(
            {&dof_,
             [=, this] {
                 dof_.Set("uFocus", vec3(dof->focalDistance, dof->focalRange, dof->maxBlurSize * pixelScale));
             },
             false});
    }
    if (Blur* blur = ActiveEffect<Blur>(c); blur && blur->blurSize > 0 && blur->iterations > 0) {
        // The blur's spread (a Gaussian's sigma) grows with blurSize and the square root of the iterations.
        // Passes add their variances, so the spread is reached with as many passes as keep each tap at
        // most 1.25 texels apart: no gaps between taps, no stripes.
        float sigma = 2 * blur->blurSize * pixelScale *
                      std::sqrt(static_cast<float>(std::min(blur->iterations, 8))) / 2;
        // Clamped as a float: blurSize may be set to anything at run time.
        int passes =
            static_cast<int>(std::fmin(std::fmax(std::ceil(std::pow(sigma / 2.5f, 2.0f)), 1.0f), 8.0f));
        float step = sigma / (2 * std::sqrt(static_cast<float>(passes)));
        vec2 texel{1.0f / static_cast<float>(hw), 1.0f / static_cast<float>(hh)};
        steps.push_back({&copy_, [] {}, true}); // down to half size
        for (int i = 0; i < passes; ++i) {
            steps.push_back({&blur_, [=, this] { blur_.Set("uStep", vec2(step * texel.x, 0)); }, true});
            steps.push_back({&blur_, [=, this] { blur_.Set("uStep", vec2(0, step * texel.y)); }, true});
        }
    }
    // The last step writes the camera's target at full size.
    if (steps.empty() || steps.back().half) steps.push_back({&copy_, [] {}, false});

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    GLuint source = scene.color();
    int fullTurn = 0, halfTurn = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& st = steps[i];
        bool last = i + 1 == steps.size();
        GlRenderTarget* out = nullptr;
        if (last) {
            glBindFramebuffer(GL_FRAMEBUFFER, dest);
            glViewport(0, 0, w, h);
        } else {
            out = st.half ? &half_[halfTurn++ % 2] : &full_[fullTurn++ % 2];
            out->Ensure(st.half ? hw : w, st.half ? hh : h, false);
            out->Bind();
        }
        GlShader& s = *st.shader;
        s.Use();
        s.Set("uSource", 0);
        s.Set("uDepth", 1);
        s.Set("uClip", vec2(v.nearClip, v.farClip));
        s.Set("uTexel", vec2(1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h)));
        st.setup();
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, scene.depth());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        stats.drawCalls++;
        if (out) source = out->color();
    }
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

} // namespace engine
