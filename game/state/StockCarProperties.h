// The catalogue record on the root of every vehicle template ("CarPrefabs/" + carID + "_Car"): identity,
// class level, price and the factory look and performance the designers set.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class StockCarProperties : public engine::Component {
public:
    std::string carID;         // "010"; prefix of every per-vehicle key
    int32_t requiredLevel = 0; // class level: the price multiplier of upgrades and paint
    int32_t price = 0;         // cash, or diamonds when diamondPrice
    bool diamondPrice = false;
    bool includedVehicle = false; // owned from the start, never sold
    engine::Color stockColor = engine::Color::clear();
    float stockBodySoftness = 0;
    engine::Color stockRimColor = engine::Color::clear();
    std::string stockTireSizeID; // "010" ... "070"
    std::string stockRimID;
    bool crossBike = false; // more torque off road
    float stockTorque = 0;
    float stockTopSpeed = 0; // km/h
    float stockHandling = 0;
    float stockGearDelay = 0; // seconds
    float stockRimMetallic = 0;
    float stockRimSoftness = 0;
    engine::Color stockWindowColor = engine::Color::clear();
    float stockCamber = 0;
    float stockSuspensionHeight = 0;
    float stockLevelPointMultiplier = 0;
    float stockCarViewDistance = 0;
    engine::Color stockCaliperColor = engine::Color::clear();
    float stockOffroadAbility = 0;
    float weight = 0;
    float stockFrontPositionX = 0, stockRearPositionX = 0; // filled in by the garage
    // The factory tyre and rim objects; four slots from the start so the garage can index them.
    std::vector<engine::Ref<engine::GameObject>> tiresFirst = std::vector<engine::Ref<engine::GameObject>>(4);
    std::vector<engine::Ref<engine::GameObject>> rimsFirst = std::vector<engine::Ref<engine::GameObject>>(4);
    float headLensStrenght = 0;

    static void Describe(engine::TypeInfo<StockCarProperties>& t);
};

} // namespace game
