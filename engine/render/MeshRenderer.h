// Draws a mesh with shared materials; casts and receives the directional light's shadow.
#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Bounds.h"
#include "engine/render/EnabledBehaviour.h"

#include <memory>
#include <vector>

namespace engine {

template <class T> class TypeInfo;

class MeshRenderer : public EnabledBehaviour<MeshRenderer> {
public:
    std::shared_ptr<Mesh> mesh;
    // Shared: editing one changes every renderer that uses it. The mesh is drawn once per material.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;

    std::shared_ptr<Material> sharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
    }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of the first material, made the first time it is asked for, so a change
    // to it colours this renderer only.
    Material* material();

    // The mesh's bounds in world space.
    Bounds bounds() const;

    static void Describe(TypeInfo<MeshRenderer>& t);

private:
    bool ownsMaterial_ = false;
};

} // namespace engine
