// Mesh shading: ambient from the sky, one directional light with an optional shadow map, up to eight
// point and spot lights, Blinn-Phong highlights sharpened by glossiness, metallic surfaces tinting their
// highlights and sky reflection with their own colour, and linear fog.
#include "engine/render/gl/GlShaderSources.h"

namespace engine::shaders {

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform; // tiling xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProj * world;
}
)";

const char* const kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uGloss;
uniform float uMetallic;
uniform int uUnlit;
uniform vec3 uEye;
uniform vec3 uAmbient;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDir;    // towards the sun
uniform vec3 uSunColor;  // colour times intensity; zero without a sun
uniform int uLightCount;
uniform vec4 uLightPos[8];   // xyz, range
uniform vec4 uLightColor[8]; // rgb times intensity, w: 1 spot
uniform vec4 uLightDir[8];   // spot: direction it shines, w: cos of half the cone
uniform vec4 uFog;           // start, end, on, unused
uniform vec3 uFogColor;
#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
uniform vec4 uShadowParams; // strength, soft, texel size, bias
#endif

vec3 SkyColor(vec3 d) {
    float y = d.y;
    if (y >= 0.0) return mix(uSkyHorizon, uSkyTop, sqrt(y));
    return mix(uSkyHorizon, uSkyGround, sqrt(min(1.0, -y * 4.0)));
}

float SunVisibility(vec3 n) {
#ifdef SHADOWS
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Slope-scaled bias keeps lit faces free of acne without detaching shadows from their casters.
    float slope = 1.0 - clamp(dot(n, uSunDir), 0.0, 1.0);
    p.z -= uShadowParams.w * (0.3 + 2.0 * slope);
    float lit;
    if (uShadowParams.y > 0.5) {
        float t = uShadowParams.z * 1.5;
        lit = 0.25 * (texture(uShadowMap, p + vec3(-t, -t, 0.0)) + texture(uShadowMap, p + vec3(t, -t, 0.0)) +
                      texture(uShadowMap, p + vec3(-t, t, 0.0)) + texture(uShadowMap, p + vec3(t, t, 0.0)));
    } else {
        lit = texture(uShadowMap, p);
    }
    return mix(1.0, lit, uShadowParams.x);
#else
    return 1.0;
#endif
}

void main() {
    vec4 base = texture(uMainTex, vUv) * uColor;
    if (uUnlit == 1) {
        fragColor = vec4(base.rgb + uEmission, base.a);
    } else {
        vec3 n = normalize(vNormal);
        vec3 v = normalize(uEye - vWorld);
        float shininess = exp2(uGloss * 10.0 + 1.0);
        float specNorm = (shininess + 8.0) / 25.0;
        vec3 specColor = mix(vec3(0.04), base.rgb, uMetallic);
        vec3 diffuse = base.rgb * (1.0 - uMetallic * 0.9);

        vec3 light = diffuse * uAmbient;
        float ndl = dot(n, uSunDir);
        if (ndl > 0.0) {
            float vis = SunVisibility(n);
            vec3 h = normalize(uSunDir + v);
            float spec = pow(max(dot(n, h), 0.0), shininess) * specNorm * uGloss;
            light += (diffuse * ndl + specColor * spec * ndl) * uSunColor * vis;
        }
        for (int i = 0; i < uLightCount; ++i) {
            vec3 toLight = uLightPos[i].xyz - vWorld;
            float dist = length(toLight);
            float range = uLightPos[i].w;
            if (dist >= range) continue;
            vec3 l = toLight / max(dist, 1e-4);
            float x = dist / range;
            float atten = clamp(1.0 - x * x, 0.0, 1.0);
            atten *= atten / (1.0 + 4.0 * x * x);
            if (uLightColor[i].w > 0.5) {
                float c = dot(-l, uLightDir[i].xyz);
                float edge = uLightDir[i].w;
                atten *= smoothstep(edge, edge + (1.0 - edge) * 0.3, c);
            }
            float nl = dot(n, l);
            if (nl <= 0.0 || atten <= 0.0) continue;
            vec3 h = normalize(l + v);
            float spec = pow(max(dot(n, h), 0.0), shininess) * specNorm * uGloss;
            light += (diffuse * nl + specColor * spec * nl) * uLightColor[i].rgb * atten;
        }
        // The sky seen in the surface: strong on glossy metal, a rim of it at grazing angles otherwise.
        float nv = clamp(dot(n, v), 0.0, 1.0);
        vec3 fresnel = specColor + (vec3(1.0) - specColor) * pow(1.0 - nv, 5.0) * uGloss;
        light += SkyColor(reflect(-v, n)) * fresnel * uGloss * uGloss * 0.8;
        fragColor = vec4(light + uEmission, base.a);
    }
    if (uFog.z > 0.5) {
        float f = clamp((length(uEye - vWorld) - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
        fragColor.rgb = mix(fragColor.rgb, uFogColor, f);
    }
}
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * aModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragment = R"(
void main() {}
)";

// A projector re-draws what lies in its box, with the material mapped from the projector's view.
const char* const kProjectorVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform mat4 uProjector;
out vec4 vProj;
out vec3 vNormal;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vProj = uProjector * world;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    gl_Position = uViewProj * world;
}
)";

const char* const kProjectorFragment = R"(
in vec4 vProj;
in vec3 vNormal;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform int uHasTexture;
uniform vec4 uColor;
uniform float uIntensity;
uniform vec3 uProjectorDir; // the way it projects
uniform int uMultiply;
void main() {
    vec3 p = vProj.xyz / vProj.w;
    if (abs(p.x) > 1.0 || abs(p.y) > 1.0 || p.z < -1.0 || p.z > 1.0) discard;
    // Only faces that look back at the projector take the decal, fading out towards its far end.
    float facing = dot(normalize(vNormal), -uProjectorDir);
    if (facing <= 0.0) discard;
    vec2 uv = p.xy * 0.5 + 0.5;
    float a = uHasTexture == 1 ? texture(uMainTex, uv).a : 1.0 - smoothstep(0.15, 1.0, length(p.xy));
    a *= uColor.a * uIntensity * smoothstep(0.0, 0.3, facing) * (1.0 - smoothstep(0.6, 1.0, p.z * 0.5 + 0.5));
    vec3 c = uHasTexture == 1 ? texture(uMainTex, uv).rgb * uColor.rgb : uColor.rgb;
    if (uMultiply == 1) fragColor = vec4(mix(vec3(1.0), c, clamp(a, 0.0, 1.0)), 1.0);
    else fragColor = vec4(c * a, 1.0);
}
)";

} // namespace engine::shaders
