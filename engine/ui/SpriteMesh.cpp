// Shapes as convex polygons, clipped to the fill by half-planes, then fanned into triangles.
#include "engine/ui/SpriteMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Polygon = std::vector<vec2>;

// Keeps the part of a convex polygon where dot(n, p) <= d.
Polygon Clip(const Polygon& poly, vec2 n, float d) {
    Polygon out;
    size_t count = poly.size();
    for (size_t i = 0; i < count; ++i) {
        vec2 a = poly[i], b = poly[(i + 1) % count];
        // Signed amounts by which a and b lie past the line, zero or less being inside. Only their
        // signs and ratio are used, so n need not have unit length.
        float da = glm::dot(n, a) - d, db = glm::dot(n, b) - d;
        // A corner exactly on the line is kept here, and the crossing test below wants strictly
        // opposite signs, so such a corner is not added twice.
        if (da <= 0) out.push_back(a);
        // The crossing lies da / (da - db) of the way along the edge: da = -1 and db = 3 give
        // 0.25. Opposite signs keep the divisor from being zero.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// Sine goes to x and cosine to y, so 0 degrees is (0, 1), 90 is (1, 0), and angles grow clockwise.
vec2 Direction(float degreesClockwiseFromUp) {
    float r = degreesClockwiseFromUp * math::Deg2Rad;
    return {std::sin(r), std::cos(r)};
}

// Each returned piece must be convex, because Clip and the fan in Emit rely on it. That is why the
// ring and the arrow come back as several pieces.
std::vector<Polygon> ShapePolygons(const SpriteGeometry& g) {
    const WidgetRect& r = g.rect;
    vec2 c = r.center(), half = r.size() * 0.5f;
    int n = std::max(8, g.segments);
    auto ellipse = [&](vec2 radii, int count) {
        Polygon p;
        for (int i = 0; i < count; ++i)
            p.push_back(c + radii * Direction(360.0f * static_cast<float>(i) / count));
        std::reverse(p.begin(), p.end()); // counter-clockwise, like the other shapes
        return p;
    };
    switch (g.shape) {
    case SpriteShape::Rectangle:
        return {{r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}};
    case SpriteShape::RoundedRectangle: {
        // The radius stops at half the shorter side, so opposite arcs cannot overlap: in a 100 by
        // 40 rectangle a cornerRadius of 30 becomes 20.
        float radius = std::clamp(g.cornerRadius, 0.0f, std::min(half.x, half.y));
        if (radius <= 0) return {{r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}};
        Polygon p;
        int perCorner = std::max(2, n / 4);
        // Corner centres counter-clockwise from bottom-right, each arc turning 90 degrees.
        vec2 centres[4] = {{r.max.x - radius, r.min.y + radius},
                           {r.max.x - radius, r.max.y - radius},
                           {r.min.x + radius, r.max.y - radius},
                           {r.min.x + radius, r.min.y + radius}};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i <= perCorner; ++i) {
                // Corner k turns from -90 + 90k degrees, here measured counter-clockwise from the
                // right. Both ends of the arc are included, so the straight sides arise between
                // the last point of one corner and the first of the next.
                float a = (-90.0f + 90.0f * k + 90.0f * i / perCorner) * math::Deg2Rad;
                p.push_back(centres[k] + radius * vec2(std::cos(a), std::sin(a)));
            }
        return {p};
    }
    case SpriteShape::Circle:
        return {ellipse(half, n)};
    case SpriteShape::Ring: {
        float t = std::clamp(g.thickness, 0.0f, std::min(half.x, half.y));
        // Both outlines use the same count, so equal indices face each other and can be joined
        // into quads.
        Polygon outer = ellipse(half, n), inner = ellipse(half - vec2(t), n);
        std::vector<Polygon> quads;
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            quads.push_back({outer[i], outer[j], inner[j], inner[i]});
        }
        return quads;
    }
    case SpriteShape::Triangle:
        return {{r.min, {r.max.x, r.min.y}, {c.x, r.max.y}}};
    case SpriteShape::Arrow: {
        // Pointing right: a shaft over the first 55% of the width, then the head.
        float neck = r.min.x + r.size().x * 0.55f, shaft = r.size().y * 0.2f;
        // In a 100 by 50 rectangle the neck is at 55 and the shaft reaches 10 above and below the
        // centre line.
        return {{{r.min.x, c.y - shaft}, {neck, c.y - shaft}, {neck, c.y + shaft}, {r.min.x, c.y + shaft}},
                {{neck, r.min.y}, {r.max.x, c.y}, {neck, r.max.y}}};
    }
    }
    return {};
}

void Emit(const Polygon& p, const WidgetRect& r, SpriteMesh& out) {
    // Clipping can leave nothing, or just a point or an edge touching the line, and none of these
    // has a triangle.
    if (p.size() < 3) return;
    vec2 size = glm::max(r.size(), vec2(1e-6f));
    // A fan around p[0]: a quad gives 0, 1, 2 and 0, 2, 3.
    for (size_t i = 1; i + 1 < p.size(); ++i)
        for (vec2 v : {p[0], p[i], p[i + 1]}) {
            out.positions.push_back(v);
            out.uvs.push_back((v - r.min) / size);
        }
}

} // namespace

// Both directions touch 12 o'clock: 0.25 gives 0 to 90 degrees, or 270 to 360 when inverted.
RadialArc VisibleArc(float fillAmount, bool invertFill) {
    float sweep = 360.0f * std::clamp(fillAmount, 0.0f, 1.0f);
    return invertFill ? RadialArc{360.0f - sweep, 360.0f} : RadialArc{0.0f, sweep};
}

float SpriteMesh::Area() const {
    float a = 0;
    for (size_t i = 0; i + 2 < positions.size(); i += 3) {
        vec2 u = positions[i + 1] - positions[i], v = positions[i + 2] - positions[i];
        a += 0.5f * std::abs(u.x * v.y - u.y * v.x);
    }
    return a;
}

SpriteMesh BuildSpriteMesh(const SpriteGeometry& g) {
    SpriteMesh mesh;
    if (g.rect.empty()) return mesh;
    // Without a fill type the amount is ignored, so a leftover fillAmount of 0 does not hide the
    // sprite.
    float amount = g.fillType == FillType::None ? 1.0f : std::clamp(g.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return mesh;
    const WidgetRect& r = g.rect;
    std::vector<Polygon> shapes = ShapePolygons(g);
    switch (g.fillType) {
    case FillType::None:
        for (auto& p : shapes)
            Emit(p, r, mesh);
        break;
    case FillType::Horizontal:
    case FillType::Vertical: {
        int axis = g.fillType == FillType::Horizontal ? 0 : 1;
        vec2 n(0);
        float d;
        if (!g.invertFill) {
            n[axis] = 1;
            // Keeps the low side: from 10 to 110, an amount of 0.25 keeps coordinates up to 35.
            d = r.min[axis] + amount * r.size()[axis];
        } else {
            n[axis] = -1;
            // "At least" is written as a negated "at most": from 10 to 110, 0.25 gives d = -85 and
            // keeps 85 and above.
            d = -(r.max[axis] - amount * r.size()[axis]);
        }
        for (auto& p : shapes)
            Emit(amount >= 1 ? p : Clip(p, n, d), r, mesh);
        break;
    }
    case FillType::Radial360: {
        if (amount >= 1) {
            for (auto& p : shapes)
                Emit(p, r, mesh);
            break;
        }
        RadialArc arc = VisibleArc(amount, g.invertFill);
        vec2 c = r.center();
        // Wedges of at most 90 degrees are convex: each is two half-planes through the centre.
        int pieces = std::max(1, static_cast<int>(std::ceil(arc.sweep() / 90.0f - 1e-4f)));
        for (int k = 0; k < pieces; ++k) {
            float a = arc.start + arc.sweep() * k / pieces, b = arc.start + arc.sweep() * (k + 1) / pieces;
            vec2 ua = Direction(a), ub = Direction(b);
            // Outward normals of the two edges. For 0 to 90 degrees they are (-1, 0) and (0, -1),
            // which keeps the quarter right of and above the centre.
            vec2 na(-ua.y, ua.x), nb(ub.y, -ub.x);
            for (auto& p : shapes)
                Emit(Clip(Clip(p, na, glm::dot(na, c)), nb, glm::dot(nb, c)), r, mesh);
        }
        break;
    }
    }
    return mesh;
}

} // namespace engine
