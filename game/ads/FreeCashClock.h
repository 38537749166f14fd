// The stored moment of the free-cash cool-down and the arithmetic on it. The moment is saved as the
// decimal text of a signed 64-bit number: 100-ns ticks since 0001-01-01 00:00 UTC in the low 62 bits,
// the top bit set to mark a local time. All arithmetic is 64-bit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

class FreeCashClock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int32_t kCoolDownSeconds = 3600;

    // Now, in ticks since 0001-01-01 UTC; tests put their own clock in place.
    static int64_t NowTicks();
    static inline std::function<int64_t()> testClock;

    static std::string Encode(int64_t ticks);
    // The ticks of a stored text; nothing when it is empty or not such a number.
    static std::optional<int64_t> Decode(const std::string& text);
    // 3600 minus the whole seconds (toward zero) from the stored moment to now; negative (ready) when
    // the stored text cannot be read. Clamped to 32 bits.
    static int32_t SecondsLeft(const std::string& stored, int64_t nowTicks);
    // |seconds| as hh:mm:ss, hours modulo 24.
    static std::string DisplayTime(int32_t seconds);
};

} // namespace game
