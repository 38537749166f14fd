// Render-texture assets. Texture fields (a UITexture's image, a material's texture) may name one, so
// the loader for textures is widened here to find render-texture documents beside PNG images.
#include "engine/render/RenderTexture.h"

#include "engine/content/ContentError.h"
#include "engine/content/FieldJson.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateExpander.h"
#include "engine/content/TypeRegistry.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

// Creates render textures in code or from JSON documents, and lets a texture request resolve to
// either a PNG or such a document. RegisterLoaders ties the two loaders to their types and
// extensions; the texture loader passes a matching document on to the RenderTexture loader, so its
// checks live in one place. Create raises sizes below 1 to 1, while the JSON loader rejects them.
std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth) {
    auto t = std::make_shared<RenderTexture>();
    t->width = std::max(1, width);
    t->height = std::max(1, height);
    t->depth = depth;
    return t;
}

namespace {

std::shared_ptr<Asset> LoadRenderTexture(const std::string&, const std::string& file) {
    if (file.empty()) return nullptr;
    nlohmann::json doc = TemplateExpander::ReadJsonFile(file);
    if (!doc.is_object() || doc.value("asset", "") != "RenderTexture")
        throw ContentError(file, "/asset", "expected \"asset\": \"RenderTexture\"");
    auto t = std::make_shared<RenderTexture>();
    // These sizes stand when the document leaves out width or height.
    t->width = 256;
    t->height = 256;
    for (auto& [key, value] : doc.items()) {
        ReadContext ctx;
        ctx.file = file;
        ctx.pointer = "/" + key;
        if (key == "asset") continue;
        int* slot = key == "width"    ? &t->width
                    : key == "height" ? &t->height
                    : key == "depth"  ? &t->depth
                                      : nullptr;
        // Fail must not return here, because the next statement dereferences slot.
        if (!slot) ctx.Fail("unknown key of a render texture");
        FieldCodec<int32_t>::Read(*slot, value, ctx);
    }
    ReadContext ctx;
    ctx.file = file;
    // Checked after the loop, so the limits cover the final values whatever order the keys came
    // in.
    if (t->width < 1 || t->height < 1 || t->width > 8192 || t->height > 8192)
        ctx.At("width").Fail("a render texture is 1 to 8192 pixels on each side");
    if (t->depth != 0 && t->depth != 16 && t->depth != 24) ctx.At("depth").Fail("expected 0, 16 or 24");
    return t;
}

// The same reading of PNG sizes as the built-in texture loader; pixels are decoded by the renderer.
std::shared_ptr<Asset> LoadPngOrRenderTexture(const std::string& path, const std::string& file) {
    if (file.empty()) return nullptr;
    if (file.size() > 5 && file.compare(file.size() - 5, 5, ".json") == 0) {
        // Other JSON assets (materials) may sit beside textures; they are not textures.
        nlohmann::json doc = TemplateExpander::ReadJsonFile(file);
        // A mismatch returns null here, whereas LoadRenderTexture throws, because that loader was
        // asked for a render texture specifically.
        if (!doc.is_object() || doc.value("asset", "") != "RenderTexture") return nullptr;
        return Resources::Load<RenderTexture>(path);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file, "", "cannot open the file");
    // The first 24 bytes suffice: an 8-byte signature, the chunk's 4-byte length, the name IHDR at
    // offset 12, the width at 16 and the height at 20.
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), 24);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (in.gcount() < 24 || !std::equal(sig, sig + 8, head.begin()) ||
        std::string(head.begin() + 12, head.begin() + 16) != "IHDR")
        throw ContentError(file, "", "not a PNG image");
    // PNG stores integers with the highest byte first, so the bytes 00 00 02 80 read as 640 on any
    // host.
    auto be32 = [&](size_t o) {
        return int(head[o]) << 24 | int(head[o + 1]) << 16 | int(head[o + 2]) << 8 | int(head[o + 3]);
    };
    auto t = std::make_shared<Texture>();
    t->width = be32(16);
    t->height = be32(20);
    return t;
}

} // namespace

// Both types claim .json, so the requested type decides which loader runs, and the loaders tell
// documents apart by their "asset" value.
void RenderTexture::RegisterLoaders() {
    Resources::RegisterLoader(typeid(RenderTexture), {".json"}, LoadRenderTexture);
    Resources::RegisterLoader(typeid(Texture), {".png", ".json"}, LoadPngOrRenderTexture);
}

void RenderTexture::Describe(TypeInfo<RenderTexture>& t) {
    t.Field("width", &RenderTexture::width)
        .Field("height", &RenderTexture::height)
        .Field("depth", &RenderTexture::depth);
}

} // namespace engine
