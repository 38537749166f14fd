// Number labels of the riding screen.
#include "game/session/SessionFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace game {

namespace {

// Rounds a number to whole units or hundredths, then groups its digits in threes.
std::string Group(int64_t whole) {
    bool negative = whole < 0;
    std::string digits = std::to_string(negative ? -whole : whole);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1234567, commas go in before indexes 1 and 4, where 6 and 3 digits remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

} // namespace

std::string WholeWithSeparators(double value) {
    return Group(static_cast<int64_t>(std::nearbyint(value)));
}

std::string TwoDecimalsWithSeparators(double value) {
    int64_t cents = static_cast<int64_t>(std::nearbyint(value * 100));
    bool negative = cents < 0;
    // The sign is put back by hand: -0.05 has whole part 0, which would lose it.
    if (negative) cents = -cents;
    char frac[4];
    std::snprintf(frac, sizeof frac, "%02d", static_cast<int>(cents % 100));
    return (negative ? "-" : "") + Group(cents / 100) + "." + frac;
}

} // namespace game
