// Keys of the earlier career layout, which only the career migration (UpdateGame) reads: the player
// names, each player's vehicle lists, and the vehicle values kept under identifier + vehicle number.
#pragma once

#include "game/state/SavedKey.h"

#include <cstddef>

namespace game::keys::career {

inline constexpr PlainKey<StringArray> PlayerNames{"PlayerNames"};
// Player name + "MyCarsID" / "MyCarsNo": parallel lists of vehicle identifiers and vehicle numbers.
inline constexpr PrefixedKey<StringArray> MyCarsID{"MyCarsID"};
inline constexpr PrefixedKey<StringArray> MyCarsNo{"MyCarsNo"};

// One value of a career vehicle; its key is a vehicle prefix + name. StickerReset values are not
// copied but set to "000".
enum class Kind { String, Int, Float, Color, StickerReset };
struct VehicleValue {
    Kind kind;
    const char* name;
};

// In the order the migration copies them. The names are uneven on purpose: they are what old saves
// hold ("CurrentBackBumperID" beside "CurrentRearBumperColor").
inline constexpr VehicleValue kVehicleValues[] = {
    {Kind::String, "CurrentBackBumperID"},
    {Kind::String, "CurrentFrontBumperID"},
    {Kind::String, "CurrentHoodID"},
    {Kind::String, "CurrentSidePanelID"},
    {Kind::String, "CurrentWideBodyID"},
    {Kind::String, "CurrentSpoilerID"},
    {Kind::String, "CurrentRoofScoopID"},
    {Kind::String, "CurrentLedID"},
    {Kind::String, "CurrentBarID"},
    {Kind::String, "CurrentTireSizeID"},
    {Kind::String, "CurrentTireType"},
    {Kind::String, "CurrentRimID"},
    {Kind::String, "CurrentRimType"},
    {Kind::Int, "ElectricLevel"},
    {Kind::Float, "StockTorque"},
    {Kind::Float, "StockTopSpeed"},
    {Kind::Float, "StockHandling"},
    {Kind::Float, "StockGearDelay"},
    {Kind::Int, "CurrentEngineLevel"},
    {Kind::Int, "CurrentTransmissionLevel"},
    {Kind::Int, "CurrentGearLevel"},
    {Kind::Int, "CurrentNOSLevel"},
    {Kind::Int, "CurrentTurboLevel"},
    {Kind::Int, "CurrentSuperchargerLevel"},
    {Kind::Int, "CurrentSteeringLevel"},
    {Kind::Int, "CurrentTireLevel"},
    {Kind::Int, "CurrentSuspensionLevel"},
    {Kind::Int, "CurrentBrakeLevel"},
    {Kind::Int, "CurrentECULevel"},
    {Kind::Int, "CurrentFuelTankLevel"},
    {Kind::Int, "StockEngineLevel"},
    {Kind::Int, "StockTransmissionLevel"},
    {Kind::Int, "StockGearLevel"},
    {Kind::Int, "StockNOSLevel"},
    {Kind::Int, "StockTurboLevel"},
    {Kind::Int, "StockSuperchargerLevel"},
    {Kind::Int, "StockSteeringLevel"},
    {Kind::Int, "StockTireLevel"},
    {Kind::Int, "StockSuspensionLevel"},
    {Kind::Int, "StockBrakeLevel"},
    {Kind::Int, "StockECULevel"},
    {Kind::Int, "StockFuelTankLevel"},
    {Kind::Color, "CurrentRearBumperColor"},
    {Kind::Color, "CurrentFrontBumperColor"},
    {Kind::Color, "CurrentSideSkirtsColor"},
    {Kind::Color, "CurrentWideBodyColor"},
    {Kind::Color, "CurrentDoorsColor"},
    {Kind::Color, "CurrentHoodColor"},
    {Kind::Color, "CurrentRoofColor"},
    {Kind::Color, "CurrentTrunkLidColor"},
    {Kind::Color, "CurrentSpoilerColor"},
    {Kind::Color, "CurrentHoodInletColor"},
    {Kind::Color, "CurrentRoofScoopColor"},
    {Kind::Color, "CurrentCaliperColor"},
    {Kind::Color, "CurrentLedColor"},
    {Kind::Color, "CurrentBarColor"},
    {Kind::Color, "CurrentRimColor"},
    {Kind::String, "CurrentTireSideID"},
    {Kind::String, "CurrentVinylType"},
    {Kind::String, "CurrentVinylName"},
    {Kind::Color, "CurrentVinylColor"},
    {Kind::Float, "CurrentVinylSoftness"},
    {Kind::Float, "CurrentVinylMetallic"},
    {Kind::Float, "CurrentSpoilerSoftness"},
    {Kind::Float, "CurrentHoodSoftness"},
    {Kind::Float, "CurrentRoofSoftness"},
    {Kind::Float, "CurrentRoofScoopSoftness"},
    {Kind::Float, "CurrentTrunkLidSoftness"},
    {Kind::Float, "CurrentWideBodySoftness"},
    {Kind::Float, "CurrentRearBumperSoftness"},
    {Kind::Float, "CurrentFrontBumperSoftness"},
    {Kind::Float, "CurrentDoorsSoftness"},
    {Kind::Float, "CurrentSideSkirtsSoftness"},
    {Kind::Float, "CurrentHoodInletSoftness"},
    {Kind::Float, "CurrentCaliperSoftness"},
    {Kind::Float, "CurrentBarSoftness"},
    {Kind::Float, "CurrentSpoilerMetallic"},
    {Kind::Float, "CurrentHoodMetallic"},
    {Kind::Float, "CurrentRoofMetallic"},
    {Kind::Float, "CurrentRoofScoopMetallic"},
    {Kind::Float, "CurrentTrunkLidMetallic"},
    {Kind::Float, "CurrentWideBodyMetallic"},
    {Kind::Float, "CurrentRearBumperMetallic"},
    {Kind::Float, "CurrentFrontBumperMetallic"},
    {Kind::Float, "CurrentDoorsMetallic"},
    {Kind::Float, "CurrentSideSkirtsMetallic"},
    {Kind::Float, "CurrentHoodInletMetallic"},
    {Kind::Float, "CurrentCaliperMetallic"},
    {Kind::Float, "CurrentBarMetallic"},
    {Kind::Float, "CurrentRimSoftness"},
    {Kind::Float, "CurrentRimMetallic"},
    {Kind::Color, "CurrentFrontWindowColor"},
    {Kind::Color, "CurrentRearWindowColor"},
    {Kind::Color, "CurrentSideWindowColor"},
    {Kind::Color, "CurrentFrontLightColor"},
    {Kind::Color, "CurrentRearLightColor"},
    {Kind::String, "CurrentBuildType"},
    {Kind::Float, "CurrentWeight"},
    {Kind::Float, "CurrentSuspensionHeight"},
    {Kind::Float, "CurrentCamber"},
    {Kind::Float, "CurrentCarAttraction"},
    {Kind::Float, "CurrentCarPointMultiplier"},
    {Kind::StickerReset, "CurrentFrontWindowStickerID"},
    {Kind::StickerReset, "CurrentRearWindowStickerID"},
    {Kind::StickerReset, "CurrentSideWindowStickerID"},
    {Kind::String, "CurrentFrontWindowStickerType"},
    {Kind::String, "CurrentBackWindowStickerType"},
    {Kind::String, "CurrentSideWindowStickerType"},
    {Kind::Float, "StockCarViewDistance"},
};

// The key of a value of a vehicle, under a prefix (player name + identifier + number, or identifier +
// number); T must match the value's kind.
template <class T> SavedKey<T> VehicleKey(std::string_view prefix, const VehicleValue& value) {
    return PrefixedKey<T>{value.name}(prefix);
}

} // namespace game::keys::career
