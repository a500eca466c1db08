// dimmers/range_drawing.cpp: the Dimmers window's tab strip, range rows and
// type field, drawn in twips on the screen's pixel grid.
#include "dimmers/range_drawing.h"

#include <array>
#include <string>

#include "core/error_trap.h"
#include "dimmers/ControlWnd.h"
#include "dimmers/dim_notes.h"
#include "dimmers/range_entry.h"
#include "draw/lines_boxes.h"
#include "draw/pictures.h"
#include "draw/wrapped_text.h"
#include "model/dimmer_storage.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/dimmer_tables.h"
#include "state/main_window_state.h"
#include "worksheet/popup_fields.h"

namespace DimNotes {
namespace {

// The list's columns, twips.
constexpr int16_t RangeListLeft = 465;
constexpr int16_t RangeListRight = 7530;
constexpr int16_t RangeLineRight = 7545;
constexpr int16_t RangeSeparatorLeft = 480;
constexpr int16_t RangeListTop = 1665;
constexpr int16_t RangeListBottom = 4320;
// The edit row's band; the drawn rows fill the room above and below it.
constexpr int16_t EditBandTop = 2640;
constexpr int16_t EditBandBottom = 3015;
constexpr int RoomAbove = 975;
constexpr int RoomBelow = 1305;
constexpr int16_t TypeFieldWidth = TypeFieldRight - TypeFieldLeft;
// The picture of system A's tab in front; each system's follows two on.
constexpr int FirstSystemTabPicture = 521;
// The borders between the tabs, pixels from the window's left edge.
constexpr std::array<int, 5> TabEdges = {104, 176, 247, 320, 393};

struct Cell {
    int16_t left, right, alignment;
};
constexpr Cell LabelCell{465, 2565, AlignLeft};
constexpr Cell RackCell{2640, 3405, AlignCentre};
constexpr Cell StartCell{3480, 4035, AlignCentre};
constexpr Cell EndCell{4110, 4665, AlignCentre};
constexpr Cell TypeCell{4740, 6465, AlignCentre};
constexpr Cell CapacityCell{6525, 7530, AlignCentre};

int Sign(int n) { return (n > 0) - (n < 0); }

void Write(pf::Surface& s, const Cell& cell, const std::string& text, int top, int bottom) {
    QW2::TextBox(s, text, pf::ToInt16(top), cell.left, pf::ToInt16(bottom), cell.right, cell.alignment);
}

// Row i of system `system` between top and bottom; true when out of sequence.
bool DrawRow(pf::Surface& s, int16_t system, int i, int top, int bottom) {
    RangeRowTexts texts = RangeRowOf(system, i);
    const auto& range = DimmerRanges(system);
    if (range(i, RangeRackSize) < 1) texts.rackSize.clear();
    if (range(i, RangeCapacity) == 0) texts.capacity.clear();
    const int type = range(i, RangeType);
    Write(s, LabelCell, texts.label, top, bottom);
    Write(s, RackCell, texts.rackSize, top, bottom);
    Write(s, StartCell, texts.start, top, bottom);
    Write(s, EndCell, texts.end, top, bottom);
    const bool wrongWay = OutOfSequence(range(i, RangeStart), range(i, RangeEnd));
    Write(s, TypeCell, type >= 0 && type <= MixedType ? RangeTypeNames[std::size_t(type)] : "", top, bottom);
    Write(s, CapacityCell, texts.capacity, top, bottom);
    s.DrawSegment(RangeSeparatorLeft, bottom, RangeListRight, bottom);
    return wrongWay;
}

}  // namespace

bool OutOfSequence(int start, int end) {
    // A sign of 0 differs from one of 1, so a row with one number set counts.
    return (start >= 0 && end >= 0 && start > end) || (start < 0 && end < 0 && start < end) || Sign(start) != Sign(end);
}

bool DrawRangeRows(pf::Surface& s, int16_t system, int row) {
    s.SetFontFace("Arial");
    s.SetFontPoints(8);
    s.SetFontBold(false);
    const int th = pf::CInt(s.MeasureHeight("Test"));
    const int p = pf::ScreenTwipsPerPixelY();
    const int pitch = th + 2 * p;
    const int above = RoomAbove / pitch, below = RoomBelow / pitch;
    bool wrongWay = false;

    int top = EditBandTop, bottom = EditBandTop + th + p;
    for (int i = row - 1; i >= row - above; --i) {
        if (i < 1) continue;
        top -= pitch;
        bottom -= pitch;
        wrongWay |= DrawRow(s, system, i, top, bottom);
    }
    QW2::EraseRect(s, RangeListTop, RangeListLeft, pf::ToInt16(top - p), RangeListRight);
    s.DrawSegment(RangeListLeft, top - p, RangeLineRight, top - p);

    top = EditBandBottom - (th + p);
    bottom = EditBandBottom;
    for (int i = row + 1; i <= row + below; ++i) {
        if (i > MaxDimRanges) continue;
        top += pitch;
        bottom += pitch;
        wrongWay |= DrawRow(s, system, i, top, bottom);
    }
    QW2::EraseRect(s, pf::ToInt16(bottom + p), RangeListLeft, RangeListBottom, RangeListRight);
    return wrongWay;
}

void DrawControlTabs() {
    ErrorTrap trap("DrawControlTabs", "DimNotes");
    ControlWnd* w = nullptr;
    trap(1, [&] {
        CurrentSystem();
        w = ShownControlWnd();
    });
    if (!w) return;
    trap(2, [&] { QW1::DrawPicture(w->Surface(), FirstSystemTabPicture + 2 * gSysNum, TabStripTop, TabStripLeft); });
}

void DrawControlMenu117(int16_t type) {
    ErrorTrap trap("DrawControlMenu117", "DimNotes");
    ControlWnd& w = TheControlWnd();
    std::string caption;
    trap(1, [&] {
        w.ControlMenu117Item.ForEach([&](pf::Menu& item, int i) {
            item.SetChecked(i == type);
            if (i == type) caption = item.Caption();
        });
    });
    // A type no menu item names shows as "(?)".
    trap(2, [&] { Pops::DrawWholePopUp(w.Surface(), caption, TypeFieldTop, TypeFieldLeft, TypeFieldWidth, true); });
}

void DrawControlWnd() {
    ErrorTrap trap("DrawControlWnd", "DimNotes");
    ControlWnd* w = nullptr;
    trap(1, [&] {
        CurrentSystem();
        w = ShownControlWnd();
    });
    if (!w) return;
    trap(2, [&] { w->DimWarningsTxt.SetCaption(""); });
    pf::Surface& s = w->Surface();
    trap(3, [&] {
        s.SetPenColor(pf::vbBlack);
        s.SetFillColor(pf::vbWhite);
        s.SetFillPattern(pf::FillSolid);
        s.SetPenWidth(1);
    });
    trap(4, [] {
        const bool row = CurrentDimRange >= 1 && CurrentDimRange <= MaxDimRanges;
        DrawControlMenu117(row ? DimmerRanges(gSysNum)(CurrentDimRange, RangeType) : int16_t(1));
    });
    trap(5, [&] { CurrentDimRange = int16_t(w->DimScrollBar.Value()); });
    trap(6, [&] {
        if (DrawRangeRows(s, gSysNum, CurrentDimRange)) w->DimWarningsTxt.SetCaption(SequenceWarning);
    });
}

int16_t FNControlTabFind() {
    ErrorTrap trap("FNControlTabFind", "DimNotes");
    int16_t result = 0;
    trap(1, [&] {
        if (gSysNum >= 0 && gSysNum <= LastSystem) return;
        gSysNum = 0;
        result = -1;
    });
    trap(2, [&] {
        const int16_t old = gSysNum;
        const int p = pf::ScreenTwipsPerPixelX();
        int16_t tab = 0;
        while (tab < int16_t(TabEdges.size()) && MouseX >= pf::CInt(double(TabEdges[std::size_t(tab)]) * p)) ++tab;
        gSysNum = tab;
        if (gSysNum != old) result = -1;
    });
    return result;
}

}  // namespace DimNotes
