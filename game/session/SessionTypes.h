// The riding scene's register call.
#pragma once

namespace engine {
class TypeRegistry;
template <class T> class TypeInfo;
} // namespace engine

namespace game {

void RegisterSessionTypes(engine::TypeRegistry& registry);

// --- Free-ride scoring and the ride's ad rewards (SessionTypes_Scoring.cpp).
class MenuController;
void DescribeMenuControllerScoring(engine::TypeInfo<MenuController>& t);
void RegisterScoringTypes(engine::TypeRegistry& registry);

} // namespace game
