// model/qw_limits.cpp: the heading text that describes the active printout limit.
#include "model/print_limits.h"

#include "core/ErrorTrap.h"
#include "model/QW2_text.h"
#include "model/tables.h"

namespace qw {

// Puts the active printout limit into words for a heading, or gives an empty string when the limit
// number is outside 1 to 10. The kinds come first and the category condition after them, and
// either is left out when the limit does not restrict it. The limit tables are only read.
std::string FNMakeLimitStr() {
    static constexpr const char* kindNames[6] = {"Lights",      "Moving Lights", "Devices",
                                                 "Accessories", "Power",         "Misc"};
    static constexpr const char* operatorTexts[4] = {" is ", " is not ", " contains ",
                                                     " does not contain "};
    static constexpr std::string_view lead = "Limited to ";
    ErrorTrap trap("FNMakeLimitStr", "qw");
    std::string result;
    const int16_t limit = CurrentLimit;
    // A limit number outside 1..10 lets every item pass, so it describes none.
    if (limit < 1 || limit > 10) return result;
    trap(2, [&] { result = lead; });
    trap(3, [&] {
        if (LimitKinds(limit) == LimitAnyKind) return;
        std::string kinds;
        // Bits 0 to 5 match the six names in order: a mask of 9 picks Lights and Accessories.
        for (int bit = 0; bit < 6; ++bit)
            if (LimitKinds(limit) & (1 << bit)) kinds = QW2::CommaPrefix(kinds) + kindNames[bit];
        result += kinds;
    });
    trap(4, [&] {
        const int16_t category = LimitCategory(limit);
        if (category == -1) return;
        if (result.size() > lead.size()) result += " and ";
        result += QW2::TrimAll(CategoryNames(category, MediumName));
        const int16_t op = LimitOperator(limit);
        if (op >= 0 && op <= 3) result += operatorTexts[op];
        // An empty limit text is spelled out, or the heading would break off after the operator.
        result += LimitText(limit).empty() ? std::string("[blank]") : QW2::TrimAll(LimitText(limit));
    });
    return result;
}

}  // namespace qw
