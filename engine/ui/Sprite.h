// A widget drawn as a procedural shape or an image (a texture over its shape), with a fill that
// shows part of it: progress bars, cool-down rings, level circles.
#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/SpriteMesh.h"
#include "engine/ui/Widget.h"

#include <memory>

namespace engine {

class Sprite : public Widget {
public:
    SpriteShape shape = SpriteShape::Rectangle;
    std::shared_ptr<Texture> texture; // null: a flat colour
    float cornerRadius = 8;
    float thickness = 8;
    FillType fillType = FillType::None;
    float fillAmount = 1;
    bool invertFill = false;

    SpriteGeometry geometry() const;
    SpriteMesh BuildMesh() const { return BuildSpriteMesh(geometry()); }

    static void Describe(TypeInfo<Sprite>& t);
};

} // namespace engine
