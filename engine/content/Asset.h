// Assets are shared data objects loaded by resource path: a material loaded twice is the same object.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Asset : public Object {
public:
    std::string resourcePath; // "CarMaterials/Body"; empty for assets made at run time
    std::string filePath;     // the file it came from
};

class Texture : public Asset {
public:
    int width = 0, height = 0;
    // Pixels are decoded by the renderer when it needs them; headless runs keep the size only.
    std::vector<unsigned char> pixels; // RGBA8 when decoded or generated
    uint64_t revision = 0;             // bumped when pixels change at run time
};

class Material : public Asset {
public:
    std::string shader = "Standard";
    Color color = Color::white();
    std::shared_ptr<Texture> mainTexture;
    vec2 mainTextureOffset{0, 0};
    vec2 mainTextureScale{1, 1};
    std::map<std::string, float> floats; // "_Glossiness", "_Metallic", "_Intensity", ...
    std::map<std::string, Color> colors; // "_EmissionColor", ...

    float GetFloat(const std::string& n, float fallback = 0) const;
    void SetFloat(const std::string& n, float v) { floats[n] = v; }
    Color GetColor(const std::string& n) const;
    void SetColor(const std::string& n, Color c);
    // A copy that is no longer shared (a renderer's own material).
    std::shared_ptr<Material> Clone() const;
};

// The meshes content names without a file; every renderer builds them (PrimitiveMesh).
inline constexpr const char* kBuiltinMeshes[] = {"box",   "sphere", "cylinder", "capsule",
                                                 "plane", "quad",   "torus",    "cone"};
inline bool IsBuiltinMesh(std::string_view name) {
    for (const char* m : kBuiltinMeshes)
        if (name == m) return true;
    return false;
}

class Mesh : public Asset {
public:
    std::string primitive; // one of kBuiltinMeshes, or empty for a loaded mesh
    std::vector<vec3> vertices, normals;
    std::vector<vec2> uv;
    std::vector<uint32_t> indices;
    vec3 boundsMin{-0.5f}, boundsMax{0.5f};
};

class AudioClip : public Asset {
public:
    float length = 0; // seconds
    int channels = 0;
    int frequency = 0;
    int64_t samples = 0;
};

class PhysicMaterial : public Asset {
public:
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;
};

class Font : public Asset {
public:
    std::vector<unsigned char> data; // TrueType bytes
};

// Any other content document read as data (remote-configuration defaults, tables).
class TextAsset : public Asset {
public:
    std::string text;
};

} // namespace engine
