// worksheet/worksheet_rows.cpp: drawing worksheet rows, dividers and lines.
#include "worksheet/worksheet_rows.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/pictures.h"
#include "draw/wrapped_text.h"
#include "model/chop_text.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/color_flags.h"

namespace {

constexpr int32_t DividerGray = 0xA0A0A0;     // RGB(160, 160, 160)
constexpr int32_t ColumnLineGray = 0x808080;  // RGB(128, 128, 128)
constexpr int32_t GroupBlue = 0xFF0000;       // RGB(0, 0, 255), red in the low byte
constexpr int StripPixels = 9;
constexpr int PictureClosedLock = 478;
constexpr int PictureOpenLock = 480;
constexpr int PictureGrayLock = 481;

void FlagStrip(pf::Surface& surface, int16_t item, int16_t y, int16_t th) {
    std::array<bool, 7> met{};
    int count = 0;
    for (int16_t flag = 1; flag <= 6; ++flag) {
        met[flag] = Display::FNColorFlag(item, flag) != 0;
        if (met[flag]) ++count;
    }
    const int16_t left = pf::ToInt16(BodyRight - Display::PixelsX(StripPixels));
    surface.SetPenColor(pf::vbWhite);
    surface.SetFillColor(pf::vbWhite);
    surface.DrawBox(left, y, BodyRight, y + th);
    if (count == 0) return;
    const int16_t segment = pf::CInt(static_cast<double>(th) / count);
    int32_t top = y;
    for (int16_t flag = 1; flag <= 6; ++flag) {
        if (!met[flag]) continue;
        surface.SetPenColor(FlagColor(flag));
        surface.SetFillColor(FlagColor(flag));
        surface.DrawBox(left, top, BodyRight, top + segment);
        top += segment;
    }
}

void Cells(pf::Surface& surface, int16_t item, int32_t selMask, int16_t y, int16_t th) {
    const int s = gDIO;
    const int16_t bottom = pf::ToInt16(y + th);
    for (int i = 1; i <= WorkColumns(s, 0); ++i) {
        const int16_t c = WorkColumns(s, i);
        if (WorkColShown(s, c) != 1) continue;
        const int16_t left = WorkColLeft(s, c);
        const int16_t right = pf::ToInt16(left + WorkColWidth(s, c));
        std::string text = QW1::FNMakeStringStr(item, c);
        if (c > LastNumberCategory) text = QW2::FNChopStr(surface, text, WorkColWidth(s, c) - 2);
        QW2::TextBox(surface, text, y, left, bottom, right, c <= LastNumberCategory ? AlignCentre : AlignLeft);
        if (c >= 0 && c < 32 && (selMask & (int32_t{1} << c)) != 0) Display::InvertCell(surface, y, th, c);
    }
}

}  // namespace

namespace Display {

pf::Surface& DisplaySurface() {
    if (!DisplayWndForm) pf::Raise(ErrObjectNotSet, "Object variable or With block variable not set");
    return DisplayWndForm->Surface();
}

int16_t PixelsX(int n) { return pf::ToInt16(int32_t{n} * pf::ScreenTwipsPerPixelX()); }
int16_t PixelsY(int n) { return pf::ToInt16(int32_t{n} * pf::ScreenTwipsPerPixelY()); }

int16_t ExternalIdWidth(pf::Surface& surface) { return pf::CInt(surface.MeasureWidth("XXXXXXXXXXXX")); }

// The divider drawn after the row lies on its top pixel: a highlight that
// took that pixel in would leave the divider inverted when taken away.
void InvertCell(pf::Surface& surface, int16_t y, int16_t th, int16_t category) {
    const int16_t left = WorkColLeft(gDIO, category);
    QW2::InvertArea(surface, pf::ToInt16(y + PixelsY(1)), pf::ToInt16(left + PixelsX(1)), pf::ToInt16(y + th),
                    pf::ToInt16(left + WorkColWidth(gDIO, category)));
}

void HorzLine(int16_t y) { DisplaySurface().DrawSegment(0, y, BodyRight, y); }

void VertLine(int16_t x) {
    pf::Surface& surface = DisplaySurface();
    surface.SetPenStyle(pf::PenSolid);
    surface.DrawSegment(x, BodyTop, x, BodyBottom);
}

void DrawRow(int16_t item, int32_t selMask, int16_t y, int16_t th) {
    ErrorTrap trap("DrawRow", "Display");
    pf::Surface* surface = nullptr;
    trap(1, [&] {
        surface = &DisplaySurface();
        QW2::SetFontHere(*surface, WindowMain);
        surface->SetPenStyle(pf::PenSolid);
        surface->SetPenColor(pf::vbBlack);
        surface->SetFontBold(false);
        surface->SetFontItalic(false);
    });
    if (!surface) return;
    trap(2, [&] { gSysNow = ItemTable(item, SystemCategory); });
    trap(3, [&] { FlagStrip(*surface, item, y, th); });
    trap(4, [&] {
        // The dot is a character of the symbol font; an empty marker only
        // clears the box, in whatever font.
        const bool dot = selMask == WholeRowMask;
        if (dot) surface->SetFontFace(DotFont);
        QW2::TextBox(*surface, dot ? RowDot : "", pf::ToInt16(y + PixelsY(1)), 0, pf::ToInt16(y + th),
                     PixelsX(MarkerPixels), AlignLeft);
        if (dot) QW2::SetFontHere(*surface, WindowMain);
    });
    trap(5, [&] { Cells(*surface, item, selMask, y, th); });
    trap(6, [&] {
        if (PrefWords(4) != ExternalIdShown) return;
        const int16_t w = ExternalIdWidth(*surface);
        QW2::TextBox(*surface, QW1::FNMakeStringStr(item, ExternalIdCategory), y, pf::ToInt16(BodyRight - w + 1),
                     pf::ToInt16(y + th), BodyRight, AlignCentre);
    });
}

void DrawOneUnit(int16_t item, int16_t row) {
    ErrorTrap trap("DrawOneUnit", "Display");
    int16_t th = 0, last = 0;
    trap(1, [&] {
        TopRow = pf::ToInt16(dynamic_cast<DisplayWnd&>(*DisplayWndForm).DisWndVScroll.Value());
        th = WindowFontAttr(WindowMain, FontAttrLineHeight);
        last = static_cast<int16_t>(std::min<int32_t>(gNF, int32_t{TopRow} + VisibleRows - 1));
    });
    trap(2, [&] {
        if (row != -1) {
            item = RowList(1, row);
            return;
        }
        for (int16_t r = 0; r <= gNF; ++r) {
            if (RowList(1, r) == item) {
                row = r;
                return;
            }
        }
    });
    if (row == -1 || item == -1 || row < TopRow || row > last) return;
    int16_t y = 0;
    int32_t color = -1;
    trap(3, [&] {
        y = pf::ToInt16(RowsTop + int32_t{row - TopRow} * (th + PixelsY(1)) - PixelsY(1));
        color = DisplaySurface().ReadPixel(BodyRight / 2, y);
    });
    trap(4, [&] { DrawRow(item, gSel(row), y, th); });
    trap(5, [&] {
        pf::Surface& surface = DisplaySurface();
        if (color != -1) {
            surface.SetPenColor(color);
            surface.SetFillColor(color);
        }
        surface.SetPenStyle(pf::PenSolid);
        HorzLine(y);
    });
    // The line across the row's top edge crossed the columns' lines, which
    // a painting draws over the rows: they are drawn again.
    trap(6, [&] {
        AllVertLines();
        pf::Surface& surface = DisplaySurface();
        if (color != -1) surface.SetPenColor(color);
    });
}

void DrawDivider(int16_t row, int16_t y, int16_t groupCategory) {
    ErrorTrap trap("DrawDivider", "Display");
    pf::Surface* surface = nullptr;
    int width = 1;
    trap(1, [&] {
        surface = &DisplaySurface();
        width = surface->PenWidth();
        surface->SetPenWidth(1);
    });
    if (!surface) return;
    int16_t a = 0, b = 0;
    trap(2, [&] {
        if (groupCategory == -1 || row == 0) return;
        a = ItemTable(RowList(1, row), groupCategory);
        b = ItemTable(RowList(1, row - 1), groupCategory);
    });
    trap(3, [&] {
        if (a == b) {
            const bool sameUnit = QW1::FNSameUnits(RowList(1, row - 1), RowList(1, row), 0);
            surface->SetPenColor(sameUnit ? pf::vbWhite : DividerGray);
        } else {
            surface->SetPenWidth(1);
            surface->SetPenColor(GroupBlue);
            surface->SetPenStyle(pf::PenSolid);
        }
    });
    trap(4, [&] { HorzLine(pf::ToInt16(y - 1)); });
    trap(5, [&] {
        surface->SetPenWidth(1);
        surface->SetPenColor(pf::vbBlack);
        surface->SetFillColor(pf::vbBlack);
        surface->SetFillPattern(pf::FillSolid);
        surface->SetPenStyle(pf::PenSolid);
        surface->SetPenWidth(width);
    });
}

void AllVertLines() {
    ErrorTrap trap("AllVertLines", "Display");
    pf::Surface* surface = nullptr;
    trap(1, [&] {
        surface = &DisplaySurface();
        surface->SetPenColor(ColumnLineGray);
    });
    if (!surface) return;
    trap(2, [&] {
        const int s = gDIO;
        for (int i = 1; i <= WorkColumns(s, 0); ++i)
            VertLine(pf::ToInt16(WorkColLeft(s, WorkColumns(s, i)) - PixelsX(2)));
    });
    trap(3, [&] {
        if (PrefWords(4) == ExternalIdShown) VertLine(pf::ToInt16(BodyRight - ExternalIdWidth(*surface) - 10));
    });
    trap(4, [&] { surface->SetPenColor(pf::vbBlack); });
}

void RefreshLockPict() {
    ErrorTrap trap("RefreshLockPict", "Display");
    if (gWorkMode != 0) return;
    trap(1, [&] {
        pf::Surface& surface = DisplaySurface();
        const int16_t top = pf::ToInt16(BodyBottom + PixelsY(3));
        if (gIT != ViewPosition || gChosenHIX == 0) {
            QW1::DrawPicture(surface, PictureGrayLock, top, BodyLeft);
            return;
        }
        bool locked = false;
        for (int16_t r = 0; r <= gNF && !locked; ++r) {
            const int16_t item = RowList(1, r);
            if (item >= 0 && ItemTable(item, UnitOrderCategory) != 0) locked = true;
        }
        QW1::DrawPicture(surface, locked ? PictureClosedLock : PictureOpenLock, top, BodyLeft);
        PositionLockFlags(gChosenHIX) = locked ? 1 : 0;
    });
}

}  // namespace Display
