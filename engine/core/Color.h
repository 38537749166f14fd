// An RGBA colour of 32-bit floats, written [r, g, b, a] in content.
#pragma once

#include <glm/vec4.hpp>

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    explicit constexpr Color(glm::vec4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr glm::vec4 vec() const { return {r, g, b, a}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
};

inline Color Lerp(Color a, Color b, float t) {
    // Clamping t keeps the blend between a and b: t = 1.5 gives b, and black to white at 0.25
    // gives {0.25, 0.25, 0.25, 1}.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace engine
