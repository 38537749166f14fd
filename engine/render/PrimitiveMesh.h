// Geometry of the built-in meshes (kBuiltinMeshes), in the sizes the content loader gives their
// bounds: a unit box, a 1 m sphere, a 2 m high cylinder and capsule, a 10 m plane. Triangles are wound so
// that cross(b - a, c - a) points outwards.
#pragma once

#include "engine/content/Asset.h"

#include <string_view>

namespace engine {

namespace PrimitiveMesh {

// Fills the vertices, normals, uvs, indices and exact bounds of a mesh whose `primitive` is set and
// whose vertices are still empty. False for an unknown primitive name.
bool Build(Mesh& mesh);

// Coarser versions of the round built-in meshes for objects that cover few pixels: level 1 has half
// the segments around, level 2 a third. The same mesh every call for a primitive and level; the mesh
// itself at level 0, and for a box, a plane, a quad or a loaded mesh.
inline constexpr int kLevels = 3;
bool HasCoarserLevels(const Mesh& mesh);
Mesh& AtLevel(Mesh& mesh, int level);

} // namespace PrimitiveMesh

} // namespace engine
