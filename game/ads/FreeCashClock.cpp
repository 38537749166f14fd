// The clock is UTC underneath: a local-time mark changes nothing in a difference of two moments.
#include "game/ads/FreeCashClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>

namespace game {

namespace {
constexpr uint64_t kLocalMark = uint64_t(1) << 63;
constexpr uint64_t kTickMask = (uint64_t(1) << 62) - 1;
} // namespace

int64_t FreeCashClock::NowTicks() {
    if (testClock) return testClock();
    using namespace std::chrono;
    const int64_t since1970 =
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return kUnixEpochTicks + since1970;
}

std::string FreeCashClock::Encode(int64_t ticks) {
    // The mark is the sign bit, so the saved text is a negative number: tick 1 becomes
    // -9223372036854775807, and the mask in Decode gives 1 back.
    const uint64_t bits = (static_cast<uint64_t>(ticks) & kTickMask) | kLocalMark;
    return std::to_string(static_cast<int64_t>(bits));
}

std::optional<int64_t> FreeCashClock::Decode(const std::string& text) {
    int64_t raw = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), raw);
    // from_chars stops at the first character it cannot use, so the end is compared too: 12x is
    // refused, as is a number beyond 64 bits.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return static_cast<int64_t>(static_cast<uint64_t>(raw) & kTickMask);
}

int32_t FreeCashClock::SecondsLeft(const std::string& stored, int64_t nowTicks) {
    std::optional<int64_t> then = Decode(stored);
    if (!then) return -1;
    const int64_t elapsed = (nowTicks - *then) / kTicksPerSecond; // toward zero
    // After 3600.9 s, elapsed is 3600 and left is 0; at 3601 s left is -1. A stored moment in the
    // future gives more than 3600.
    const int64_t left = int64_t(kCoolDownSeconds) - elapsed;
    return static_cast<int32_t>(
        std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string FreeCashClock::DisplayTime(int32_t seconds) {
    // Widened before the sign change, since the smallest 32-bit value has no positive counterpart.
    // 3725 gives 01:02:05, and 86400 gives 00:00:00.
    const int64_t s = seconds < 0 ? -int64_t(seconds) : int64_t(seconds);
    return fmt::format("{:02}:{:02}:{:02}", (s / 3600) % 24, (s / 60) % 60, s % 60);
}

} // namespace game
