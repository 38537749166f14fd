// MeshShadowEditor: the shadow switches of every renderer below, at the same moments as LayerEditor.
#include "game/vehicle/MeshShadowEditor.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using namespace engine;

void MeshShadowEditor::Awake() {
    if (!callManually && !useStart) EditRenderers();
}

void MeshShadowEditor::Start() {
    if (!callManually && useStart) EditRenderers();
}

void MeshShadowEditor::EditRenderers() {
    for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
        if (editCastingShadows) r->castShadows = castShadows;
        if (editReceivingShadows) r->receiveShadows = receiveShadows;
    }
}

} // namespace game
