// The riding scene's register call.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSessionTypes(engine::TypeRegistry& registry);
// The challenges' records and progress summary (ChallengeTypes.cpp).
void RegisterChallengeTypes(engine::TypeRegistry& registry);

} // namespace game
