// app/deferred_actions.cpp: the actions of the deferred codes that finish in one call.
#include "app/deferred_actions.h"

#include <string>

#include "core/error_trap.h"
#include "counting/count_road.h"
#include "draw/widest_texts.h"
#include "files/open_save.h"
#include "model/phrase_lists.h"
#include "phrases/hand_back.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/code_numbers.h"
#include "state/settings_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/WorkColumnsWnd.h"
#include "worksheet/editing/FreeSpaceWnd.h"
#include "worksheet/editing/free_space.h"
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
        case ActionRelabelViewButtons: RelabelButtons(trap); break;
        case ActionOpenWorkColumns: trap(10, [] { WorkColumnsWnd::Open(); }); break;
        case ActionOpenCommandLineFile: OpenCommandLine(trap); break;
        case ActionHandBackChosenName:
            trap(10, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
            trap(11, [] { Lists::HandChosenNameBack(true); });
            break;
        default: break;
    }
}
