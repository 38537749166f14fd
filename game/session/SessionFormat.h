// How the riding screen writes numbers: whole numbers with thousands separators (halves to even) and
// distances with two decimals.
#pragma once

#include <string>

namespace game {

std::string WholeWithSeparators(double value);
std::string TwoDecimalsWithSeparators(double value);

} // namespace game
