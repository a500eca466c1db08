// app/deferred_actions.cpp: the actions of the deferred codes that finish in
// one call, and the steps of the jobs that run as a chain of codes.
#include "app/deferred_actions.h"

#include <string>

#include "checks/error_checks.h"
#include "checks/tech_reports_run.h"
#include "core/error_trap.h"
#include "counting/count_road.h"
#include "dimmers/ControlWnd.h"
#include "dimmers/auto_assign_run.h"
#include "dimmers/dim_notes.h"
#include "dimmers/dimmer_use_report.h"
#include "dimmers/range_list.h"
#include "dimmers/version2_dimmers.h"
#include "draw/invalidate.h"
#include "draw/widest_texts.h"
#include "files/open_save.h"
#include "interchange/automation/replay.h"
#include "interchange/merge/merge_step.h"
#include "layouts/worksheet_restore.h"
#include "model/dimmer_storage.h"
#include "model/phrase_lists.h"
#include "phrases/hand_back.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/auto_assign_state.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/settings_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/WorkColumnsWnd.h"
#include "worksheet/editing/FreeSpaceWnd.h"
#include "worksheet/editing/free_space.h"
#include "worksheet/kept_choices.h"
#include "worksheet/toolbar_buttons.h"

namespace {

void OpenCommandLine(ErrorTrap& trap) {
    std::string path;
    // Emptied before the open, so that a file that fails to open is not posted again.
    trap(10, [&] {
        path = CommandLineFile;
        CommandLineFile.clear();
    });
    trap(11, [&] { File5::OpenMenuItem(path); });
}

// The captions only: the buttons repaint with the window.
void RelabelButtons(ErrorTrap& trap) {
    trap(10, [] {
        if (gWorkMode != 0) return;
        DisplayWnd& w = TheDisplayWnd();
        pf::CommandButton* buttons[6] = {&w.ViewBtn11, &w.ViewBtn12, &w.ViewBtn13,
                                         &w.ViewBtn14, &w.ViewBtn15, &w.ViewBtn16};
        for (int16_t b = 11; b <= 16; ++b) buttons[b - 11]->SetCaption(Display2::FNDisplayBtnNameStr(b));
    });
}

// Automatic dimmer assigning in one turn: the run, the system's ranges back
// in their own order, the report, and the worksheet as the options' OK kept it.
void AssignDimmers(ErrorTrap& trap) {
    trap(10, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(11, [] { Utilities::AutoDimmerAssign(); });
    trap(12, [] { DimNotes::DimsRangeSort(); });
    // An open Dimmers window would otherwise keep showing the ranges as they
    // were, and take those boxes back over the new ranges when it closes.
    trap(13, [] {
        if (!ControlWndVisible()) return;
        CurrentDimRange = int16_t(TheControlWnd().DimScrollBar.Value());
        DimNotes::SetDimEF();
        DimNotes::SetDimMiscEFs();
        QW2::InvalidateWindow(TheControlWnd());
    });
    trap(14, [] { Utilities::ShowAutoDimResults(AutoAssignNoWatts, AutoAssignNotFit); });
    trap(15, [] {
        const int16_t s = CurrentSystem();
        for (int r = 1; r <= gHD(s); ++r) DimmerRanges(s)(r, RangeSequence) = 0;
    });
    trap(16, [] { MainCode4::WorksheetRestore(); });
    trap(17, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

}  // namespace

void RunDeferredAction(int16_t code, ErrorTrap& trap) {
    switch (code) {
        case ActionRefreshFreeSpace:
            trap(10, [] {
                const FreeSpaceWnd* w = LoadedWindow<FreeSpaceWnd>();
                if (w && w->Visible()) Display3::UpdateFreeSpace();
            });
            break;
        case ActionCountSnapshot:
        case ActionCountAssemble:
        case ActionCountList:
        case ActionCountReportStart:
        case ActionCountReportEnd:
        case ActionCountFinish:
        case ActionCountColorPage:
        case ActionCountFinishPages:
        case ActionCountColorCancelled:
        case ActionCountColorPositionPage:
        case ActionCountPositionList:
        case ActionCountTemplatePage:
        case ActionCountTemplateCancelled:
        case ActionCountTemplatePositionPage:
        case ActionCountColorSheetPage: trap(10, [code] { Count::RunCountAction(code); }); break;
        case ActionResortLists: trap(10, [] { Misc::ResortChangedLists(); }); break;
        case ActionRecomputeHighs: trap(10, [] { QW1::CheckHighs(); }); break;
        // The dispatcher holds it while the reader that posted it still reads.
        case ActionConvertV2Dimmers: trap(10, [] { DimNotes::Dims2to3(); }); break;
        case ActionRelabelViewButtons: RelabelButtons(trap); break;
        // A slot that held a name was emptied or renumbered.
        case ActionFindKeptChoices: trap(10, [] { Display::FindKeptChoices(); }); break;
        case ActionOpenWorkColumns: trap(10, [] { WorkColumnsWnd::Open(); }); break;
        case ActionOpenCommandLineFile: OpenCommandLine(trap); break;
        case ActionAutoAssignDimmers: AssignDimmers(trap); break;
        // The error check, one part per idle run.
        case ActionErrorCheckStart: trap(10, [] { ErrorChks::StartErrorCheck(); }); break;
        case ActionErrorCheckPart: trap(10, [] { ErrorChks::ErrorCheckStep(); }); break;
        case ActionErrorCheckEnd: trap(10, [] { ErrorChks::FinishErrorCheck(); }); break;
        // The technical reports.
        case ActionTechReportsStart: Report::TechReportsStart(trap); break;
        case ActionTechReportsPart: Report::TechReportsStep(trap); break;
        case ActionTechReportsEnd: Report::TechReportsFinish(trap); break;
        case ActionReplayAutomated: trap(10, [] { Export::ReplayAutomated(); }); break;
        // One turn of an import-merge; a record with several candidates
        // holds the turn open in the Please Match window.
        case ActionImportMergeStep: Merge::ImportMergeStep(trap); break;
        case ActionHandBackChosenName:
            trap(10, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
            trap(11, [] { Lists::HandChosenNameBack(true); });
            break;
        default: break;
    }
}
