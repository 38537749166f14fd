// The analytics hand-over, kept as the place a service would plug in: both entry points do nothing,
// so no statistics ever leave the player's machine.
#pragma once

#include <string>

namespace game {

class StatBatch;

class AnalyticsService {
public:
    AnalyticsService() = delete;
    static void GeneralStats(const StatBatch&) {}
    static void ButtonNavigation(const std::string&) {}
};

} // namespace game
