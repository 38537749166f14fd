// A widget showing a whole texture (an image from content or one a camera renders into).
#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Widget.h"

#include <memory>

namespace engine {

class UITexture : public Widget {
public:
    std::shared_ptr<Texture> mainTexture;
    vec4 uvRect{0, 0, 1, 1}; // x, y, width, height of the part shown, in 0..1

    // Sets the widget's size to the texture's pixel size (1 unit per pixel).
    void MakePixelPerfect();

    static void Describe(TypeInfo<UITexture>& t);
};

} // namespace engine
