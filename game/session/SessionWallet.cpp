// The ride's wallet additions.
#include "game/session/SessionWallet.h"

#include "game/state/SavedKeys.h"

#include <algorithm>
#include <limits>

namespace game {

int32_t SaturatingAdd(int32_t a, int64_t b) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // b alone may be anything; clamp it first so the sum cannot overflow 64 bits.
    const int64_t sum = int64_t(a) + std::clamp(b, lo - hi, hi - lo);
    return static_cast<int32_t>(std::clamp(sum, lo, hi));
}

int32_t AddToCash(int64_t amount) {
    const int32_t balance = SaturatingAdd(keys::Cash.Get(), amount);
    keys::Cash.Set(balance);
    return balance;
}

int32_t AddToDiamond(int64_t amount) {
    const int32_t balance = SaturatingAdd(keys::Diamond.Get(), amount);
    keys::Diamond.Set(balance);
    return balance;
}

} // namespace game
