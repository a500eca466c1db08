// worksheet/worksheet_paint.cpp: the worksheet's painting.
#include "worksheet/worksheet_paint.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/fonts_styles.h"
#include "draw/invalidate.h"
#include "draw/lines_boxes.h"
#include "draw/pictures.h"
#include "draw/wrapped_text.h"
#include "model/chop_text.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_selection.h"
#include "worksheet/column_geometry.h"
#include "worksheet/scrolling.h"
#include "worksheet/worksheet_extents.h"
#include "worksheet/worksheet_rows.h"

namespace {

constexpr int PictureLastButton = 474;
constexpr int PictureNextButton = 476;
constexpr int PictureLimitBadge = 483;
constexpr int16_t NextButtonTop = 361;
constexpr int CountBoxFromRight = 860;
constexpr int ErasedBeyond = 500;
constexpr int LastColumnPosition = 22;

// A painting that setting the scroll bar sets off while one is under way
// would only draw the same rows twice: it is skipped.
bool painting = false;

// The category whose value changes open a new group of rows: that of the
// first shown column, or of position 22 when none before it is shown.
int16_t GroupCategory(int s) {
    for (int i = 1; i < LastColumnPosition; ++i)
        if (WorkColShown(s, WorkColumns(s, i)) == 1) return WorkColumns(s, i);
    return WorkColumns(s, LastColumnPosition);
}

// The long name when it fits, else the medium name, else the short name cut to fit.
std::string ColumnTitle(pf::Surface& surface, int16_t category, int16_t width) {
    const std::string longName = QW2::TrimAll(CategoryNames(category, LongName));
    if (QW2::FNChopStr(surface, longName, width) == longName) return longName;
    const std::string medium = QW2::TrimAll(CategoryNames(category, MediumName));
    if (QW2::FNChopStr(surface, medium, width) == medium) return medium;
    return QW2::FNChopStr(surface, QW2::TrimAll(CategoryNames(category, ShortName)), width);
}

void ColumnTitles(pf::Surface& surface, int16_t th) {
    const int s = gDIO;
    const int16_t bottom = pf::ToInt16(BodyTop + th - Display::PixelsY(1));
    for (int i = 1; i <= WorkColumns(s, 0); ++i) {
        const int16_t c = WorkColumns(s, i);
        if (WorkColShown(s, c) != 1) continue;
        const int16_t left = WorkColLeft(s, c), width = WorkColWidth(s, c);
        QW2::TextBox(surface, ColumnTitle(surface, c, width), BodyTop, left, bottom, pf::ToInt16(left + width),
                     c <= LastNumberCategory ? AlignCentre : AlignLeft);
    }
    if (PrefWords(4) != ExternalIdShown) return;
    const int16_t w = Display::ExternalIdWidth(surface);
    QW2::TextBox(surface, QW2::TrimAll(CategoryNames(ExternalIdCategory, LongName)), BodyTop,
                 pf::ToInt16(BodyRight - w + Display::PixelsX(1)), bottom, pf::ToInt16(BodyRight - Display::PixelsX(1)),
                 AlignCentre);
}

// The left of the row count's box: 860 twips left of the body's right edge,
// or further left when the text needs more (a count of four digits in the
// window's font), so that " items" is never broken off to a line the box cuts.
int16_t CountBoxLeft(pf::Surface& surface, const std::string& count, int right) {
    const int32_t needed = pf::CLng(surface.MeasureWidth(count) + 2) + 2 * int32_t{gOutputTwipsX};
    return pf::ToInt16(std::min<int32_t>(int32_t{BodyRight} - CountBoxFromRight, right - needed));
}

// Every visible row from the top, each divider drawn after its row, whose
// white cells cover the divider's place.
void AllRows(int16_t y, int16_t th, int16_t pitch, int16_t last, int16_t group) {
    int32_t rowY = y;
    for (int16_t r = TopRow; r <= last; ++r, rowY += pitch) {
        Display::DrawRow(RowList(1, r), gSel(r), pf::ToInt16(rowY), th);
        if (r != TopRow) Display::DrawDivider(r, pf::ToInt16(rowY), group);
    }
}

// The rows by the cheapest road: one step toward the start or the end moves
// the drawn rows and draws the one that came into view; anything else draws all.
void Rows(int16_t y, int16_t th, int16_t last, int16_t group) {
    const int16_t pitch = pf::ToInt16(th + Display::PixelsY(1));
    if (RefigureColumns != 0 || FullRedraw != 0) LastDrawnTopRow = -1;
    if (LastDrawnTopRow != -1 && TopRow + 1 == LastDrawnTopRow) {
        Scrolling::ScrollWorksheet(0, pitch);
        Display::DrawRow(RowList(1, TopRow), gSel(TopRow), y, th);
        Display::DrawDivider(pf::ToInt16(TopRow + 1), pf::ToInt16(y + pitch), group);
    } else if (LastDrawnTopRow != -1 && TopRow == LastDrawnTopRow + 1) {
        Scrolling::ScrollWorksheet(0, pf::ToInt16(-pitch));
        const int16_t yl = pf::ToInt16(RowsBottom - pitch);
        Display::DrawRow(RowList(1, last), gSel(last), yl, th);
        Display::DrawDivider(last, yl, group);
    } else {
        AllRows(y, th, pitch, last, group);
    }
}

void Paint(DisplayWnd& window, pf::Surface& surface) {
    ErrorTrap trap("DisplayRefresh", "Display");
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(2, [&] {
        BodyBottom = Display::BodyBottomFor(window.Height());
        BodyRight = Display::BodyRightFor(window.Width());
    });
    trap(3, [&] {
        surface.SetPenStyle(pf::PenSolid);
        surface.SetPenWidth(2);
        surface.SetPenColor(pf::vbBlack);
        surface.SetFillColor(pf::vbWhite);
        surface.SetFillPattern(pf::FillSolid);
        const int16_t ruleY = pf::ToInt16(BodyTop - Display::PixelsY(2));
        surface.DrawSegment(1, ruleY, BodyRight, ruleY);
        surface.SetPenWidth(1);
    });
    trap(4, [&] { window.DisplayWhat.SetCaption(ChosenShown); });
    int16_t th = 0;
    trap(5, [&] {
        TopRow = pf::ToInt16(window.DisWndVScroll.Value());
        th = WindowFontAttr(WindowMain, FontAttrLineHeight);
    });
    const int16_t pixelX = Display::PixelsX(1), pixelY = Display::PixelsY(1);
    const int16_t pitch = static_cast<int16_t>(th + pixelY);
    int16_t group = 0;
    trap(6, [&] { group = GroupCategory(gDIO); });
    trap(7, [&] {
        if (RefigureColumns == 0 && FullRedraw == 0) return;
        QW2::EraseRect(surface, BodyTop, 0, pf::ToInt16(BodyBottom + ErasedBeyond),
                       pf::ToInt16(BodyRight + ErasedBeyond));
        Display::DisFig();
        HeaderHotRect = {16 * pixelX, BodyTop, BodyRight, BodyTop + th + pixelY};
        CornerHotRect = {0, BodyTop, 16 * pixelX, BodyTop + th + pixelY};
    });
    trap(8, [&] {
        const int16_t left = pf::ToInt16(BodyRight + pixelX);
        QW1::DrawPicture(surface, PictureLastButton, 0, left);
        QW1::DrawPicture(surface, PictureNextButton, NextButtonTop, left);
    });
    trap(9, [] { Display::ListBtnEnable(); });
    const int16_t underBody = pf::ToInt16(BodyBottom + Display::PixelsY(3));
    const int16_t underBottom = pf::ToInt16(BodyBottom + Display::PixelsY(18));
    trap(10, [&] {
        if (CurrentLimit != 0)
            QW1::DrawPicture(surface, PictureLimitBadge, underBody, pf::ToInt16(BodyLeft + Display::PixelsX(192)));
    });
    int16_t countLeft = pf::ToInt16(BodyRight - CountBoxFromRight);
    trap(11, [&] {
        const int frame = pf::GetSystemMetrics(pf::SM_CXFRAME) + pf::GetSystemMetrics(pf::SM_CXEDGE);
        const int right = window.Width() - (pf::CInt(surface.MeasureWidth("s")) + Display::PixelsX(frame));
        const std::string count = pf::Str(gNF + 1) + " items";
        countLeft = CountBoxLeft(surface, count, right);
        QW2::TextBox(surface, count, underBody, countLeft, underBottom, pf::ToInt16(right), AlignRight);
    });
    trap(12, [&] {
        QW2::TextBox(surface, WorksheetWarning, underBody, pf::ToInt16(BodyLeft + Display::PixelsX(252)), underBottom,
                     pf::ToInt16(countLeft - Display::PixelsX(5)), AlignRight);
    });
    trap(13,
         [&] { VisibleRows = pf::ToInt16(std::min<int32_t>((BodyBottom - BodyTop - th) / pitch, int32_t{gNF} + 1)); });
    trap(14, [&] {
        if (FullRedraw == 0 || gNF < 0) return;
        TopRow = 0;
        for (int16_t r = 0; r <= gNF; ++r) {
            if (RowList(1, r) == ScrollToItem) {
                TopRow = r;
                break;
            }
        }
        // The item is sought again by every later full redraw: near the end
        // of the list it comes into view under the rows before it, not
        // alone at the top of an empty body.
        TopRow = pf::ToInt16(std::max(0, std::min<int>(TopRow, gNF - VisibleRows + 1)));
    });
    trap(15, [&] {
        pf::VScrollBar& bar = window.DisWndVScroll;
        const int maximum = std::max<int>(gNF, 0);
        bar.SetMax(maximum);
        bar.SetMin(0);
        // With nothing listed TopRow may lie beyond the bar's range; the
        // bar then rests at its end.
        bar.SetValue(std::min<int>(TopRow, maximum));
        bar.SetLargeChange(VisibleRows != 0 ? VisibleRows : 1);
        bar.SetSmallChange(1);
    });
    const int16_t last = static_cast<int16_t>(std::min<int32_t>(gNF, int32_t{TopRow} + VisibleRows - 1));
    trap(17, [&] {
        QW2::SetFontHere(surface, WindowMain);
        surface.SetPenStyle(pf::PenSolid);
        surface.SetPenColor(pf::vbBlack);
        surface.SetFontBold(false);
        surface.SetFontItalic(false);
    });
    trap(18, [&] { ColumnTitles(surface, th); });
    trap(20, [&] { Display::HorzLine(pf::ToInt16(BodyTop + th)); });
    trap(21, [&] {
        RowsTop = pf::ToInt16(BodyTop + th + 2 * pixelY);
        const int32_t shown = std::abs(last - TopRow + 1);
        RowsBottom = pf::ToInt16(RowsTop + shown * pitch - pixelY);
        const int32_t rowsRight = PrefWords(4) == ExternalIdShown ? BodyRight - Display::ExternalIdWidth(surface)
                                                                  : int32_t{BodyRight};
        RowsHotRect = {16 * pixelX, RowsTop, rowsRight, RowsBottom};
        MarkerHotRect = {0, RowsTop, 16 * pixelX, RowsBottom};
    });
    const int16_t y = pf::ToInt16(BodyTop + th + pixelY);
    trap(22, [&] { surface.SetFillPattern(pf::FillSolid); });
    if (gNF != -1) {
        trap(24, [&] { Rows(y, th, last, group); });
        // From the window's edge, where the rows' markers and dividers begin.
        trap(25, [&] { QW2::EraseRect(surface, RowsBottom, 0, BodyBottom, BodyRight); });
    }
    trap(26, [] {
        RefigureColumns = 0;
        LastDrawnTopRow = TopRow;
    });
    trap(27, [] {
        Display::AllVertLines();
        Display::RefreshLockPict();
    });
    trap(28, [] {
        pf::SetScreenMousePointer(pf::vbDefault);
        FullRedraw = 0;
    });
    trap(29, [&] { QW2::ValidateWindow(window); });
    trap(30, [] { Display3::EditLineFollowsCells(); });
}

}  // namespace

namespace Display {

void DisplayRefresh() {
    if (painting) return;
    DisplayWnd* window = nullptr;
    pf::Surface* surface = nullptr;
    ErrorTrap trap("DisplayRefresh", "Display");
    trap(1, [&] {
        surface = &DisplaySurface();
        window = &dynamic_cast<DisplayWnd&>(*DisplayWndForm);
    });
    if (!window) return;
    painting = true;
    Paint(*window, *surface);
    painting = false;
}

}  // namespace Display
