// The chain of full-screen passes. Each pass reads the previous picture and writes the next; sizes in
// pixels are scaled to the picture's height, so an effect looks the same at 720 and 1080 lines.
#include "engine/render/gl/GlPostEffects.h"

#include "engine/core/GameObject.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/gl/GlShaderSources.h"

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
    dof_.Build("depth of field", shaders::kFullscreenVertex, shaders::kDepthOfFieldFragment);
    ao_.Build("ambient occlusion", shaders::kFullscreenVertex, shaders::kAmbientOcclusionFragment);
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
    const vec2 texel{1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h)};
    const float pixelScale = static_cast<float>(h) / 720.0f;

    // The passes to run, each a shader set-up; the chain alternates between two targets.
    std::vector<std::function<void()>> passes;
    std::vector<GlShader*> programs;
    if (AmbientOcclusion* ao = ActiveEffect<AmbientOcclusion>(c)) {
        float projScale = static_cast<float>(h) / (2 * std::tan(glm::radians(c.fieldOfView) * 0.5f));
        programs.push_back(&ao_);
        passes.push_back([=, this] {
            ao_.Set("uParams", vec2(ao->intensity, ao->radius));
            ao_.Set("uProjScale", projScale);
        });
    }
    if (DepthOfField* dof = ActiveEffect<DepthOfField>(c)) {
        programs.push_back(&dof_);
        passes.push_back([=, this] {
            dof_.Set("uFocus", vec3(dof->focalDistance, dof->focalRange, dof->maxBlurSize * pixelScale));
        });
    }
    if (Blur* blur = ActiveEffect<Blur>(c); blur && blur->blurSize > 0) {
        float spacing = blur->blurSize * pixelScale;
        for (int i = 0; i < std::min(blur->iterations, 8); ++i) {
            // Later iterations spread wider, so a few of them give a broad, smooth blur.
            float s = spacing * (1.0f + 0.5f * static_cast<float>(i));
            programs.push_back(&blur_);
            passes.push_back([=, this] { blur_.Set("uStep", vec2(s * texel.x, 0)); });
            programs.push_back(&blur_);
            passes.push_back([=, this] { blur_.Set("uStep", vec2(0, s * texel.y)); });
        }
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    GLuint source = scene.color();
    GlRenderTarget* targets[2] = {&ping_, &pong_};
    for (size_t i = 0; i < passes.size(); ++i) {
        bool last = i + 1 == passes.size();
        if (last) {
            glBindFramebuffer(GL_FRAMEBUFFER, dest);
            glViewport(0, 0, w, h);
        } else {
            GlRenderTarget& t = *targets[i % 2];
            t.Ensure(w, h, false);
            t.Bind();
        }
        GlShader& s = *programs[i];
        s.Use();
        s.Set("uSource", 0);
        s.Set("uDepth", 1);
        s.Set("uClip", vec2(v.nearClip, v.farClip));
        s.Set("uTexel", texel);
        passes[i]();
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, scene.depth());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        stats.drawCalls++;
        if (!last) source = targets[i % 2]->color();
    }
    if (passes.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, dest);
        glViewport(0, 0, w, h);
        copy_.Use();
        copy_.Set("uSource", 0);
        glBindTexture(GL_TEXTURE_2D, source);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

} // namespace engine
