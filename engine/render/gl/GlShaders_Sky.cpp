// The sky backdrop (the same gradient as RenderSettings::SkyColorAt, with a sun disc and a fog band at
// the horizon) and camera-facing sprites for particles and lens flares.
#include "engine/render/gl/GlShaderSources.h"

namespace engine::shaders {

// Two GLSL programs held as strings, each a vertex and fragment pair joined by matching out and in
// names. The sky pair needs no vertex buffer: vertex numbers 0 to 2 give the corners (-1, -1), (3,
// -1) and (-1, 3), one triangle that covers the whole screen, and its fragment stage colours the
// interpolated ray. The billboard pair spreads each instance into a quad and shapes its alpha from
// a corner coordinate running from -1 to 1.
const char* const kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec3 vRay;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    // Points on the far plane are linear in screen position, so the ray towards them interpolates exactly.
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    vRay = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0); // on the far plane: drawn only where nothing else is
}
)";

// The ray is normalised per pixel, as interpolation changes its length and d.y and the sun's
// cosine need a unit vector. The square root makes the gradient quick near the horizon: upwards,
// d.y = 0.25 is already half the top colour, while downwards the factor 4 reaches the full ground
// colour there. The test against 0.5 keeps log2 away from zero and negative cosines, and at that
// cut the wide glow is only 0.12 / 4096, so no edge shows.
const char* const kSkyFragment = R"(
in vec3 vRay;
out vec4 fragColor;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec2 uSunDisc;  // cosines of the disc's outer and inner edge; above 1: no disc
uniform vec4 uFog;      // start, end, on
uniform vec3 uFogColor;
void main() {
    // Every pixel of the sky runs every line (a software renderer runs both sides of a branch), so the
    // gradient picks its far colour instead of branching and the glow's two powers share one logarithm.
    vec3 d = normalize(vRay);
    bool up = d.y >= 0.0;
    vec3 c = mix(uSkyHorizon, up ? uSkyTop : uSkyGround, sqrt(min(1.0, abs(d.y) * (up ? 1.0 : 4.0))));
    float cosAngle = dot(d, uSunDir);
    if (cosAngle > 0.5) {
        float disc = smoothstep(uSunDisc.x, uSunDisc.y, cosAngle);
        float l = log2(cosAngle);
        c += uSunColor * (disc * 1.5 + exp2(200.0 * l) * 0.5 + exp2(12.0 * l) * 0.12);
    }
    if (uFog.z > 0.5) {
        // The haze band, (1 - |y|) to the 12th: all fog at the horizon, where what the fog's end hides meets it.
        float k = 1.0 - abs(d.y), k4 = k * k * k * k;
        c = mix(c, uFogColor, k4 * k4 * k4);
    }
    fragColor = vec4(c, 1.0);
}
)";

// Instances: location 4 centre (xyz) and size, 5 colour, 6 shape and screen flag. A corner from
// gl_VertexID makes each quad; screen-space sprites (flares) give the centre in clip coordinates and
// their size as a fraction of the screen's height.
const char* const kBillboardVertex = R"(
layout(location = 4) in vec4 aCentre;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aShape;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform float uAspect;
out vec2 vCorner;
out vec4 vColor;
flat out float vShapeKind;
void main() {
    vec2 corner = vec2((gl_VertexID & 1) == 1 ? 1.0 : -1.0, (gl_VertexID & 2) == 2 ? 1.0 : -1.0);
    vCorner = corner;
    vColor = aColor;
    vShapeKind = aShape.x;
    if (aShape.y > 0.5) {
        gl_Position = vec4(aCentre.xy + corner * vec2(aCentre.w / uAspect, aCentre.w), aCentre.z, 1.0);
    } else {
        vec3 world = aCentre.xyz + (uCameraRight * corner.x + uCameraUp * corner.y) * (aCentre.w * 0.5);
        gl_Position = uViewProj * vec4(world, 1.0);
    }
}
)";

// Shape kinds arrive as floats, so they are told apart at the halves between whole numbers. The
// distance r is 1 at the middle of an edge and about 1.41 at a corner, where max keeps the base of
// pow from going negative. The ring peaks at r = 0.8 and falls to about 0.3 at 0.9. Additive
// sprites fade by darkening their colour, the others through alpha.
const char* const kBillboardFragment = R"(
in vec2 vCorner;
in vec4 vColor;
flat in float vShapeKind;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform int uHasTexture;
uniform int uAdditive;
void main() {
    float r = length(vCorner);
    float a;
    if (uHasTexture == 1) a = texture(uMainTex, vCorner * 0.5 + 0.5).a;
    else if (vShapeKind < 0.5) a = pow(max(1.0 - r, 0.0), 1.5);                    // soft puff
    else if (vShapeKind < 1.5) a = exp(-(r - 0.8) * (r - 0.8) * 120.0);             // ring
    else if (vShapeKind < 2.5) a = exp(-r * r * 14.0) + pow(max(1.0 - r, 0.0), 3.0) * 0.35; // glow
    else a = (1.0 - smoothstep(0.8, 1.0, r)) * 0.55;                                 // ghost disc
    vec3 rgb = uHasTexture == 1 ? texture(uMainTex, vCorner * 0.5 + 0.5).rgb * vColor.rgb : vColor.rgb;
    if (uAdditive == 1) fragColor = vec4(rgb * a * vColor.a, 1.0);
    else fragColor = vec4(rgb, a * vColor.a);
}
)";

} // namespace engine::shaders
