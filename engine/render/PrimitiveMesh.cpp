// Built-in meshes. Segment counts are chosen to look round at riding distances while keeping a scene of
// hundreds of them cheap on a software renderer.
#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>

namespace engine::PrimitiveMesh {

namespace {

constexpr float kPi = 3.14159265358979f;
// Segments of the round meshes at each level of detail: around, sphere rings, capsule cap rings, torus
// around and across. Level 0 is the built-in mesh; 1 and 2 are for objects that cover few pixels.
struct Detail {
    int round, rings, cap, torusAround, torusAcross;
};
constexpr Detail kDetail[kLevels] = {{24, 16, 8, 32, 16}, {12, 8, 4, 20, 10}, {8, 6, 3, 14, 7}};

struct Builder {
    Mesh& m;
    uint32_t Add(vec3 p, vec3 n, vec2 uv) {
        m.vertices.push_back(p);
        m.normals.push_back(n);
        m.uv.push_back(uv);
        return static_cast<uint32_t>(m.vertices.size() - 1);
    }
    // A triangle whose winding is corrected to face along `outward`.
    void Tri(uint32_t a, uint32_t b, uint32_t c, vec3 outward) {
        vec3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        if (glm::dot(n, outward) < 0) std::swap(b, c);
        m.indices.insert(m.indices.end(), {a, b, c});
    }
    // A grid of (cols + 1) x (rows + 1) vertices from a surface function of (u, v) in 0..1.
    void Grid(int cols, int rows, const std::function<void(float u, float v, vec3& p, vec3& n)>& surface) {
        uint32_t base = static_cast<uint32_t>(m.vertices.size());
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= cols; ++c) {
                float u = static_cast<float>(c) / cols, v = static_cast<float>(r) / rows;
                vec3 p, n;
                surface(u, v, p, n);
                Add(p, n, {u, v});
            }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                uint32_t i0 = base + r * (cols + 1) + c, i1 = i0 + 1, i2 = i0 + cols + 1, i3 = i2 + 1;
                vec3 out = m.normals[i0] + m.normals[i1] + m.normals[i2] + m.normals[i3];
                TriUnlessFlat(i0, i1, i3, out);
                TriUnlessFlat(i0, i3, i2, out);
            }
    }
    // Rows that meet at a pole make zero-area triangles; they are left out.
    void TriUnlessFlat(uint32_t a, uint32_t b, uint32_t c, vec3 outward) {
        vec3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        if (glm::dot(n, n) > 1e-12f) Tri(a, b, c, outward);
    }
    // A flat disc facing `normal` at height y.
    void Disc(float y, float radius, vec3 normal, int segments) {
        uint32_t centre = Add({0, y, 0}, normal, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(m.vertices.size());
        for (int i = 0; i <= segments; ++i) {
            float a = 2 * kPi * i / segments;
            float x = std::sin(a), z = std::cos(a);
            Add({x * radius, y, z * radius}, normal, {0.5f + x * 0.5f, 0.5f + z * 0.5f});
        }
        for (int i = 0; i < segments; ++i)
            Tri(centre, first + i, first + i + 1, normal);
    }
};

void BuildBox(Builder& b) {
    // Four vertices per face so every face is flat-shaded.
    const vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (vec3 n : normals) {
        vec3 u = std::abs(n.y) > 0.5f ? vec3(1, 0, 0) : glm::cross(vec3(0, 1, 0), n);
        vec3 v = glm::cross(n, u);
        uint32_t base = static_cast<uint32_t>(b.m.vertices.size());
        for (int k = 0; k < 4; ++k) {
            float su = (k == 1 || k == 2) ? 1.0f : 0.0f, sv = (k >= 2) ? 1.0f : 0.0f;
            b.Add(n * 0.5f + u * (su - 0.5f) + v * (sv - 0.5f), n, {su, sv});
        }
        b.Tri(base, base + 1, base + 2, n);
        b.Tri(base, base + 2, base + 3, n);
    }
}

void BuildSphere(Builder& b, float radius, int cols, int rows) {
    b.Grid(cols, rows, [radius](float u, float v, vec3& p, vec3& n) {
        float theta = u * 2 * kPi, phi = v * kPi; // phi from the south pole up
        n = {std::sin(phi) * std::sin(theta), -std::cos(phi), std::sin(phi) * std::cos(theta)};
        p = n * radius;
    });
}

void BuildCylinder(Builder& b, const Detail& d) {
    b.Grid(d.round, 1, [](float u, float v, vec3& p, vec3& n) {
        float theta = u * 2 * kPi;
        n = {std::sin(theta), 0, std::cos(theta)};
        p = {n.x * 0.5f, v * 2 - 1, n.z * 0.5f};
    });
    b.Disc(1, 0.5f, {0, 1, 0}, d.round);
    b.Disc(-1, 0.5f, {0, -1, 0}, d.round);
}

void BuildCapsule(Builder& b, const Detail& d) {
    // One grid: the lower hemisphere, the straight side, the upper hemisphere; v runs bottom to top.
    const int cap = d.cap, rows = cap * 2 + 1;
    b.Grid(d.round, rows, [&](float u, float v, vec3& p, vec3& n) {
        float theta = u * 2 * kPi;
        int row = static_cast<int>(std::lround(v * rows));
        float phi, y;
        if (row <= cap) {
            phi = static_cast<float>(row) / cap * (kPi / 2);
            y = -0.5f;
        } else {
            phi = kPi / 2 + static_cast<float>(row - cap - 1) / cap * (kPi / 2);
            y = 0.5f;
        }
        n = {std::sin(phi) * std::sin(theta), -std::cos(phi), std::sin(phi) * std::cos(theta)};
        p = n * 0.5f + vec3(0, y, 0);
    });
}

void BuildPlane(Builder& b, float size, int cells) {
    b.Grid(cells, cells, [size](float u, float v, vec3& p, vec3& n) {
        n = {0, 1, 0};
        p = {(u - 0.5f) * size, 0, (v - 0.5f) * size};
    });
}

void BuildQuad(Builder& b) {
    // Faces -Z: towards a camera that looks along +Z at it.
    uint32_t a = b.Add({-0.5f, -0.5f, 0}, {0, 0, -1}, {0, 0});
    uint32_t c = b.Add({0.5f, -0.5f, 0}, {0, 0, -1}, {1, 0});
    uint32_t d = b.Add({0.5f, 0.5f, 0}, {0, 0, -1}, {1, 1});
    uint32_t e = b.Add({-0.5f, 0.5f, 0}, {0, 0, -1}, {0, 1});
    b.Tri(a, c, d, {0, 0, -1});
    b.Tri(a, d, e, {0, 0, -1});
}

void BuildTorus(Builder& b, const Detail& d) {
    const float major = 0.35f, minor = 0.15f;
    b.Grid(d.torusAround, d.torusAcross, [&](float u, float v, vec3& p, vec3& n) {
        float theta = u * 2 * kPi, phi = v * 2 * kPi;
        vec3 ring = {std::sin(theta), 0, std::cos(theta)};
        n = ring * std::cos(phi) + vec3(0, std::sin(phi), 0);
        p = ring * major + n * minor;
    });
}

void BuildCone(Builder& b, const Detail& d) {
    // Apex up at y = 0.5, base of radius 0.5 at y = -0.5; side normals lean up by the slope.
    const float slope = 0.5f / 1.0f;
    b.Grid(d.round, 1, [&](float u, float v, vec3& p, vec3& n) {
        float theta = u * 2 * kPi;
        vec3 ring = {std::sin(theta), 0, std::cos(theta)};
        n = glm::normalize(ring + vec3(0, slope, 0));
        float r = 0.5f * (1 - v);
        p = ring * r + vec3(0, v - 0.5f, 0);
    });
    b.Disc(-0.5f, 0.5f, {0, -1, 0}, d.round);
}

constexpr std::string_view kRound[] = {"sphere", "cylinder", "capsule", "torus", "cone"};
constexpr int kRoundCount = static_cast<int>(std::size(kRound));

// The round primitive's place in kRound; -1 for any other mesh.
int RoundIndex(std::string_view p) {
    for (int i = 0; i < kRoundCount; ++i)
        if (p == kRound[i]) return i;
    return -1;
}

void BuildAt(Mesh& mesh, int level) {
    const Detail& d = kDetail[level];
    Builder b{mesh};
    const std::string& p = mesh.primitive;
    if (p == "box")
        BuildBox(b);
    else if (p == "sphere")
        BuildSphere(b, 0.5f, d.round, d.rings);
    else if (p == "cylinder")
        BuildCylinder(b, d);
    else if (p == "capsule")
        BuildCapsule(b, d);
    else if (p == "plane")
        BuildPlane(b, 10, 4);
    else if (p == "quad")
        BuildQuad(b);
    else if (p == "torus")
        BuildTorus(b, d);
    else
        BuildCone(b, d);
    mesh.boundsMin = mesh.boundsMax = mesh.vertices[0];
    for (vec3 v : mesh.vertices) {
        mesh.boundsMin = glm::min(mesh.boundsMin, v);
        mesh.boundsMax = glm::max(mesh.boundsMax, v);
    }
}

} // namespace

bool Build(Mesh& mesh) {
    if (!mesh.vertices.empty()) return true;
    if (!IsBuiltinMesh(mesh.primitive)) return false;
    BuildAt(mesh, 0);
    return true;
}

bool HasCoarserLevels(const Mesh& mesh) {
    return RoundIndex(mesh.primitive) >= 0;
}

Mesh& AtLevel(Mesh& mesh, int level) {
    int round = level > 0 && level < kLevels ? RoundIndex(mesh.primitive) : -1;
    if (round < 0) return mesh;
    // Built once per primitive and level, kept for the program's life (GPU caches key on the address).
    static std::unique_ptr<Mesh> coarser[kRoundCount][kLevels];
    auto& slot = coarser[round][level];
    if (!slot) {
        slot = std::make_unique<Mesh>();
        slot->primitive = mesh.primitive;
        slot->name = mesh.primitive + " (coarser)";
        BuildAt(*slot, level);
    }
    return *slot;
}

} // namespace engine::PrimitiveMesh
