// Outline strips. Corners are welded by position, so the strips of two edges meet in one mitred vertex
// and the outline has no notches; very sharp corners cap the mitre so it does not spike.
#include "engine/render/UiFringe.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace engine {

void AppendWithFringe(const std::vector<vec2>& tri, const std::vector<vec2>& uvs, float width,
                      std::vector<FringeVertex>& out) {
    const size_t n = tri.size() - tri.size() % 3;
    for (size_t i = 0; i < n; ++i)
        out.push_back({tri[i], i < uvs.size() ? uvs[i] : vec2(0), 1});
    if (width <= 0 || n == 0) return;

    // Weld corners: positions within 1/256 of a pixel are one point. The interface builds every sprite's
    // outline each frame, so the lookups are hashed.
    std::unordered_map<uint64_t, int> ids;
    ids.reserve(n);
    std::vector<int> corner(n);
    std::vector<vec2> points;
    std::vector<vec2> pointUv;
    points.reserve(n);
    pointUv.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(std::lround(tri[i].x * 256))) << 32 |
                       static_cast<uint32_t>(std::lround(tri[i].y * 256));
        auto [it, added] = ids.try_emplace(key, static_cast<int>(points.size()));
        if (added) {
            points.push_back(tri[i]);
            pointUv.push_back(i < uvs.size() ? uvs[i] : vec2(0));
        }
        corner[i] = it->second;
    }
    // Count each undirected edge; one use means it lies on the outline.
    struct EdgeUse {
        int a, b, opposite;
        int count;
    };
    std::unordered_map<long long, EdgeUse> edges;
    edges.reserve(n * 2);
    auto keyOf = [](int a, int b) {
        return a < b ? (static_cast<long long>(a) << 32) | b : (static_cast<long long>(b) << 32) | a;
    };
    for (size_t t = 0; t < n; t += 3)
        for (int k = 0; k < 3; ++k) {
            int a = corner[t + k], b = corner[t + (k + 1) % 3], c = corner[t + (k + 2) % 3];
            if (a == b) continue;
            auto [it, added] = edges.try_emplace(keyOf(a, b), EdgeUse{a, b, c, 0});
            it->second.count++;
        }
    std::vector<vec2> normalSum(points.size(), vec2(0));
    std::vector<EdgeUse> outline;
    std::vector<vec2> outlineNormal;
    for (auto& [key, e] : edges) {
        if (e.count != 1) continue;
        vec2 d = points[e.b] - points[e.a];
        float len = glm::length(d);
        if (len < 1e-6f) continue;
        vec2 nrm = vec2(d.y, -d.x) / len;
        if (glm::dot(nrm, points[e.opposite] - points[e.a]) > 0) nrm = -nrm; // away from the shape
        normalSum[e.a] += nrm;
        normalSum[e.b] += nrm;
        outline.push_back(e);
        outlineNormal.push_back(nrm);
    }
    std::vector<vec2> offset(points.size(), vec2(0));
    for (size_t i = 0; i < points.size(); ++i) {
        vec2 s = normalSum[i] * 0.5f;
        float l2 = glm::dot(s, s);
        if (l2 < 1e-6f) continue;
        // The mitre keeps the strip one pixel wide along both edges; capped at sharp corners.
        offset[i] = s / std::max(l2, 0.3f) * width;
    }
    for (const EdgeUse& e : outline) {
        FringeVertex a{points[e.a], pointUv[e.a], 1}, b{points[e.b], pointUv[e.b], 1};
        FringeVertex ao{points[e.a] + offset[e.a], pointUv[e.a], 0},
            bo{points[e.b] + offset[e.b], pointUv[e.b], 0};
        out.insert(out.end(), {a, b, bo, a, bo, ao});
    }
}

} // namespace engine
