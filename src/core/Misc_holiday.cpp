// core/Misc_holiday.cpp: the splash window's holiday greeting.
#include <array>

#include "core/ErrorTrap.h"
#include "core/Misc_common.h"
#include "platform/datetime.h"

namespace Misc {
namespace {

struct Holiday {
    const char* date;  // "mm/dd"
    const char* name;
};
// Searched in this order; the first matching date wins.
constexpr std::array<Holiday, 18> HolidayTable{{
    {"01/01", "New Year's"},
    {"02/14", "Valentine's Day"},
    {"07/04", "Independence Day"},
    {"02/22", "Washington's Birthday"},
    {"10/31", "Halloween"},
    {"02/12", "Lincoln's Birthday"},
    {"03/12", "Commonwealth Day"},
    {"07/01", "Canada Day"},
    {"07/15", "St. Swithin's Day"},
    {"04/01", "April Fool's Day"},
    {"12/26", "Boxing Day"},
    {"06/14", "Flag Day"},
    {"07/14", "Bastille Day"},
    {"02/15", "Lupercalia"},
    {"05/01", "May Day"},
    {"03/17", "St. Patrick's Day"},
    {"03/15", "The Ides of March"},
    {"02/02", "Ground Hog Day"},
}};

}  // namespace

std::string FNHolidayStr() {
    ErrorTrap trap("FNHolidayStr", "Misc");
    std::string today;
    std::string result;
    trap(1, [&] { today = pf::FormatDate(pf::Now(), "mm/dd"); });
    trap(2, [&] {
        for (const Holiday& holiday : HolidayTable) {
            if (today == holiday.date) {
                result = std::string("Today is ") + holiday.name;
                break;
            }
        }
    });
    return result;
}

}  // namespace Misc
