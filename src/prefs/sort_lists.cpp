// prefs/sort_lists.cpp: the Sorting window's lists.
#include "prefs/sort_lists.h"

#include <algorithm>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/lines_boxes.h"
#include "draw/wrapped_text.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/controls.h"
#include "platform/windows/screen.h"
#include "prefs/SortingWnd.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// Keeps two lists of categories in RowList, row 0 for the sort keys and row 1 for the rest, each
// with its count in entry 0 and its categories from entry 1. SortInit loads them from SortOrders
// and SortRefresh draws them. A drag passes through SortDrag: FNSortMouseFind turns its hit point
// into a line, and DropSortCategory moves the category. The sort order itself changes only when
// StoreSortKeys copies the keys back.
constexpr int16_t ListRoom = 1920;
// Entry 0 for the count and 21 categories, 0 to 20, just fit when no category is a key.
constexpr int LastListEntry = 21;

// The row list of a list of SortDrag.
int RowListOf(int16_t list) { return list - SortKeysList; }

pf::VScrollBar& BarOf(int16_t list) {
    SortingWnd& window = TheSortingWnd();
    return list == SortKeysList ? window.SortLScroll : window.SortRScroll;
}

// Drawing and hit testing both step by this pitch, a line plus one pixel; if they differed, a
// press would find the wrong line.
int16_t LinePitch() { return pf::ToInt16(Sort::SortLineHeight() + pf::ScreenTwipsPerPixelY()); }

std::string LineText(int16_t category) {
    if (category < 0) return {};
    std::string text = QW2::TrimAll(CategoryNames(category, LongName));
    if (category == UnitCategory) text += "/Locked Order";
    return text;
}

void DrawList(int16_t list, int16_t left, int16_t right) {
    const int row = RowListOf(list);
    const int16_t count = RowList(row, 0);
    if (count < 1) return;
    pf::Surface& s = TheSortingWnd().Surface();
    const int16_t h = Sort::SortLineHeight();
    const int16_t pitch = LinePitch();
    const int value = BarOf(list).Value();
    const int first = value < 1 || value > count ? 1 : value;
    const int last = std::min<int>(first + Sort::SortLinesPerPage(), count);
    int16_t top = Sort::SortListsTop;
    for (int e = first; e <= last; ++e) {
        QW2::TextBox(s, LineText(RowList(row, e)), top, left, pf::ToInt16(top + h), right, AlignLeft);
        top = pf::ToInt16(top + pitch);
    }
}

}  // namespace

namespace Sort {

// Sets the window surface's font as well as measuring it, so DrawList, which calls this before
// drawing, writes in the size measured.
int16_t SortLineHeight() {
    pf::Surface& s = TheSortingWnd().Surface();
    s.SetFontFace("Arial");
    s.SetFontPoints(10);
    s.SetFontBold(false);
    return pf::CInt(s.MeasureHeight("Sample"));
}

// Reckons two pixels between lines where LinePitch has one. With a 240 twip line and 15 twips to a
// pixel, 1920 / 270 gives 7, less one is 6; DrawList then shows up to 7 lines, 1785 twips at its
// own pitch.
int16_t SortLinesPerPage() { return pf::ToInt16(ListRoom / (SortLineHeight() + 2 * pf::ScreenTwipsPerPixelY()) - 1); }

void FillOthers() {
    for (int e = 0; e <= LastListEntry; ++e) RowList(1, e) = 0;
    for (int16_t category = 0; category <= LastColumnCategory; ++category) {
        bool isKey = false;
        for (int e = 1; e <= RowList(0, 0); ++e) isKey = isKey || RowList(0, e) == category;
        // Raises the count first, then uses it as the new entry's index. Category 0 is a real one,
        // so only the count tells it from the zeros past the end.
        if (!isKey) RowList(1, ++RowList(1, 0)) = category;
    }
}

void SortInit() {
    ErrorTrap trap("SortInit", "Sort");
    trap(1, [] {
        for (int e = 0; e <= LastListEntry; ++e) RowList(0, e) = RowList(1, e) = 0;
    });
    trap(2, [] {
        const int16_t count = SortOrders(gSortBy, 0);
        if (count < 1) return;
        for (int e = 0; e <= count; ++e) RowList(0, e) = SortOrders(gSortBy, e);
    });
    trap(3, [] { FillOthers(); });
}

void SortRefresh() {
    ErrorTrap trap("SortRefresh", "Sort");
    SortingWnd& window = TheSortingWnd();
    pf::Surface& s = window.Surface();
    trap(1, [&] {
        window.SortLScroll.SetMax(RowList(0, 0));
        window.SortRScroll.SetMax(RowList(1, 0));
    });
    trap(2, [&] {
        s.SetPenWidth(1);
        QW2::EraseRect(s, SortListsTop, KeysLeft, SortListsBottom, KeysRight);
        QW2::EraseRect(s, SortListsTop, OthersLeft, SortListsBottom, OthersRight);
    });
    trap(3, [&] {
        const int16_t page = SortLinesPerPage();
        window.SortLScroll.SetLargeChange(page);
        window.SortRScroll.SetLargeChange(page);
    });
    trap(4, [] { DrawList(SortKeysList, KeysLeft, KeysRight); });
    trap(5, [] { DrawList(SortOthersList, OthersLeft, OthersRight); });
}

int16_t FNSortMouseFind(int16_t anyLine) {
    ErrorTrap trap("FNSortMouseFind", "Sort");
    int16_t line = 0;
    trap(1, [] {
        // PtInRect: the right and bottom edges lie outside.
        auto inside = [](int16_t left, int16_t right) {
            return SortDrag.hitX >= left && SortDrag.hitX < right && SortDrag.hitY >= SortListsTop &&
                   SortDrag.hitY < SortListsBottom;
        };
        SortDrag.hitList = inside(KeysLeft, KeysRight)       ? SortKeysList
                           : inside(OthersLeft, OthersRight) ? SortOthersList
                                                             : int16_t{0};
    });
    if (SortDrag.hitList == 0) return 0;
    trap(2, [&] {
        const int16_t list = SortDrag.hitList;
        const int16_t pitch = LinePitch();
        const int r = (SortDrag.hitY - SortListsTop) / pitch;
        line = pf::ToInt16(BarOf(list).Value() + r);
        SortDrag.lineTop = pf::ToInt16(SortListsTop + r * pitch);
        SortDrag.lineBottom = pf::ToInt16(SortDrag.lineTop + SortLineHeight());
        // The first key of every order but Custom stays in place.
        if (list == SortKeysList && line == 1 && gSortBy != CustomOrder) line = 0;
        if (anyLine == -1 && line > RowList(RowListOf(list), 0)) line = 0;
        // A refused line has already changed lineTop and lineBottom but not lineLeft and
        // lineRight, so the rectangle counts only with a nonzero result.
        if (line == 0) return;
        SortDrag.lineLeft = list == SortKeysList ? KeysLeft : OthersLeft;
        SortDrag.lineRight = list == SortKeysList ? KeysRight : OthersRight;
    });
    return line;
}

bool DropSortCategory(int16_t fromList, int16_t fromLine, int16_t toList, int16_t toLine) {
    if (toList == fromList && toLine == fromLine) return false;
    if (fromList == SortOthersList && toList == SortOthersList) return false;
    const int from = RowListOf(fromList);
    const int to = RowListOf(toList);
    const int16_t category = RowList(from, fromLine);
    const int16_t fromCount = RowList(from, 0);
    for (int e = fromLine; e < fromCount; ++e) RowList(from, e) = RowList(from, e + 1);
    RowList(from, fromCount) = 0;
    RowList(from, 0) = pf::ToInt16(fromCount - 1);
    const int16_t count = ++RowList(to, 0);
    if (toList == SortKeysList && toLine >= 1 && toLine <= count) {
        for (int e = count; e > toLine; --e) RowList(to, e) = RowList(to, e - 1);
        RowList(to, toLine) = category;
    } else {
        RowList(to, count) = category;
    }
    return true;
}

void StoreSortKeys() {
    // Starts at entry 0 so that the count travels with the keys.
    for (int e = 0; e <= RowList(0, 0); ++e) SortOrders(gSortBy, e) = RowList(0, e);
    DocDirty(DocSettings) = -1;
    DocDirty(DocLayouts) = -1;
}

}  // namespace Sort
