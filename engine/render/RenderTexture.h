// A texture a camera draws into, shown by a UITexture or a material. Content declares one as a JSON
// asset ("asset": "RenderTexture", width, height, depth); code may make one with Create.
#pragma once

#include "engine/content/Asset.h"

#include <memory>

namespace engine {

template <class T> class TypeInfo;

class RenderTexture : public Texture {
public:
    int depth = 24; // depth-buffer bits: 0, 16 or 24

    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 24);
    // Registers the RenderTexture loader and lets texture fields name render textures too.
    static void RegisterLoaders();

    static void Describe(TypeInfo<RenderTexture>& t);
};

} // namespace engine
