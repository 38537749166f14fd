// A small random stream of its own for what only looks random (particles, camera shake, a sound's
// pick): seeded from an object's name, so it repeats run after run and never moves the game's Random.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class CosmeticRandom {
public:
    CosmeticRandom() = default;
    explicit CosmeticRandom(uint32_t seed) : state_(seed ? seed : 1) {}
    // FNV-1a of the name: the same object always gets the same stream.
    static CosmeticRandom ForName(std::string_view name);

    uint32_t Next();                      // xorshift32
    float value();                        // [0, 1)
    float Range(float min, float max);    // [min, max)
    int Range(int min, int maxExclusive); // [min, maxExclusive); min when the range is empty

private:
    uint32_t state_ = 1;
};

} // namespace engine
