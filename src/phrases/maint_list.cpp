// phrases/maint_list.cpp: drawing the List Maintenance table.
//
// The selected rows are shown by inverting their bands, so a change of
// selection inverts the old ones away and the new ones in without drawing
// the rows again.
#include "phrases/maint_list.h"

#include <algorithm>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/wrapped_text.h"
#include "model/footnote_text.h"
#include "model/phrase_lists.h"
#include "model/value_text.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/kind_icons.h"
#include "platform/drawing/strings.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"

namespace Lists {

namespace {

constexpr int VisibleHeight = 4275;  // the list area's height
constexpr int PageHeight = 4665;     // what the scroll bar's page counts with
constexpr int HeaderTop = 660, HeaderBottom = 900;
constexpr int NameRight = 4283, ListHeaderRight = 4034;
constexpr int StockLeft = 6307;
constexpr int SeparatorLeft = 165, SeparatorRight = 8130;
constexpr int32_t SeparatorGrey = 0xC0C0C0;
// Leaves room for the kind picture. The indent applies to every list, although only instrument
// types have a picture, and it is in pixels, so PxX must convert it.
constexpr int NameIndentPixels = 18;

// Positions are in twips, so pixel distances are scaled by the screen's resolution: at 15 twips a
// pixel, 18 pixels make 270.
int PxX(int pixels) { return pixels * pf::ScreenTwipsPerPixelX(); }
int PxY(int pixels) { return pixels * pf::ScreenTwipsPerPixelY(); }

MaintenanceWnd* Window() { return LoadedWindow<MaintenanceWnd>(); }

// A list number out of range counts as empty, so the callers can test for less than 1 without
// first checking the index into gEX.
int Count(int list) { return list >= 0 && list < PhraseListCount ? gEX(list) : 0; }

// The x range the highlight covers for the edited column.
struct Span {
    int left, right;
};
// The second column ends at the wattage edge for instrument types, because the stock column
// follows it, and runs to the list's right edge for notes. The name's span starts after the
// indent, so the highlight begins to the right of where the picture is placed.
Span EditedSpan(int list) {
    switch (MaintEditColumn) {
        case EditNoteOrWatts: return {MaintDetailLeft, list == InstrumentTypeList ? MaintWattsRight : MaintListRight};
        case EditStock: return {StockLeft, MaintListRight};
        default: return {MaintListLeft + PxX(NameIndentPixels), NameRight};
    }
}

// The columns a list has beyond the name.
int16_t LastColumn(int list) {
    if (list == InstrumentTypeList) return EditStock;
    if (list == PositionList || list == CircuitNameList) return EditNoteOrWatts;
    return EditName;
}

// The white pen keeps the box from showing an outline; black is put back because the drawing that
// follows expects it.
void Blank(pf::Surface& s, int left, int top, int right, int bottom) {
    s.SetPenColor(pf::vbWhite);
    s.FillBoxSolid(left, top, right, bottom);
    s.SetPenColor(pf::vbBlack);
}

void Text(pf::Surface& s, const std::string& text, int top, int left, int bottom, int right, int16_t align) {
    QW2::TextBox(s, text, pf::ToInt16(top), pf::ToInt16(left), pf::ToInt16(bottom), pf::ToInt16(right), align);
}

// Draws one entry with its top at the given height. The position is mapped to a slot once, and the
// texts and details are all read by that slot. The highlight is not drawn here but laid over the
// finished rows by DoMaintListInverts.
void DrawRow(pf::Surface& s, int list, int position, int top) {
    const int slot = CategoryOrderPointers(position, list);
    const int bottom = top + MaintRowHeight();
    if (list == InstrumentTypeList)
        drawTypePict(s, SmallKindPicture + TypeDetails(slot, TypeKind), pf::ToInt16(top), int16_t(MaintListLeft));
    Text(s, PhraseText(slot, list), top, MaintListLeft + PxX(NameIndentPixels), bottom, NameRight, AlignLeft);
    if (list == PositionList || list == CircuitNameList) {
        const std::string& note = list == PositionList ? PositionNotes(slot) : CircuitNotes(slot);
        Text(s, QW2::TrimAll(note), top, MaintDetailLeft, bottom, MaintListRight, AlignLeft);
    } else if (list == InstrumentTypeList) {
        const int16_t watts = TypeDetails(slot, TypeDefaultWatts);
        // A value below 1 shows as an empty cell rather than as "0"; the stock column does the
        // same.
        if (watts < 1) Blank(s, MaintDetailLeft, top, MaintWattsRight, bottom);
        else
            Text(s, QW1::FNMakeBareStringStr(watts, WattageCategory), top, MaintDetailLeft, bottom, MaintWattsRight,
                 AlignCentre);
        if (TypeDetails(slot, TypeStock) < 1) Blank(s, StockLeft, top, MaintListRight, bottom);
        else
            Text(s, qw::FNStockNumberStr(int16_t(slot), TypeStock), top, StockLeft, bottom, MaintListRight,
                 AlignCentre);
    } else {
        Blank(s, MaintDetailLeft, top, MaintListRight, bottom);
    }
    // Rows start one pixel below MaintListTop, so this line falls exactly one pitch below the top
    // of the row's highlight band, at its lower edge.
    const int line = bottom + PxY(1);
    s.SetPenColor(SeparatorGrey);
    s.DrawSegment(SeparatorLeft, line, SeparatorRight, line);
    s.SetPenColor(pf::vbBlack);
}

}  // namespace

// Comes from the window's font, so the pitch, the number of rows and the page size all follow a
// font change.
int MaintRowHeight() { return WindowFontAttr(MaintenanceWnd::WindowNumber, FontAttrLineHeight); }

// The two extra pixels hold the separator line and keep it clear of the text. Drawing,
// highlighting and scrolling must all step by this same pitch.
int MaintRowPitch() { return MaintRowHeight() + PxY(2); }

// Counts whole rows only: a pitch of 300 gives 14, not 14.25. The minimum of 1 prevents a division
// by zero while no row height is known.
int MaintVisibleRows() { return VisibleHeight / std::max(1, MaintRowPitch()); }

// Rounds to the nearest row instead of cutting off: at a pitch of 300, 4665 gives 15.55 and so 16.
int MaintPageRows() { return pf::CInt(double(PageHeight) / std::max(1, MaintRowPitch())); }

// The number of entries scrolled off above, so the first one shown is this plus 1. Without the
// window, or with a value outside the list, it is 0 and the list shows from its start.
int MaintFirstRowOffset(int list) {
    MaintenanceWnd* w = Window();
    const int v = w ? w->MaintListScrollBar.Value() : 0;
    return v < 0 || v > Count(list) ? 0 : v;
}

void ShowMaintList(int16_t list) {
    ErrorTrap trap("ShowMaintList", "Lists");
    MaintenanceWnd* w = Window();
    if (!w) return;
    pf::Surface& s = w->Surface();
    trap(1, [&] {
        s.SetFillPattern(pf::FillSolid);
        s.SetFillColor(pf::vbWhite);
        s.SetPenColor(pf::vbBlack);
        // Plain painting has to be in force before the box is drawn, or the old picture would not
        // be covered. The box is a pixel larger on each side, which keeps its border outside the
        // list area.
        s.SetDrawMode(pf::DrawModeCopyPen);
        s.DrawBox(MaintListLeft - PxX(1), MaintListTop - PxY(1), MaintListRight + PxX(1), MaintListBottom + PxY(1));
    });
    if (list < 0) return;
    trap(3, [&] { QW2::SetFontHere(s, MaintenanceWnd::WindowNumber); });
    trap(4, [&] {
        Text(s, pf::LoadResString(pf::StrCategoryLongNames + FirstListCategory + list), HeaderTop, MaintListLeft,
             HeaderBottom, ListHeaderRight, AlignLeft);
    });
    // An empty list keeps its title but gets no column headings.
    if (Count(list) < 1) return;
    trap(6, [&] {
        // The column may be left from a list with more columns, such as stock quantity when the
        // list has only names. It is corrected before the highlight is drawn, since EditedSpan
        // takes its range from it.
        if (MaintEditColumn < EditName || MaintEditColumn > LastColumn(list)) MaintEditColumn = EditName;
    });
    trap(7, [&] {
        if (list == PositionList || list == CircuitNameList) {
            Text(s, "Note", HeaderTop, MaintDetailLeft, HeaderBottom, MaintListRight, AlignLeft);
        } else if (list == InstrumentTypeList) {
            Text(s, "Default Watts", HeaderTop, MaintDetailLeft, HeaderBottom, MaintWattsRight, AlignCentre);
            Text(s, "Stock Qty", HeaderTop, StockLeft, HeaderBottom, MaintListRight, AlignCentre);
        }
    });
    trap(8, [&] {
        // With a scroll value of 15, 14 visible rows and 40 entries, positions 16 to 29 are drawn;
        // with only 20 entries the last is 20.
        const int first = MaintFirstRowOffset(list) + 1;
        const int last = std::min(first - 1 + MaintVisibleRows(), Count(list));
        int top = MaintListTop + PxY(1);
        for (int p = first; p <= last; ++p, top += MaintRowPitch()) DrawRow(s, list, p, top);
    });
    // Must follow the rows: they have just been painted without a highlight, so a single inversion
    // shows the selection.
    trap(9, [&] { DoMaintListInverts(list); });
}

// Inverting the same bands twice takes the highlight away. To move it, call this before changing
// the selection, the edited column or the scroll position, and once more afterwards; a change made
// in between without the first call leaves the old band inverted.
void DoMaintListInverts(int16_t list) {
    ErrorTrap trap("DoMaintListInverts", "Lists");
    MaintenanceWnd* w = Window();
    if (!w) return;
    pf::Surface& s = w->Surface();
    trap(1, [&] {
        s.SetFillPattern(pf::FillSolid);
        s.SetFillColor(pf::vbWhite);
        s.SetPenColor(pf::vbBlack);
    });
    if (Count(list) < 1) return;
    trap(3, [&] {
        const Span span = EditedSpan(list);
        const int first = MaintFirstRowOffset(list) + 1;
        const int last = std::min(first - 1 + MaintVisibleRows(), Count(list));
        // Bands start at MaintListTop itself, a pixel above the row's text, and are one pitch
        // high, so those of neighbouring selected rows join without a gap.
        int top = MaintListTop;
        for (int p = first; p <= last; ++p, top += MaintRowPitch())
            if (GroupChoice(p) == -1)
                QW2::InvertArea(s, pf::ToInt16(top), pf::ToInt16(span.left), pf::ToInt16(top + MaintRowPitch()),
                                pf::ToInt16(span.right));
    });
}

// Repaints the kind pictures of the rows shown and leaves texts and highlight alone. It draws for
// the Instrument Type list whatever gSC holds, so callers must check that this list is on view, as
// SetDeviceKind does.
void ShowKindsOnly() {
    ErrorTrap trap("ShowKindsOnly", "Lists");
    MaintenanceWnd* w = Window();
    if (!w) return;
    pf::Surface& s = w->Surface();
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        s.SetFillPattern(pf::FillSolid);
        s.SetFillColor(pf::vbWhite);
        s.SetPenColor(pf::vbBlack);
        s.SetDrawMode(pf::DrawModeCopyPen);
    });
    trap(2, [&] {
        const int list = InstrumentTypeList;
        // Leaves this step only; the pointer is still set back below.
        if (Count(list) < 1) return;
        const int first = MaintFirstRowOffset(list) + 1;
        const int last = std::min(first - 1 + MaintVisibleRows(), Count(list));
        int top = MaintListTop + PxY(1);
        for (int p = first; p <= last; ++p, top += MaintRowPitch())
            drawTypePict(s, SmallKindPicture + TypeDetails(CategoryOrderPointers(p, list), TypeKind), pf::ToInt16(top),
                         int16_t(MaintListLeft));
    });
    trap(4, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void SetMaintListScroll(int16_t list) {
    ErrorTrap trap("SetMaintListScroll", "Lists");
    MaintenanceWnd* w = Window();
    if (!w) return;
    trap(1, [&] {
        int page = MaintPageRows();
        // The maximum is one less than the count, so the last entry can be scrolled to the top: 40
        // entries give 39, and that value shows entry 40 first.
        const int max = std::max(0, Count(list) - 1);
        // Keeps a page step within the bar's range but never below 1: 5 entries with a page of 16
        // give 4, while a single entry gives 0, which is raised to 1.
        if (page >= Count(list)) page = Count(list) - 1;
        if (page < 1) page = 1;
        pf::VScrollBar& bar = w->MaintListScrollBar;
        // The value first: the bar's Change draws the list from its first row.
        bar.SetValue(0);
        bar.SetMax(max);
        bar.SetLargeChange(page);
        bar.SetSmallChange(1);
        bar.SetMin(0);
    });
}

}  // namespace Lists
