// worksheet/file_commands.cpp: File > New, Open..., the recent files, Save
// and Save As... as the main window gives them to the show-file routines.
#include "worksheet/file_commands.h"

#include <string>

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "files/open_save.h"
#include "files/show_file_format.h"
#include "core/file_checks.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/input.h"
#include "state/file_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/window_modes.h"

namespace {

void CaptionForShow() { TheDisplayWnd().SetDisplayCaption(DocNames(DocShow), DocShow); }

}  // namespace

namespace Display {

void NewShowCommand() {
    ErrorTrap trap("NewItem_Click", "DisplayWnd");
    int16_t closed = 0;
    trap(1, [&] { closed = File4::FNCloseShowFile(); });
    if (!closed) return;
    DisplayWnd& w = TheDisplayWnd();
    trap(2, [] { Display4::UnloadSecondaryWnds(); });
    trap(3, [&] {
        if (!w.Visible()) w.Show();
        w.SetFocus();
    });
    trap(4, [] {
        for (int slot = DocShow; slot <= DocCommaText; ++slot) {
            DocFolders(slot) = pf::ProgramFolder();
            DocDirty(slot) = 0;
            if (slot != DocShow) DocNames(slot).clear();
        }
    });
    trap(5, [] { File4::NewCommand(); });
    trap(6, [] {
        OpenFileName = ShowFile::UntitledName;
        pf::SetScreenMousePointer(pf::vbDefault);
        Adding::AdjustMenus();
    });
    trap(7, [] {
        CaptionForShow();
        qw::RefreshWorksheet();
    });
}

void OpenShowCommand() {
    ErrorTrap trap("OpenItem_Click", "DisplayWnd");
    trap(1, [] { File4::OpenCommand(); });
}

void OpenRecentCommand(int k) {
    const std::string path = RecentFiles(k);
    if (qw::FileExists(path)) {
        File5::OpenMenuItem(path);
        return;
    }
    pf::MsgBox("Sorry!\r\n\r\n" + path + "\r\ncould not be found!\r\n\r\nIt may have been moved\r\nor erased.",
               pf::vbOKOnly + pf::vbCritical);
}

void SaveShowCommand() {
    ErrorTrap trap("SaveItem_Click", "DisplayWnd");
    trap(1, [] {
        if (File4::SaveCommand()) CaptionForShow();
    });
}

void SaveShowAsCommand() {
    ErrorTrap trap("SaveAsItem_Click", "DisplayWnd");
    trap(1, [] {
        if (File4::SaveAsCommand()) CaptionForShow();
    });
}

}  // namespace Display
