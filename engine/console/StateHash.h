// A stable 64-bit hash of the game's state: every object's name, active state and transform in tree
// order, the rigid bodies (as the physics module reports them) and the whole save store.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace engine {

class StateHash {
public:
    // `bodies` is what the physics module reports for its rigid bodies (null when there are none).
    static uint64_t Compute(const nlohmann::json& bodies);
    static std::string Hex(uint64_t hash); // 16 lowercase hex digits
};

} // namespace engine
