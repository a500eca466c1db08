// counting/color_details.cpp: drawing the Color Frames window's grid and key.
#include "counting/color_details.h"

#include <algorithm>
#include <cmath>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "counting/ColorFramesWnd.h"
#include "counting/frames_per_sheet.h"
#include "draw/invalidate.h"
#include "draw/lines_boxes.h"
#include "draw/wrapped_text.h"
#include "model/footnote_text.h"
#include "model/selection.h"
#include "phrases/kind_icons.h"
#include "platform/drawing/strings.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/counting_state.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"

namespace Lists {

namespace {

// Draws the Color Frames window from shared state: a framed grid with one row per instrument type,
// and below it a key of frame labels laid out three to a row. The scroll bars give the first row
// and label, the font's line height gives the pitches, and the same row, span and cell arithmetic
// serves both painting and highlighting. A full drawing starts by painting its area white and ends
// with the chosen cell inverted, while DoColorInverts and FramesInverts can also toggle a
// highlight alone between paints. Painting also writes to the model, since drawing a row refreshes
// that type's frames per sheet.
constexpr int DetailsRowsHeight = 1755;  // the grid's rows area
constexpr int KeyRowsHeight = 735;       // the key's rows area
constexpr int IconLeft = 180, TypeNameLeft = 420, TypeNameRight = 2805;
constexpr int RowLineRight = 6900;
constexpr int32_t RowLineGrey = 0xC0C0C0;
// The custom pointer's area, left and top edges included.
constexpr int PointerLeft = 3060, PointerTop = 1110, PointerRight = 6810, PointerBottom = 2865;
constexpr int CellWriteCursor = 109;  // the brush: a press writes the edit field into the cell

int PxX(int pixels) { return pixels * pf::ScreenTwipsPerPixelX(); }
int PxY(int pixels) { return pixels * pf::ScreenTwipsPerPixelY(); }

ColorFramesWnd* Window() { return LoadedWindow<ColorFramesWnd>(); }

int TypeCount() { return gEX(InstrumentTypeList); }
// Turns a place in the sorted list into the type's slot. TypeDetails and CategoryPhrases are
// indexed by slot, while DetailsRow and the scroll bar count positions, so the two must not be
// mixed.
int SlotAt(int position) { return CategoryOrderPointers(position, InstrumentTypeList); }

struct Span {
    int left, right;
};

// Where a column's text is drawn and its highlight lies.
constexpr Span LabelSpan{2820, 3495}, SizeSpan{3510, 5115}, PerCircuitSpan{5130, 5835}, PerSheetSpan{5850, 6810};

// Both size columns give the same span, because the two dimensions are drawn as one text and
// highlighted together. The stock column is not drawn, so it gets false like no column at all, and
// span is then left as it was.
bool SpanOf(int column, Span& span) {
    switch (column) {
        case DetailsLabelColumn: span = LabelSpan; return true;
        case DetailsFirstSizeColumn:
        case DetailsSecondSizeColumn: span = SizeSpan; return true;
        case DetailsPerCircuitColumn: span = PerCircuitSpan; return true;
        case DetailsPerSheetColumn: span = PerSheetSpan; return true;
        default: return false;
    }
}

// Last position drawn, cut off at the end of the list: with 6 visible rows and first 3 it is 8, or
// 5 in a list of 5 types.
int LastRow(int first) { return std::min(first + DetailsVisibleRows() - 1, TypeCount()); }

int LastLabel(int first) { return std::min(first + KeyColumns * KeyVisibleRows() - 1, LastFrameLabel); }

// The rectangle of label n in the key drawn from label first.
void KeyCell(int n, int first, int& top, int& left, int& bottom, int& right) {
    // Cells fill left to right, then down. With first 4, label 8 has index 4, so it stands in
    // column 1 of row 1: left is 180 + 2220 = 2400 and top is one pitch below KeyRowsTop. Needs n
    // >= first, which the callers ensure.
    const int index = n - first;
    left = KeyCellLeft + KeyCellWidth * (index % KeyColumns);
    right = left + KeyCellWidth;
    top = KeyRowsTop + KeyRowPitch() * (index / KeyColumns);
    bottom = top + KeyRowPitch();
}

// Takes top before left, as QW2::TextBox does; FramedArea takes left before top.
void Text(pf::Surface& s, const std::string& text, int top, int left, int bottom, int right, int16_t align) {
    QW2::TextBox(s, text, pf::ToInt16(top), pf::ToInt16(left), pf::ToInt16(bottom), pf::ToInt16(right), align);
}

// A white area framed in black one pixel outside the rectangle.
void FramedArea(pf::Surface& s, int left, int top, int right, int bottom) {
    s.SetFillPattern(pf::FillSolid);
    s.SetFillColor(pf::vbWhite);
    s.SetPenColor(pf::vbBlack);
    s.SetDrawMode(pf::DrawModeCopyPen);
    s.DrawBox(left - PxX(1), top - PxY(1), right + PxX(1), bottom + PxY(1));
}

void SetHeadings(ColorFramesWnd& w) {
    w.TypeHead.SetCaption(pf::LoadResString(pf::StrColorFramesType));
    w.ColorHead.SetCaption(pf::LoadResString(pf::StrColorFramesHead));
    w.LabelHead.SetCaption(pf::LoadResString(pf::StrColorFramesLabel));
    w.SizeHead.SetCaption(pf::LoadResString(pf::StrColorFramesSize));
    w.PerCktHead.SetCaption(pf::LoadResString(pf::StrColorFramesPerCircuit));
    w.SheetHead.SetCaption(pf::LoadResString(pf::StrColorFramesPerSheet));
}

void DrawRow(pf::Surface& s, int position, int top) {
    const int16_t slot = pf::ToInt16(SlotAt(position));
    const int bottom = top + ColorRowHeight();
    drawTypePict(s, SmallKindPicture + TypeDetails(slot, TypeKind), pf::ToInt16(top), int16_t(IconLeft));
    Text(s, QW2::TrimAll(CategoryPhrases(slot, InstrumentTypeList)), top, TypeNameLeft, bottom, TypeNameRight,
         AlignLeft);
    const int16_t label = TypeDetails(slot, TypeFrameLabel);
    Text(s, qw::FNNumToLtrStr(label), top, LabelSpan.left, bottom, LabelSpan.right, AlignCentre);
    // FrameSizes is read only for a real label; a type without one counts as size 0 by 0 and shows
    // an empty size text.
    const bool sized = label >= 1 && label <= LastFrameLabel;
    const int16_t first = sized ? FrameSizes(label, 0) : int16_t(0);
    const int16_t second = sized ? FrameSizes(label, 1) : int16_t(0);
    Text(s, FrameSizeText(first, second), top, SizeSpan.left, bottom, SizeSpan.right, AlignCentre);
    Text(s, qw::FNStockNumberStr(slot, TypeFramesPerCircuit), top, PerCircuitSpan.left, bottom, PerCircuitSpan.right,
         AlignRight);
    // Computed before the text below is made, so the row shows the fresh figure. Without a first
    // dimension the stored value stays as it is.
    if (first != 0) TypeDetails(slot, TypeFramesPerSheet) = QW1::FramesPerSheetToKeep(first, second);
    const std::string perSheet =
        TypeDetails(slot, TypeFramesPerSheet) < 1 ? "0" : qw::FNStockNumberStr(slot, TypeFramesPerSheet);
    Text(s, perSheet, top, PerSheetSpan.left, bottom, PerSheetSpan.right, AlignRight);
    // The line falls in the 2-pixel gap the pitch leaves between rows, so inverting a cell, which
    // covers only the line height, never touches it.
    const int line = bottom + PxY(1);
    s.SetPenColor(RowLineGrey);
    s.DrawSegment(IconLeft, line, RowLineRight, line);
    s.SetPenColor(pf::vbBlack);
}

}  // namespace

int ColorRowHeight() { return WindowFontAttr(ColorFramesWnd::WindowNumber, FontAttrLineHeight); }

int DetailsRowPitch() { return ColorRowHeight() + PxY(2); }

int KeyRowPitch() { return ColorRowHeight() + PxY(1); }

// Whole rows only: at a pitch of 255 twips, 1755 / 255 gives 6, and the remainder stays blank. The
// max keeps a zero pitch from dividing by zero.
int DetailsVisibleRows() { return DetailsRowsHeight / std::max(1, DetailsRowPitch()); }

int DetailsFirstRow() {
    ColorFramesWnd* w = Window();
    const int v = w ? w->DetailsTopScrollBar.Value() : 1;
    return v > TypeCount() || v < 1 ? 1 : v;
}

// Rounded where the grid's count is cut down, so a row that mostly fits is still drawn: a pitch of
// 240 gives 3.06, thus 3 rows and 9 labels, and one of 200 gives 3.7, thus 4 rows.
int KeyVisibleRows() { return pf::CInt(double(KeyRowsHeight) / std::max(1, KeyRowPitch())); }

int KeyFirstLabel() {
    ColorFramesWnd* w = Window();
    return w ? w->DetailsBotScrollBar.Value() : 1;
}

// Sizes are hundredths of an inch, 0 meaning none. The second one decides the form: 600 with 0
// reads as a diameter, while any nonzero second size is joined on with an X, even when the first
// is 0.
std::string FrameSizeText(int16_t first, int16_t second) {
    std::string text;
    if (first != 0) text = qw::FNMakeSizeStr(first);
    if (second != 0) text += " X " + qw::FNMakeSizeStr(second);
    else if (first != 0) text += " diameter";
    return text;
}

void ShowColorDetails() {
    ErrorTrap trap("ShowColorDetails", "Lists");
    ColorFramesWnd* w = Window();
    if (!w) return;
    pf::Surface& s = w->Surface();
    trap(1, [&] { SetHeadings(*w); });
    trap(2, [&] { FramedArea(s, DetailsLeft, DetailsTop, DetailsRight, DetailsBottom); });
    // An empty list still gets its headings and blank frame.
    if (TypeCount() < 1) return;
    trap(4, [&] {
        const int first = DetailsFirstRow();
        const int last = LastRow(first);
        int top = DetailsRowsTop;
        for (int p = first; p <= last; ++p, top += DetailsRowPitch()) DrawRow(s, p, top);
    });
    // Must come after the rows: the inversion flips what is already drawn, and the fresh white
    // ground guarantees that one call turns the highlight on.
    trap(5, [] { DoColorInverts(); });
}

// A toggle: a second call with the same choice and scroll position removes the highlight.
// HandleDTOPClick relies on this, calling it once before it changes DetailsRow and DetailsColumn
// and once after.
void DoColorInverts() {
    ErrorTrap trap("DoColorInverts", "Lists");
    ColorFramesWnd* w = Window();
    if (!w || TypeCount() < 1) return;
    trap(1, [&] {
        Span span{};
        if (!SpanOf(DetailsColumn, span)) return;
        const int first = DetailsFirstRow();
        // Also rejects row 0, which a press outside the list stores, since first is at least 1.
        if (DetailsRow < first || DetailsRow > LastRow(first)) return;
        // With first 3, DetailsRow 5 and a pitch of 255, top is 1110 + 2 * 255 = 1620, the same
        // place ShowColorDetails drew that row.
        const int top = DetailsRowsTop + (DetailsRow - first) * DetailsRowPitch();
        QW2::InvertArea(w->Surface(), pf::ToInt16(top), pf::ToInt16(span.left), pf::ToInt16(top + ColorRowHeight()),
                        pf::ToInt16(span.right));
    });
}

void ShowFramesKey() {
    ErrorTrap trap("ShowFramesKey", "Lists");
    ColorFramesWnd* w = Window();
    if (!w) return;
    pf::Surface& s = w->Surface();
    trap(1, [&] { FramedArea(s, KeyLeft, KeyTop, KeyRight, KeyBottom); });
    trap(2, [&] {
        const int first = KeyFirstLabel();
        const int last = LastLabel(first);
        for (int n = first; n <= last; ++n) {
            const int16_t label = int16_t(n);
            std::string text = qw::FNNumToLtrStr(label) + "  ";
            // A label without a first dimension shows its letters alone.
            if (FrameSizes(label, 0) != 0) text += FrameSizeText(FrameSizes(label, 0), FrameSizes(label, 1));
            int top = 0, left = 0, bottom = 0, right = 0;
            KeyCell(n, first, top, left, bottom, right);
            Text(s, text, top, left, bottom, right, AlignLeft);
            if (n == FramesKeyLabel)
                QW2::InvertArea(s, pf::ToInt16(top), pf::ToInt16(left), pf::ToInt16(bottom), pf::ToInt16(right));
        }
    });
}

// Toggles like DoColorInverts, so it has to run before FramesKeyLabel changes to take the old
// highlight away. The values 0 and -1, used for no label, lie below the labels and are left out by
// the range check.
void FramesInverts() {
    ErrorTrap trap("FramesInverts", "Lists");
    ColorFramesWnd* w = Window();
    if (!w) return;
    trap(1, [&] {
        const int first = KeyFirstLabel();
        if (FramesKeyLabel < first || FramesKeyLabel > LastLabel(first)) return;
        int top = 0, left = 0, bottom = 0, right = 0;
        KeyCell(FramesKeyLabel, first, top, left, bottom, right);
        QW2::InvertArea(w->Surface(), pf::ToInt16(top), pf::ToInt16(left), pf::ToInt16(bottom), pf::ToInt16(right));
    });
}

// Runs on every mouse move and key: the pointer is set only when it changes.
// The pointer's picture is given with each change to the custom pointer, as
// MouseIconId may name a picture another window loaded.
void AutoColorCursor() {
    ErrorTrap trap("AutoColorCursor", "Lists");
    ColorFramesWnd* w = Window();
    if (!w) return;
    trap(1, [] {
        // FNFindDetailsRow and FNFindDetailsColumn read MouseX and MouseY too, so this also moves
        // the point they test.
        MouseX = MouseDownX;
        MouseY = MouseDownY;
        QW2::ReadModifierKeys();
    });
    trap(2, [&] {
        int wanted = pf::vbDefault;
        // Ctrl and Shift together are what makes HandleDTOPClick store the edit field into the
        // pressed cell, so the brush announces that press. The right and bottom edges are outside.
        if (MouseX >= PointerLeft && MouseX < PointerRight && MouseY >= PointerTop && MouseY < PointerBottom)
            wanted = CtrlDown && ShiftDown ? pf::vbCustom : pf::vbArrow;
        if (wanted == w->MousePointer()) return;
        if (wanted != pf::vbCustom) {
            w->SetMousePointer(wanted);
            // No picture is in use now.
            MouseIconId = 0;
            return;
        }
        // The picture goes in before the switch to the custom pointer, so the pointer does not
        // appear with an earlier one.
        w->SetMouseIcon(CellWriteCursor);
        MouseIconId = CellWriteCursor;
        w->SetMousePointer(pf::vbCustom);
    });
}

// The window's paint draws both grids whole, so either request repaints the
// window.
void ForceTopRefresh() {
    if (ColorFramesWnd* w = Window()) QW2::InvalidateWindow(*w);
}

void ForceBottomRefresh() { ForceTopRefresh(); }

}  // namespace Lists
