// The formed keys of the catalogue: names made of several parts.
#include "game/state/SavedKeys.h"

#include "game/state/TheManager.h"

namespace game {

// Forms the saved keys whose names have several parts, by joining the pieces in a fixed order with
// no separator and handing the result to MakeKey, which ties it to a value type. Nothing is read
// or written until the caller uses Get or Set on the returned key. The player prefix is taken
// afresh at each call, so a key made earlier keeps the prefix it was made with.
std::string_view CurrentPlayerPrefix() {
    return TheManager::currentPlayerName;
}

namespace keys {

using detail::MakeKey;

SavedKey<int32_t> Cup(std::string_view storedPlayerName) {
    // Uses the name passed in, not CurrentPlayerPrefix(): "Ann" gives "AnnCup".
    return MakeKey<int32_t>(storedPlayerName, "Cup");
}
SavedKey<int32_t> CarOwned(std::string_view carID) {
    // The explicit std::string is needed because the one-argument MakeKey takes a string, and a
    // string_view does not convert to one implicitly.
    return MakeKey<int32_t>(std::string(carID));
}

SavedKey<int32_t> MapUnlocked(std::string_view mapID) {
    return MakeKey<int32_t>("Map", mapID);
}
SavedKey<int32_t> MapBestScore(std::string_view mapID) {
    return MakeKey<int32_t>("Map" + std::string(mapID), "BestScore");
}
SavedKey<float> MapTotalDrift(std::string_view mapID) {
    return MakeKey<float>("Map" + std::string(mapID), "TotalDrift");
}
SavedKey<int32_t> CarBestScore(std::string_view carID) {
    return MakeKey<int32_t>("Car" + std::string(carID), "BestScore");
}
SavedKey<float> CarTotalDrift(std::string_view carID) {
    // "010" gives "Car010TotalDrift", a different record from the CarKey TotalDrift, which is
    // "010TotalDrift".
    return MakeKey<float>("Car" + std::string(carID), "TotalDrift");
}

SavedKey<int32_t> ChallengeLevel(GameEventType type, std::string_view eventNo) {
    // "Level" comes before the number here and no player prefix is added, unlike the best time and
    // ghost keys.
    return MakeKey<int32_t>(std::string(GameEventTypeName(type)) + "Level", eventNo);
}
SavedKey<float> ChallengeBestTime(GameEventType type, std::string_view eventNo, int32_t level) {
    // With an empty prefix, TimeTrial, "0" and level 2 give "TimeTrial0Level2BestTime".
    return MakeKey<float>(std::string(CurrentPlayerPrefix()) + std::string(GameEventTypeName(type)) +
                          std::string(eventNo) + "Level" + std::to_string(level) + "BestTime");
}
SavedKey<String> ChallengeGhost(GameEventType type, std::string_view eventNo, int32_t level) {
    return MakeKey<String>(std::string(CurrentPlayerPrefix()) + std::string(GameEventTypeName(type)) +
                           std::string(eventNo) + "Level" + std::to_string(level) + "Ghost");
}
SavedKey<int32_t> SpeedCameraLowerSpeed(int32_t eventLevel, std::string_view eventNo) {
    // The level leads: level 2 and number "1" give "2SpeedCamera1LowerSpeed" under an empty
    // prefix.
    return MakeKey<int32_t>(std::string(CurrentPlayerPrefix()) + std::to_string(eventLevel) + "SpeedCamera" +
                            std::string(eventNo) + "LowerSpeed");
}
SavedKey<int32_t> DiamondCollected(std::string_view diamondID) {
    return MakeKey<int32_t>(std::string(CurrentPlayerPrefix()) + "DiamondCollected", diamondID);
}
SavedKey<int32_t> ItemCollected(std::string_view itemType, std::string_view itemID) {
    // The type is free text, so "DiamondCollected" as itemType would form the same keys as
    // DiamondCollected().
    return MakeKey<int32_t>(std::string(CurrentPlayerPrefix()) + std::string(itemType), itemID);
}

} // namespace keys
} // namespace game
