// core/holiday.cpp: the splash window's holiday greeting.
#include "core/holiday.h"

#include "core/error_trap.h"
#include "platform/drawing/strings.h"
#include "platform/runtime/datetime.h"

namespace Misc {

namespace {
// The greetings live in the string table: dates "mm/dd" from 413 on, their
// names from 432 on, searched in this order; the first matching date wins.
constexpr int HolidayCount = 18;
}  // namespace

std::string FNHolidayStr() {
    ErrorTrap trap("FNHolidayStr", "Misc");
    std::string today;
    std::string result;
    trap(1, [&] { today = pf::FormatDate(pf::Now(), "mm/dd"); });
    trap(2, [&] {
        for (int i = 0; i < HolidayCount; ++i) {
            if (today == pf::LoadResString(pf::StrHolidayDates + i)) {
                result = "Today is " + pf::LoadResString(pf::StrHolidayNames + i);
                break;
            }
        }
    });
    return result;
}

}  // namespace Misc
