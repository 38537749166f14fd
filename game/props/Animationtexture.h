// A scrolling texture: moves the main texture offset of the object's first material every frame, on
// the renderer's own copy so other objects with the same material stay still.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace engine {
class Material;
}

namespace game {

class Animationtexture : public engine::Behaviour {
public:
    engine::vec2 Animationspeed{-0.5f, 0}; // texture offset units per second

    void Start() override;
    void LateUpdate() override;
    engine::vec2 uvOffset() const { return uvOffset_; }
    static void Describe(engine::TypeInfo<Animationtexture>& t);

private:
    engine::vec2 uvOffset_{0, 0};
    std::shared_ptr<engine::Material> mat_;
};

} // namespace game
