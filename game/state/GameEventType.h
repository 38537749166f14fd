// The challenge kinds. Their value names are part of the saved challenge level keys and of the
// challenge template paths, so they are kept exactly as the game has always spelt them.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class GameEventType : int32_t {
    Cargo = 0,
    TimeTrial = 1,
    StreetShow = 2,
    Parkour = 3,
    DriftExtreme = 4,
    SpeedCamera = 5,
    JumpX = 6,
    FreeMoney = 7,
    DragRace = 8,
};

// "TimeTrial" for GameEventType::TimeTrial; the empty string for a value outside the enumeration.
std::string_view GameEventTypeName(GameEventType type);

} // namespace game
