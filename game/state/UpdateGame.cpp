// The career migration. Lists are read again before every step, as the migration always has; it never
// changes them, so this only matters for the counts it walks.
#include "game/state/UpdateGame.h"

#include "engine/core/Log.h"
#include "game/state/CareerKeys.h"

#include <string>

namespace game {
namespace {

namespace career = keys::career;

void MoveValue(const std::string& from, const std::string& to, const career::VehicleValue& v) {
    switch (v.kind) {
    case career::Kind::String:
        career::VehicleKey<std::string>(to, v).Set(career::VehicleKey<std::string>(from, v).Get());
        break;
    case career::Kind::Int:
        career::VehicleKey<int32_t>(to, v).Set(career::VehicleKey<int32_t>(from, v).Get());
        break;
    case career::Kind::Float:
        career::VehicleKey<float>(to, v).Set(career::VehicleKey<float>(from, v).Get());
        break;
    case career::Kind::Color:
        career::VehicleKey<engine::Color>(to, v).Set(career::VehicleKey<engine::Color>(from, v).Get());
        break;
    case career::Kind::StickerReset:
        career::VehicleKey<std::string>(to, v).Set("000");
        break;
    }
}

} // namespace

void UpdateGame::UpdateCareerCurrentCarBug() {
    for (size_t i = 0; i < career::PlayerNames.Get().size(); ++i) {
        const std::string player = career::PlayerNames.Get()[i];
        for (size_t j = 0; j < career::MyCarsID(player).Get().size(); ++j) {
            const std::string id = career::MyCarsID(player).Get()[j];
            const auto numbers = career::MyCarsNo(player).Get();
            // Without its number the vehicle's keys cannot be found; the identifier alone names another
            // vehicle's values. The vehicles after it still move.
            if (j >= numbers.size()) {
                engine::Log::Warning("{}MyCarsNo has no number for vehicle {} ({}); not migrated", player, j,
                                     id);
                continue;
            }
            const std::string source = id + numbers[j];
            const std::string destination = player + source;
            for (const auto& value : career::kVehicleValues)
                MoveValue(source, destination, value);
        }
    }
}

} // namespace game
