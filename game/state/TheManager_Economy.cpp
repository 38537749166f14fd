// Prices, leagues, challenge bets, level points and the small settings readers of the shared state.
// Prices and points round half to even on the 32-bit float result, as the game always has.
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {
namespace {

// RoundHalfEven, kept inside 32 bits: a price or a point total beyond them saturates instead of
// wrapping into a negative amount.
int32_t RoundToInt32(float v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    double d = v;
    if (d <= lo) return std::numeric_limits<int32_t>::min();
    if (d >= hi) return std::numeric_limits<int32_t>::max();
    return engine::RoundHalfEven(d);
}

int32_t SaturateToInt32(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

} // namespace

int32_t TheManager::partPrice(int32_t price) {
    const float L = static_cast<float>(currentCarLevel);
    return RoundToInt32(((L * L) * static_cast<float>(price)) * 4.0f);
}

int32_t TheManager::paintPrice(int32_t price) {
    const int32_t product = SaturateToInt32(int64_t(price) * int64_t(currentCarLevel));
    return RoundToInt32(static_cast<float>(product));
}

int32_t TheManager::currentCup() {
    return keys::Cup(keys::CurrentPlayerName.Get()).Get();
}

std::string TheManager::currentLeague(int32_t cup) {
    std::string league = leagues[0];
    for (size_t i = 0; i < leagues.size(); ++i)
        if (requiredCups[i] <= cup) league = leagues[i];
    return league;
}

int32_t TheManager::currentEventLevel(std::string league) {
    // The challenge tier follows the league: it is the league's place in the table, and never below the
    // tier already stored, so it only climbs. Always 0 to 10.
    int32_t tier = std::clamp(keys::CurrentEventLevel.Get(), 0, 10);
    for (size_t i = 0; i < leagues.size(); ++i)
        if (leagues[i] == league) tier = std::max(tier, static_cast<int32_t>(i));
    return tier;
}

int32_t TheManager::challengeCups(int32_t challengeLevel) {
    const int64_t step = std::clamp<int64_t>(challengeLevel, 0, 10) + 1;
    return static_cast<int32_t>(5 * step * step);
}

void TheManager::AddCups(int32_t cups) {
    auto key = keys::Cup(keys::CurrentPlayerName.Get());
    const int64_t sum = static_cast<int64_t>(key.Get()) + std::max(cups, 0);
    key.Set(static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
}

int32_t TheManager::desiredCashBet() {
    static constexpr int32_t kBets[] = {200, 500, 1000, 1500, 2000, 3000, 4000, 6000, 10000}; // levels 2-10
    const int32_t level = currentEventLevel(currentLeague(currentCup()));
    if (level >= 2 && level <= 10) return kBets[level - 2];
    return 100;
}

float TheManager::currentCarAttraction() {
    return keys::CurrentCarAttraction(currentCarID).Get();
}
float TheManager::currentCarPointMultiplier() {
    return keys::CurrentCarPointMultiplier(currentCarID).Get();
}
float TheManager::currentLevelPointMultiplier() {
    return currentCarPointMultiplier() * ((currentCarAttraction() + 100.0f) / 100.0f);
}

void TheManager::AddLevelPoints(float levelPoint) {
    const float m = currentLevelPointMultiplier();
    const int64_t total = int64_t(keys::LevelPoint.Get()) + RoundToInt32(m * levelPoint);
    keys::LevelPoint.Set(SaturateToInt32(total));
}

int32_t TheManager::currentGraphicsLevel() {
    return keys::CurrentGraphicsLevel.Get();
}
int32_t TheManager::currentGearShiftingType() {
    return keys::CurrentGearShiftingType.Get();
}

bool TheManager::shouldRewardedVideoEnabled() {
    // In double: at a game time of a few milliseconds a float sum would still read exactly 1800.
    return double(engine::Time::time) - double(lastWatchedRewarded) > 1800.0;
}

} // namespace game
