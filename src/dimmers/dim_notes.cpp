// dimmers/dim_notes.cpp: reading and filling the Dimmers window's boxes; the
// checks and the storing are the range entry's.
#include "dimmers/dim_notes.h"

#include "core/error_trap.h"
#include "core/scoped_value.h"
#include "dimmers/ControlWnd.h"
#include "dimmers/range_entry.h"
#include "model/dimmer_storage.h"

// Carries text between the Dimmers window's boxes and the dimmer tables. The Set functions fill
// the boxes and stamp the window with the system and row they were filled for. The Get functions
// aim gSysNum and CurrentDimRange at that stamp while the range entry functions take the texts, so
// an edit goes to the row it was typed for even after the user has moved on. SaveControlWnd runs
// both Gets, and SaveChangedControlWnd first compares boxes with tables to see whether that is
// needed.
ControlWnd* ShownControlWnd() {
    ControlWnd* w = LoadedWindow<ControlWnd>();
    return w && w->Visible() ? w : nullptr;
}

bool ControlWndVisible() { return ShownControlWnd() != nullptr; }

namespace DimNotes {

void GetDimEF() {
    ErrorTrap trap("GetDimEF", "DimNotes");
    trap(1, [] {
        ControlWnd* w = ShownControlWnd();
        if (w && w->RowRange >= 1 && w->RowRange <= MaxDimRanges) {
            // The window's stamp chooses the target, not the live globals: with the boxes filled
            // for row 7 and CurrentDimRange already at 8, the texts still go to row 7.
            const ScopedValue system(gSysNum, w->RowSystem);
            const ScopedValue row(CurrentDimRange, w->RowRange);
            TakeRangeRow(
                {w->LabelEF.Text(), w->RackSizeEF.Text(), w->StartEF.Text(), w->EndEF.Text(), w->CapEF.Text()});
        } else {
            RecountRanges(CurrentSystem());
        }
    });
}

void SetDimEF() {
    ErrorTrap trap("SetDimEF", "DimNotes");
    // Declared outside the steps because the later ones share it; it stays null, and the boxes are
    // left alone, when no window shows.
    ControlWnd* w = nullptr;
    trap(1, [&] {
        gSysNow = CurrentSystem();
        w = ShownControlWnd();
    });
    if (!w) return;
    trap(2, [&] {
        if (CurrentDimRange >= 1 && CurrentDimRange <= MaxDimRanges) return;
        // The scroll bar's change finds no row to take and shows row 1; with
        // the row set first it would take these boxes into range 1.
        w->DimScrollBar.SetValue(1);
        CurrentDimRange = 1;
    });
    trap(3, [&] {
        const RangeRowTexts shown = RangeRowShown();
        w->LabelEF.SetText(shown.label);
        w->RackSizeEF.SetText(shown.rackSize);
        w->StartEF.SetText(shown.start);
        w->EndEF.SetText(shown.end);
        w->CapEF.SetText(shown.capacity);
        // Stamped after the boxes are filled, from the same globals that chose the texts. GetDimEF
        // and EditsPending rely on this pair matching what the boxes hold.
        w->RowSystem = gSysNum;
        w->RowRange = CurrentDimRange;
    });
}

void GetDimMiscEFs(RatingsWarning warning) {
    ErrorTrap trap("GetDimMiscEFs", "DimNotes");
    trap(1, [warning] {
        CurrentSystem();
        ControlWnd* w = ShownControlWnd();
        if (!w) return;
        // The system fields carry their own stamp, apart from RowSystem, because SetDimMiscEFs and
        // SetDimEF fill their boxes in separate calls.
        const ScopedValue system(gSysNum, w->FieldsSystem);
        TakeSystemFields({w->DimNoteEF.Text(), w->HighChanEF.Text(), w->HighCirEF.Text(), w->VoltageEF.Text(),
                          w->TwoferCapEF.Text(), w->CktCapEF.Text()},
                         warning);
    });
}

void SetDimMiscEFs() {
    ErrorTrap trap("SetDimMiscEFs", "DimNotes");
    trap(1, [] {
        const SystemFieldTexts shown = SystemFieldsShown();
        // Visibility is not tested here, unlike in SetDimEF, so a hidden window gets its fields
        // and its stamp too.
        ControlWnd* w = ExistingWindow<ControlWnd>();
        if (!w) return;
        w->DimNoteEF.SetText(shown.note);
        w->HighChanEF.SetText(shown.highChannel);
        w->HighCirEF.SetText(shown.highCircuit);
        w->VoltageEF.SetText(shown.voltage);
        w->TwoferCapEF.SetText(shown.twoferAmps);
        w->CktCapEF.SetText(shown.circuitAmps);
        w->FieldsSystem = gSysNum;
    });
}

}  // namespace DimNotes

namespace {

// True when a box of the shown window differs from what the tables hold for
// the system and row it was filled for.
bool EditsPending(const ControlWnd& w) {
    using namespace DimNotes;
    // A stamp outside 1 to 60 means no range row stands behind the row boxes; they are then
    // skipped and the system fields alone decide.
    if (w.RowRange >= 1 && w.RowRange <= MaxDimRanges) {
        const RangeRowTexts shown = RangeRowOf(w.RowSystem, w.RowRange);
        if (w.LabelEF.Text() != shown.label || w.RackSizeEF.Text() != shown.rackSize ||
            w.StartEF.Text() != shown.start || w.EndEF.Text() != shown.end || w.CapEF.Text() != shown.capacity)
            return true;
    }
    // SystemFieldsShown reads the system from gSysNum, so that must point at the stamped system
    // before the texts are compared.
    const ScopedValue system(gSysNum, w.FieldsSystem);
    const SystemFieldTexts fields = SystemFieldsShown();
    return w.DimNoteEF.Text() != fields.note || w.HighChanEF.Text() != fields.highChannel ||
           w.HighCirEF.Text() != fields.highCircuit || w.VoltageEF.Text() != fields.voltage ||
           w.TwoferCapEF.Text() != fields.twoferAmps || w.CktCapEF.Text() != fields.circuitAmps;
}

}  // namespace

namespace MainCode {

void SaveControlWnd() {
    ErrorTrap trap("SaveControlWnd", "MainCode");
    bool visible = false;
    trap(1, [] { CurrentSystem(); });
    trap(2, [&] { visible = ControlWndVisible(); });
    if (!visible) return;
    trap(3, [] { DimNotes::GetDimEF(); });
    // Recounted after the row is stored, so that a range just typed in is counted.
    trap(4, [] { RecountRanges(gSysNum); });
    trap(5, [] { DimNotes::GetDimMiscEFs(); });
}

void SaveChangedControlWnd() {
    ErrorTrap trap("SaveChangedControlWnd", "MainCode");
    bool changed = false;
    trap(1, [&] {
        const ControlWnd* w = ShownControlWnd();
        changed = w && EditsPending(*w);
    });
    // One differing box is enough to take them all, since SaveControlWnd does not pick out single
    // fields.
    if (changed) SaveControlWnd();
}

}  // namespace MainCode
