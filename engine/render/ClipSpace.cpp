// Left-handed view and projection matrices for OpenGL's clip space (depth -1..1).
#include "engine/render/ClipSpace.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::ClipSpace {

// Builds the view matrix by inverting translate-times-rotate, so a world point first loses the
// camera's position and then its rotation, and picks glm's LH_NO projections by name so glm's
// configurable defaults cannot change them.
glm::mat4 View(vec3 position, quat rotation) {
    glm::mat4 world = glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation);
    return glm::inverse(world);
}

glm::mat4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(glm::radians(fieldOfViewDegrees), aspect, nearPlane, farPlane);
}

glm::mat4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    // A halfHeight of 5 and an aspect of 2 give a halfWidth of 10.
    float halfWidth = halfHeight * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
}

} // namespace engine::ClipSpace
