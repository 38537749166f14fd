// Every key the game keeps in the saved-state store, with its type and the way its name is formed.
// Code reads and writes saved state only through these, e.g. keys::Cash.Get(),
// keys::CurrentRimID(carID).Set(rim), keys::ChallengeLevel(GameEventType::TimeTrial, "0").Get().
// An absent key reads as its type's default: 0, 0, "", the colour (0, 0, 0, 0), an empty array.
#pragma once

#include "engine/core/Color.h"
#include "game/state/GameEventType.h"
#include "game/state/SavedKey.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game::keys {

using Color = engine::Color;
using String = std::string;

// Game-wide keys. PlayerKey ones are also formed with the player prefix (empty in this game).
inline constexpr PlainKey<String> CurrentCarID{"CurrentCarID"}; // "010" after the first start
inline constexpr PlainKey<int32_t> GameStatus{"GameStatus"};    // 1 once the first start ran
inline constexpr PlainKey<int32_t> MainGarageOpenedNew{"MainGarageOpenedNew"};
inline constexpr PlainKey<int32_t> CurrentGraphicsLevel{"CurrentGraphicsLevel"}; // 0 low, 1 medium, 2 high
inline constexpr PlayerKey<String> DistanceUnit{"DistanceUnit"};                 // "KM" or "Mile"
inline constexpr PlayerKey<float> AudioVolume{"AudioVolume"};
inline constexpr PlayerKey<float> CarViewDistanceMultiplier{"CarViewDistanceMultiplier"};
inline constexpr PlayerKey<int32_t> CurrentControllerType{"CurrentControllerType"};     // arrows, wheel, tilt
inline constexpr PlayerKey<int32_t> CurrentGearShiftingType{"CurrentGearShiftingType"}; // 0 auto, 1 manual
inline constexpr PlayerKey<float> GuiSizeMultiplier{"GuiSizeMultiplier"};
inline constexpr PlayerKey<float> ArrowSensitivity{"ArrowSensitivity"};
inline constexpr PlayerKey<float> SteeringWheelSensitivity{"SteeringWheelSensitivity"};
inline constexpr PlayerKey<float> TiltSensitivity{"TiltSensitivity"};
inline constexpr PlayerKey<int32_t> Cash{"Cash"};
inline constexpr PlayerKey<int32_t> Diamond{"Diamond"};
inline constexpr PlayerKey<int32_t> LevelPoint{"LevelPoint"};
inline constexpr PlayerKey<int32_t> CurrentEventLevel{"CurrentEventLevel"};
inline constexpr PlainKey<String> CurrentPlayerName{"CurrentPlayerName"}; // the stored name; never written
inline constexpr PlayerKey<int32_t> TotalWin{"TotalWin"};
inline constexpr PlayerKey<int32_t> TotalLose{"TotalLose"};
inline constexpr PlayerKey<int32_t> CurrentCompletedEventCount{"CurrentCompletedEventCount"};
inline constexpr PlainKey<int32_t> YoutubeFollowed{"YoutubeFollowed"};
inline constexpr PlainKey<int32_t> InstagramFollowed{"InstagramFollowed"};
inline constexpr PlainKey<int32_t> AcceptPrivacyPolicy{"AcceptPrivacyPolicy"};
inline constexpr PlainKey<int32_t> DeniedPermission{"DeniedPermission"};
inline constexpr PlainKey<int32_t> GDPR{"GDPR"};
inline constexpr PlainKey<int32_t> FreeCash{"FreeCash"};
inline constexpr PlainKey<String> FreeCashCurDate{"FreeCashCurDate"};
inline constexpr PlainKey<int32_t> Time24{"Time24"};
inline constexpr PlainKey<String> firstCrossPromoGarage{"firstCrossPromoGarage"}; // only its presence counts
inline constexpr PlainKey<int32_t> MusicOff{"MusicOff"};
inline constexpr PlainKey<String> LastMap{"LastMap"};
inline constexpr PlainKey<float> DriveKM{"DriveKM"};

// The cup count sits under the stored player name (CurrentPlayerName) + "Cup": "Cup" while it is empty.
SavedKey<int32_t> Cup(std::string_view storedPlayerName);

// Per-vehicle keys: the vehicle identifier + the name (010CurrentRimID). The bare identifier is the
// ownership key (1 = owned).
SavedKey<int32_t> CarOwned(std::string_view carID);
inline constexpr CarKey<int32_t> CurrentEngineLevel{"CurrentEngineLevel"};
inline constexpr CarKey<int32_t> CurrentTransmissionLevel{"CurrentTransmissionLevel"};
inline constexpr CarKey<int32_t> CurrentTurboLevel{"CurrentTurboLevel"};
inline constexpr CarKey<int32_t> CurrentTireLevel{"CurrentTireLevel"};
inline constexpr CarKey<int32_t> CurrentSuspensionLevel{"CurrentSuspensionLevel"};
inline constexpr CarKey<int32_t> CurrentChassisLevel{"CurrentChassisLevel"};
inline constexpr CarKey<String> CurrentRimID{"CurrentRimID"};
inline constexpr CarKey<String> CurrentTireSizeID{"CurrentTireSizeID"}; // "010" ... "070"
inline constexpr CarKey<String> CurrentVinylType{"CurrentVinylType"};   // the vinyl folder
inline constexpr CarKey<String> CurrentVinylName{"CurrentVinylName"};   // "000" is no vinyl
inline constexpr CarKey<Color> CurrentBodyColor{"CurrentBodyColor"};
inline constexpr CarKey<Color> CurrentVinylColor{"CurrentVinylColor"};
inline constexpr CarKey<float> CurrentBodySoftness{"CurrentBodySoftness"};
inline constexpr CarKey<float> CurrentBodyMetallic{"CurrentBodyMetallic"};
inline constexpr CarKey<Color> CurrentRimColor{"CurrentRimColor"};
inline constexpr CarKey<float> CurrentRimSoftness{"CurrentRimSoftness"};
inline constexpr CarKey<float> CurrentRimMetallic{"CurrentRimMetallic"};
inline constexpr CarKey<float> CurrentCaliperMetallic{"CurrentCaliperMetallic"};
inline constexpr CarKey<float> CurrentCaliperSoftness{"CurrentCaliperSoftness"};
inline constexpr CarKey<float> CurrentHoodSoftness{"CurrentHoodSoftness"};
inline constexpr CarKey<float> CurrentRoofSoftness{"CurrentRoofSoftness"};
inline constexpr CarKey<float> CurrentSpoilerSoftness{"CurrentSpoilerSoftness"};
inline constexpr CarKey<float> CurrentHoodMetallic{"CurrentHoodMetallic"};
inline constexpr CarKey<float> CurrentRoofMetallic{"CurrentRoofMetallic"};
inline constexpr CarKey<float> CurrentSpoilerMetallic{"CurrentSpoilerMetallic"};
inline constexpr CarKey<Color> CurrentWindowColor{"CurrentWindowColor"};
inline constexpr CarKey<int32_t> CarLedEnabled{"CarLedEnabled"};
inline constexpr CarKey<Color> CurrentCarLedColor{"CurrentCarLedColor"};
inline constexpr CarKey<float> CurrentSuspensionHeightValue{"CurrentSuspensionHeightValue"};
inline constexpr CarKey<float> CurrentCamberValue{"CurrentCamberValue"};
inline constexpr CarKey<float> CurrentCarPointMultiplier{"CurrentCarPointMultiplier"};
inline constexpr CarKey<float> CurrentCarAttraction{"CurrentCarAttraction"}; // percent; never written
inline constexpr CarKey<float> TopSpeed{"TopSpeed"};                         // km/h
inline constexpr CarKey<float> BestJump{"BestJump"};                         // metres
inline constexpr CarKey<float> TotalDrive{"TotalDrive"};                     // km
inline constexpr CarKey<float> TotalDrift{"TotalDrift"};                     // km
inline constexpr CarKey<float> TotalJump{"TotalJump"};                       // km
inline constexpr CarKey<String> CurrentTireType{"CurrentTireType"};
inline constexpr CarKey<String> CurrentSpoilerID{"CurrentSpoilerID"};
inline constexpr CarKey<String> CurrentRoofScoopID{"CurrentRoofScoopID"};
inline constexpr CarKey<String> CurrentTireSideID{"CurrentTireSideID"};
inline constexpr CarKey<String> CurrentWindowStickerID{"CurrentWindowStickerID"};
inline constexpr CarKey<String> CurrentWindowStickerType{"CurrentWindowStickerType"};
inline constexpr CarKey<String> CurrentBuildType{"CurrentBuildType"};
inline constexpr CarKey<Color> CurrentHoodColor{"CurrentHoodColor"};
inline constexpr CarKey<Color> CurrentRoofColor{"CurrentRoofColor"};
inline constexpr CarKey<Color> CurrentSpoilerColor{"CurrentSpoilerColor"};
inline constexpr CarKey<Color> CurrentCaliperColor{"CurrentCaliperColor"};
inline constexpr CarKey<Color> CurrentWindowStickerColor{"CurrentWindowStickerColor"};
inline constexpr CarKey<float> CurrentWeight{"CurrentWeight"};
inline constexpr CarKey<float> StockCarViewDistance{"StockCarViewDistance"};

// Map records: "Map" + map id (1 = unlocked), and "Map" + map id + a name.
SavedKey<int32_t> MapUnlocked(std::string_view mapID);
SavedKey<int32_t> MapBestScore(std::string_view mapID);
SavedKey<float> MapTotalDrift(std::string_view mapID);
// Vehicle records of the riding scene: "Car" + vehicle id + a name.
SavedKey<int32_t> CarBestScore(std::string_view carID);
SavedKey<float> CarTotalDrift(std::string_view carID);

// How often a challenge was completed: the kind's name + "Level" + its number (TimeTrialLevel0).
SavedKey<int32_t> ChallengeLevel(GameEventType type, std::string_view eventNo);
// A time trial's best run at a level: player prefix + "TimeTrial" + number + "Level" + level + "BestTime"
// (seconds, 0 = none) and + "Ghost" (the run's poses, see game/session/GhostRun).
SavedKey<float> ChallengeBestTime(GameEventType type, std::string_view eventNo, int32_t level);
SavedKey<String> ChallengeGhost(GameEventType type, std::string_view eventNo, int32_t level);
// Player prefix + challenge level in decimal + "SpeedCamera" + number + "LowerSpeed": 10-km/h reductions.
SavedKey<int32_t> SpeedCameraLowerSpeed(int32_t eventLevel, std::string_view eventNo);
// Player prefix + "DiamondCollected" + diamond id, and player prefix + item type + item id: 1 = taken.
SavedKey<int32_t> DiamondCollected(std::string_view diamondID);
SavedKey<int32_t> ItemCollected(std::string_view itemType, std::string_view itemID);

} // namespace game::keys
