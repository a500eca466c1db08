// print/cheat_setup.cpp: the Cheat Sheet Setup's lists.
#include "print/cheat_setup.h"

#include <algorithm>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/lines_boxes.h"
#include "draw/wrapped_text.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/controls.h"
#include "platform/windows/screen.h"
#include "print/CheatSetupWnd.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_choices_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// Keeps two category lists in rows 0 and 1 of RowList, with the length in element 0 and entries
// from 1, and draws, hit tests and rearranges them. CheatInit must fill them before the other
// routines use them. Drawing and hit testing both count from the scroll bar's value and step by
// CheatRowPitch, so a point on the window leads to the entry drawn there. RowList is shared with
// the Cheat Sheet's finder, which overwrites it with its own rows.
constexpr int LastCheatListRow = 2000;
// The height rows per page are counted in.
constexpr int16_t ListsRoom = 1965;

// The row list of a list (1 or 2) of CheatDrag.
int RowListOf(int16_t list) { return list - IncludedList; }

// The height of a row's text in the window's font, whole twips.
int16_t TextHeight() {
    // The height depends on the surface's font, so the window's font is selected first, and it
    // stays selected afterwards.
    CheatSetupWnd& window = TheCheatSetupWnd();
    pf::Surface& s = window.Surface();
    s.SetFontFace(window.Font().face);
    s.SetFontPoints(window.Font().points);
    return pf::CInt(s.MeasureHeight("Testy"));
}

pf::VScrollBar& BarOf(int16_t list) {
    CheatSetupWnd& window = TheCheatSetupWnd();
    return list == IncludedList ? window.ChtsScrollBar1 : window.ChtsScrollBar2;
}

void DrawList(int16_t list, int16_t left, int16_t right, int16_t h, int16_t pitch) {
    pf::Surface& s = TheCheatSetupWnd().Surface();
    const int row = RowListOf(list);
    const int16_t n = RowList(row, 0);
    // An empty list returns before its scroll bar is touched.
    if (n <= 0) return;
    pf::VScrollBar& bar = BarOf(list);
    bar.SetMax(n);
    const int value = bar.Value();
    // A scroll value outside 1 to n shows the list from its first entry.
    const int first = value < 1 || value > n ? 1 : value;
    // Both ends are drawn: first 3 with 7 rows per page shows entries 3 to 10, or fewer if the
    // list ends sooner.
    const int last = std::min<int>(first + Print2::CheatRowsPerPage(), n);
    int16_t y = ListsTop;
    for (int e = first; e <= last; ++e) {
        const std::string name = QW2::TrimAll(CategoryNames(RowList(row, e), LongName));
        QW2::TextBox(s, name, y, left, pf::ToInt16(y + h), right, AlignLeft);
        y = pf::ToInt16(y + pitch);
    }
}

}  // namespace

namespace Print2 {

void CheatInit() {
    ErrorTrap trap("CheatInit", "Print2");
    trap(1, [] {
        // The lengths in element 0 must be 0 here, because the next two steps append by counting
        // them up.
        for (int r = 0; r <= LastCheatListRow; ++r) RowList(0, r) = RowList(1, r) = 0;
    });
    trap(2, [] {
        const int count = std::min<int>(PrintSeq(KindCheatSheet, 0), LastSeqPos);
        for (int i = 1; i <= count; ++i) {
            const int16_t code = PrintSeq(KindCheatSheet, i);
            if (code < 0 || code > LastColumnCategory) continue;
            // The length is raised first and then serves as the index: at length 3 the code goes
            // into entry 4.
            RowList(0, ++RowList(0, 0)) = code;
        }
    });
    trap(3, [] {
        for (int16_t code = 0; code <= LastColumnCategory; ++code) {
            bool included = false;
            // Relies on the included list being complete; a category goes to the excluded list
            // only if no included entry holds it.
            for (int e = 1; e <= RowList(0, 0); ++e) included = included || RowList(0, e) == code;
            if (!included) RowList(1, ++RowList(1, 0)) = code;
        }
    });
}

int16_t CheatRowPitch() { return pf::ToInt16(TextHeight() + pf::ScreenTwipsPerPixelY()); }

// Allows two pixels per row where the pitch adds one: with text 195 high and 15-twip pixels, it
// divides by 225 while rows are drawn 210 apart.
int16_t CheatRowsPerPage() { return pf::ToInt16(ListsRoom / (TextHeight() + 2 * pf::ScreenTwipsPerPixelY())); }

// fromRow must lie between 1 and the list's length. The entry is taken out completely before the
// target's length is read, so a move within one list works too: A B C D with row 1 moved to row 3
// becomes B C D, then B C A D.
void MoveCheatCategory(int16_t fromList, int16_t fromRow, int16_t toList, int16_t toRow) {
    const int from = RowListOf(fromList);
    const int to = RowListOf(toList);
    const int16_t code = RowList(from, fromRow);
    const int16_t fromLength = RowList(from, 0);
    for (int e = fromRow; e < fromLength; ++e) RowList(from, e) = RowList(from, e + 1);
    RowList(from, fromLength) = 0;
    RowList(from, 0) = pf::ToInt16(fromLength - 1);
    const int16_t length = ++RowList(to, 0);
    // length already counts the new entry, so toRow equal to length also means the end. Row 0 or a
    // row past the end appends.
    if (toList == IncludedList && toRow >= 1 && toRow <= length) {
        for (int e = length; e > toRow; --e) RowList(to, e) = RowList(to, e - 1);
        RowList(to, toRow) = code;
    } else {
        RowList(to, length) = code;
    }
}

}  // namespace Print2

namespace PrePrint {

void CheatRefresh() {
    ErrorTrap trap("CheatRefresh", "PrePrint");
    pf::Surface& s = TheCheatSetupWnd().Surface();
    int16_t h = 0, pitch = 0;
    trap(1, [&] {
        // These globals also serve the printed pages, so they are set to the screen's pixel size
        // before anything is drawn here.
        gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY());
        QW2::ListArea(s, ListsTop, IncludedLeft, ListsBottom, IncludedRight);
        QW2::ListArea(s, ListsTop, ExcludedLeft, ListsBottom, ExcludedRight);
    });
    trap(2, [&] {
        h = TextHeight();
        pitch = Print2::CheatRowPitch();
    });
    trap(3, [&] { DrawList(IncludedList, IncludedLeft, IncludedRight, h, pitch); });
    trap(4, [&] { DrawList(ExcludedList, ExcludedLeft, ExcludedRight, h, pitch); });
}

int16_t FNCheatMouseFind(int16_t strict) {
    ErrorTrap trap("FNCheatMouseFind", "PrePrint");
    int16_t row = 0;
    trap(1, [&] {
        // PtInRect: the right and bottom edges lie outside.
        auto inside = [](int16_t left, int16_t right) {
            return gMouseX >= left && gMouseX < right && gMouseY >= ListsTop && gMouseY < ListsBottom;
        };
        CheatDrag.mouseList = inside(IncludedLeft, IncludedRight)   ? IncludedList
                              : inside(ExcludedLeft, ExcludedRight) ? ExcludedList
                                                                    : int16_t{0};
    });
    if (CheatDrag.mouseList == 0) return 0;
    trap(2, [&] {
        const int16_t list = CheatDrag.mouseList;
        const int16_t h = TextHeight();
        const int16_t pitch = Print2::CheatRowPitch();
        // Whole division gives the row under the mouse: y 1900 with pitch 210 is (1900 - 1470) /
        // 210 = 2, so a bar value of 4 means row 6, with its top at 1890.
        const int offset = (gMouseY - ListsTop) / pitch;
        row = pf::ToInt16(BarOf(list).Value() + offset);
        CheatDrag.rowTop = pf::ToInt16(ListsTop + offset * pitch);
        CheatDrag.rowBottom = pf::ToInt16(CheatDrag.rowTop + h);
        // Without strict, a row past the last entry is returned as it is; as a toRow,
        // MoveCheatCategory takes it as appending.
        if (strict != 0 && row > RowList(RowListOf(list), 0)) {
            row = 0;
            return;
        }
        CheatDrag.rowLeft = list == IncludedList ? IncludedLeft : ExcludedLeft;
        CheatDrag.rowRight = list == IncludedList ? IncludedRight : ExcludedRight;
    });
    return row;
}

}  // namespace PrePrint
