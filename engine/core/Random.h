// The one seeded random generator (--seed), so the same script always gives the same run.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint32_t seed);
    static uint32_t CurrentSeed();
    static float value();                        // [0, 1]
    static float Range(float min, float max);    // [min, max]
    static int Range(int min, int maxExclusive); // [min, maxExclusive); min when the range is empty
    static uint32_t Next();

private:
    static std::mt19937& Engine();
};

} // namespace engine
