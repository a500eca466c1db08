// platform/drawing/strings.h: the program's numbered string table.
#pragma once
#include <string>

namespace pf {

// Entries of the string table the program names. A category's long, medium
// and short names stand at these plus the category 0-39; a paperwork title at
// StrPaperworkTitles plus its kind 1-22.
constexpr int StrCategoryLongNames = 124;
constexpr int StrCategoryMediumNames = 164;
constexpr int StrCategoryShortNames = 204;
constexpr int StrPaperworkTitles = 277;
// The Color Frames window's headings, the captions of its edit field (this
// plus the column 0-7) and of its size fields.
constexpr int StrColorFramesHead = 249;
constexpr int StrColorFramesType = 250;
constexpr int StrColorFramesLabel = 253;
constexpr int StrColorFramesSize = 254;
constexpr int StrColorFramesPerCircuit = 255;
constexpr int StrColorFramesPerSheet = 256;
constexpr int StrDetailsCaptions = 257;
constexpr int StrColorSheetsAre = 266;
constexpr int StrLabelWord = 267;
constexpr int StrDimensionsAre = 268;
constexpr int StrNotApplicable = 398;
constexpr int StrKiloSuffix = 401;
constexpr int StrKilowatts = 402;
constexpr int StrWatts = 403;
constexpr int StrPleaseWait = 404;
constexpr int StrSorry = 406;
// The name of technical report 1-12 stands at this plus the report.
constexpr int StrTechReportNames = 357;
// The title of each instrument kind 0-5 (Lights to Misc) stands at this plus the kind.
constexpr int StrKindTitles = 407;
constexpr int StrHolidayDates = 413;
constexpr int StrHolidayNames = 432;

// The text of string-table entry id; error 326 for an id the table lacks.
std::string LoadResString(int id);

}  // namespace pf
