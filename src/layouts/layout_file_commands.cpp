// layouts/layout_file_commands.cpp: the layout file's menu commands and the
// closing of the open one.
#include "layouts/layout_file_commands.h"

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "draw/invalidate.h"
#include "files/file_paths.h"
#include "files/open_save.h"
#include "layouts/layout_file.h"
#include "layouts/layout_file_format.h"
#include "layouts/layout_menus.h"
#include "layouts/layout_repair.h"
#include "layouts/page_view.h"
#include "layouts/print_prepare.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "print/column_widths.h"
#include "print/page_geometry.h"
#include "state/file_state.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"

namespace Layout {

namespace {

// The value gProgressType has while a layout file is being read; the commands below set it back to
// 0 afterwards.
constexpr int16_t BusyReadingLayouts = 1;
constexpr int OpenLayoutFlags = pf::cdlOFNFileMustExist | pf::cdlOFNHideReadOnly;
// Saving asks before it replaces a file and wants an existing folder; opening wants an existing
// file.
constexpr int SaveLayoutFlags = pf::cdlOFNOverwritePrompt | pf::cdlOFNHideReadOnly | pf::cdlOFNPathMustExist;

std::string LayoutsFolderPath() { return pf::ProgramFolder() + File4::LayoutsFolder; }

// The file the dialog chose, or "" on Cancel; a Cancel ends the command quietly.
std::string AskLayoutPath(bool save, const std::string& fileName) {
    // The name passed in is either a folder with a pattern, as for opening, or a full proposed
    // path, as for a first save.
    const std::string chosen = File4::FNAskFile(save, save ? "Save Layout File" : "Open a Layout File", fileName,
                                                LayoutFile::Filter, 0, save ? SaveLayoutFlags : OpenLayoutFlags);
    // Lets waiting window messages run before the long work starts; an error raised by them must
    // not end the command.
    IgnoreErrors([] { pf::DoEvents(); });
    return chosen;
}

// The page fits the printer the read layouts name.
void TakePrinterPage() {
    // Must run after FNLayoutGet, which sets the printer's orientation: the page height and width
    // taken here depend on it.
    Print::GetPageDimensions();
    Print::MarginsCheck(-1);
    PrintableHeight = gPaperB = pf::ToInt16(pf::CInt(pf::ThePrinter().PageHeight()));
    PrintableWidth = gPaperR = pf::ToInt16(pf::CInt(pf::ThePrinter().PageWidth()));
}

// Called once a file has been read or written, so slot 5 does not name a file that failed.
void RecordOpen(const std::string& fileName, const std::string& folder) {
    DocNames(DocLayouts) = fileName;
    DocFolders(DocLayouts) = folder;
}

// In page-layout mode the page is built again for the layouts just read.
void RebuildPageView() {
    // In other modes there is no page to rebuild. The calls below are kept in this order, with the
    // redraw last, so that it shows the finished page.
    if (gWorkMode != 1) return;
    Misc::PrintPrepare();
    ValidateLayout(gPwork);
    MainCode4::ImagePageSetup();
    MainCode4::ImageFind();
    MainCode4::ImageFigwid();
    Layout::RedrawPageView();
}

// Writes slot 5's file under SaveInProgress; "Sorry!" when it was not written.
void WriteLayoutFile(const std::string& fileName, const std::string& folder) {
    SaveInProgress = -1;
    const int16_t written = FNLayoutSave(fileName, folder);
    // Dropped before the message, so that the flag is not up while the box waits for an answer.
    SaveInProgress = 0;
    // A failed write leaves slot 5 with its former name, folder and changed flag.
    if (!written) {
        pf::MsgBox("Sorry!\r\nLayout file wasn't saved", pf::vbCritical);
        return;
    }
    RecordOpen(fileName, folder);
    DocDirty(DocLayouts) = 0;
    if (gWorkMode == 1) SetLayoutCaption();
}

}  // namespace

// Returns -1 when the layouts in memory must stay, either because the user cancelled or because
// saving failed, and 0 when they may be replaced. It does not clear slot 5: the callers record a
// new file after a successful read.
int16_t FNCloseLayoutFile() {
    ErrorTrap trap("FNCloseLayoutFile", "Layout");
    int16_t cancelled = 0;
    // Without a file name nothing is asked and nothing is saved, even if the layouts were changed.
    if (DocNames(DocLayouts).empty()) return 0;
    // Starts as "save", which is what holds when the preference bit skips the question. In that
    // case the file is written whether or not it was changed.
    int16_t answer = File2::AnswerSave;
    trap(1, [&] {
        if ((PrefWords(7) & SaveLayoutsWithoutAsking) == 0)
            answer = File2::FNSaveB4Closing(DocDirty(DocLayouts), DocNames(DocLayouts));
        if (answer == File2::AnswerCancel) cancelled = -1;
    });
    // A cancel leaves before the read-only mark is touched, since the file stays open.
    if (cancelled) return cancelled;
    trap(2, [&] {
        // Comes before the save below, which writes to this same file.
        if (!DocLocked(DocLayouts)) return;
        File4::FNClearReadOnly(DocNames(DocLayouts), DocFolders(DocLayouts));
        DocLocked(DocLayouts) = 0;
    });
    trap(3, [&] {
        if (answer != File2::AnswerSave) return;
        SaveInProgress = -1;
        const int16_t written = FNLayoutSave(DocNames(DocLayouts), DocFolders(DocLayouts));
        SaveInProgress = 0;
        if (written) {
            DocDirty(DocLayouts) = 0;
            return;
        }
        // The changes are still only in memory: the layouts must not be replaced.
        cancelled = -1;
        pf::MsgBox("Sorry!\r\nLayout file wasn't saved", pf::vbCritical);
    });
    return cancelled;
}

void SetLayoutCaption() {
    ErrorTrap trap("SetLayoutCaption", "Layout");
    trap(1, [] {
        // A file named "Default" is shown like one without a name.
        const std::string& name = DocNames(DocLayouts);
        TheDisplayWnd().SetCaption(name.empty() || name == "Default" ? std::string("Untitled Layout") : name);
    });
}

void OpenLayoutCommand() {
    ErrorTrap trap("OpenLayoutItem_Click", "DisplayWnd");
    bool goOn = true;
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbDefault);
        // The open file is settled before the dialog appears. If the dialog is then cancelled, the
        // layouts and slot 5 stay as they are, and any save has already been made.
        if (FNCloseLayoutFile() == -1) {
            gProgressType = 0;
            goOn = false;
        }
    });
    if (!goOn) return;
    std::string path;
    trap(2, [&] { path = AskLayoutPath(false, LayoutsFolderPath() + "*" + LayoutFile::Extension); });
    if (path.empty()) return;
    std::string fileName, folder;
    int16_t read = 0;
    trap(3, [&] {
        gProgressType = BusyReadingLayouts;
        File4::FigureFilePath(path, fileName, folder);
        read = FNLayoutGet(fileName, folder);
        gProgressType = 0;
    });
    // A refused or missing file ends here, with slot 5 still naming the former file and the page
    // not rebuilt.
    if (!read) return;
    trap(4, [&] {
        // Before the rebuild in the last step, so the page view is made for the new paper size.
        TakePrinterPage();
        RecordOpen(fileName, folder);
        DocDirty(DocSettings) = -1;
        pf::MsgBox({fileName + "\r\nopened successfully", pf::Here()}, pf::vbInformation);
    });
    trap(5, [] { RebuildPageView(); });
}

void SaveLayoutCommand() {
    ErrorTrap trap("SaveLayoutItem_Click", "DisplayWnd");
    std::string fileName = DocNames(DocLayouts), folder = DocFolders(DocLayouts);
    // Asks if either half is missing; with both known, the file is written over without a
    // question.
    if (fileName.empty() || folder.empty()) {
        std::string path;
        // Only the proposal: slot 5 names a file once it is written, so a
        // cancel or a failed write leaves the next Save Layout asking again.
        trap(1, [&] {
            if (folder.empty()) folder = LayoutsFolderPath();
            if (fileName.empty()) fileName = LayoutFile::UntitledName;
            path = AskLayoutPath(true, folder + fileName);
        });
        // A cancelled dialog gives an empty path, and nothing has been changed yet.
        if (path.empty()) return;
        File4::FigureFilePath(path, fileName, folder);
    }
    trap(2, [&] { WriteLayoutFile(fileName, folder); });
}

void SaveLayoutAsCommand() {
    ErrorTrap trap("SaveLayoutAsItem_Click", "DisplayWnd");
    std::string path;
    trap(1, [&] { path = File4::FNFileSave(LayoutsFolderPath() + "*" + LayoutFile::Extension, LayoutFile::Filter); });
    if (path.empty()) return;
    std::string fileName, folder;
    trap(2, [&] {
        File4::FigureFilePath(path, fileName, folder);
        // When the write succeeds, slot 5 takes the new name, so the next Save Layout goes to this
        // file.
        WriteLayoutFile(fileName, folder);
    });
}

// The name is looked up in the Layouts folder alone. The result is true only when the file was
// read through; a cancelled close and a refused file both give false.
bool ReadChosenLayout(const std::string& fileName, const char* window, bool marksSettings) {
    ErrorTrap trap("LayoutItem_Click", window);
    const std::string folder = LayoutsFolderPath();
    bool read = false;
    bool goOn = true;
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        gProgressType = BusyReadingLayouts;
        // The steps below still run after a cancel, so that the progress type and the pointer are
        // put back.
        if (FNCloseLayoutFile() == -1) goOn = false;
    });
    trap(2, [&] {
        // The settings remember the layout file: only a file read changes it.
        // A window that does not mark them keeps the flag the read found,
        // although the read itself marks them.
        const int16_t settingsChanged = DocDirty(DocSettings);
        if (goOn) read = FNLayoutGet(fileName, folder) != 0;
        // With the flag at 0 before, a read leaves it at -1; a window that does not mark the
        // settings puts back the 0. A failed read or a cancel restores the earlier value as well.
        DocDirty(DocSettings) = read && marksSettings ? int16_t(-1) : settingsChanged;
        gProgressType = 0;
    });
    trap(3, [&] {
        if (!read) return;
        // The page size must be known before RebuildPageView in the next step.
        TakePrinterPage();
        RecordOpen(fileName, folder);
    });
    trap(4, [&] {
        if (read) RebuildPageView();
    });
    trap(5, [] { pf::SetScreenMousePointer(pf::vbDefault); });
    return read;
}

}  // namespace Layout
