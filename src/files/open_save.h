// files/open_save.h: carrying a show, and the other documents File > Open
// accepts, through the program: the question before closing, opening by
// kind, saving the current document, File > New, and the read-only lock.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace File2 {

// Asks whether to save before closing when changed is not 0: 1 save,
// 2 do not save (or nothing to save), 3 cancel.
int16_t FNSaveB4Closing(int16_t changed, std::string_view name);
enum SaveAnswer : int16_t { AnswerSave = 1, AnswerDontSave = 2, AnswerCancel = 3 };

}  // namespace File2

namespace File4 {

inline constexpr const char* ShowFilter = "Qwendolrake 3|*.qw3";

// The readers and writers of the other document kinds, which their own
// subsystems connect, and the main window's steps once a show is opened or
// emptied, which the worksheet gives; an unconnected one does nothing.
struct DocumentRoads {
    // Name and folder -> -1 when read.
    std::function<int16_t(const std::string&, const std::string&)> readVer2Show;
    std::function<int16_t(const std::string&, const std::string&)> readLayouts;
    // Name and folder -> -1 when the layouts were written (the quit road's).
    std::function<int16_t(const std::string&, const std::string&)> saveLayouts;
    std::function<int16_t(const std::string&, const std::string&)> readSettings;
    // Delimited text in FileImage: opens the import window, or imports it
    // straight away while an automated action replays (direct true).
    std::function<void(bool direct)> importText;
    // Name and folder -> -1 when written.
    std::function<int16_t(const std::string&, const std::string&)> saveTabText;
    std::function<int16_t(const std::string&, const std::string&)> saveCommaText;
    // Records the export just done as an automated action (5 tab, 4 comma).
    std::function<int16_t(int16_t)> saveAutoAction;
    // The main window's caption names the show.
    std::function<void(const std::string&)> captionShow;
    // The limits and flags found again by their texts in the show now in the
    // tables (worksheet/kept_choices.h).
    std::function<void()> findKeptChoices;
    // On the worksheet, the show just opened from its first row in the View
    // gIT: the View menu set, the rows found and sorted.
    std::function<void()> listOpenedShow;
    std::function<void()> scrollToTop;
    // The menus enabled for the show.
    std::function<void()> adjustMenus;
    // What is typed in the Notes & Marks window taken into the show.
    std::function<void()> syncNotes;
    // The show's tool windows closed before another file is read.
    std::function<void()> closeToolWindows;
};
DocumentRoads& Roads();

// May the show be closed? Asks to save a changed show (saving it on Yes)
// and lifts the program's read-only lock; false on Cancel or a failed save.
int16_t FNCloseShowFile();
// Closes the show, then opens OpenFileFolder + OpenFileName by its kind:
// -1 when a show, layout, preferences or settings file was read. A file that
// cannot be read leaves the current show as it was.
int16_t FNOpenFile();
// Writes the current document (a show, or the delimited text of an export)
// to SaveFileFolder + SaveFileName, asking for a name when there is none.
int16_t FNSaveFile();
// Reminds that layouts, preferences and settings belong in the program's folder.
void SettingsFolderReminder();
// True for a save target that names no file of the show's yet: empty,
// "Untitled" or "Untitled.qw3".
bool FNNoShowFileYet(const std::string& name);
// SaveFileName and SaveFileFolder name the show's own file again (an empty
// name while it has none), as the caption names it: what every save that
// wrote another file, failed or was cancelled leaves for the next File > Save.
void TargetShowFile();

// File > Open..., Save, Save As..., New: the menu commands' roads. The save
// commands always write the show; New empties the show once the caller has
// closed the old one (FNCloseShowFile).
void OpenCommand();
int16_t SaveCommand();
int16_t SaveAsCommand();
void NewCommand();

}  // namespace File4

namespace File5 {

// Opens a file chosen in the menu (full path) and sets the show up for it.
void OpenMenuItem(std::string_view path);

}  // namespace File5

namespace Dialogs {

// "Would you like to automate the file action you just did?": -1 on Yes.
int16_t FNWantToAutomate();

}  // namespace Dialogs
