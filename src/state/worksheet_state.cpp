// state/worksheet_state.cpp: the main window's mode and view at start.
#include "state/worksheet_state.h"
#include "state/code_numbers.h"

// Holds the main window's shared variables and gives them their start values. ResetWorksheetState
// is the one way in from outside; it sets the single variables itself and leaves the toolbar and
// columns, the flags and the editing windows to three local helpers. Tables are first filled with
// one value and then partly overwritten from the factory constants, so that entries without a
// factory value still hold something known. In many of the variables -1 means none, because 0 is a
// real row, category or sort order.
pf::Form* DisplayWndForm;
int16_t gWorkMode;
int16_t gCid;
int16_t gChosen;
int16_t gCsc;
int16_t gIT;
int16_t gDIO;
int16_t gWhere;
int16_t gChosenHIX;
int16_t gChosenHIX2;
int16_t ChosenIsRange;
int16_t ChosenIsGroup;
int16_t gProgressType;
pf::Arr<int16_t, 0, 12> ToolbarTable;
int16_t ToolbarSet;
int16_t ToolbarEditButton;
int16_t SortOrderBroken;
pf::Arr2<int16_t, 0, 19, 0, 22> WorkColumns;
pf::Arr<int16_t, 0, 21> DefaultColumnOrder;
pf::Arr<int16_t, 0, 6> FlagOn;
pf::Arr<int32_t, 0, 6> FlagColor;
pf::Arr<int16_t, 0, 6> FlagKind;
pf::Arr<int16_t, 0, 6> FlagCategory;
pf::Arr<int16_t, 0, 6> FlagRelation;
pf::Arr<std::string, 0, 6> FlagText;
pf::Arr<int16_t, 0, 6> FlagValue;
int16_t FlaggedViewCondition;
int16_t EditedFlag;
int16_t EditedFlagCategory;
int16_t WorksheetTop;
int16_t WorksheetLeft;
std::string WorksheetWarning;
std::string ChosenText;
std::string ChosenShown;
int16_t ContainingView;
std::string ContainingText;
int ContainingAnswer;
int16_t LastDrawnTopRow;
pf::Arr<int16_t, 0, 1> PreviousCursorCell;
int16_t PendingDoubleClick;
pf::Arr2<int32_t, 0, 9, 0, 3> AddingRowRects;
int16_t AddingFocusRow;
int16_t SearchCategory;
int16_t ReplaceCategory;
std::string SearchForText;
std::string ReplaceWithText;
int16_t SearchContaining;
int16_t SearchScope;
int16_t ReplaceOptions;
int16_t RenumberCategory;
int16_t RenumberWhat;
int16_t RenumberType;
int16_t NotesPage;
int16_t NotesTopRow;
int16_t MarksNow;
int16_t MarksTurnOn;
int16_t MarksTurnOff;
int16_t FullRedraw;
int16_t ScrollToItem;
pf::Arr<int16_t, 0, 25> SortCategory;
pf::Arr<int16_t, 0, 25> ViewCategory;
pf::Arr2<int16_t, 0, 19, 0, 22> WorkColShown;

namespace {
// Indexed by sort order. For orders 0 to 18 the category is also the first column in that order's
// row of FactoryWorkColumns: order 3 gives 11, and row 3 begins with 11 after its count. Change
// the two together. Order 19 has no category of its own.
constexpr int16_t FactorySortCategories[20] = {12, 1, 2, 11, 13, 14, 15, 16, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20, 0, -1};
// Indexed by View, which counts from 1, so entry 0 only fills the place: View 3 gives category 12,
// View 8 gives 5.
constexpr int16_t FactoryViewCategories[24] = {-1, 1, 2, 12, 11, 13, 14, 15, 5,  16, 4,  6,
                                               7,  8, 9, 10, 17, 18, 19, 20, -1, -1, -1, -1};
}  // namespace

namespace {

// Standard: views Hanging Position, Channel, Dimmer and sorts Position,
// Channel, Dimmer; Alternate: views Color, Template, Circuit Name and sorts
// Purpose, Type, Circuit Name.
constexpr int16_t FactoryToolbar[12] = {3, 1, 2, 0, 1, 2, 6, 7, 9, 3, 4, 7};
// Per sort order: the number of screen columns, then their categories from the left.
constexpr int16_t FactoryWorkColumns[20][12] = {{9, 12, 3, 13, 4, 11, 14, 15, 1, 2},
                                                {9, 1, 12, 3, 13, 4, 11, 14, 15, 2},
                                                {11, 2, 16, 5, 12, 3, 13, 4, 11, 14, 15, 1},
                                                {9, 11, 12, 3, 13, 4, 14, 15, 2, 1},
                                                {9, 13, 12, 3, 4, 14, 15, 11, 2, 1},
                                                {9, 14, 12, 3, 13, 4, 15, 11, 2, 1},
                                                {9, 15, 14, 12, 3, 13, 4, 11, 2, 1},
                                                {11, 16, 5, 12, 3, 13, 4, 11, 14, 15, 1, 2},
                                                {10, 5, 12, 3, 13, 4, 11, 14, 15, 1, 2},
                                                {10, 6, 1, 12, 3, 13, 4, 11, 14, 15, 2},
                                                {9, 7, 12, 3, 13, 4, 14, 15, 1, 2},
                                                {9, 8, 12, 3, 13, 4, 14, 15, 1, 2},
                                                {9, 9, 12, 3, 13, 4, 14, 15, 1, 2},
                                                {9, 10, 12, 3, 13, 4, 14, 15, 1, 2},
                                                {9, 17, 12, 3, 13, 4, 14, 15, 1, 2},
                                                {9, 18, 12, 3, 13, 4, 14, 15, 1, 2},
                                                {9, 19, 12, 3, 13, 4, 14, 15, 1, 2},
                                                {9, 20, 12, 3, 13, 4, 14, 15, 1, 2},
                                                {7, 0, 12, 3, 13, 14, 15, 1},
                                                {6, 12, 3, 13, 14, 15, 1}};
// Holds each category from 0 to 20 exactly once, so every category has one row in the full-row
// lists.
constexpr int16_t FactoryColumnOrder[21] = {11, 12, 3, 13, 4, 14, 15, 1, 2, 16, 5, 0, 6, 7, 8, 9, 10, 17, 18, 19, 20};
// Blue, cyan, green, magenta, red, yellow (red in the lowest byte).
constexpr int32_t FactoryFlagColors[6] = {16711680, 16776960, 65280, 16711935, 255, 65535};

void ResetToolbarAndColumns() {
    ToolbarTable.Fill(0);
    // The table counts from 1 and the constant from 0: entry 7, the first of the Alternate set,
    // takes FactoryToolbar[6], which is 6. Entry 0 stays 0.
    for (int k = 1; k <= 12; ++k) ToolbarTable(k) = FactoryToolbar[k - 1];
    ToolbarSet = 0;
    ToolbarEditButton = 11;
    SortOrderBroken = 0;
    WorkColumns.Fill(0);
    // The inner loop includes the count itself at position 0, so order 18 copies eight numbers: 7
    // and its seven categories. The places after them stay 0, which is also the category of that
    // order's first column; the count alone tells a column from an unused place.
    for (int s = 0; s <= 19; ++s)
        for (int k = 0; k <= FactoryWorkColumns[s][0]; ++k) WorkColumns(s, k) = FactoryWorkColumns[s][k];
    DefaultColumnOrder.Fill(0);
    // The table has 22 places and the constant 21; place 21 keeps the 0 from the fill.
    for (int row = 0; row <= 20; ++row) DefaultColumnOrder(row) = FactoryColumnOrder[row];
}

void ResetFlags() {
    FlagOn.Fill(0);
    FlagColor.Fill(0);
    FlagKind.Fill(0);
    FlagCategory.Fill(0);
    FlagRelation.Fill(0);
    FlagText.Fill(std::string());
    FlagValue.Fill(0);
    // Flags count from 1 and the colors from 0, so flag 1 gets blue and flag 6 yellow. Slot 0
    // stays zero throughout, as 0 stands for no flag in FlaggedViewCondition.
    for (int f = 1; f <= 6; ++f) {
        FlagCategory(f) = PurposeCategory;
        FlagColor(f) = FactoryFlagColors[f - 1];
    }
    FlaggedViewCondition = 0;
    EditedFlag = 1;
    EditedFlagCategory = PurposeCategory;
}

void ResetEditingWindows() {
    // Consecutive rows overlap by design: each bottom grows faster than the tops.
    AddingRowRects.Fill(0);
    // Row 0 runs from 195 to 495 and row 1 from 475 to 795, sharing 20 twips. Row 9 runs from 2715
    // to 3195, and row 8 reaches 180 twips into it. A point in a shared strip therefore lies in
    // two rectangles.
    for (int i = 0; i <= 9; ++i) {
        AddingRowRects(i, RectLeft) = 270;
        AddingRowRects(i, RectRight) = 1935;
        AddingRowRects(i, RectTop) = 195 + 280 * i;
        AddingRowRects(i, RectBottom) = 495 + 300 * i;
    }
    AddingFocusRow = 0;
    SearchCategory = 0;
    ReplaceCategory = 0;
    SearchForText.clear();
    ReplaceWithText.clear();
    SearchContaining = 0;
    SearchScope = 0;
    ReplaceOptions = 0;
    RenumberCategory = UnitCategory;
    // These two choices and the first line of the notes count from 1, so 0 would name nothing.
    RenumberWhat = 1;
    RenumberType = 1;
    NotesPage = 0;
    NotesTopRow = 1;
    MarksNow = 0;
    MarksTurnOn = 0;
    MarksTurnOff = 0;
}

}  // namespace

// Belongs before the main window is made: it sets DisplayWndForm to null, and the window's
// constructor fills it in. Run later, it would cut the shared pointer off from a living window.
void ResetWorksheetState() {
    DisplayWndForm = nullptr;
    gWorkMode = 0;
    gCid = 0;
    gChosen = 0;
    gCsc = 0;
    gIT = ViewAll;
    gDIO = 0;
    gWhere = 0;
    gChosenHIX = 0;
    gChosenHIX2 = 0;
    ChosenIsRange = 0;
    ChosenIsGroup = 0;
    gProgressType = 0;
    ResetToolbarAndColumns();
    ResetFlags();
    ResetEditingWindows();
    WorksheetTop = 1515;
    WorksheetLeft = 0;  // measured from the window frame at start-up
    WorksheetWarning.clear();
    ChosenText.clear();
    ChosenShown.clear();
    // With no View remembered, the first question about a missing name finds no earlier answer to
    // reuse.
    ContainingView = -1;
    ContainingText.clear();
    ContainingAnswer = 0;
    // Row 0 is a real row, so 0 here would let the first painting take it for already drawn.
    LastDrawnTopRow = -1;
    PreviousCursorCell.Fill(-1);
    PendingDoubleClick = 0;
    FullRedraw = 0;
    ScrollToItem = -1;
    // The tables reach to 25 but the factory lists end at 19 and 23. Filling with -1 makes the
    // remaining entries, and View 0, read as no category instead of category 0.
    SortCategory.Fill(-1);
    ViewCategory.Fill(-1);
    for (int k = 0; k <= 19; ++k) SortCategory(k) = FactorySortCategories[k];
    for (int v = 1; v <= 23; ++v) ViewCategory(v) = FactoryViewCategories[v];
    WorkColShown.Fill(0);
}
