// Switches shadow casting and receiving of every mesh renderer below its object, so a vehicle's small
// parts can stop casting shadows that cost more than they show.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class MeshShadowEditor : public engine::Behaviour {
public:
    bool editCastingShadows = false, editReceivingShadows = false;
    bool castShadows = true, receiveShadows = true;
    bool useStart = false, callManually = false;

    void Awake() override;
    void Start() override;
    void EditRenderers();

    static void Describe(engine::TypeInfo<MeshShadowEditor>& t);
};

} // namespace game
