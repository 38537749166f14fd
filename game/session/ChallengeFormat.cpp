// Challenge time labels.
#include "game/session/ChallengeFormat.h"

#include <cmath>
#include <cstdio>

namespace game {

// Rounds to whole hundredths, then splits them by integer division; minutes are not capped, so
// 6000 s reads "100:00:00".
std::string ChallengeTimeLabel(float seconds) {
    // The negated test also catches not-a-number, which fails every comparison.
    if (!(seconds > 0)) return "00:00:00";
    const long long hundredths = std::llround(static_cast<double>(seconds) * 100.0);
    const long long minutes = hundredths / 6000, secs = (hundredths / 100) % 60, rest = hundredths % 100;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", minutes, secs, rest);
    return text;
}

} // namespace game
