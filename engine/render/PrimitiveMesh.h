// Geometry of the built-in meshes ("box", "sphere", "cylinder", "capsule", "plane", "quad", "torus",
// "cone"), in the sizes the content loader gives their bounds: a unit box, a 1 m sphere, a 2 m high
// cylinder and capsule, a 10 m plane. Triangles are wound so that cross(b - a, c - a) points outwards.
#pragma once

#include "engine/content/Asset.h"

#include <string_view>

namespace engine {

namespace PrimitiveMesh {

bool IsPrimitive(std::string_view name);
// Fills the vertices, normals, uvs, indices and exact bounds of a mesh whose `primitive` is set and
// whose vertices are still empty. False for an unknown primitive name.
bool Build(Mesh& mesh);

} // namespace PrimitiveMesh

} // namespace engine
