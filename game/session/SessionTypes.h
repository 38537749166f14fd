// The riding scene's register call.
#pragma once

namespace engine {
class TypeRegistry;
template <class T> class TypeInfo;
} // namespace engine

namespace game {

void RegisterSessionTypes(engine::TypeRegistry& registry);
// The challenges' records and progress summary (ChallengeTypes.cpp).
void RegisterChallengeTypes(engine::TypeRegistry& registry);
// The world's challenge markers and the map's buttons (MarkerTypes.cpp).
void RegisterMarkerTypes(engine::TypeRegistry& registry);
// World triggers and contact handling: the trigger records, the booster, the shop button.
void RegisterSessionTriggerTypes(engine::TypeRegistry& registry);

// --- Free-ride scoring and the ride's ad rewards (SessionTypes_Scoring.cpp).
class MenuController;
void DescribeMenuControllerScoring(engine::TypeInfo<MenuController>& t);
void RegisterScoringTypes(engine::TypeRegistry& registry);

} // namespace game
