// dimmers/phase_loads.cpp: the Dimmer Details window's upper part (label and
// amperes per phase), its list of dimmers, and keeping it and the Dimmers
// window on one range.
#include "dimmers/phase_loads.h"

#include <algorithm>
#include <map>

#include "core/error_trap.h"
#include "core/scoped_value.h"
#include "core/text_edits.h"
#include "dimmers/ControlWnd.h"
#include "dimmers/DimDetailsWnd.h"
#include "dimmers/dim_notes.h"
#include "draw/lines_boxes.h"
#include "draw/wrapped_text.h"
#include "model/dimmer_storage.h"
#include "model/value_text.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/dimmers_state.h"
#include "state/show_tables.h"

namespace {

constexpr int32_t RedText = 0x0000FF;
// The list's height inside its box, twips.
constexpr double ListRoomTwips = 1545;

struct Cell {
    int16_t left, right;
};
constexpr Cell NumberCell{120, 735}, TypeCell{810, 1740}, StatusCell{1860, 2790}, PhaseCell{3120, 3765};

const char* const TypeWords[] = {"Dimmer", "Non-Dim", "Peripheral", "Fluorescent", "Other"};
const char* const PhaseWords[] = {"", "A", "B", "C"};

std::string NumberText(int16_t number) {
    if (number == 0) return "???";
    return QW2::TrimAll(QW1::FNMakeBareStringStr(pf::ToInt16(number * 10), DimmerCategory));
}

std::string TypeText(int16_t type) { return type >= 0 && type <= 4 ? TypeWords[type] : ""; }

std::string StatusText(int16_t status, int16_t control) {
    std::string text = status == 0 ? "Good" : status == 1 ? "=Bad=" : "Non-Exist";
    if (control == -1) text += "-Mpx";
    return text;
}

std::string PhaseText(int16_t phase) { return phase >= 0 && phase <= 3 ? PhaseWords[phase] : ""; }

int16_t ScreenPixelX() { return pf::CInt(pf::ScreenTwipsPerPixelX()); }

std::string AmpsText(int16_t amps) { return amps > 0 ? std::to_string(amps) + "A" : std::string(); }

// Watts of the system's items by dimmer number, the suffix letter dropped.
std::map<int16_t, int32_t> WattsByDimmer(int16_t system) {
    std::map<int16_t, int32_t> watts;
    for (int i = 0; i < gTN; ++i) {
        if (ItemTable(i, SystemCategory) != system) continue;
        const int16_t dimmer = pf::ToInt16(pf::IntDiv(ItemTable(i, DimmerCategory), 10));
        // An item without a dimmer belongs to no entry, not even one whose
        // number was lost.
        if (dimmer == 0) continue;
        watts[dimmer] += ItemTable(i, WattageCategory);
    }
    return watts;
}

// The limit nearer the old value first, so a value the new limits move is
// moved (and redrawn) once.
void SetBarLimits(pf::ScrollBar& bar, int16_t first, int16_t last) {
    if (first > bar.Max()) {
        bar.SetMax(last);
        bar.SetMin(first);
    } else {
        bar.SetMin(first);
        bar.SetMax(last);
    }
}

}  // namespace

bool CurrentRangeHasDimmers() {
    const int16_t s = CurrentSystem();
    if (CurrentDimRange < 1 || CurrentDimRange > MaxDimRanges) return false;
    return DimmerRanges(s)(CurrentDimRange, RangeFirstSlot) > 0 && DimmerRanges(s)(CurrentDimRange, RangeLastSlot) > 0;
}

namespace DimNotes {

int16_t PhaseAmps(int32_t watts, int16_t volts) {
    if (volts == 0) return 0;
    return pf::CInt(double(watts) / volts);
}

int16_t DetailRowHeight(DimDetailsWnd& w) { return pf::CInt(w.Surface().MeasureHeight("Test")); }

void ShowRangeInBar(DimDetailsWnd& w) {
    const int16_t s = CurrentSystem();
    int16_t first = 0, last = 0;
    if (CurrentDimRange >= 1 && CurrentDimRange <= MaxDimRanges) {
        first = DimmerRanges(s)(CurrentDimRange, RangeFirstSlot);
        last = DimmerRanges(s)(CurrentDimRange, RangeLastSlot);
    }
    SetBarLimits(w.DimDetailBar, first, last);
    w.DimDetailBar.SetValue(first);
}

void DrawPhasesWnd() {
    ErrorTrap trap("DrawPhasesWnd", "DimNotes");
    DimDetailsWnd* w = ShownDimDetailsWnd();
    int16_t s = 0;
    trap(1, [&] { s = CurrentSystem(); });
    if (!w || CurrentDimRange <= 0) return;
    trap(2, [&] {
        if (CurrentDimRange <= MaxDimRanges) w->RackNameTxt.SetCaption(DimmerRangeLabels(s, CurrentDimRange));
    });
    const int16_t volts = SystemSettings(s, SysVoltage);
    int16_t total = 0;
    trap(3, [&] {
        pf::Label* captions[] = {&w->PhaseATxt, &w->PhaseBTxt, &w->PhaseCTxt};
        for (int phase = 1; phase <= 3; ++phase) {
            const int16_t amps = PhaseAmps(PhaseLoads(phase), volts);
            captions[phase - 1]->SetCaption(AmpsText(amps));
            total = pf::ToInt16(total + amps);
        }
    });
    trap(4, [&] {
        if (volts == 0) {
            w->PhaseTotalTxt.SetForeColor(RedText);
            w->PhaseTotalTxt.SetCaption("Voltage?");
        } else {
            w->PhaseTotalTxt.SetForeColor(pf::vbBlack);
            w->PhaseTotalTxt.SetCaption(total > 0 ? std::to_string(total) + "A total" : std::string());
        }
    });
    trap(5, [] { DrawPhasesBottom(); });
}

void DrawPhasesBottom() {
    ErrorTrap trap("DrawPhasesBottom", "DimNotes");
    DimDetailsWnd* w = ShownDimDetailsWnd();
    int16_t s = 0;
    trap(1, [&] { s = CurrentSystem(); });
    if (!w || CurrentDimRange < 1) return;
    pf::Surface& surface = w->Surface();
    trap(2, [&] {
        const int16_t inset = pf::ToInt16(2 * ScreenPixelX());
        QW2::FrameRect(surface, DimDetailsWnd::ListTop, DimDetailsWnd::ListLeft, DimDetailsWnd::ListBottom,
                       DimDetailsWnd::ListRight);
        QW2::EraseRect(surface, pf::ToInt16(DimDetailsWnd::ListTop + inset),
                       pf::ToInt16(DimDetailsWnd::ListLeft + inset), pf::ToInt16(DimDetailsWnd::ListBottom - inset),
                       pf::ToInt16(DimDetailsWnd::ListRight - inset));
    });
    if (!CurrentRangeHasDimmers()) return;
    const int16_t first = DimmerRanges(s)(CurrentDimRange, RangeFirstSlot);
    const int16_t last = DimmerRanges(s)(CurrentDimRange, RangeLastSlot);
    int16_t h = 0, pitch = 0, rows = 1;
    trap(3, [&] {
        h = DetailRowHeight(*w);
        pitch = pf::ToInt16(h + ScreenPixelX());
        rows = pf::CInt(ListRoomTwips / pitch);
    });
    trap(4, [&] {
        SetBarLimits(w->DimDetailBar, first, last);
        w->DimDetailBar.SetLargeChange(rows);
    });
    const int16_t top = pf::ToInt16(std::clamp<int>(w->DimDetailBar.Value(), first, last));
    const int16_t bottom = pf::ToInt16(std::min<int>(top + rows - 1, last));
    for (int16_t slot = top; slot <= bottom; ++slot) {
        trap(5, [&] {
            const int16_t rowTop = pf::ToInt16(DimDetailsWnd::FirstRowTop + (slot - top) * pitch);
            const int16_t rowBottom = pf::ToInt16(rowTop + h);
            auto cell = [&](const Cell& c, const std::string& text) {
                QW2::TextBox(surface, text, rowTop, c.left, rowBottom, c.right, 1);
            };
            cell(NumberCell, NumberText(DimmerDetails(slot, DetailNumber)));
            if (DimSelection(slot) == -1)
                QW2::InvertArea(surface, rowTop, NumberCell.left, rowBottom, NumberCell.right);
            cell(TypeCell, TypeText(DimmerDetails(slot, DetailType)));
            cell(StatusCell, StatusText(DimmerDetails(slot, DetailStatus), DimmerDetails(slot, DetailMultiplexed)));
            cell(PhaseCell, PhaseText(DimmerDetails(slot, DetailPhase)));
            QW2::DrawLine(surface, NumberCell.left, rowBottom, PhaseCell.right, rowBottom, false, false);
        });
    }
}

void CalcPhaseLoads(RatingsWarning warning) {
    ErrorTrap trap("CalcPhaseLoads", "DimNotes");
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(2, [warning] { GetDimMiscEFs(warning); });
    int16_t s = 0;
    trap(3, [&] {
        s = CurrentSystem();
        PhaseLoads.Fill(0);
    });
    trap(4, [&] {
        const DimDetailsWnd* w = ShownDimDetailsWnd();
        if (!w || w->ShowLoadsBtn.Value() != pf::vbChecked || !CurrentRangeHasDimmers()) return;
        const std::map<int16_t, int32_t> watts = WattsByDimmer(s);
        const int16_t first = DimmerRanges(s)(CurrentDimRange, RangeFirstSlot);
        const int16_t last = DimmerRanges(s)(CurrentDimRange, RangeLastSlot);
        for (int slot = first; slot <= last; ++slot) {
            const int16_t phase = DimmerDetails(slot, DetailPhase);
            if (phase < 0 || phase > 3) continue;
            const auto found = watts.find(DimmerDetails(slot, DetailNumber));
            if (found != watts.end()) PhaseLoads(phase) += found->second;
        }
    });
    trap(5, [] { DrawPhasesWnd(); });
    trap(6, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void PhaseSync() {
    ErrorTrap trap("PhaseSync", "DimNotes");
    DimDetailsWnd* w = nullptr;
    trap(1, [&] {
        CurrentSystem();
        w = ShownDimDetailsWnd();
    });
    if (!w) return;
    trap(2, [] { QW2::CheckDimStorage(); });
    trap(3, [&] {
        if (CurrentRangeHasDimmers()) ShowRangeInBar(*w);
    });
    trap(4, [] { CalcPhaseLoads(); });
}

void ControlSync() {
    ErrorTrap trap("ControlSync", "DimNotes");
    if (!ControlWndVisible()) return;
    trap(1, [] {
        const ScopedValue syncing(DimSyncFlag, int16_t(-1));
        if (CurrentDimRange < 1) return;
        TheControlWnd().DimScrollBar.SetValue(CurrentDimRange);
        SetDimEF();
    });
}

}  // namespace DimNotes
