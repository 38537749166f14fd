// The projector's frustum, built through ClipSpace like a camera's.
#include "engine/render/Projector.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/ClipSpace.h"

namespace engine {

// Builds the matrix that takes world points into the projector's clip space, using the object's
// position and rotation for the view and the lens fields for the projection. It is computed afresh
// on each call, so changes to the transform or fields show at once.
glm::mat4 Projector::worldToProjectorMatrix() const {
    glm::mat4 view = ClipSpace::View(transform()->position(), transform()->rotation());
    glm::mat4 proj = orthographic
                         ? ClipSpace::Orthographic(orthographicSize, aspectRatio, nearClipPlane, farClipPlane)
                         : ClipSpace::Perspective(fieldOfView, aspectRatio, nearClipPlane, farClipPlane);
    // The view is applied first, since glm multiplies column vectors from the right; swapping the
    // factors would give a different mapping.
    return proj * view;
}

void Projector::Describe(TypeInfo<Projector>& t) {
    t.Field("material", &Projector::material)
        .Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("orthographic", &Projector::orthographic)
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("fieldOfView", &Projector::fieldOfView)
        .Field("aspectRatio", &Projector::aspectRatio)
        .Field("ignoreLayers", &Projector::ignoreLayers)
        .Property("enabled", &Projector::enabled, &Projector::SetEnabled);
}

} // namespace engine
