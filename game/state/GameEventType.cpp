// Names of the challenge kinds.
#include "game/state/GameEventType.h"

namespace game {

// Turns a challenge kind into the exact text that ChallengeLevel, ChallengeBestTime and
// ChallengeGhost build into their key names, so changing a literal here makes those functions look
// under a different key.
std::string_view GameEventTypeName(GameEventType type) {
    switch (type) {
    case GameEventType::Cargo:
        return "Cargo";
    case GameEventType::TimeTrial:
        return "TimeTrial";
    case GameEventType::StreetShow:
        return "StreetShow";
    case GameEventType::Parkour:
        return "Parkour";
    case GameEventType::DriftExtreme:
        return "DriftExtreme";
    case GameEventType::SpeedCamera:
        return "SpeedCamera";
    case GameEventType::JumpX:
        return "JumpX";
    case GameEventType::FreeMoney:
        return "FreeMoney";
    case GameEventType::DragRace:
        return "DragRace";
    }
    // Reached by a value with no case, such as 9 cast to the enum; ChallengeLevel would then form
    // "Level0" for number "0".
    return {};
}

} // namespace game
