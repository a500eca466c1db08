// worksheet/file_commands.cpp: File > New, Open..., the recent files, Save
// and Save As... as the main window gives them to the show-file routines.
#include "worksheet/file_commands.h"

#include <cctype>
#include <string>

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "draw/invalidate.h"
#include "files/file_kinds.h"
#include "files/open_save.h"
#include "files/show_file_format.h"
#include "model/item_sort.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/file_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_selection.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/popup_fields.h"
#include "worksheet/row_list.h"
#include "worksheet/window_modes.h"

namespace {

void CaptionForShow() { Display::CaptionShow(DocNames(DocShow)); }

std::string UpperEnding(const std::string& name) {
    std::string ending = name.size() >= 4 ? name.substr(name.size() - 4) : "";
    for (char& c : ending) c = char(std::toupper(static_cast<unsigned char>(c)));
    return ending;
}

// A show is written only under a show's name: a file that holds a show or,
// where there is no file yet, a show's ending (the save itself renames an
// older show's name). A delimited text's name never takes a show.
bool IsShowTarget(const std::string& name, const std::string& folder) {
    if (qw::FileExists(folder + name)) {
        const int16_t kind = File2::FNGetFileKind(name, folder);
        return kind == FileShow3 || kind == FileShow12;
    }
    const std::string ending = UpperEnding(name);
    return ending == ".QW3" || ending == ".QW2" || ending == ".QW1";
}

// The name Save As proposes: the show's own, "Untitled.qw3" for a new show,
// and a show's ending in place of another file's.
std::string ProposedShowName() {
    std::string name = DocNames(DocShow).empty() ? std::string(ShowFile::UntitledName) : DocNames(DocShow);
    if (IsShowTarget(name, DocFolders(DocShow))) return name;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + ShowFile::Extension;
}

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
    pf::MsgBox(
        {"Sorry!\r\n\r\n" + path + "\r\ncould not be found!\r\n\r\nIt may have been moved\r\nor erased.", pf::Here()},
        pf::vbOKOnly + pf::vbCritical);
}

void SaveShowCommand() {
    ErrorTrap trap("SaveItem_Click", "DisplayWnd");
    bool named = false;
    trap(1, [&] { named = !SaveFileName.empty() && IsShowTarget(SaveFileName, SaveFileFolder); });
    if (!named) {
        SaveShowAsCommand();
        return;
    }
    trap(2, [] {
        if (File4::SaveCommand()) CaptionForShow();
    });
}

void SaveShowAsCommand() {
    ErrorTrap trap("SaveAsItem_Click", "DisplayWnd");
    trap(1, [] {
        SaveFileName = ProposedShowName();
        SaveFileFolder = DocFolders(DocShow);
    });
    trap(2, [] {
        if (File4::SaveAsCommand()) CaptionForShow();
    });
}

void CaptionShow(const std::string& name) { TheDisplayWnd().SetDisplayCaption(name, DocShow); }

void ListOpenedShow() {
    Pops::DrawViewMenu157(int16_t(gIT - 1));
    Display::Chosen();
    Display::Findem();
    // No cell of the new show is selected: the last show's text goes.
    Display3::RefreshEditLine();
    QW1::SortF(gDIO, 1, 6, pf::ToInt16(gNF + 1));
    FullRedraw = -1;
}

void ScrollToTop() { TheDisplayWnd().DisWndVScroll.SetValue(0); }

}  // namespace Display
