// worksheet/main_window_life.cpp: loading the layouts at start, and quitting.
#include "worksheet/main_window_life.h"

#include <functional>
#include <string>

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "files/file_paths.h"
#include "files/open_save.h"
#include "layouts/layout_file_format.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "prefs/prefs_file.h"
#include "print/page_geometry.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/window_modes.h"

namespace {

constexpr const char* SettingsFolder = "SETTINGS\\";
constexpr const char* QuitLayoutsName = "Qwendolrake Layouts";

bool ReadLayouts(const std::string& name, const std::string& folder) {
    const auto& read = File4::Roads().readLayouts;
    return read && read(name, folder) != 0;
}

void MeasurePrinter() {
    Print::GetPageDimensions();
    Print::MarginsCheck(-1);
}

// Where a slot's step of the quit road left it.
enum class SlotEnd { GoOn, Cancelled };

// One document's step of the quit road: the lock lifted, the question (none
// when the preference bit says save), the write, the lock set again. A write
// that failed asks whether to quit anyway, so that changes are not lost
// unseen.
SlotEnd SaveSlotAtQuit(int slot, int16_t withoutAskingBit, const char* what,
                       const std::function<int16_t(const std::string&, const std::string&)>& write) {
    ErrorTrap trap("Form_QueryUnload", "DisplayWnd");
    SlotEnd end = SlotEnd::GoOn;
    trap(1, [&] {
        if (DocLocked(slot)) File4::FNClearReadOnly(DocNames(slot), DocFolders(slot));
    });
    int16_t answer = File2::AnswerSave;
    trap(2, [&] {
        if ((PrefWords(7) & withoutAskingBit) == 0) answer = File2::FNSaveB4Closing(DocDirty(slot), DocNames(slot));
    });
    trap(3, [&] {
        if (answer == File2::AnswerCancel) {
            end = SlotEnd::Cancelled;
        } else if (answer == File2::AnswerSave) {
            if (write(DocNames(slot), DocFolders(slot))) {
                DocDirty(slot) = 0;
            } else if (pf::MsgBox(
                           {std::string("Sorry!\r\nThe ") + what + " could not be saved.\r\nQuit anyway?", pf::Here()},
                           pf::vbYesNo | pf::vbExclamation) != pf::vbYes) {
                end = SlotEnd::Cancelled;
            }
        }
    });
    trap(4, [&] {
        if (DocLocked(slot)) File4::FNSetReadOnly(DocNames(slot), DocFolders(slot));
    });
    return end;
}

}  // namespace

namespace Display {

void LoadLayoutsAtStart() {
    ErrorTrap trap("Form_Load", "DisplayWnd");
    trap(3, [] {
        bool read = false;
        const std::string name = DocNames(DocLayouts), folder = DocFolders(DocLayouts);
        if (!name.empty() && qw::FileExists(folder + name)) {
            read = ReadLayouts(name, folder);
            if (read) {
                MeasurePrinter();
                PrintableHeight = gPaperB = pf::ToInt16(pf::CInt(pf::ThePrinter().PageHeight()));
                PrintableWidth = gPaperR = pf::ToInt16(pf::CInt(pf::ThePrinter().PageWidth()));
            } else {
                DocNames(DocLayouts).clear();
                DocFolders(DocLayouts).clear();
            }
        } else if (std::string full = pf::ProgramFolder() + File4::LayoutsFolder + LayoutFile::DefaultName;
                   qw::FileExists(full)) {
            std::string defaultName, defaultFolder;
            File4::FigureFilePath(full, defaultName, defaultFolder);
            read = ReadLayouts(defaultName, defaultFolder);
            if (read) {
                MeasurePrinter();
                DocNames(DocLayouts) = defaultName;
                DocFolders(DocLayouts) = defaultFolder;
            }
        } else if (!name.empty()) {
            // The named file is gone: the quit offers to save what is in force.
            DocNames(DocLayouts).clear();
            DocFolders(DocLayouts).clear();
            DocDirty(DocLayouts) = -1;
        }
        // The built-in layouts stay in force: fitted now, so that the layouts
        // the quit or Save Layout write from them are fitted too.
        if (!read) Print::FitBuiltinMargins();
    });
}

bool FNQuitRoad() {
    ErrorTrap trap("Form_QueryUnload", "DisplayWnd");
    bool goOn = true;
    trap(1, [&] {
        if (SaveInProgress == -1) goOn = false;
    });
    if (!goOn) return false;
    trap(2, [&] {
        if (File4::FNCloseShowFile() != -1) goOn = false;
    });
    if (!goOn) return false;
    trap(3, [] { Display4::UnloadSecondaryWnds(); });
    trap(4, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(5, [&] {
        if (!File4::Roads().saveLayouts) return;
        const std::string name = DocNames(DocLayouts), folder = DocFolders(DocLayouts);
        if (name.empty()) {
            DocNames(DocLayouts) = QuitLayoutsName;
            DocFolders(DocLayouts) = pf::ProgramFolder() + File4::LayoutsFolder;
        }
        bool written = false;
        const auto write = [&written](const std::string& n, const std::string& f) {
            const int16_t done = File4::Roads().saveLayouts(n, f);
            written = done != 0;
            return done;
        };
        if (SaveSlotAtQuit(DocLayouts, SaveLayoutsWithoutAsking, "layouts", write) == SlotEnd::Cancelled) goOn = false;
        // A quit that goes no further names the layouts' file only when it
        // wrote one: the next Save Layout must not write a file never chosen.
        if (name.empty() && !written) {
            DocNames(DocLayouts) = name;
            DocFolders(DocLayouts) = folder;
        }
    });
    if (!goOn) return false;
    trap(6, [&] {
        DocFolders(DocPrefs) = pf::ProgramFolder() + SettingsFolder;
        if (DocNames(DocPrefs).empty()) DocNames(DocPrefs) = Preferences::PrefsFileName;
        if (SaveSlotAtQuit(DocPrefs, SavePrefsWithoutAsking, "preferences", Preferences::FNSavePrefs) ==
            SlotEnd::Cancelled)
            goOn = false;
    });
    if (!goOn) return false;
    trap(7, [] {
        const bool locked = DocLocked(DocSettings) != 0;
        if (locked) File4::FNClearReadOnly(DocNames(DocSettings), DocFolders(DocSettings));
        if (Roads().saveSettingsAtQuit) Roads().saveSettingsAtQuit();
        if (locked) File4::FNSetReadOnly(DocNames(DocSettings), DocFolders(DocSettings));
    });
    trap(8, [] {
        if (FileImageLength > 0) {
            FileImage.resize(1);
            FileImageLength = 0;
        }
        HeaderGraphic.clear();
    });
    return true;
}

}  // namespace Display
