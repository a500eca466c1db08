// core/Misc_common.h: small routines many windows share: the missing-font
// list and its warning, centring a window, underscores to ampersands, keeping
// the worksheet's view before a job, playing a sound, the holiday greeting.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/checked_array.h"

namespace pf {
class Form;
}

// Fonts a layout or the show title named that could not be used, in order of
// arrival. A place is a paperwork kind 1..23, or 400 or below 1 for the show
// title and page header.
extern int16_t MissingFontCount;
extern pf::Arr<std::string, 0, 100> MissingFontNames;
extern pf::Arr<int16_t, 0, 100> MissingFontPlaces;
constexpr int16_t MissingFontLimit = 100;
constexpr int16_t ShowTitlePlace = 400;

// The worksheet's view kept across a paperwork, report, layout, merge or
// compare job: entries 0..7 in worksheet mode, entry 10 in page-layout mode.
extern pf::Arr<int16_t, 0, 2000> WorksheetState;

void ResetCommonRoutines();

namespace Misc {

void AddMissingFont(std::string_view fontName, int place);
// Shows the list of missing fonts, when there is any; the list stays.
void ReportMissingFonts();
void CenterForm(pf::Form& form);
// Each "_" becomes "&", and marks the show changed once per replacement.
void UnderscoreToAmpersand(std::string& text);
void WorksheetSave();
// Plays the file when it exists; never reports anything.
void PlaySoundFile(const std::string& path);
// "Today is " and the holiday's name, or "" when today is none.
std::string FNHolidayStr();

}  // namespace Misc
