// interchange/merge/MatchingMethodWnd.cpp: the Matching Methods window's
// controls and its two buttons; every way out but a merge's or compare's
// window ends the road of the import.
#include "interchange/merge/MatchingMethodWnd.h"

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "files/file_kinds.h"
#include "interchange/import/import_road.h"
#include "interchange/merge/MergeWnd.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/interchange_state.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"

namespace {

constexpr int MethodTops[5] = {1485, 1815, 2145, 2475, 2805};

}  // namespace

MatchingMethodWnd& TheMatchingMethodWnd() { return OneWindow<MatchingMethodWnd>(); }

MatchingMethodWnd::MatchRoads& MatchingMethodWnd::Roads() {
    static MatchRoads roads;
    return roads;
}

MatchingMethodWnd::MatchingMethodWnd() : Form("MatchingMethodWnd", 8265, 4830) {
    SetCaption("Matching Methods");
    SetDialogStyle();
    SetShowInTaskbar(false);
    SetFont(pf::FontSpec{"Arial", 9.75});
    Label1.Move(135, 75, 7890, 840);
    Label1.SetCaption(
        "When Qwendolrake merges or compares data coming from an outside source, it needs to match up those "
        "records with the appropriate items in the currently-loaded show file.");
    Label2.Move(135, 1065, 7260, 360);
    Label2.SetCaption("It will use the following methods to try and make matches, in this order:");
    MethodTxt.ForEach([](pf::Label& line, int i) {
        line.Move(480, MethodTops[i], 7500, 330);
        line.SetUseMnemonic(false);
    });
    Label3.Move(150, 3375, 8040, 570);
    Label3.SetCaption("If it doesn't succeed with any of these methods, it'll ask you to match them manually.");
    MatchCancelBtn.Move(4035, 4125, 1560, 375);
    MatchCancelBtn.SetCaption("Cancel");
    MatchCancelBtn.SetCancel(true);
    MatchCancelBtn.Click = [this] { MatchCancelBtn_Click(); };
    MatchOKBtn.Move(6045, 4125, 1560, 375);
    MatchOKBtn.SetCaption("OK");
    MatchOKBtn.SetDefault(true);
    MatchOKBtn.Click = [this] { MatchOKBtn_Click(); };
}

void MatchingMethodWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "MatchingMethodWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
}

// The window has no close box; a close by the window manager is Cancel.
void MatchingMethodWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    if (unloadMode == pf::vbFormControlMenu) Import::CancelImport();
}

void MatchingMethodWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
}

void MatchingMethodWnd::MatchOKBtn_Click() {
    ErrorTrap trap("MatchOKBtn_Click", "MatchingMethodWnd");
    trap(1, [this] { Unload(); });
    trap(2, [] {
        if (MatchAnyMethod == 0) {
            Import::CancelImport();
        } else if (ChooseRequester == RequesterImportMerge) {
            MergeWnd::Open();
        } else if (ChooseRequester == RequesterImportCompare) {
            // The File Compare window lists the layouts and clears its choices as it opens.
            if (Roads().showCompare) Roads().showCompare();
            else Import::CancelImport();
        } else {
            for (int i = 0; i < 3; ++i) pf::Beep();
        }
    });
}

void MatchingMethodWnd::MatchCancelBtn_Click() {
    ErrorTrap trap("MatchCancelBtn_Click", "MatchingMethodWnd");
    trap(1, [this] { Unload(); });
    trap(2, [] { Import::CancelImport(); });
}
