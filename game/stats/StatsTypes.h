// Registers the usage-statistics types, so scenes can carry the collector and the console can read it
// (get GeneralStatsHolder lastBatch).
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterStatsTypes(engine::TypeRegistry& registry);

} // namespace game
