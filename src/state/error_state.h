// state/error_state.h: the error being reported, the fonts that could not be
// used, and the worksheet's view kept across a job.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"

// The error being reported; overwritten by every report.
struct ErrorRecord {
    std::string module;
    std::string procedure;
    int16_t line = 0;
    int32_t number = 0;
    int16_t category = 0;  // no caller passes one
};
extern ErrorRecord LastError;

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
// What Misc::WorksheetSave keeps, by entry of WorksheetState.
enum SavedWorksheet : int {
    SavedList = 0,
    SavedIsGroup = 1,
    SavedView = 2,
    SavedSort = 3,
    SavedLow = 4,
    SavedHigh = 5,
    SavedWhere = 6,
    SavedIsRange = 7,
    SavedKind = 10
};

void ResetErrorState();
