// A map card's press: only the card in the centre of the carousel starts its unlock.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class MainGarageManager;
class MapKeeper;

class MapButton : public engine::Behaviour {
public:
    engine::Ref<MainGarageManager> mg; // set by the carousel when it makes the card
    engine::Ref<MapKeeper> keeper;     // the card's record; default: the one on this object or above

    void OnClick();

    static void Describe(engine::TypeInfo<MapButton>& t);
};

} // namespace game
