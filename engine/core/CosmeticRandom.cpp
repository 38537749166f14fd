// The cosmetic stream: xorshift32 with 24-bit floats, the same on every platform.
#include "engine/core/CosmeticRandom.h"

namespace engine {

// Folds a name's bytes into a seed by xor and multiply, then steps that state with three xor
// shifts. Float and int draws take one step each, so the order of calls decides the values; an
// empty int range takes none.
CosmeticRandom CosmeticRandom::ForName(std::string_view name) {
    uint32_t seed = 2166136261u;
    for (unsigned char c : name)
        seed = (seed ^ c) * 16777619u;
    return CosmeticRandom(seed);
}

uint32_t CosmeticRandom::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float CosmeticRandom::value() {
    return static_cast<float>(Next() >> 8) / 16777216.0f;
}

float CosmeticRandom::Range(float min, float max) {
    return min + (max - min) * value();
}

int CosmeticRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, since the span between two ints can exceed INT_MAX.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

} // namespace engine
