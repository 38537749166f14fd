// Deterministic on every platform: only the generator's raw output is used, never std distributions.
#include "engine/core/Random.h"

namespace engine {
namespace {
uint32_t g_seed = 1;
}

std::mt19937& Random::Engine() {
    // Built on first use, so draws made before any Seed call come from seed 1.
    static std::mt19937 engine(g_seed);
    return engine;
}

void Random::Seed(uint32_t seed) {
    g_seed = seed;
    Engine().seed(seed);
}

uint32_t Random::CurrentSeed() {
    return g_seed;
}
uint32_t Random::Next() {
    return static_cast<uint32_t>(Engine()());
}
float Random::value() {
    // Divides by the largest draw, so exactly 1 can come out.
    return static_cast<float>(Next() / 4294967295.0);
}
float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int maxExclusive) {
    // An empty range consumes no draw, leaving the sequence where it was.
    if (maxExclusive <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Keeps the high half of draw times span, always below span: draw 2147483648 over [0, 6) gives
    // 3.
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

} // namespace engine
