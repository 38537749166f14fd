// On a locked border's trigger: the name of the area behind it, which the locked-area notice shows.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class LockedMapKeeper : public engine::Component {
public:
    std::string mapName; // "PORT", "COUNTRYSIDE", "BUY A CAR"

    static void Describe(engine::TypeInfo<LockedMapKeeper>& t);
};

} // namespace game
