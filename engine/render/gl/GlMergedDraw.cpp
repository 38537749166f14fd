// Merging copies: positions by the model matrix, normals by its inverse transpose (the same axes divided
// by their squared lengths, as the mesh shader does), indices offset per copy.
#include "engine/render/gl/GlMergedDraw.h"

#include <algorithm>

namespace engine {

// Draws several copies of a mesh in one call by transforming them into world space on the CPU.
// Draw writes the copies into vertices_ and indices_, optionally leaves out triangles that face
// away, uploads both and issues a single indexed draw with an identity instance matrix. The two
// arrays are members so their capacity carries over between calls. The shader and render state are
// the caller's.
GlMergedDraw::GlMergedDraw() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    SetUpMeshVertexAttributes();
    // The vertex array records this binding, so it is made while vao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindVertexArray(0);
}

GlMergedDraw::~GlMergedDraw() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

// Returns the number of triangles drawn, which can be below the mesh's count times the copies when
// facing drops some.
GLsizei GlMergedDraw::Draw(const Mesh& mesh, const glm::mat4* models, size_t count, GlMeshCache& meshes,
                           bool positionsOnly, const Facing& facing) {
    const size_t nv = mesh.vertices.size(), ni = mesh.indices.size();
    vertices_.resize(nv * count);
    indices_.clear();
    indices_.reserve(ni * count);
    // Normals and texture coordinates are used only when there is exactly one per vertex;
    // otherwise each vertex gets an up normal or zero coordinates.
    bool hasNormals = mesh.normals.size() == nv, hasUv = mesh.uv.size() == nv;
    for (size_t c = 0; c < count; ++c) {
        const glm::mat4& m = models[c];
        glm::mat3 axes(m);
        // For a scale of 2 along x, the axis is (2, 0, 0) and inv.x is 0.25, so a normal's x is
        // halved, as the inverse transpose demands. The floor avoids dividing by zero when an axis
        // is scaled to nothing. The result is not normalised.
        vec3 inv{1.0f / std::max(glm::dot(axes[0], axes[0]), 1e-12f),
                 1.0f / std::max(glm::dot(axes[1], axes[1]), 1e-12f),
                 1.0f / std::max(glm::dot(axes[2], axes[2]), 1e-12f)};
        GlMeshVertex* out = &vertices_[c * nv];
        if (positionsOnly) {
            for (size_t i = 0; i < nv; ++i) {
                vec3 p = vec3(m * vec4(mesh.vertices[i], 1));
                // Normal and texture coordinates are mere fillers here, which spares their
                // transformation when only positions matter.
                out[i] = {p.x, p.y, p.z, 0, 1, 0, 0, 0};
            }
        } else {
            for (size_t i = 0; i < nv; ++i) {
                vec3 p = vec3(m * vec4(mesh.vertices[i], 1));
                vec3 n = hasNormals ? axes * (mesh.normals[i] * inv) : vec3(0, 1, 0);
                vec2 t = hasUv ? mesh.uv[i] : vec2(0);
                out[i] = {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y};
            }
        }
        // Copy 2 of a mesh with 24 vertices starts at vertex 48.
        uint32_t base = static_cast<uint32_t>(c * nv);
        // Leftover indices that do not make a full triangle are ignored.
        for (size_t i = 0; i + 2 < ni; i += 3) {
            uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], d = mesh.indices[i + 2];
            if (facing.kind != Facing::All) {
                // out already points at this copy, so the mesh's own indices apply; base is added
                // only when the triangle is stored. The positions are in world space, as
                // facing.point and facing.direction must be.
                vec3 pa{out[a].px, out[a].py, out[a].pz}, pb{out[b].px, out[b].py, out[b].pz};
                vec3 pc{out[d].px, out[d].py, out[d].pz};
                vec3 n = glm::cross(pb - pa, pc - pa);
                // A little slack: a face seen edge-on is kept and left to the renderer.
                float side = facing.kind == Facing::TowardsPoint ? glm::dot(n, facing.point - pa)
                                                                 : glm::dot(n, facing.direction);
                // The slack grows with the length of n, which is twice the triangle's area. A
                // triangle without area gives 0 on both sides and is kept.
                if (side < -1e-6f * glm::length(n)) continue;
            }
            indices_.insert(indices_.end(), {a + base, b + base, d + base});
        }
    }
    // The vertex array must be bound before the index buffer below, since that binding is stored
    // in it.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GlMeshVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    // Every triangle may have been dropped, or there were no copies; then there is nothing to
    // draw.
    if (indices_.empty()) return 0;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    // One instance whose model matrix is the identity: the vertices are already in the world.
    static const glm::mat4 identity(1);
    // Wraps this object's own buffers as a mesh so that BindInstances can attach the instance
    // matrix as it would for a cached one.
    GlMesh shape{vao_, vbo_, ibo_, static_cast<GLsizei>(indices_.size())};
    meshes.BindInstances(shape, &identity, 1);
    glDrawElements(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_INT, nullptr);
    return shape.indexCount / 3;
}

} // namespace engine
