// How the garage writes numbers: whole numbers with thousands separators ("105,000").
#pragma once

#include <cstdint>
#include <string>

namespace game {

// Rounds to the nearest whole number; negative numbers keep their sign ("-1,200").
std::string RoundedWithThousands(double value);
std::string WithThousands(int64_t value);

} // namespace game
