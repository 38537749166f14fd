// The one place where the game's left-handed world (+X right, +Y up, +Z forward) meets OpenGL's clip
// space: view matrices keep +Z forward and the projections map it onto GL's -1..1 depth range. Meshes
// are wound so that cross(b - a, c - a) points out of the face, which in a left-handed world reads
// clockwise on screen: the OpenGL backend sets glFrontFace(GL_CW) to match.
#pragma once

#include "engine/core/Math.h"

#include <glm/mat4x4.hpp>

namespace engine {

namespace ClipSpace {

// World to view: the inverse of a rigid transform (position and rotation; scale ignored).
glm::mat4 View(vec3 position, quat rotation);
// Perspective with a vertical field of view in degrees.
glm::mat4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
// Orthographic, `halfHeight` metres above and below the view axis.
glm::mat4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

} // namespace ClipSpace

} // namespace engine
