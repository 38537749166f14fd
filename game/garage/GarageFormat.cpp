// Thousands separators for the wallet, prices and the dashboard.
#include "game/garage/GarageFormat.h"

#include <cmath>
#include <cstdlib>

namespace game {

std::string WithThousands(int64_t value) {
    // Negating after the unsigned cast keeps the lowest int64_t from overflowing.
    std::string digits =
        std::to_string(value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 105000 gets one at i = 3.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string RoundedWithThousands(double value) {
    // llround has no defined result for NaN or infinity.
    if (!std::isfinite(value)) return "0";
    return WithThousands(static_cast<int64_t>(std::llround(value)));
}

} // namespace game
