// worksheet/cell_selection.cpp: toggling, clearing, selecting all and
// highlighting the worksheet's selected cells.
#include "worksheet/cell_selection.h"

#include <algorithm>
#include <string>

#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/fonts_styles.h"
#include "draw/invalidate.h"
#include "draw/wrapped_text.h"
#include "model/selection.h"
#include "model/value_text.h"
#include "platform/drawing/surface.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/keyboard_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/worksheet_rows.h"

namespace {

int16_t LineHeight() { return WindowFontAttr(WindowMain, FontAttrLineHeight); }

// TopRow from the scroll bar, and the last row the body shows.
int16_t LastVisibleRow() {
    TopRow = int16_t(TheDisplayWnd().DisWndVScroll.Value());
    return int16_t(std::min<int>(gNF, TopRow + VisibleRows - 1));
}

// The column a commit writes into: the current one, else the one Enter writes into.
int16_t EditLineCategory() {
    if (gCid >= 0 && gCid <= LastStoredCategory) return gCid;
    return LastClickCat >= 0 && LastClickCat <= LastStoredCategory ? LastClickCat : int16_t{-1};
}

// The text every selected cell of the category shows, "" when they differ
// or none is selected.
std::string SelectionText(int16_t category) {
    if (category < 0) return {};
    std::string common;
    bool any = false;
    for (int16_t row = 0; row <= gNF; ++row) {
        if (QW2::FNTestTheBit(row, category) == 0) continue;
        const std::string text = QW1::FNMakeStringStr(RowList(1, row), category);
        if (any && text != common) return {};
        common = text;
        any = true;
    }
    return common;
}

}  // namespace

namespace Display3 {

void RefreshEditLine() {
    ErrorTrap trap("RefreshEditLine", "Display3");
    trap(1, [] {
        DisplayWnd* w = ExistingWindow<DisplayWnd>();
        if (!w) return;
        w->DisplayEditBox.SetText(SelectionText(EditLineCategory()));
        w->DisplayEditBox.SetSelStart(0);
        w->DisplayEditBox.SetSelLength(static_cast<int>(w->DisplayEditBox.Text().size()));
        EditLineTyped = false;
    });
}

void EditLineFollowsCells() {
    ErrorTrap trap("EditLineFollowsCells", "Display3");
    trap(1, [] {
        const DisplayWnd* w = ExistingWindow<DisplayWnd>();
        if (!w || EditLineTyped || w->DisplayEditBox.Text() == SelectionText(EditLineCategory())) return;
        RefreshEditLine();
    });
}

}  // namespace Display3

namespace Display {

int16_t RowCellTop(int16_t row) {
    const int pitch = LineHeight() + PixelsY(1);
    return pf::ToInt16(BodyTop + int32_t{row - TopRow + 1} * pitch);
}

void SelectAllCommand() {
    ErrorTrap trap("SelectAllItem_Click", "DisplayWnd");
    trap(1, [] {
        if (pf::ActiveFormName() != "DisplayWnd" || gWorkMode != 0) return;
        for (int r = 0; r <= gNF; ++r) gSel(r) = WholeRowMask;
        Display3::RefreshEditLine();
        qw::RefreshWorksheet();
    });
}

}  // namespace Display

namespace Display3 {

void ToggleSel(int16_t item, int16_t row, int16_t category) {
    ErrorTrap trap("ToggleSel", "Display3");
    int16_t last = -1;
    trap(1, [&] { last = LastVisibleRow(); });
    if (trap.Left()) return;
    if (row == -1) {
        if (item == -1) return;
        for (int16_t r = 0; r <= gNF && row == -1; ++r)
            if (RowList(1, r) == item) row = r;
        if (row == -1) return;
    }
    if (row < TopRow || row > last) return;
    trap(2, [&] {
        const int s = gDIO;
        for (int i = 1; i <= WorkColumns(s, 0); ++i) {
            if (WorkColumns(s, i) != category || WorkColShown(s, category) != 1) continue;
            Display::InvertCell(Display::DisplaySurface(), Display::RowCellTop(row), LineHeight(), category);
        }
    });
    trap(3, [&] {
        if (QW2::FNTestTheBit(row, category)) QW2::UnSetTheBit(row, category);
        else QW2::SetTheBit(row, category);
    });
}

void ClearAllSel() {
    for (int r = 0; r <= gNF; ++r) gSel(r) = 0;
}

void InvertRow(int32_t selMask, int16_t bandTop, int16_t bandHeight) {
    ErrorTrap trap("InvertRow", "Display3");
    trap(1, [&] {
        pf::Surface& surface = Display::DisplaySurface();
        const int s = gDIO;
        for (int i = 1; i <= WorkColumns(s, 0); ++i) {
            const int16_t c = WorkColumns(s, i);
            if (c < 0 || c > 31 || WorkColShown(s, c) != 1 || (selMask & (int32_t{1} << c)) == 0) continue;
            Display::InvertCell(surface, bandTop, bandHeight, c);
        }
    });
}

// The band is the cell as the painting inverts it, below the row's divider.
void DoAllInverts() {
    ErrorTrap trap("DoAllInverts", "Display3");
    trap(1, [] {
        const int16_t last = LastVisibleRow();
        for (int16_t r = TopRow; r <= last; ++r) InvertRow(gSel(r), Display::RowCellTop(r), LineHeight());
    });
}

void DoAllDots() {
    ErrorTrap trap("DoAllDots", "Display3");
    pf::Surface* surface = nullptr;
    trap(1, [&] {
        surface = &Display::DisplaySurface();
        surface->SetFontFace(DotFont);
    });
    if (!surface) return;
    trap(2, [&] {
        const int16_t last = LastVisibleRow();
        for (int16_t r = TopRow; r <= last; ++r) {
            const int16_t top = Display::RowCellTop(r);
            QW2::TextBox(*surface, gSel(r) == WholeRowMask ? RowDot : "", pf::ToInt16(top + Display::PixelsY(1)), 0,
                         pf::ToInt16(top + LineHeight()), Display::PixelsX(MarkerPixels), AlignLeft);
        }
    });
    trap(3, [&] { QW2::SetFontHere(*surface, WindowMain); });
}

}  // namespace Display3
