// The catalogue records of the vehicle templates, read without building the vehicle: the garage and the
// value operations need a vehicle's record long before (or without) placing it in a scene.
#pragma once

#include "game/state/StockCarProperties.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

class CarCatalogue {
public:
    // "CarPrefabs/" + carID + "_Car".
    static std::string TemplatePath(std::string_view carID);
    // The record on the root of that template, with its values as the designers set them; object
    // references (tiresFirst, rimsFirst) stay empty, they only mean something on a placed vehicle.
    // Null, with the reason logged, when there is no such template or it carries no record.
    static std::unique_ptr<StockCarProperties> Load(std::string_view carID);
};

} // namespace game
