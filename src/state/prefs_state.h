// state/prefs_state.h: the sort definitions, the one the Sorting window shows,
// and the program-wide preferences the preferences file carries.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"

// 33 sort definitions: entry 0 the number of keys, entries 1..n the categories.
extern pf::Arr2<int16_t, 0, 32, 0, 21> SortOrders;
// Sort definitions with a fixed use.
constexpr int SortDefPosition = 0;  // Position, Unit#, Instrument Type: the Views' own order
constexpr int SortDefDimmerAssign = 20;
constexpr int SortDefCompact = 30;
constexpr int SortDefScratch = 31;
// The factory key lists of the worksheet's sort orders 0..19: the count of
// keys, then the categories, most important first (the Sorting window's
// "Restore Default" puts them back).
constexpr int WorksheetSortOrders = 20;
inline constexpr int16_t FactorySortKeys[WorksheetSortOrders][6] = {
    {3, 12, 3, 13},     {4, 1, 12, 3, 13},  {4, 2, 12, 3, 13},     {4, 11, 12, 3, 13},   {3, 13, 12, 3},
    {4, 14, 12, 3, 13}, {4, 15, 12, 3, 13}, {5, 16, 5, 12, 3, 13}, {4, 5, 12, 3, 13},    {5, 6, 1, 12, 3, 13},
    {4, 7, 12, 3, 13},  {4, 8, 12, 3, 13},  {4, 9, 12, 3, 13},     {4, 10, 12, 3, 13},   {4, 17, 12, 3, 13},
    {4, 18, 12, 3, 13}, {4, 19, 12, 3, 13}, {4, 20, 12, 3, 13},    {5, 0, 12, 3, 13, 4}, {3, 12, 1, 13}};
// Compaction's one key: Position & Unit#.
constexpr int16_t PositionAndUnitKey = 30;

// A row 0 to 32 of SortOrders; 0 whenever the Sorting window opens.
extern int16_t gSortBy;
// The Sorting window's two lists (RowList list 0 the keys, list 1 the other
// categories), as the last hit test found them: the point (HitPoint, whole
// twips), the list under it (HitList: 0 none, 1 the keys, 2 the others) and
// that line's rectangle (BoxRect); a drag from a line (DragSource), its
// outline DragRect, and the pointer at its last step.
struct SortListsState {
    int16_t hitX, hitY;
    int16_t hitList;
    int16_t lineTop, lineLeft, lineBottom, lineRight;
    int16_t dragging;  // -1 while a drag runs
    int16_t fromList, fromLine;
    int16_t lastX, lastY;
    bool outlineMoved;  // the outline has left the picked line, which stays outlined
};
extern SortListsState SortDrag;
constexpr int16_t SortKeysList = 1, SortOthersList = 2;

// Ratings in amperes, kept in the preferences file and put back when a show is emptied.
extern int16_t DefaultCircuitAmps;
extern int16_t DefaultTwoferAmps;

// Preference words 0..10 (7: bits 2 vocabulary note off, 4 save without asking,
// 8 save layouts without asking, 16 Update default; 10: 0 AutoFill on).
extern pf::Arr<int16_t, 0, 10> PrefWords;
constexpr int16_t QuietVocabularyBit = 2, SavePrefsWithoutAsking = 4, SaveLayoutsWithoutAsking = 8,
                  UpdateIsDefault = 16;
// The words of the preferences window's options.
constexpr int PrefSavingWord = 7;
constexpr int PrefAutoFillWord = 10;
// Word 4: -1 when the worksheet shows the External ID column.
constexpr int16_t ExternalIdShown = -1;
// Word 9: not 0 for complete page views, 0 for partial ones.
constexpr int PrefCompletePageView = 9;
// The list at the end of the preferences file, only kept.
extern pf::Arr<int16_t, 0, 20> PrefsList;

extern int16_t DefaultVolts;

// Word pairs of the flip command: left word, character 254, right word; "" unused.
extern pf::Arr<std::string, 0, 20> FlipPairs;
constexpr char FlipPairSeparator = '\xFE';

// Three fonts: attribute 1 the point size, 3 the measured line height in twips.
extern pf::Arr2<int16_t, 0, 2, 0, 5> PrefsGrid;
extern pf::Arr<std::string, 0, 2> PrefsGridText;

// Function keys: entry k + 2 belongs to F(k + 5); label, character 255, playback.
extern pf::Arr<std::string, 0, 9> FKeyTexts;
constexpr char FKeySeparator = '\xFF';

// Values only the preferences file carries (entries 1 to 5).
extern pf::Arr<int16_t, 0, 5> PrefsSpareWords;
// Bit value 32: sizes and margins in millimetres; the other bits are only kept.
extern int16_t UseMetric;
constexpr int16_t MetricBit = 32;

// List position of the first row the Names page of the show preferences shows.
extern int16_t NameFirstRow;
// The categories the Names page offers, kept apart from the shared work
// arrays because deferred actions may use those while the window waits:
// element 0 the count, then each category + 1 in ascending order.
extern pf::Arr<int16_t, 0, 39> RenamableCategories;
// The page either preferences window shows: 1 to 3 in the program's, 1 to 4
// in the show's; the two are never open together.
extern int16_t PrefsPage;

void ResetPrefsState();
