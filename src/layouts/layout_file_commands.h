// layouts/layout_file_commands.h: the open layout file (document slot 5) as
// the File menu and the layout pop-ups carry it: closing it before another is
// read, opening, saving, choosing a file by name, and the page-mode caption.
#pragma once
#include <cstdint>
#include <string>

namespace Layout {

// Before another layout file replaces the tables: saves the open one (without
// asking when the preference says so, else after the question): -1 when the
// user cancelled or the save failed, so that the caller leaves the layouts
// alone; 0 otherwise. The read-only lock is lifted only when the close goes on.
int16_t FNCloseLayoutFile();
// The main window's caption: the open layout file's name, "Untitled Layout"
// when none is open or it is "Default".
void SetLayoutCaption();

// File > Open Layout...: closes the open file, asks for another in the
// Layouts folder and reads it.
void OpenLayoutCommand();
// File > Save Layout: writes the open file; with none, asks for a name
// (proposing "Untitled Layout.qwl" in the Layouts folder). Slot 5 changes
// only with a file written: after a cancel or a failed write it names the
// file it named before.
void SaveLayoutCommand();
// File > Save Layout As...: asks for a name, then writes; slot 5 as above.
void SaveLayoutAsCommand();

// A layout pop-up's choice: the file of that name in the Layouts folder,
// read after the open one was closed: true when read and now slot 5's. window
// names the pop-up's window in error reports; a file read marks the settings
// changed when marksSettings is set, and otherwise leaves their changed flag
// as it was.
bool ReadChosenLayout(const std::string& fileName, const char* window = "PrintChoicesWnd", bool marksSettings = true);

}  // namespace Layout
