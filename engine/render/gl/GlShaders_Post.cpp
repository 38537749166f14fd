// Full-screen passes. Depth is linearised from the camera's near and far planes; blur sizes are given in
// pixels and scaled by the caller to the picture's height.
#include "engine/render/gl/GlShaderSources.h"

namespace engine::shaders {

const char* const kDepthPassPrelude = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform sampler2D uDepth;
uniform vec2 uClip;       // near, far
float Linear(float z) {
    float n = uClip.x, f = uClip.y;
    return 2.0 * n * f / (f + n - (z * 2.0 - 1.0) * (f - n));
})";

const char* const kFullscreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const kCopyFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
void main() { fragColor = texture(uSource, vUv); }
)";

// One direction of a separable Gaussian; five bilinear taps cover nine texels.
const char* const kBlurFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uStep; // texel offset between taps, in uv
void main() {
    vec4 c = texture(uSource, vUv) * 0.2270270270;
    c += (texture(uSource, vUv + uStep * 1.3846153846) + texture(uSource, vUv - uStep * 1.3846153846)) * 0.3162162162;
    c += (texture(uSource, vUv + uStep * 3.2307692308) + texture(uSource, vUv - uStep * 3.2307692308)) * 0.0702702703;
    fragColor = c;
}
)";

const char* const kDepthOfFieldFragment = R"(
uniform vec3 uFocus;      // distance, range, max blur in pixels
uniform vec2 uTexel;
float Blur(vec2 uv) {
    float d = Linear(texture(uDepth, uv).r);
    return clamp((abs(d - uFocus.x) - uFocus.y * 0.5) / max(uFocus.y, 1e-3), 0.0, 1.0) * uFocus.z;
}
const vec2 kDisc[12] = vec2[](vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457), vec2(-0.203, 0.621),
                              vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767), vec2(0.185, -0.893),
                              vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));
void main() {
    float r = Blur(vUv);
    vec4 sum = texture(uSource, vUv);
    float weight = 1.0;
    if (r > 0.5) {
        for (int i = 0; i < 12; ++i) {
            vec2 uv = vUv + kDisc[i] * r * uTexel;
            // A sharp sample in front does not smear over a blurred background.
            float w = clamp(Blur(uv) / r, 0.0, 1.0);
            sum += texture(uSource, uv) * w;
            weight += w;
        }
    }
    fragColor = sum / weight;
}
)";

// Creases darken, flat ground does not: along each of four directions the depths on both sides of the
// pixel are averaged, and only when both sides come nearer than the pixel (a corner where a box meets the
// ground) does it count. A big step (an object well in front) is not a contact and counts nothing.
const char* const kAmbientOcclusionFragment = R"(
uniform vec2 uParams;     // intensity, radius in metres
uniform float uProjScale; // pixels per metre at one metre
uniform vec2 uTexel;
const vec2 kDirections[4] = vec2[](vec2(1.0, 0.0), vec2(0.7071, 0.7071), vec2(0.0, 1.0), vec2(-0.7071, 0.7071));
void main() {
    vec4 colour = texture(uSource, vUv);
    float z = texture(uDepth, vUv).r;
    if (z >= 1.0) { fragColor = colour; return; }
    float d = Linear(z);
    float radiusPx = clamp(uParams.y * uProjScale / d, 3.0, 40.0);
    float occlusion = 0.0;
    for (int i = 0; i < 4; ++i) {
        for (int k = 1; k <= 2; ++k) {
            vec2 offset = kDirections[i] * radiusPx * (float(k) * 0.5) * uTexel;
            float a = Linear(texture(uDepth, vUv + offset).r);
            float b = Linear(texture(uDepth, vUv - offset).r);
            float crease = d - 0.5 * (a + b);
            float contact = 1.0 - smoothstep(uParams.y, uParams.y * 2.0, max(d - a, d - b));
            float threshold = 0.01 + d * 0.002; // depth precision falls with distance
            occlusion += smoothstep(threshold, threshold + uParams.y * 0.5, crease) * contact;
        }
    }
    // Far away the depth buffer cannot tell a crease from a slope; contacts that far are too small to see.
    float fade = 1.0 - smoothstep(40.0, 80.0, d);
    float ao = 1.0 - clamp(occlusion / 8.0 * uParams.x * fade, 0.0, 0.8);
    fragColor = vec4(colour.rgb * ao, colour.a);
}
)";

} // namespace engine::shaders
