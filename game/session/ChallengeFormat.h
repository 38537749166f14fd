// How the challenges write time: minutes, seconds and hundredths, two digits each, joined by ":".
#pragma once

#include <string>

namespace game {

// 90 s -> "01:30:00", 59.996 s -> "01:00:00". The time is rounded to hundredths once and then split, so
// the hundredths never read 100. Negative or not-a-number times read "00:00:00".
std::string ChallengeTimeLabel(float seconds);

} // namespace game
