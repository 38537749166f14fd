// Adding to the wallet during a ride: an addition that would pass the 32-bit range stops at its edge
// instead of wrapping into a negative balance, as the prices do.
#pragma once

#include <cstdint>

namespace game {

// Adds to "Cash" / "Diamond" and returns the new balance.
int32_t AddToCash(int64_t amount);
int32_t AddToDiamond(int64_t amount);
// a + b kept inside the 32-bit range.
int32_t SaturatingAdd(int32_t a, int64_t b);

} // namespace game
