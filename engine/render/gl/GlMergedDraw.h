// Many copies of a small mesh (props, the benchmark's boxes) drawn as one: their vertices are moved into
// the world on the CPU and sent as a single mesh. Mesa's software renderer processes every instance of
// an instanced draw on its own, which costs far more than transforming a few thousand vertices here.
#pragma once

#include "engine/content/Asset.h"
#include "engine/render/gl/GlMeshCache.h"

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include <vector>

namespace engine {

class GlMergedDraw {
public:
    // Meshes up to this many vertices, in groups of at least kMinCopies, are merged.
    static constexpr size_t kMaxVertices = 96;
    static constexpr size_t kMinCopies = 8;
    // Built-in meshes only: a loaded mesh may be wound the other way and need the cache's flip.
    static bool Worthwhile(const Mesh& mesh, size_t copies) {
        return copies >= kMinCopies && !mesh.primitive.empty() && mesh.vertices.size() <= kMaxVertices &&
               !mesh.indices.empty();
    }

    GlMergedDraw();
    ~GlMergedDraw();
    GlMergedDraw(const GlMergedDraw&) = delete;
    GlMergedDraw& operator=(const GlMergedDraw&) = delete;

    // Draws `count` copies of the mesh in one call; returns the triangles drawn. The mesh's own vertex
    // array layout is used (locations 0-2) with one identity instance at locations 4-7.
    // `positionsOnly` (the shadow map) skips normals and texture coordinates.
    // Which faces to keep, tested here so the renderer never sees the others: those that face a camera
    // at `point` (perspective), or those that face away from a light shining along `direction` (the shadow
    // map holds back faces). The renderer's own culling would drop the same faces, later and dearer.
    struct Facing {
        enum Kind { All, TowardsPoint, AwayFromDirection } kind = All;
        vec3 point{0}, direction{0};
    };
    GLsizei Draw(const Mesh& mesh, const glm::mat4* models, size_t count, GlMeshCache& meshes,
                 bool positionsOnly, const Facing& facing);

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<GlMeshVertex> vertices_;
    std::vector<uint32_t> indices_;
};

} // namespace engine
