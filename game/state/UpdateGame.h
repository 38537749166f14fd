// The career data migration: copies every value of each career vehicle of the earlier save layout
// (kept under vehicle identifier + vehicle number) to keys that begin with the player's name.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class UpdateGame : public engine::Component {
public:
    // Reads and writes the store only. Nothing is deleted, so running it again writes the same values.
    static void UpdateCareerCurrentCarBug();

    static void Describe(engine::TypeInfo<UpdateGame>& t);
};

} // namespace game
