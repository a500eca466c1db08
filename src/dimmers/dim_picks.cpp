// dimmers/dim_picks.cpp: the Dimmer Details list's selection by mouse and
// the attribute labels that set the selected dimmers' fields.
#include "dimmers/dim_picks.h"

#include "core/error_trap.h"
#include "core/watch_pointer.h"
#include "dimmers/DimDetailsWnd.h"
#include "dimmers/phase_loads.h"
#include "draw/lines_boxes.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/dimmers_state.h"
#include "state/main_window_state.h"
#include "state/show_state.h"

namespace {

// Turns presses in the Dimmer Details list into a selection, and attribute labels into changes to
// the selected dimmers. DoPhaseClick works out the slot under the mouse and marks DimSelection,
// where -1 is selected and 0 is not. DimAttribClick then walks the current range's slots and
// writes one DimmerDetails field of those marked. Both keep to the range's first and last slots,
// so marks in other ranges are neither changed nor acted on.
constexpr int16_t SelectAllLabel = 16;
// One past the types 0 to 4 that the labels can set, so it cannot be confused with a real one.
constexpr int16_t MixedRangeType = 5;
constexpr int32_t FlashMilliseconds = 250;

// One label's effect: the DimmerDetails column it writes, the value stored there, and the area
// inverted as feedback.
struct Attribute {
    int16_t field, value;
    int16_t top, left, bottom, right;  // the label's flash, twips
};

// Labels 1 to 15 by number; 6 sets nothing.
constexpr Attribute Attributes[16] = {
    {},
    {DetailType, 0, 540, 1065, 720, 2010},
    {DetailType, 1, 540, 2085, 720, 3030},
    {DetailType, 2, 540, 3105, 720, 4050},
    {DetailType, 3, 540, 4125, 720, 5070},
    {DetailType, 4, 540, 5145, 720, 6090},
    {},
    {DetailStatus, 0, 825, 1065, 1005, 2010},
    {DetailStatus, 1, 825, 2085, 1005, 3030},
    {DetailStatus, 2, 825, 3105, 1005, 4185},
    {DetailPhase, 0, 1110, 1065, 1290, 2010},
    {DetailPhase, 1, 1110, 2085, 1290, 3030},
    {DetailPhase, 2, 1110, 3105, 1290, 4050},
    {DetailPhase, 3, 1110, 4125, 1290, 5070},
    {DetailMultiplexed, 0, 825, 5145, 1005, 6090},
    {DetailMultiplexed, -1, 825, 6165, 1005, 7110},
};

// Both ends belong to the range. Slots number the whole table, so an anchor left behind in another
// range fails Holds.
struct RangeSlots {
    int16_t first, last;
    bool Holds(int slot) const { return slot >= first && slot <= last; }
};

// Callers check CurrentRangeHasDimmers first, so the slots read here belong to a filled range.
RangeSlots CurrentSlots() {
    const auto& range = DimmerRanges(CurrentSystem());
    return {range(CurrentDimRange, RangeFirstSlot), range(CurrentDimRange, RangeLastSlot)};
}

// A quarter second without yielding; the clock passing midnight ends it too.
void BusyWait() {
    const int32_t start = MillisecondOfDay();
    for (;;) {
        int32_t now = MillisecondOfDay();
        // Carries the count over midnight: started at 86,399,900, a reading of 150 becomes
        // 86,400,150, which is 250 later, and the wait ends.
        if (now < start) now += MillisecondsPerDay;
        if (now - start >= FlashMilliseconds) return;
    }
}

}  // namespace

namespace DimNotes {

void DoPhaseClick() {
    ErrorTrap trap("DoPhaseClick", "DimNotes");
    DimDetailsWnd* w = ShownDimDetailsWnd();
    if (!w || !CurrentRangeHasDimmers()) return;
    const RangeSlots range = CurrentSlots();
    int slot = 0;
    trap(1, [&] {
        // A row takes its text height plus one screen pixel. With a pitch of 255 and the bar at
        // slot 41, a press 600 twips below the first row's top gives 41 + 2 = 43.
        const int pitch = DetailRowHeight(*w) + pf::CInt(pf::ScreenTwipsPerPixelY());
        // Truncated toward zero: a press just above the first row is row 0.
        slot = w->DimDetailBar.Value() + int(pf::IntDiv(MouseY - DimDetailsWnd::FirstRowTop, pitch));
    });
    // A press past the range's last dimmer ends here, leaving selection and anchor as they were.
    if (!range.Holds(slot)) return;
    trap(2, [&] {
        // Read before the clearing below, so a plain press on a dimmer that is already selected
        // leaves the range with none selected.
        const int16_t now = DimSelection(slot) == -1 ? int16_t(0) : int16_t(-1);
        if (ShiftDown == -1) {
            // Leaves this step only: the pressed dimmer still becomes the anchor below, ready for
            // the next Shift press.
            if (!range.Holds(DimClickAnchor)) return;
            // The run copies the anchor's state, so extending from a deselected dimmer deselects
            // the whole run.
            const int16_t anchorState = DimSelection(DimClickAnchor);
            for (int s = std::min<int>(DimClickAnchor, slot); s <= std::max<int>(DimClickAnchor, slot); ++s)
                DimSelection(s) = anchorState;
        } else {
            if (CtrlDown == 0)
                for (int s = range.first; s <= range.last; ++s) DimSelection(s) = 0;
            DimSelection(slot) = now;
        }
    });
    trap(3, [&] {
        DimClickAnchor = pf::ToInt16(slot);
        DrawPhasesBottom();
    });
}

void DimAttribClick(int16_t n) {
    ErrorTrap trap("DimAttribClick", "DimNotes");
    DimDetailsWnd* w = ShownDimDetailsWnd();
    trap(1, [] { CurrentSystem(); });
    if (n == SelectAllLabel) {
        trap(2, [] {
            if (!CurrentRangeHasDimmers()) return;
            const RangeSlots range = CurrentSlots();
            bool any = false;
            for (int s = range.first; s <= range.last; ++s) any = any || DimSelection(s) == -1;
            for (int s = range.first; s <= range.last; ++s) DimSelection(s) = any ? 0 : -1;
        });
        trap(3, [] { DrawPhasesBottom(); });
        return;
    }
    if (n < 1 || n > 15 || n == 6) return;
    const Attribute& a = Attributes[n];
    trap(4, [&] {
        // Without a window only the flash is skipped; the selected dimmers are still changed.
        if (!w) return;
        // Inverting the same area twice restores it, so the flash needs no redraw of the label.
        QW2::InvertArea(w->Surface(), a.top, a.left, a.bottom, a.right);
        BusyWait();
        QW2::InvertArea(w->Surface(), a.top, a.left, a.bottom, a.right);
    });
    trap(5, [&] {
        if (!CurrentRangeHasDimmers()) return;
        const RangeSlots range = CurrentSlots();
        // A reference into the range table, so the assignment in the loop changes the stored range
        // type.
        int16_t& rangeType = DimmerRanges(CurrentSystem())(CurrentDimRange, RangeType);
        for (int s = range.first; s <= range.last; ++s) {
            if (DimSelection(s) != -1) continue;
            DimmerDetails(s, a.field) = a.value;
            // Giving type 3 to one dimmer of a type 1 range turns the range's type to 5. Nothing
            // here turns a mixed range back to a single type.
            if (a.field == DetailType && a.value != rangeType) rangeType = MixedRangeType;
            QW2::MarkShowChanged();
        }
    });
    trap(6, [&] {
        // A phase change alters which phase carries a dimmer's load, so the loads are worked out
        // again; other fields only need the list redrawn.
        if (a.field == DetailPhase) CalcPhaseLoads();
        else DrawPhasesBottom();
    });
}

}  // namespace DimNotes
