// files/open_save.cpp: opening, saving and closing shows, and the read-only
// lock the program holds on an open show's file.
#include "files/open_save.h"

#include <cctype>

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "dimmers/dim_notes.h"
#include "draw/invalidate.h"
#include "draw/widest_texts.h"
#include "files/file_kinds.h"
#include "files/file_paths.h"
#include "files/recent_files.h"
#include "files/save_show.h"
#include "files/show_file_format.h"
#include "files/show_file_reader.h"
#include "layouts/show_title.h"
#include "model/clear_show.h"
#include "model/color_templates.h"
#include "model/dimmer_storage.h"
#include "model/doc_slots.h"
#include "model/special_queue.h"
#include "model/verify_lists.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "prefs/captions.h"
#include "prefs/category_names.h"
#include "prefs/prefs_file.h"
#include "print/column_widths.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

using namespace File4;

constexpr const char* OpenFilter = "Qwendolrake 3|*.qw3|Qwendolrake 2|*.qw2|All|*.*";
// The automated-action kinds of a tab and a comma export.
constexpr int16_t AutoTabExport = 5;
constexpr int16_t AutoCommaExport = 4;

void PointerNormal() { pf::SetScreenMousePointer(pf::vbDefault); }

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

void Refusal(pf::BoxPrompt prompt) {
    PointerNormal();
    pf::MsgBox(prompt, pf::vbOKOnly + pf::vbCritical);
}

void CouldNotOpen(const char* what, pf::BoxSite site = pf::Here()) {
    Refusal({Quoted(OpenFileName) + "\r\ncould not be opened!\r\nIt may be damaged or not\r\n" + what, site});
}

// The file the program itself made read-only, writable again.
void UnlockLockedFile() {
    if (LockedFilePath.empty()) return;
    std::string locked = LockedFilePath, name, folder;
    FigureFilePath(locked, name, folder);
    FNClearReadOnly(name, folder);
    LockedFilePath.clear();
}

// Lifts the lock of a slot, but only from the file the program itself locked:
// an older show renamed when opened has its own file locked, not the new name.
void LiftLock(int slot) {
    if (!DocLocked(slot)) return;
    UnlockLockedFile();
    DocLocked(slot) = 0;
}

void TakePrinterPage() {
    pf::Printer& printer = pf::ThePrinter();
    PrintableHeight = pf::ToInt16(int64_t(printer.PrintableHeightPixels()) * 1440 / printer.DotsPerInchY());
    PrintableWidth = pf::ToInt16(int64_t(printer.PrintableWidthPixels()) * 1440 / printer.DotsPerInchX());
    gPaperB = PrintableHeight;
    gPaperR = PrintableWidth;
}

// A chosen path split into the save target; false when either part is empty.
bool TakeSaveTarget(std::string path) {
    if (path.empty()) return false;
    FigureFilePath(path, SaveFileName, SaveFileFolder);
    return !SaveFileName.empty() && !SaveFileFolder.empty();
}

// The main window's steps: each runs in the statement that calls it.
void RunRoad(const std::function<void()>& road) {
    if (road) road();
}

void CaptionShow(const std::string& name) {
    if (Roads().captionShow) Roads().captionShow(name);
}

// The caption names the show just read, and says when it cannot be saved.
void CaptionForOpenedShow() { CaptionShow(OpenFileReadOnly ? OpenFileName + " (READ-ONLY)" : OpenFileName); }

// The show just read: the caption names it, a save writes it, the limits
// and flags are found again in it.
void TakeOpenedShow() {
    CaptionForOpenedShow();
    SaveFileName = OpenFileName;
    SaveFileFolder = OpenFileFolder;
    RunRoad(Roads().findKeptChoices);
}

int16_t ReadByKind() {
    int16_t result = 0;
    auto read = [](const auto& road) -> int16_t { return road ? road(OpenFileName, OpenFileFolder) : 0; };
    switch (CurrentDoc) {
        case FileShow3:
            if (File::FNGetVer3File(OpenFileName, OpenFileFolder)) {
                DocDirty(DocShow) = 0;
                FileIdentifier = ReadFileIdentifier;
                MainCode::VerifyLists();
                Preferences::ShowCatPerms(-1);
                TakeOpenedShow();
                QW2::PushSpecial(ActionRelabelViewButtons);
                result = -1;
            } else {
                CouldNotOpen("a Qwendolrake Version 3 file.");
            }
            break;
        case FileShow12:
            result = read(Roads().readVer2Show);
            if (result) {
                // An older file has no identity: the show gets its own at its first save.
                FileIdentifier = ReadFileIdentifier;
                MainCode::VerifyLists();
                Preferences::ShowCatPerms(-1);
                Display2::SplitColorToTemp();
                Display2::TemplatesMovedNote();
            }
            CurrentDoc = DocShow;
            if (result) {
                DocDirty(DocShow) = 0;
                TakeOpenedShow();
            } else {
                CouldNotOpen("a Qwendolrake Version 2 file.");
            }
            break;
        case FileTabText:
        case FileCommaText: {
            const bool tab = CurrentDoc == FileTabText;
            if (File2::FNTooBigToRead(OpenFileName, OpenFileFolder)) {
                CurrentDoc = DocShow;
                break;
            }
            File2::GetFile(OpenFileName, OpenFileFolder);
            ImportSeparator = tab ? 9 : 44;
            // The tab note is shown while an action replays, the comma note when none does.
            if ((AutoActionNumber != 0) == tab) {
                PointerNormal();
                pf::MsgBox({Quoted(OpenFileName) + "\r\nis being opened as a\r\n" +
                                (tab ? "tab-delimited file." : "comma-delimited file.") + "\r\n",
                            pf::Here()},
                           pf::vbOKOnly);
            }
            const bool direct = AutoActionNumber != 0 && ChooseRequester != RequesterImportMerge &&
                                ChooseRequester != RequesterImportCompare;
            if (direct && !tab) DocDirty(DocSettings) = -1;
            if (Roads().importText) Roads().importText(direct);
            break;
        }
        case FileLayouts:
            result = read(Roads().readLayouts);
            if (result) {
                DocNames(DocLayouts) = OpenFileName;
                DocFolders(DocLayouts) = OpenFileFolder;
                TakePrinterPage();
            } else {
                CouldNotOpen("a compatible Layout file.");
            }
            break;
        case FilePrefs:
            result = Preferences::FNGetPrefs(OpenFileName, OpenFileFolder) ? -1 : 0;
            if (result) QW2::SetPops();
            break;
        case FileSettings: result = read(Roads().readSettings) ? -1 : 0; break;
        case FileAutoAction:
            Refusal("Sorry!\r\nTo use this file,\r\nselect it from the\r\nFile/Automated menu.");
            break;
        default:
            Refusal({"Sorry!\r\n" + Quoted(OpenFileName) +
                         "\r\nis damaged or isn't in a format\r\nthat Qwendolrake can open.",
                     pf::Here()});
            break;
    }
    return result;
}

std::string UpperCase(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsSeparatorEnd(const std::string& folder) {
    return !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
}

// The show remembers the layout it was last printed with and offers it.
void OfferLastLayout() {
    const std::string folder = pf::ProgramFolder() + LayoutsFolder;
    if (!IsBareFileName(LastLayoutUsed) || LastLayoutUsed == DocNames(DocLayouts) ||
        !qw::FileExists(folder + LastLayoutUsed))
        return;
    PointerNormal();
    const int reply = pf::MsgBox({"The last time you printed this\r\nshow, you used the layout:\r\n" +
                                      Quoted(LastLayoutUsed) + "\r\nDo you want to open it now?",
                                  pf::Here()},
                                 pf::vbYesNo + pf::vbQuestion);
    if (reply != pf::vbYes || !Roads().readLayouts || !Roads().readLayouts(LastLayoutUsed, folder)) return;
    TakePrinterPage();
    DocNames(DocLayouts) = LastLayoutUsed;
    DocFolders(DocLayouts) = folder;
}

// After a save through a menu command the show is the current document.
int16_t AfterShowSave(int16_t written) {
    if (written) {
        CurrentDoc = DocShow;
        DocDirty(DocShow) = 0;
    }
    return written;
}

}  // namespace

namespace File4 {

DocumentRoads& Roads() {
    static DocumentRoads roads;
    return roads;
}

int16_t FNCloseShowFile() {
    ErrorTrap trap("FNCloseShowFile", "File4");
    int16_t result = 0;
    int16_t answer = 3;
    trap(1, [&] {
        // What is typed in the Show Title, Dimmers and Notes & Marks windows
        // counts as a change of the show.
        MainCode::SaveChangedShowTitleWnd();
        MainCode::SaveChangedControlWnd();
        if (Roads().syncNotes) Roads().syncNotes();
        if (DocNames(DocShow).empty() && DocDirty(DocShow) == -1) DocNames(DocShow) = ShowFile::UntitledName;
    });
    if (DocNames(DocShow).empty()) return -1;
    trap(2, [&] {
        answer = File2::FNSaveB4Closing(DocDirty(DocShow), DocNames(DocShow));
        PointerNormal();
    });
    trap(3, [&] {
        if (answer == 3) return;
        LiftLock(DocShow);
        if (answer == 2) {
            result = -1;
            return;
        }
        CurrentDoc = DocShow;
        SaveFileName = DocNames(DocShow);
        SaveFileFolder = DocFolders(DocShow);
        if (SaveFileName == ShowFile::UntitledName) {
            SaveFileName.clear();
            const std::string chosen = FNFileSave(SaveFileFolder, ShowFilter);
            if (chosen.empty() || !TakeSaveTarget(chosen)) {
                TargetShowFile();
                return;
            }
        }
        if (FNSaveFile()) {
            DocDirty(DocShow) = 0;
            result = -1;
        }
    });
    return result;
}

int16_t FNOpenFile() {
    if (!FNCloseShowFile()) return 0;
    ErrorTrap trap("FNOpenFile", "File4");
    int16_t result = 0;
    trap(1, [] {
        // A tool window still showing the old show would hand it to the new one.
        if (Roads().closeToolWindows) Roads().closeToolWindows();
        OpenFileReadOnly = FNIsReadOnly(OpenFileName, OpenFileFolder);
        if (OpenFileReadOnly)
            pf::MsgBox({"Note!\r\n" + Quoted(OpenFileName) +
                            "\r\nis Read-only. You will not\r\nbe able to save changes to it.",
                        pf::Here()},
                       pf::vbOKOnly + pf::vbExclamation);
    });
    trap(2, [] {
        const int16_t kind = File2::FNGetFileKind(OpenFileName, OpenFileFolder);
        if (kind != FileUnknown) CurrentDoc = kind;
    });
    trap(3, [&] {
        ShowRepaired = 0;
        result = ReadByKind();
    });
    trap(4, [&] {
        if (!result) return;
        DocNames(CurrentDoc) = OpenFileName;
        DocFolders(CurrentDoc) = OpenFileFolder;
        DocDirty(CurrentDoc) = 0;
        // What the read repaired is saved, or the damage would stay in the file.
        if (ShowRepaired) QW2::MarkShowChanged();
        // Only a show's own file is held read-only.
        if (CurrentDoc == DocShow && !OpenFileReadOnly && (FileLocking & LockShowFiles) &&
            FNSetReadOnly(OpenFileName, OpenFileFolder)) {
            DocLocked(DocShow) = -1;
            LockedFilePath = OpenFileFolder + OpenFileName;
        }
        SettingsFolderReminder();
    });
    trap(5, [] { QW1::EnsureRangeKinds(); });
    return result;
}

void SettingsFolderReminder() {
    IgnoreErrors([] {
        if (CurrentDoc != DocLayouts && CurrentDoc != DocPrefs && CurrentDoc != DocSettings) return;
        const std::string& home = pf::ProgramFolder();
        if (OpenFileFolder.compare(0, home.size(), home) == 0) return;
        pf::MsgBox(
            "Reminder!\r\nLayout, Preferences, and Current Settings files\r\nshould be saved in the appropriate "
            "folder\r\ninside the Qwendolrake folder.",
            pf::vbOKOnly + pf::vbExclamation);
    });
}

bool FNNoShowFileYet(const std::string& name) {
    return name.empty() || name == "Untitled" || name == ShowFile::UntitledName;
}

void TargetShowFile() {
    SaveFileName = FNNoShowFileYet(DocNames(DocShow)) ? std::string() : DocNames(DocShow);
    SaveFileFolder = DocFolders(DocShow);
}

int16_t FNSaveFile() {
    ErrorTrap trap("FNSaveFile", "File4");
    int16_t result = -1;
    trap(1, [&] {
        // Only delimited-text exports write anything but the show.
        if (CurrentDoc != DocTabText && CurrentDoc != DocCommaText) CurrentDoc = DocShow;
        if (!SaveFileName.empty()) return;
        if (!TakeSaveTarget(FNFileSave("", ""))) result = 0;
    });
    if (!result) {
        TargetShowFile();
        return 0;
    }
    const int slot = CurrentDoc;
    trap(2, [&] {
        // The program's lock moves with a save under another name; a file
        // the user protected keeps its attribute and refuses the write.
        if (DocLocked(slot)) UnlockLockedFile();
    });
    SaveInProgress = -1;
    trap(3, [&] {
        const bool show = slot == DocShow;
        const bool tab = slot == DocTabText;
        if (show) {
            // Open tool windows hand over what is typed in them first.
            MainCode::SaveShowTitleWnd();
            MainCode::SaveControlWnd();
            if (Roads().syncNotes) Roads().syncNotes();
            QW2::StampDateTime();
        }
        const std::string ending = SaveFileName.size() > 4 ? UpperCase(SaveFileName.substr(SaveFileName.size() - 4))
                                                           : "";
        const bool older = ending == ".QW2" || ending == ".QW1";
        if (older || (!show && ending == ".QW3")) {
            SaveFileName = SaveFileName.substr(0, SaveFileName.size() - 4) + (show  ? " (Ver3) .qw3"
                                                                              : tab ? " (Tab) .tab"
                                                                                    : " (Comma) .cma");
            const std::string chosen = FNFileSave(SaveFileFolder + SaveFileName, show  ? ShowFilter
                                                                                 : tab ? "Text|*.tab"
                                                                                       : "Text|*.cma");
            if (!TakeSaveTarget(chosen)) {
                result = 0;
                return;
            }
        }
        if (show) {
            result = FNSaveVer3File(SaveFileName, SaveFileFolder, 0);
            return;
        }
        const auto& road = tab ? Roads().saveTabText : Roads().saveCommaText;
        result = road ? road(SaveFileName, SaveFileFolder) : 0;
    });
    if (trap.Left()) result = 0;
    trap(4, [&] {
        if (!result) return;
        DocNames(slot) = SaveFileName;
        DocFolders(slot) = SaveFileFolder;
        DocDirty(slot) = 0;
        if (DocLocked(slot) && FNSetReadOnly(SaveFileName, SaveFileFolder))
            LockedFilePath = SaveFileFolder + SaveFileName;
        if (slot == DocShow) File5::RecentItems(SaveFileFolder + SaveFileName);
        AutoDataPath = SaveFileFolder + SaveFileName;
    });
    // A show written is its own file now; after an export, a failed write or
    // a cancelled dialog the next File > Save writes the file the caption names.
    if (!result || slot != DocShow) IgnoreErrors([] { TargetShowFile(); });
    trap(5, [&] {
        if (!result || slot == DocShow || AutoActionRunning != 0 || !Dialogs::FNWantToAutomate()) return;
        const int16_t actionKind = slot == DocTabText ? AutoTabExport : AutoCommaExport;
        if (Roads().saveAutoAction && Roads().saveAutoAction(actionKind)) File2::GetFileList(AutoActionFiles);
    });
    SaveInProgress = 0;
    return result;
}

void OpenCommand() {
    std::string folder = DocFolders(DocShow);
    if (folder.size() < 2 || (IsSeparatorEnd(folder) && !qw::FolderExists(folder))) folder = pf::ProgramFolder();
    File5::OpenMenuItem(FNFileOpen(folder + "*" + ShowFile::Extension, OpenFilter));
}

int16_t SaveCommand() {
    if (SaveFileName.empty()) return SaveAsCommand();
    CurrentDoc = DocShow;
    return AfterShowSave(FNSaveFile());
}

int16_t SaveAsCommand() {
    const std::string chosen = FNFileSave(SaveFileFolder + SaveFileName, ShowFilter);
    if (chosen.empty()) {
        TargetShowFile();
        return 0;
    }
    std::string full = chosen;
    FigureFilePath(full, SaveFileName, SaveFileFolder);
    // A delimited text that was open is saved by the show written from it.
    const int16_t wasOpen = CurrentDoc;
    CurrentDoc = DocShow;
    const int16_t written = AfterShowSave(FNSaveFile());
    if (written) {
        DocDirty(wasOpen) = 0;
    } else {
        CurrentDoc = wasOpen;
    }
    return written;
}

void NewCommand() {
    ErrorTrap trap("NewCommand", "File4");
    trap(1, [] { QW1::ClearSys(); });
    trap(2, [] {
        DocNames(DocShow).clear();
        DocDirty(DocShow) = 0;
        DocLocked(DocShow) = 0;
        CurrentDoc = DocShow;
        SaveFileName.clear();
        SaveFileFolder = DocFolders(DocShow);
        // A new show gets its own identity at its first save.
        FileIdentifier.clear();
        LastLayoutUsed.clear();
        FullRedraw = -1;
    });
    trap(3, [] { RunRoad(Roads().findKeptChoices); });
}

}  // namespace File4

namespace File2 {

int16_t FNSaveB4Closing(int16_t changed, std::string_view name) {
    ErrorTrap trap("FNSaveB4Closing", "File2");
    int16_t answer = 2;
    if (changed == 0) return answer;
    trap(1, [&] {
        PointerNormal();
        std::string shown(name);
        if (shown.empty() || shown == " ") shown = ShowFile::UntitledName;
        const int reply = pf::MsgBox({"Save " + Quoted(shown) + "\r\nbefore closing?", pf::Here()},
                                     pf::vbYesNoCancel + pf::vbExclamation);
        pf::SetScreenMousePointer(pf::vbHourglass);
        answer = reply == pf::vbYes ? 1 : reply == pf::vbNo ? 2 : 3;
    });
    return answer;
}

}  // namespace File2

namespace File5 {

void OpenMenuItem(std::string_view path) {
    ErrorTrap trap("OpenMenuItem", "File5");
    gProgressType = 1;
    if (path.empty()) {
        gProgressType = 0;
        return;
    }
    int16_t opened = 0;
    trap(1, [&] {
        std::string full(path);
        File4::FigureFilePath(full, OpenFileName, OpenFileFolder);
        opened = File4::FNOpenFile();
    });
    if (!opened) {
        gProgressType = 0;
        return;
    }
    trap(2, [&] {
        if (CurrentDoc != DocShow) return;
        const std::size_t size = OpenFileName.size();
        const std::string ending = size >= 4 ? OpenFileName.substr(size - 4) : "";
        if (ending == ".qw2" || ending == ".QW2") {
            OpenFileName = OpenFileName.substr(0, size - 4) + " (Ver 3).qw3";
            DocNames(DocShow) = OpenFileName;
            CaptionShow(OpenFileName);
        }
        SaveFileName = OpenFileName;
        SaveFileFolder = OpenFileFolder;
        RecentItems(path);
        gIT = ViewAll;
        OfferLastLayout();
    });
    trap(3, [] {
        if (CurrentDoc != DocShow) return;
        if (gWorkMode != 0) {
            Display3::GetFigwidInfo();
            QW1::CheckHighs();
        } else {
            RunRoad(File4::Roads().listOpenedShow);
        }
        RunRoad(File4::Roads().scrollToTop);
    });
    trap(4, [] { RunRoad(File4::Roads().adjustMenus); });
    gProgressType = 0;
    trap(5, [] { qw::RefreshWorksheet(); });
}

}  // namespace File5

namespace Dialogs {

int16_t FNWantToAutomate() {
    ErrorTrap trap("FNWantToAutomate", "Dialogs");
    int16_t yes = 0;
    trap(1, [&] {
        PointerNormal();
        yes = pf::MsgBox("Would you like to automate\r\nthe file action you just did?", pf::vbYesNo + pf::vbQuestion) ==
                      pf::vbYes
                  ? -1
                  : 0;
    });
    return yes;
}

}  // namespace Dialogs
