// Shared and own materials of a mesh renderer, and its world bounds.
#include "engine/render/MeshRenderer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

// Manages the material in slot 0 and works out world bounds. ownsMaterial_ records whether that
// slot holds a private copy: assigning a shared material clears it, and material() sets it after
// cloning, so the next call returns the same copy. Other slots stay shared.
void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials[0] = std::move(m);
    ownsMaterial_ = false;
}

// An empty list or a null first slot gets a new default material, so the result is not null. The
// renderer keeps ownership of it.
Material* MeshRenderer::material() {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::make_shared<Material>());
    else if (!ownsMaterial_ && sharedMaterials[0])
        sharedMaterials[0] = sharedMaterials[0]->Clone();
    else if (!sharedMaterials[0])
        sharedMaterials[0] = std::make_shared<Material>();
    ownsMaterial_ = true;
    return sharedMaterials[0].get();
}

Bounds MeshRenderer::bounds() const {
    glm::mat4 m = transform()->localToWorldMatrix();
    // Without a mesh the box shrinks to a point at the object's position.
    if (!mesh) return Bounds::Transformed(vec3(0), vec3(0), m);
    // Built-in meshes get their exact bounds once their geometry exists.
    if (mesh->vertices.empty() && !mesh->primitive.empty()) PrimitiveMesh::Build(*mesh);
    return Bounds::Transformed(mesh->boundsMin, mesh->boundsMax, m);
}

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& t) {
    t.Field("mesh", &MeshRenderer::mesh)
        .Field("sharedMaterials", &MeshRenderer::sharedMaterials)
        .Property("sharedMaterial", &MeshRenderer::sharedMaterial, &MeshRenderer::SetSharedMaterial)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows)
        .Property("enabled", &MeshRenderer::enabled, &MeshRenderer::SetEnabled);
}

} // namespace engine
