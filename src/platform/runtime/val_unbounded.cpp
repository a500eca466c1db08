// platform/runtime/val_unbounded.cpp: Val and CSng without their overflow error.
#include "platform/runtime/val_unbounded.h"

#include <limits>

#include "platform/runtime/rt.h"

namespace pf {

double ValUnbounded(std::string_view text) {
    try {
        return Val(text);
    } catch (const std::exception& e) {
        if (ErrorNumberOf(e) != ErrOverflow) throw;
    }
    // Val raises only for a decimal number, whose sign is its first character
    // after the blanks it skips.
    const std::size_t first = text.find_first_not_of(" \t\n");
    const bool negative = first != std::string_view::npos && text[first] == '-';
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

float SngUnbounded(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) return std::numeric_limits<float>::infinity();
    if (value < -largest) return -std::numeric_limits<float>::infinity();
    return CSng(value);
}

bool BeginsWithNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

}  // namespace pf
