// Projects a material down along the object's forward onto what lies below: a blob shadow under a
// motorcycle (shader "Projector/Multiply") or a coloured underglow ("Projector/Additive"). Without a
// texture the material projects a soft round spot.
#pragma once

#include "engine/content/Asset.h"
#include "engine/render/EnabledBehaviour.h"

#include <glm/mat4x4.hpp>

#include <memory>

namespace engine {

template <class T> class TypeInfo;

class Projector : public EnabledBehaviour<Projector> {
public:
    std::shared_ptr<Material> material;
    float nearClipPlane = 0.1f;
    float farClipPlane = 5;
    bool orthographic = true;
    float orthographicSize = 1; // half the spot's height in metres
    float fieldOfView = 30;     // perspective projectors
    float aspectRatio = 1;
    int ignoreLayers = 0; // layers it does not draw onto

    // World to the projector's clip space: x and y in -1..1 inside the spot, z in -1..1 over its depth.
    glm::mat4 worldToProjectorMatrix() const;
    bool Ignores(int layer) const { return layer >= 0 && layer < 32 && (ignoreLayers >> layer) & 1; }

    static void Describe(TypeInfo<Projector>& t);
};

} // namespace engine
