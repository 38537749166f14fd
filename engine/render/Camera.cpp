// Camera matrices and screen conversions; the projection comes from ClipSpace.
#include "engine/render/Camera.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/render/ClipSpace.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

// Works out a camera's matrices from its transform, fields and target size on each call and stores
// none of them, so a resized window counts from the next call. The size feeds the aspect, the
// aspect feeds the projection, and the screen conversions use the combined matrix with that same
// size. The static functions pick or order cameras from the enabled list.
vec2 Camera::pixelSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height)};
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

float Camera::aspect() const {
    vec2 size = pixelSize();
    // A target with no height gives 1 instead of a division by zero.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    return ClipSpace::View(transform()->position(), transform()->rotation());
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) return ClipSpace::Orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane);
    return ClipSpace::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

vec3 Camera::WorldToScreenPoint(vec3 world) const {
    vec4 clip = viewProjectionMatrix() * vec4(world, 1);
    vec3 view = vec3(worldToCameraMatrix() * vec4(world, 1));
    vec2 size = pixelSize();
    // Keeps the divide finite for points level with the camera; a negative w stays negative, so
    // points behind come out mirrored and callers must check z.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    vec2 ndc = vec2(clip) / w;
    // Maps -1..1 to pixels: ndc.x 0.5 on a 1280 wide target gives 960.
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, view.z};
}

vec3 Camera::ScreenPointToDirection(vec2 pixel) const {
    vec2 size = pixelSize();
    vec2 ndc = {pixel.x / size.x * 2 - 1, pixel.y / size.y * 2 - 1};
    glm::mat4 inv = glm::inverse(viewProjectionMatrix());
    vec4 nearPoint = inv * vec4(ndc, -1, 1);
    vec4 farPoint = inv * vec4(ndc, 1, 1);
    // Each unprojected point needs its own divide by w before the subtraction gives a world
    // direction.
    return glm::normalize(vec3(farPoint) / farPoint.w - vec3(nearPoint) / nearPoint.w);
}

Camera* Camera::main() {
    Camera* fallback = nullptr;
    for (Camera* c : Enabled()) {
        // A tagged camera wins even when it draws into a texture; only the fallback must draw to
        // the window.
        if (c->CompareTag("MainCamera")) return c;
        if (!fallback && !c->targetTexture) fallback = c;
    }
    return fallback;
}

std::vector<Camera*> Camera::SortedByDepth() {
    std::vector<Camera*> out = Enabled();
    std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        // std::sort may reorder equal elements, so the instance ID settles ties.
        return a->depth != b->depth ? a->depth < b->depth : a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

void Camera::Describe(TypeInfo<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture)
        .Property("enabled", &Camera::enabled, &Camera::SetEnabled)
        .ReadOnly("aspect", &Camera::aspect);
}

} // namespace engine
