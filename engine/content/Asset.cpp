// Material property access.
#include "engine/content/Asset.h"

namespace engine {

// Uses find because operator[] would insert a missing name and cannot be called on a const map.
float Material::GetFloat(const std::string& n, float fallback) const {
    auto it = floats.find(n);
    return it == floats.end() ? fallback : it->second;
}

// "_Color" is answered from the color field, matching SetColor. An unset name gives clear, not
// white.
Color Material::GetColor(const std::string& n) const {
    if (n == "_Color") return color;
    auto it = colors.find(n);
    return it == colors.end() ? Color::clear() : it->second;
}

void Material::SetColor(const std::string& n, Color c) {
    if (n == "_Color")
        color = c;
    else
        colors[n] = c;
}

// The maps are copied, so property edits stay separate, but the texture is still shared.
// resourcePath stays empty, as for run-time assets.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>();
    m->name = name + " (Instance)";
    m->shader = shader;
    m->color = color;
    m->mainTexture = mainTexture;
    m->mainTextureOffset = mainTextureOffset;
    m->mainTextureScale = mainTextureScale;
    m->floats = floats;
    m->colors = colors;
    return m;
}

} // namespace engine
