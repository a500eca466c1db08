// print/print_job.cpp: the print job, one step of one paperwork kind per turn.
#include "print/print_job.h"

#include <array>
#include <string>

#include "core/ProgressWnd.h"
#include "core/common.h"
#include "core/error_trap.h"
#include "core/progress.h"
#include "core/watch_pointer.h"
#include "draw/fonts_styles.h"
#include "draw/invalidate.h"
#include "draw/output_surface.h"
#include "files/show_snapshot.h"
#include "layouts/worksheet_restore.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/files.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "print/blank_forms.h"
#include "print/cheat_sheet.h"
#include "print/choose_printer.h"
#include "print/column_widths.h"
#include "print/dimmer_pages.h"
#include "print/focus_charts.h"
#include "print/footnotes_page.h"
#include "print/kind_dispatch.h"
#include "print/page_geometry.h"
#include "print/page_index.h"
#include "print/page_notes.h"
#include "print/pass_finders.h"
#include "print/print_choices.h"
#include "print/printing_routine.h"
#include "print/printout_finders.h"
#include "print/system_printing.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

// The number of steps of each paperwork kind 0 to 23.
constexpr std::array<int16_t, LastKind + 1> KindSteps{3, 5, 4, 7, 5, 5, 4, 4, 5, 5, 4, 4,
                                                      4, 4, 5, 5, 5, 5, 1, 4, 2, 3, 2, 1};

int16_t& Column(int column) { return PrintSteps(gPwork, column); }

void StepDone() { Column(PrintStepDone) = -1; }

// The advance after this call moves to the step.
void SkipTo(int16_t step) {
    Column(PrintStepCurrent) = static_cast<int16_t>(step - 1);
    StepDone();
}

// Ends the kind in the call that runs it.
void EndKind() {
    Column(PrintStepCurrent) = Column(PrintStepCount);
    StepDone();
}

// The kind's find step and page routine, as the page view runs them too.
void Find() { Print::RoutinesOf(gPwork).find(); }
void Page() { Print::RoutinesOf(gPwork).page(); }

bool Chosen(int column) { return WhatToPrint(gPwork, column) == -1; }

// A kind printed for every control system takes each system's whole range.
void WholeRanges() {
    if (WhatToPrint(gPwork, WhatSystem) == -1) PrintChoices::SetNumRanges();
}

// The items-without pass found and its pages next; else (or when it finds
// nothing) on to the step after them.
void ItemsWithoutPass(void (*find)(), int16_t stepAfter) {
    if (!Chosen(WhatItemsWithout)) {
        SkipTo(stepAfter);
        return;
    }
    find();
    StepDone();
    if (gNF == -1) SkipTo(stepAfter);
}

void WorksheetStep(int16_t step) {
    PassNote.clear();
    switch (step) {
        case 1: MainCode3::CWorkInit(); break;
        case 2: MainCode3::FinishPworkFind(); break;
        default: Page(); break;
    }
}

void MarksStep(int16_t step) {
    switch (step) {
        case 1: MainCode3::ResetPworkFind(); break;
        case 2: MainCode3::MarkListFind(); break;
        case 3:
            Page();
            // Each mark has its own run of pages, until the last mark is listed.
            if (Column(PrintStepDone) == -1 && Column(PrintStepPass) != -1) {
                ++Column(PrintStepPass);
                Column(PrintStepCurrent) = 2;
                Column(PrintStepDone) = 0;
            }
            break;
        case 4:
            if (Chosen(WhatItemsWithout)) {
                MainCode3::MarkList0Find();
                StepDone();
            } else {
                SkipTo(6);
            }
            break;
        default: Page(); break;
    }
}

void NumberedStep(int16_t step) {
    switch (step) {
        case 1:
            WholeRanges();
            Find();
            break;
        case 3:
            if (gPwork == KindSystem) SkipTo(5);
            else ItemsWithoutPass(MainCode3::Num0HkpFind, 5);
            break;
        default: Page(); break;
    }
}

void DimmerStep(int16_t step) {
    const bool nonDims = Chosen(WhatNonDims);
    switch (step) {
        case 1:
            WholeRanges();
            MainCode3::DimHkpInit();
            break;
        case 2: MainCode3::DimHkpFind(); break;
        case 3:
            Page();
            // Range by range: the next range is found after the last page of this one.
            if (Column(PrintStepByRange) == -1 && Column(PrintStepDone) == -1) {
                Column(PrintStepCurrent) = 2;
                Column(PrintStepDone) = 0;
            }
            break;
        case 4:
            if (nonDims) MainCode3::DimNDHkpFind();
            else SkipTo(6);
            StepDone();
            break;
        case 5:
            if (nonDims) Page();
            else StepDone();
            break;
        case 6: ItemsWithoutPass(MainCode3::Num0HkpFind, 8); break;
        default:
            if (Chosen(WhatItemsWithout)) Page();
            else StepDone();
            break;
    }
}

void ListStep(int16_t step) {
    switch (step) {
        case 1: Find(); break;
        case 2:
            Page();
            if (Chosen(WhatWhole) && gWhere >= FirstListCategory && gWhere <= LastListCategory) {
                for (int m = 1; m <= gEX(gWhere - FirstListCategory); ++m) GroupChoice(m) = 0;
            }
            break;
        case 3: ItemsWithoutPass(MainCode4::Text0Find, 5); break;
        case 4: Page(); break;
        default: MainCode4::Text0After(); break;
    }
}

void CheatSheetStep(int16_t step) {
    if (step == 1) {
        WholeRanges();
        Find();
    } else {
        // The finder cleared the first-page flag: a printed cheat sheet shows
        // no key to marks. The SetPages before this step set it again.
        Column(PrintStepFirstPage) = 0;
        Page();
    }
}

// A blank form of the kind, every item a row so that the columns fit the
// show. One form serves every control system: the kind is not repeated. It
// has no pass of its own, so no pass note: the one the kind before it left
// (its items-without pass) must not reach the form.
void BlankStep() {
    EndKind();
    PassNote.clear();
    Column(PrintStepSplitFlag) = 0;
    WhatToPrint(gPwork, WhatWhole) = -1;
    gNF = static_cast<int16_t>(gTN - 1);
    for (int i = 0; i <= gNF; ++i) RowList(1, i) = static_cast<int16_t>(i);
    MainCode3::SetPages();
    Display3::Figwid(gPwork == KindFocus2 ? Display3::HalfPrintWidth() : static_cast<int16_t>(gPrintR - gPrintL));
    MainCode3::PrintBlanksRoutine();
}

// The dimmer ranges of the run's system (gSysNum), then its universes.
void DimmerInfoStep(int16_t step) {
    switch (step) {
        case 1:
            // No column fitting measures a special page's layout: its line
            // heights are measured here, on the printer.
            qw::CalcHeights();
            qw::PageEject();
            gNF = -1;
            Column(PrintStepNextRow) = 1;
            Column(PrintStepLastRow) = gHD(gSysNum);
            StepDone();
            break;
        case 2: Page(); break;
        default: Print2::PrintUnivPage(); break;
    }
}

// From the first to the last footnote with text; none when all are empty.
void FootnotesStep(int16_t step) {
    if (step == 1) {
        qw::CalcHeights();
        Print::FootnoteRange(Column(PrintStepNextRow), Column(PrintStepLastRow));
        StepDone();
        return;
    }
    qw::PageEject();
    Page();
}

// Pair by pair: the print step goes back to the find step after a pair's
// last page; the find step goes on to the page index after the last pair.
void Focus2Step(int16_t step) {
    switch (step) {
        case 1: MainCode3::Focus2Init(); break;
        case 2: MainCode4::Focus2Find(); break;
        case 3: MainCode4::Focus2Print(); break;
        default:
            Print2::PageIndexWhenAsked();
            StepDone();
            break;
    }
}

// Step s of kind gPwork. Kind 18 never runs: kind 19's steps print it.
void KindStep(int16_t step) {
    const int kind = gPwork;
    switch (kind) {
        case KindWorksheet: WorksheetStep(step); break;
        case KindMarks: MarksStep(step); break;
        case KindChannel:
        case KindCircuitNum:
        case KindSystem: NumberedStep(step); break;
        case KindDimmer: DimmerStep(step); break;
        case KindInstrument:
        case KindCircuitName:
        case KindColor:
        case KindTemplate: ListStep(step); break;
        case KindFocus2: Focus2Step(step); break;
        case KindCheatSheet: CheatSheetStep(step); break;
        case KindDimmerInfo: DimmerInfoStep(step); break;
        case KindFootnotes: FootnotesStep(step); break;
        case KindReport: StepDone(); break;
        default:
            if (kind >= KindNumber1 && kind <= KindNumber4) NumberedStep(step);
            else if (kind >= KindText1 && kind <= KindText4) ListStep(step);
            else EndKind();
            break;
    }
}

// The document ended, the progress window closed, the comparison's items
// gone, the worksheet back and the fanfare; or, when every kind chosen found
// nothing to print and no document was started, the box saying so.
void EndJob() {
    ErrorTrap trap("EndJob", "MainCode4");
    bool printed = true;
    trap(1, [] {
        gSomethingToPrint = 0;
        gPwork = KindChannel;
    });
    trap(2, [&] {
        if (gPrintItOut == 0) return;
        printed = pf::ThePrinter().DocumentStarted();
        pf::ThePrinter().EndDoc();
        if (LoadedWindow<ProgressWnd>()) ReleaseWindow<ProgressWnd>();
    });
    trap(3, [] { gPrintItOut = 0; });
    trap(4, [] {
        if (ComparePaperwork != 0) File::PutBackComparedShow();
    });
    trap(5, [] { MainCode4::WorksheetRestore(); });
    trap(6, [&] {
        if (!printed) {
            pf::SetScreenMousePointer(pf::vbDefault);
            pf::MsgBox("Sorry!\r\nNothing to print!", pf::vbCritical);
        } else if (SoundsOn) {
            Misc::PlaySoundFile(pf::ProgramFolder() + "Sounds\\Trumpets.WAV");
        }
    });
}

void NextKind() {
    ++gPwork;
    if (gPwork > LastKind) EndJob();
}

// After the step: the next step, the kind again for the next control system,
// or the next kind.
void Advance() {
    if (Column(PrintStepDone) != 0) ++Column(PrintStepCurrent);
    if (Column(PrintStepCurrent) <= Column(PrintStepCount)) return;
    if (Column(PrintStepSplitFlag) == -1 && Column(PrintStepSystem) < LastSystem && SystemsInUse > 1) {
        Column(PrintStepCurrent) = 1;
        Column(PrintStepFirstPage) = 0;
        Column(PrintStepPageNumber) = FirstPageNumber;
        ++Column(PrintStepSystem);
        return;
    }
    NextKind();
}

// The system of the kind's run. A kind printed once for all systems takes
// the one system in use, so that a show using only system B finds B's
// numbers and dimmer ranges rather than A's empty ones.
int16_t RunSystem() {
    if (Column(PrintStepSplitFlag) != -1 && SystemsInUse == 1) {
        for (int16_t system = 0; system < SystemCount; ++system)
            if (SystemInUse(system) == -1) return system;
    }
    return Column(PrintStepSystem);
}

// A kind printed per control system prints the run of gSysNum only when the
// limit allows the system, an item uses it and the choice names it or all.
bool SystemRunPrinted() {
    if (Column(PrintStepSplitFlag) != -1) return true;
    const int16_t wanted = WhatToPrint(gPwork, WhatSystem);
    return Misc::FNIsSysPrintable(gSysNum) != 0 && (wanted == -1 || wanted == gSysNum);
}

// Ends the document with what was sent, removes a comparison's items and
// gives the worksheet back. When the job already ended in the same turn only
// the flags are cleared: the end has put everything back once.
void CancelJob() {
    ErrorTrap trap("CancelJob", "PrintChoices");
    const bool running = gSomethingToPrint != 0;
    if (running) {
        trap(1, [] {
            gSomethingToPrint = 0;
            if (gPrintItOut == 0) return;
            gRouteToPrinter = 0;
            qw::SetTwips();
            pf::ThePrinter().EndDoc();
        });
        trap(2, [] {
            if (ComparePaperwork == -1) File::PutBackComparedShow();
        });
        trap(3, [] {
            gPwork = KindChannel;
            if (LoadedWindow<ProgressWnd>()) ReleaseWindow<ProgressWnd>();
        });
    }
    trap(4, [] {
        gProgressType = 0;
        PrintCancelled = 0;
        gPrintItOut = 0;
        gRouteToPrinter = 0;
        qw::SetTwips();
    });
    if (!running) return;
    trap(5, [] {
        FullRedraw = -1;
        MainCode4::WorksheetRestore();
    });
}

}  // namespace

namespace MainCode4 {

void AnythingToPrint() {
    ErrorTrap trap("AnythingToPrint", "MainCode4");
    trap(1, [] {
        gSomethingToPrint = 0;
        for (int kind = 0; kind <= LastKind; ++kind)
            if (WhatToPrint(kind, WhatChoice) > 0) gSomethingToPrint = -1;
    });
}

void PrintoutInit() {
    ErrorTrap trap("PrintoutInit", "MainCode4");
    trap(1, [] {
        PrintCancelled = 0;
        AnythingToPrint();
        PrintSteps(0, PrintStepPageStarted) = 0;
    });
    if (gSomethingToPrint != 0) {
        trap(2, [] { Misc::SysPrintInit(); });
        int16_t accepted = 0;
        trap(3, [&] {
            pf::SetScreenMousePointer(pf::vbDefault);
            accepted = Print2::FNChoosePrinter();
        });
        if (accepted == -1) {
            // The progress window times this job from here, not from an
            // earlier job or from the time spent in the Print dialog.
            trap(4, [] {
                ProgressStart = MillisecondOfDay();
                for (int kind = 0; kind <= LastKind; ++kind) {
                    PrintSteps(kind, PrintStepPageNumber) = FirstPageNumber;
                    PrintSteps(kind, PrintStepCurrent) = 1;
                }
                // One-column focus charts are printed by the two-column kind's steps.
                WhatToPrint(KindFocus, WhatChoice) = 0;
            });
            trap(5, [] { Print::GetPageDimensions(); });
            trap(6, [] { Print::MarginsCheck(-1); });
            trap(7, [] {
                for (int kind = 0; kind <= LastKind; ++kind) PrintSteps(kind, PrintStepCount) = KindSteps[kind];
            });
            trap(8, [] { Display3::GetFigwidInfo(); });
        } else {
            trap(9, [] {
                PrintCancelled = -1;
                for (int kind = 0; kind <= LastKind; ++kind) PrintSteps(kind, PrintStepCurrent) = 0;
            });
        }
        trap(10, [] {
            gPwork = 0;
            QW2::SysUsed();
        });
    }
    trap(11, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void PrintPworkCore() {
    ErrorTrap trap("PrintPworkCore", "MainCode4");
    bool passOver = false;
    trap(1, [] {
        if (Column(PrintStepCurrent) == 0) Column(PrintStepCurrent) = 1;
        pf::SetScreenMousePointer(pf::vbHourglass);
    });
    trap(2, [&] {
        passOver = WhatToPrint(gPwork, WhatChoice) < 1 || PrintCancelled != 0;
        if (passOver) NextKind();
    });
    if (!passOver) {
        // Printing with other layouts than last time changes the show.
        trap(3, [] {
            if (DocNames(DocLayouts) == LastLayoutUsed) return;
            LastLayoutUsed = DocNames(DocLayouts);
            QW2::MarkShowChanged();
        });
        int16_t step = 0;
        trap(4, [&] {
            step = Column(PrintStepCurrent);
            Column(PrintStepDone) = 0;
            PworkTitle = PaperworkTitles(gPwork);
            if (gPrintItOut == 0) return;
            if (step == 1 && LoadedWindow<ProgressWnd>()) ReleaseWindow<ProgressWnd>();
            if (Column(PrintStepCount) > 0) QW1::ShowProgress(step, Column(PrintStepCount), "Printing " + PworkTitle);
        });
        trap(5, [] {
            Print::GetPageDimensions();
            Print::MarginsCheck(0);
        });
        const bool blank = WhatToPrint(gPwork, WhatChoice) == ChoiceBlank;
        if (blank) trap(6, [] { BlankStep(); });
        bool printed = !blank;
        if (!blank) {
            trap(6, [&] {
                gSysNum = RunSystem();
                printed = SystemRunPrinted();
                if (!printed) EndKind();
            });
        }
        if (printed) {
            trap(7, [&] {
                if (step == 1) Print::SetMargins();
            });
            trap(8, [] { MainCode3::SetPages(); });
            trap(9, [&] { KindStep(step); });
        }
        trap(10, [] { Advance(); });
    }
    trap(11, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

}  // namespace MainCode4

namespace PrintChoices {

void DoPrinting() {
    ErrorTrap trap("DoPrinting", "PrintChoices");
    if (gSomethingToPrint == 0) return;
    while (gSomethingToPrint == -1) {
        MainCode4::PrintPworkCore();
        if (PrintCancelled == -1) CancelJob();
        pf::DoEvents();
    }
    trap(1, [] {
        gProgressType = 0;
        qw::RefreshWorksheet();
    });
}

}  // namespace PrintChoices
