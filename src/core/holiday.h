// core/holiday.h: the splash window's holiday greeting.
#pragma once
#include <string>

namespace Misc {

// "Today is " and the holiday's name, or "" when today is none.
std::string FNHolidayStr();

}  // namespace Misc
