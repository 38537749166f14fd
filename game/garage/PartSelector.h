// An arrow of the wheel and vinyl editors' selector strip: its button's click steps the open list one
// entry (arrayUp: to the next entry, arrayDown: to the one before).
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class MainGarageManager;

class PartSelector : public engine::Behaviour {
public:
    engine::Ref<MainGarageManager> mgm;
    bool arrayUp = false;
    bool arrayDown = false;

    // Bound to the arrow's button, so a disabled arrow steps nothing.
    void OnClick();

    static void Describe(engine::TypeInfo<PartSelector>& t);
};

} // namespace game
