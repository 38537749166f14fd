// Mesh shading: ambient from the sky, one directional light with an optional shadow map, up to eight
// point and spot lights, Blinn-Phong highlights sharpened by glossiness, metallic surfaces tinting their
// highlights and sky reflection with their own colour, and linear fog by depth from the eye.
#include "engine/render/gl/GlShaderSources.h"

namespace engine::shaders {

// Variants by define (see kMeshFragment). What is linear across a triangle is worked out per vertex: the
// fog (by depth along the view, an affine function of the position, so interpolating it is exact) and the
// shadow map's coordinates; matte surfaces take the sun per vertex too, which is exact on flat faces.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform vec4 uUvTransform; // tiling xy, offset zw
uniform vec4 uFogPlane;    // fog amount = dot(world, xyz) + w, 0 at the fog's start and 1 at its end
out vec2 vUv;
out float vFog;
invariant gl_Position;
#if !defined(UNLIT)
uniform vec3 uSunDir;
uniform vec3 uSunColor;
#endif
#if defined(SPECULAR) || defined(LIGHTS)
out vec3 vWorld;
out vec3 vNormal;
#endif
#if !defined(UNLIT) && !defined(SPECULAR)
out vec3 vSun; // the sun's diffuse light here (its colour times n.l), before the shadow
#endif
#ifdef SHADOWS
uniform mat4 uShadowMatrix; // to the map's texture coordinates and depth, 0..1
out vec3 vShadow;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
#if !defined(UNLIT)
    // The inverse transpose of a rotation and scale is the same matrix with each axis divided by its
    // squared length: exact for the game's transforms, and far cheaper per vertex than an inverse.
    mat3 m = mat3(aModel);
    vec3 s = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 normal = m * (aNormal / max(s, vec3(1e-8)));
#endif
#if defined(SPECULAR) || defined(LIGHTS)
    vWorld = world.xyz;
    vNormal = normal;
#endif
#if !defined(UNLIT) && !defined(SPECULAR)
    vSun = max(dot(normalize(normal), uSunDir), 0.0) * uSunColor;
#endif
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vFog = dot(world.xyz, uFogPlane.xyz) + uFogPlane.w;
#ifdef SHADOWS
    vShadow = (uShadowMatrix * world).xyz;
#endif
    gl_Position = uViewProj * world;
}
)";

// TEXTURED samples the main texture, UNLIT draws the colour as it is, SPECULAR adds highlights and the
// sky's reflection (glossy or metallic materials, lit per pixel), SHADOWS reads the sun's shadow map
// (what lies within its reach; SOFT_SHADOWS with two taps), LIGHTS adds the point and spot lights that reach
// the batch. Every pixel pays for what its variant has, so a matte wall far from lamps and shadows gets the
// cheapest one.
const char* const kMeshFragment = R"(
in vec2 vUv;
in float vFog;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uFogColor;
#if !defined(UNLIT)
uniform float uMetallic;
uniform vec3 uAmbient;
#endif
#if !defined(UNLIT) && !defined(SPECULAR)
in vec3 vSun;
#endif
#if defined(SPECULAR) || defined(LIGHTS)
in vec3 vWorld;
in vec3 vNormal;
uniform vec3 uEye;
#endif
#ifdef SPECULAR
uniform vec3 uSpecular;  // glossiness, shininess exponent, highlight scale
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDir;    // towards the sun
uniform vec3 uSunColor;  // colour times intensity; zero without a sun
#endif
#ifdef LIGHTS
uniform int uLightCount;
uniform vec4 uLightPos[8];   // xyz, range
uniform vec4 uLightColor[8]; // rgb times intensity, w: 1 spot
uniform vec4 uLightDir[8];   // spot: direction it shines, w: cos of half the cone
#endif
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform vec4 uShadowParams; // strength, unused, texel size, bias
#endif

float SunVisibility() {
#ifdef SHADOWS
    // An orthographic map needs no divide. Beyond its far end nothing is shadowed; the border is the
    // farthest depth, so beside it neither. The map holds back faces, so a small bias keeps lit faces clean.
    vec3 p = vec3(vShadow.xy, min(vShadow.z - uShadowParams.w, 1.0));
    // Each tap is a 2 x 2 filtered comparison; soft shadows take two, a texel apart on the diagonal,
    // which blurs the edge over about three texels at half the cost of a four-tap filter. Which one is
    // the variant's, not a branch: the software renderer would run both sides.
#ifdef SOFT_SHADOWS
    float t = uShadowParams.z * 0.75;
    float lit = 0.5 * (texture(uShadowMap, p + vec3(-t, -t, 0.0)) + texture(uShadowMap, p + vec3(t, t, 0.0)));
#else
    float lit = texture(uShadowMap, p);
#endif
    return mix(1.0, lit, uShadowParams.x);
#else
    return 1.0;
#endif
}

void main() {
#ifdef TEXTURED
    vec4 base = texture(uMainTex, vUv) * uColor;
#else
    vec4 base = uColor;
#endif
#ifdef UNLIT
    fragColor = vec4(base.rgb + uEmission, base.a);
#else
    vec3 diffuse = base.rgb * (1.0 - uMetallic * 0.9);
#if defined(SPECULAR) || defined(LIGHTS)
    vec3 n = normalize(vNormal);
#endif
#ifdef SPECULAR
    vec3 v = normalize(uEye - vWorld);
    vec3 specColor = mix(vec3(0.04), base.rgb, uMetallic);
    vec3 light = diffuse * uAmbient;
    float ndl = dot(n, uSunDir);
    if (ndl > 0.0) {
        vec3 h = normalize(uSunDir + v);
        vec3 sun = diffuse * ndl + specColor * (pow(max(dot(n, h), 0.0), uSpecular.y) * uSpecular.z * ndl);
        light += sun * uSunColor * SunVisibility();
    }
#else
    vec3 light = diffuse * (uAmbient + vSun * SunVisibility());
#endif
#ifdef LIGHTS
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPos[i].xyz - vWorld;
        float d2 = dot(toLight, toLight);
        float r2 = uLightPos[i].w * uLightPos[i].w;
        if (d2 >= r2) continue;
        vec3 l = toLight * inversesqrt(max(d2, 1e-8));
        float x2 = d2 / r2;
        float atten = (1.0 - x2) * (1.0 - x2) / (1.0 + 4.0 * x2);
        if (uLightColor[i].w > 0.5) {
            float edge = uLightDir[i].w;
            atten *= smoothstep(edge, edge + (1.0 - edge) * 0.3, dot(-l, uLightDir[i].xyz));
        }
        float nl = dot(n, l);
        if (nl <= 0.0 || atten <= 0.0) continue;
        vec3 lamp = diffuse * nl;
#ifdef SPECULAR
        vec3 h = normalize(l + v);
        lamp += specColor * (pow(max(dot(n, h), 0.0), uSpecular.y) * uSpecular.z * nl);
#endif
        light += lamp * uLightColor[i].rgb * atten;
    }
#endif
#ifdef SPECULAR
    // The sky seen in the surface: strong on glossy metal, a rim of it at grazing angles otherwise.
    vec3 r = reflect(-v, n);
    vec3 sky = r.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(r.y)) : mix(uSkyHorizon, uSkyGround, sqrt(min(1.0, -r.y * 4.0)));
    float k = 1.0 - clamp(dot(n, v), 0.0, 1.0);
    float k2 = k * k;
    vec3 fresnel = specColor + (vec3(1.0) - specColor) * (k2 * k2 * k) * uSpecular.x;
    light += sky * fresnel * (uSpecular.x * uSpecular.x * 0.8);
#endif
    fragColor = vec4(light + uEmission, base.a);
#endif
    fragColor.rgb = mix(fragColor.rgb, uFogColor, clamp(vFog, 0.0, 1.0));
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
