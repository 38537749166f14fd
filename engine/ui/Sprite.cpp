// Sprite geometry from its fields.
#include "engine/ui/Sprite.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

// Gathers the sprite's shape and fill fields and its current local rectangle into one
// SpriteGeometry. The result is a snapshot built on each call, so a later change to a field or the
// size shows only in a new one. The texture is not part of it.
SpriteGeometry Sprite::geometry() const {
    SpriteGeometry g;
    g.shape = shape;
    g.rect = localRect();
    g.cornerRadius = cornerRadius;
    g.thickness = thickness;
    g.fillType = fillType;
    g.fillAmount = fillAmount;
    g.invertFill = invertFill;
    return g;
}

void Sprite::Describe(TypeInfo<Sprite>& t) {
    t.Base<Widget>()
        .Field("shape", &Sprite::shape)
        .Field("texture", &Sprite::texture)
        .Field("cornerRadius", &Sprite::cornerRadius)
        .Field("thickness", &Sprite::thickness)
        .Field("fillType", &Sprite::fillType)
        .Field("fillAmount", &Sprite::fillAmount)
        .Field("invertFill", &Sprite::invertFill);
}

} // namespace engine
