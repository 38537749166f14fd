// The built-in asset loaders. JSON assets other than templates say what they are with "asset";
// images and sounds are read only as far as headless runs need (sizes and lengths).
#include "engine/content/AudioHeader.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldJson.h"
#include "engine/content/ObjMesh.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateExpander.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Reads the whole file in binary mode, so no byte is changed by newline translation. A file that
// cannot be opened throws; an empty one gives an empty vector.
std::vector<unsigned char> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file, "", "cannot open the file");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

nlohmann::json ReadAssetJson(const std::string& file, const char* kind) {
    nlohmann::json doc = TemplateExpander::ReadJsonFile(file);
    // The order of the tests matters: indexing by key is only valid on an object, and the contains
    // test keeps operator[] from adding a null "asset" entry.
    if (!doc.is_object() || !doc.contains("asset") || doc["asset"] != kind)
        throw ContentError(file, "/asset", std::string("expected \"asset\": \"") + kind + "\"");
    return doc;
}

// Builds the error location for one top-level key: "color" becomes the pointer "/color", so a bad
// value is reported at its own place in the file.
ReadContext At(const std::string& file, const std::string& key) {
    ReadContext ctx;
    ctx.file = file;
    ctx.pointer = "/" + key;
    return ctx;
}

// Like most loaders here, answers null when there is no file for the path and throws when the file
// is there but wrong. Templates are recognised by having no "asset" key, so a material or other
// marked asset requested as a prefab is refused.
std::shared_ptr<Asset> LoadPrefab(const std::string& path, const std::string& file) {
    if (file.empty()) return nullptr;
    nlohmann::json doc = TemplateExpander::ReadJsonFile(file);
    if (doc.is_object() && doc.contains("asset"))
        throw ContentError(file, "/asset", "expected a template, found a " + doc["asset"].dump() + " asset");
    // rfind with start position 0 can only match at the beginning, so this tests for the prefix
    // "Scenes/". Both the path and an "objects" key are needed; a document with just one of them
    // is expanded as a template.
    if (doc.is_object() && doc.contains("objects") && path.rfind("Scenes/", 0) == 0) {
        // A scene file; loaded as a template only to be listed. Scenes are built by BuildScene.
        auto p = std::make_shared<Prefab>();
        // An empty node, so that the prefab's root is not null.
        p->root = std::make_shared<NodeSpec>();
        return p;
    }
    auto p = std::make_shared<Prefab>();
    p->root = TemplateExpander::Expand(doc, file, "", 0);
    return p;
}

// Starts from a default Material and overwrites only what the document names, so a file holding
// just "asset" gives a white "Standard" material.
std::shared_ptr<Asset> LoadMaterial(const std::string&, const std::string& file) {
    if (file.empty()) return nullptr;
    nlohmann::json doc = ReadAssetJson(file, "Material");
    auto m = std::make_shared<Material>();
    for (auto& [key, value] : doc.items()) {
        ReadContext ctx = At(file, key);
        if (key == "asset") continue;
        if (key == "shader")
            FieldCodec<std::string>::Read(m->shader, value, ctx);
        else if (key == "color")
            FieldCodec<Color>::Read(m->color, value, ctx);
        else if (key == "texture")
            FieldCodec<std::shared_ptr<Texture>>::Read(m->mainTexture, value, ctx);
        else if (key == "offset")
            FieldCodec<vec2>::Read(m->mainTextureOffset, value, ctx);
        else if (key == "tiling")
            FieldCodec<vec2>::Read(m->mainTextureScale, value, ctx);
        else if (!key.empty() && key[0] == '_') {
            // "_Glossiness": 0.8 is a float property, "_EmissionColor": [r, g, b, a] a colour one.
            if (value.is_array()) {
                Color c;
                FieldCodec<Color>::Read(c, value, ctx);
                m->colors[key] = c;
            } else {
                float f = 0;
                FieldCodec<float>::Read(f, value, ctx);
                m->floats[key] = f;
            }
        } else {
            // Unknown keys are errors, not ignored: a misspelt "colour" is reported at "/colour"
            // rather than leaving the default in place unnoticed.
            ctx.Fail("unknown key of a material");
        }
    }
    return m;
}

// Works as LoadMaterial does: keys left out keep the defaults of PhysicMaterial (0.6 for both
// frictions, 0 for bounciness), and unknown keys fail.
std::shared_ptr<Asset> LoadPhysicMaterial(const std::string&, const std::string& file) {
    if (file.empty()) return nullptr;
    nlohmann::json doc = ReadAssetJson(file, "PhysicMaterial");
    auto m = std::make_shared<PhysicMaterial>();
    for (auto& [key, value] : doc.items()) {
        ReadContext ctx = At(file, key);
        if (key == "asset") continue;
        if (key == "dynamicFriction")
            FieldCodec<float>::Read(m->dynamicFriction, value, ctx);
        else if (key == "staticFriction")
            FieldCodec<float>::Read(m->staticFriction, value, ctx);
        else if (key == "bounciness")
            FieldCodec<float>::Read(m->bounciness, value, ctx);
        else
            ctx.Fail("unknown key of a physics material");
    }
    return m;
}

// The bytes are kept as they are, without parsing, so a .json file loaded this way may hold any
// document, and its syntax is not checked here.
std::shared_ptr<Asset> LoadText(const std::string&, const std::string& file) {
    if (file.empty()) return nullptr;
    auto bytes = ReadBytes(file);
    auto t = std::make_shared<TextAsset>();
    t->text.assign(bytes.begin(), bytes.end());
    return t;
}

// Fills in only width and height; pixels stay empty for the renderer to decode.
std::shared_ptr<Asset> LoadTexture(const std::string&, const std::string& file) {
    if (file.empty()) return nullptr;
    auto bytes = ReadBytes(file);
    // PNG: signature, then the IHDR chunk with big-endian width and height.
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes cover the signature (8), the chunk length (4), the chunk type at 12 (4), and width
    // and height (4 each). The size test comes first because the later ones read at those offsets.
    if (bytes.size() < 24 || !std::equal(sig, sig + 8, bytes.begin()) ||
        std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR")
        throw ContentError(file, "", "not a PNG image");
    // Most significant byte first: the bytes 0, 0, 2, 0 give 2 << 8 = 512.
    auto be32 = [&](size_t o) {
        return int(bytes[o]) << 24 | int(bytes[o + 1]) << 16 | int(bytes[o + 2]) << 8 | int(bytes[o + 3]);
    };
    auto t = std::make_shared<Texture>();
    t->width = be32(16);
    t->height = be32(20);
    return t;
}

std::shared_ptr<Asset> LoadMesh(const std::string& path, const std::string& file) {
    // Here a path without a file can still succeed, if it is a built-in mesh name. Such a mesh
    // carries only its primitive name and bounds, with no vertices, because renderers build the
    // geometry.
    if (file.empty()) {
        if (!IsBuiltinMesh(path)) return nullptr;
        auto m = std::make_shared<Mesh>();
        m->primitive = path;
        // Only shapes that differ from Mesh's default bounds of -0.5 to 0.5 are listed: the plane
        // is 10 by 10 and flat, the capsule and cylinder are 2 high. A new built-in shape of
        // another size needs its own case.
        if (path == "plane") {
            m->boundsMin = {-5, 0, -5};
            m->boundsMax = {5, 0, 5};
        } else if (path == "capsule" || path == "cylinder") {
            m->boundsMin = {-0.5f, -1, -0.5f};
            m->boundsMax = {0.5f, 1, 0.5f};
        }
        return m;
    }
    return ParseObjMesh(file);
}

std::shared_ptr<Asset> LoadAudio(const std::string&, const std::string& file) {
    if (file.empty()) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    AudioInfo info;
    std::string error;
    // The reader reports failure through its return value and a message; this turns that into a
    // ContentError carrying the file name.
    if (!ReadAudioInfo(file, info, error)) throw ContentError(file, "", error);
    clip->length = info.seconds;
    clip->channels = info.channels;
    clip->frequency = info.frequency;
    // One frame spans all channels, so samples does not grow with the channel count: a second of
    // stereo at 44100 Hz counts 44100.
    clip->samples = info.frames;
    return clip;
}

// The font bytes are stored unparsed, so a damaged font is not noticed at this point.
std::shared_ptr<Asset> LoadFont(const std::string&, const std::string& file) {
    if (file.empty()) return nullptr;
    auto f = std::make_shared<Font>();
    f->data = ReadBytes(file);
    return f;
}

} // namespace

// Loaders are registered by asset type together with extensions. Four types share ".json", so the
// requested type, not the extension, picks the loader, and the "asset" checks in the loaders then
// catch a file of the wrong kind. TextAsset has no such check and takes any of them.
void RegisterBuiltinLoaders() {
    Resources::RegisterLoader(typeid(Prefab), {".json"}, &LoadPrefab);
    Resources::RegisterLoader(typeid(Material), {".json"}, &LoadMaterial);
    Resources::RegisterLoader(typeid(PhysicMaterial), {".json"}, &LoadPhysicMaterial);
    Resources::RegisterLoader(typeid(TextAsset), {".json", ".txt"}, &LoadText);
    Resources::RegisterLoader(typeid(Texture), {".png"}, &LoadTexture);
    Resources::RegisterLoader(typeid(Mesh), {".obj"}, &LoadMesh);
    Resources::RegisterLoader(typeid(AudioClip), {".wav", ".ogg"}, &LoadAudio);
    Resources::RegisterLoader(typeid(Font), {".ttf", ".otf"}, &LoadFont);
}

} // namespace engine
