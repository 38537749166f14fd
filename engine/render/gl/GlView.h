// What every pass of one camera's drawing needs: its matrices, its size, its lighting and shadow map.
#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/SceneLighting.h"

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

namespace engine {

class Camera;

struct GlView {
    const Camera* camera = nullptr;
    glm::mat4 view{1}, proj{1}, viewProj{1};
    vec3 eye{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    int width = 1, height = 1;
    float nearClip = 0.3f, farClip = 1000;
    float pixelsPerMetre = 0; // at 1 m from a perspective camera; 0 for an orthographic one
    // The fog by depth along the view; it ends by the far clip, so what the far clip cuts is fogged out
    // already. fogEnd 0: no fog.
    float fogStart = 0, fogEnd = 0;
    Frustum frustum;
    SceneLighting lighting;

    // The directional light's shadow for this view; shadowMap 0 when there is none.
    GLuint shadowMap = 0;
    int shadowMapSize = 1024; // texels a side, one size for every camera of a frame
    glm::mat4 shadowMatrix{1};
    Frustum shadowFrustum; // the box the map covers: what lies outside it reads no shadow
    float shadowStrength = 0;
    bool softShadows = false;
    float shadowTexel = 0;
    float shadowBias = 0;
};

} // namespace engine
