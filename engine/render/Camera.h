// A point of view the renderer draws from, in depth order: into the window, or into a render texture.
// Image effects are components on the same object.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledBehaviour.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

namespace engine {

template <class T> class TypeInfo;
class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public EnabledBehaviour<Camera> {
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5; // half the view's height in metres
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;                              // lower draws first
    int cullingMask = -1;                         // layers drawn
    std::shared_ptr<RenderTexture> targetTexture; // null: the window

    // Width over height of what it draws into.
    float aspect() const;
    vec2 pixelSize() const;
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const; // to OpenGL clip space
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // Pixels from the bottom-left corner; z is the distance in front of the camera (negative behind).
    vec3 WorldToScreenPoint(vec3 world) const;
    // The world direction through a pixel, from the camera's position.
    vec3 ScreenPointToDirection(vec2 pixel) const;
    bool DrawsLayer(int layer) const { return layer < 0 || layer > 31 || (cullingMask >> layer) & 1; }

    // The first enabled camera tagged "MainCamera", else the first enabled one drawing to the window.
    static Camera* main();
    // Enabled cameras by depth; ties go in the order the cameras were created.
    static std::vector<Camera*> SortedByDepth();

    static void Describe(TypeInfo<Camera>& t);
};

} // namespace engine
