// Texture widget.
#include "engine/ui/UITexture.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

// Sizes a texture widget to the part of its image that uvRect shows: a 512-pixel-wide texture with
// uvRect.z at 0.5 gives width 256. Without a texture the size stays as it was.
void UITexture::MakePixelPerfect() {
    if (!mainTexture) return;
    width = static_cast<float>(mainTexture->width) * uvRect.z;
    height = static_cast<float>(mainTexture->height) * uvRect.w;
}

void UITexture::Describe(TypeInfo<UITexture>& t) {
    t.Base<Widget>()
        .Field("mainTexture", &UITexture::mainTexture)
        .Field("uvRect", &UITexture::uvRect)
        .Method("MakePixelPerfect", &UITexture::MakePixelPerfect);
}

} // namespace engine
