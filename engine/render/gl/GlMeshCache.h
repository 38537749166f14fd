// Meshes on the GPU: one vertex array per mesh (position, normal, uv interleaved, 32-bit indices),
// uploaded the first time it is drawn and dropped when the mesh asset goes. Instance attributes (a
// model matrix per instance at locations 4-7) are pointed into the shared instance buffer per draw.
#pragma once

#include "engine/content/Asset.h"

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

struct GlMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

// The vertex every mesh draw reads: position, normal, uv interleaved.
struct GlMeshVertex {
    float px, py, pz, nx, ny, nz, u, v;
};

// With a vertex array and its GlMeshVertex buffer bound: points attributes 0-2 at the vertex and
// readies 4-7 for a model matrix per instance.
void SetUpMeshVertexAttributes();

class GlMeshCache {
public:
    GlMeshCache();
    ~GlMeshCache();

    const GlMesh* Get(Mesh& mesh);
    // Uploads the frame's instance matrices for one draw and points the mesh's instance attributes at
    // them; returns how many instances to draw.
    GLsizei BindInstances(const GlMesh& m, const glm::mat4* models, size_t count);
    // Drops meshes whose assets are gone.
    void Collect();

private:
    struct Entry {
        std::weak_ptr<ObjectLife> life;
        GlMesh gl;
    };
    std::unordered_map<const Mesh*, Entry> meshes_;
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
};

} // namespace engine
