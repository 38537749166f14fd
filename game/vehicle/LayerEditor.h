// Moves every object below its own to one layer: the riding camera and projectors tell the motorcycle's
// body parts from the world by their layer.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class LayerEditor : public engine::Behaviour {
public:
    bool useStart = false;     // run on the first frame instead of when created
    bool callManually = false; // run only when EditLayers is called
    int layerNo = 0;

    void Awake() override;
    void Start() override;
    void EditLayers();

    static void Describe(engine::TypeInfo<LayerEditor>& t);
};

} // namespace game
