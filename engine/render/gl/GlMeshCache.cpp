// Mesh upload. OBJ files may be wound either way; a loaded mesh whose triangles face against its
// normals is flipped on upload, so it draws with the same face culling as the built-in meshes.
#include "engine/render/gl/GlMeshCache.h"

#include <cstddef>

namespace engine {

namespace {

// True when most triangles wind against the mesh's own normals.
bool WoundAgainstNormals(const Mesh& m) {
    // The score is a vote, one per triangle: plus one when its winding opposes its normals, minus
    // one otherwise. A tie counts as correctly wound, so the mesh is left as it is.
    long score = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        // Out-of-range indices are skipped before they are used to read vertices and normals; such
        // a triangle casts no vote.
        if (a >= m.vertices.size() || b >= m.vertices.size() || c >= m.vertices.size()) continue;
        vec3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        // Without a normal for every vertex the face normal is compared with itself. The dot
        // product is then never negative, so such a mesh is never flipped.
        vec3 given = m.normals.size() == m.vertices.size() ? m.normals[a] + m.normals[b] + m.normals[c] : n;
        score += glm::dot(n, given) < 0 ? 1 : -1;
    }
    return score > 0;
}

void Release(GlMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
}

} // namespace

// glVertexAttribPointer records the buffer bound at the time of the call, hence the need for both
// bindings. Locations 4-7 get no pointer here: BindInstances sets it before each draw.
void SetUpMeshVertexAttributes() {
    using V = GlMeshVertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, u)));
    for (int c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(4 + c);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(4 + c, 1);
    }
}

GlMeshCache::GlMeshCache() {
    glGenBuffers(1, &instanceBuffer_);
}

// Deletes GL objects, so the GL context must still be current.
GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, e] : meshes_)
        Release(e.gl);
    glDeleteBuffers(1, &instanceBuffer_);
}

const GlMesh* GlMeshCache::Get(Mesh& mesh) {
    auto it = meshes_.find(&mesh);
    // The key is only an address, so a hit counts only while the stored life still points at this
    // very mesh. Expiry is tested first because lock() would give null after it.
    if (it != meshes_.end() && !it->second.life.expired() && it->second.life.lock()->object == &mesh)
        return &it->second.gl;
    if (it != meshes_.end()) {
        // A new mesh at the address of a dropped one.
        Release(it->second.gl);
        meshes_.erase(it);
    }
    // Nothing is stored for an empty mesh, so one that gains geometry later is uploaded then.
    // Callers must handle the null.
    if (mesh.vertices.empty() || mesh.indices.empty()) return nullptr;

    std::vector<GlMeshVertex> vertices(mesh.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vec3 p = mesh.vertices[i];
        // Missing normals point up and missing uvs are zero, so short arrays are never read past
        // their end.
        vec3 n = i < mesh.normals.size() ? mesh.normals[i] : vec3(0, 1, 0);
        vec2 t = i < mesh.uv.size() ? mesh.uv[i] : vec2(0);
        vertices[i] = {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y};
    }
    // A copy, so that flipping leaves the asset untouched. Swapping the last two corners turns
    // 0,1,2 into 0,2,1, which reverses the winding.
    std::vector<uint32_t> indices = mesh.indices;
    if (mesh.primitive.empty() && WoundAgainstNormals(mesh))
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);

    Entry e;
    e.life = mesh.Life();
    glGenVertexArrays(1, &e.gl.vao);
    glGenBuffers(1, &e.gl.vbo);
    glGenBuffers(1, &e.gl.ibo);
    glBindVertexArray(e.gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlMeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    SetUpMeshVertexAttributes();
    // The vertex array remembers the index buffer, so this must be bound while the vertex array
    // is, and the array is unbound before other code can replace it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    e.gl.indexCount = static_cast<GLsizei>(indices.size());
    // Entry has no destructor, so copying it into the map does not delete the GL objects. Map
    // elements keep their address when others are added, so the returned pointer holds until Get
    // or Collect erases this entry.
    auto [slot, added] = meshes_.emplace(&mesh, e);
    return &slot->second.gl;
}

GLsizei GlMeshCache::BindInstances(const GlMesh& m, const glm::mat4* models, size_t count) {
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    size_t bytes = count * sizeof(glm::mat4);
    if (bytes > instanceCapacity_) {
        // Growing to twice the need saves frequent enlargement: 10 matrices of 64 bytes reserve
        // 1280 bytes, enough for 20; the 21st grows it to 2688.
        instanceCapacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for draws still reading it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), models);
    // A matrix attribute takes four locations, one per column, at byte offsets 0, 16, 32 and 48.
    for (int c = 0; c < 4; ++c)
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(sizeof(vec4) * c));
    return static_cast<GLsizei>(count);
}

void GlMeshCache::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.life.expired() || !it->second.life.lock()->object) {
            Release(it->second.gl);
            // erase returns the next entry, so the iterator advances by hand only when the entry
            // is kept.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
