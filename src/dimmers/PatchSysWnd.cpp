// dimmers/PatchSysWnd.cpp: the Export Patch window's controls and handlers.
#include "dimmers/PatchSysWnd.h"

#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "files/file_paths.h"
#include "layouts/worksheet_restore.h"
#include "state/worksheet_state.h"

namespace {

// Asks for one of six control systems, has its patch list built and writes it to a file the user
// names. Opening saves the worksheet view and marks the program busy, and both buttons end in
// Finish, which undoes this and unloads the window. The building and writing are done by functions
// connected through Roads.
const pf::FontSpec QuestionFont{"Arial", 9.75};
constexpr int OptionTops[6] = {1200, 1530, 1860, 2190, 2520, 2850};

// The file to write; "" for Cancel or an empty name. A failing dialog counts
// as a Cancel and is not reported.
std::string AskExportFile() {
    std::string path;
    IgnoreErrors([&] {
        path = File4::FNAskFile(true, "Export ASCII Patch File", "", "All|*.*", 1, PatchSysWnd::ExportFileFlags);
    });
    return path;
}

}  // namespace

PatchSysWnd& ThePatchSysWnd() { return OneWindow<PatchSysWnd>(); }

// The static is shared by all openings, so the functions stay connected when the window is made
// anew.
PatchSysWnd::PatchRoads& PatchSysWnd::Roads() {
    static PatchRoads roads;
    return roads;
}

PatchSysWnd::PatchSysWnd() : Form("PatchSysWnd", 5325, 3375) {
    SetCaption("Export Patch");
    SetDialogStyle();

    Label1.Move(240, 240, 4455, 735);
    Label1.SetCaption("Which patch do you want to export?");
    Label1.SetFont(QuestionFont);
    // The index is the system number that OK passes on: button 2 is System C.
    SysPartBtn.ForEach([](pf::OptionButton& option, int i) {
        option.Move(720, OptionTops[i], 2100, 240);
        option.SetCaption(std::string("System ") + char('A' + i));
        option.SetFont(QuestionFont);
    });
    PatchCancelBtn.Move(3360, 1920, 1350, 405);
    PatchCancelBtn.SetCaption("Cancel");
    PatchCancelBtn.SetCancel(true);
    PatchCancelBtn.Click = [this] { PatchCancelBtn_Click(); };
    PatchOKBtn.Move(3360, 2640, 1350, 405);
    PatchOKBtn.SetCaption("OK");
    PatchOKBtn.SetDefault(true);
    PatchOKBtn.Click = [this] { PatchOKBtn_Click(); };
}

void PatchSysWnd::OpenFromExportMenu() {
    ErrorTrap trap("ASCIISoftPatchItem_Click", "DisplayWnd");
    // The return comes before the save, so asking again while the window is up does not save the
    // worksheet a second time.
    if (LoadedWindow<PatchSysWnd>() && ThePatchSysWnd().Visible()) return;
    trap(1, [] { Misc::WorksheetSave(); });
    trap(2, [] { gProgressType = 1; });
    // Made anew, so that System A is ticked at every opening.
    trap(3, [] {
        if (!LoadedWindow<PatchSysWnd>()) DropWindow<PatchSysWnd>();
        ThePatchSysWnd().Show(pf::vbModal);
    });
}

void PatchSysWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "PatchSysWnd");
    trap(1, [this] { SysPartBtn[0].SetValue(true); });
    trap(2, [this] { Misc::CenterForm(*this); });
}

void PatchSysWnd::PatchOKBtn_Click() {
    ErrorTrap trap("PatchOKBtn_Click", "PatchSysWnd");
    // Stays 0, System A, if no button is found ticked.
    int16_t system = 0;
    trap(1, [&] {
        SysPartBtn.ForEach([&](pf::OptionButton& option, int i) {
            if (option.Value()) system = int16_t(i);
        });
    });
    // The window is hidden before the list's own message or the save dialog can appear, but it
    // stays loaded until Finish.
    trap(2, [this] { Hide(); });
    bool listed = false;
    // An unconnected builder counts as no list. Any value but 0 means there are entries, so -1
    // passes.
    trap(3, [&] { listed = Roads().buildList && Roads().buildList(system) != 0; });
    std::string path;
    // With nothing listed the user is not asked for a file, and the empty path skips the writing
    // too.
    if (listed) path = AskExportFile();
    trap(4, [&] {
        if (!path.empty() && Roads().writeFile) Roads().writeFile(path);
    });
    Finish(trap);
}

void PatchSysWnd::PatchCancelBtn_Click() {
    ErrorTrap trap("PatchCancelBtn_Click", "PatchSysWnd");
    Finish(trap);
}

// The step numbers start at 10 to stay apart from the OK handler's 1 to 4 on the same trap.
// Unloading comes last, after the program is idle and the worksheet is back.
void PatchSysWnd::Finish(ErrorTrap& trap) {
    trap(10, [] { gProgressType = 0; });
    trap(11, [] { MainCode4::WorksheetRestore(); });
    trap(12, [this] { Unload(); });
}

// A close by the window manager is a Cancel: the program must not stay busy.
void PatchSysWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    // Finish unloads from code, which gives another mode, so the worksheet is not restored twice.
    if (unloadMode != pf::vbFormControlMenu) return;
    gProgressType = 0;
    MainCode4::WorksheetRestore();
}
