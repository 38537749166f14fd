// LayerEditor: its object and every descendant to layerNo, when created, on the first frame or on call.
#include "game/vehicle/LayerEditor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

using namespace engine;

namespace {
void SetLayerRecursively(Transform* t, int layer) {
    t->gameObject()->layer = layer;
    for (Transform* child : t->children())
        SetLayerRecursively(child, layer);
}
} // namespace

void LayerEditor::Awake() {
    if (!callManually && !useStart) EditLayers();
}

void LayerEditor::Start() {
    if (!callManually && useStart) EditLayers();
}

void LayerEditor::EditLayers() {
    SetLayerRecursively(transform(), layerNo);
}

} // namespace game
