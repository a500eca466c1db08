// files/file_paths.h: the open and save dialogs every file road shares, the
// splitting and joining of full paths, and the read-only attribute.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace File4 {

// The folder of the layout files in the program folder, as start-up makes it.
inline constexpr const char* LayoutsFolder = "Layouts/";

// One file dialog (save or open) with its own title, filter index and
// flags: the chosen full path, "" on Cancel; any other failure is raised.
std::string FNAskFile(bool save, std::string_view title, std::string_view fileName, std::string_view filter,
                      int filterIndex, int flags);
// The chosen full path of the open dialog ("Open a File"); "" on Cancel.
std::string FNFileOpen(std::string_view fileName, std::string_view filter);
// The chosen full path of the save dialog ("Save File", asks before
// replacing a file); "" on Cancel.
std::string FNFileSave(std::string_view proposedName, std::string_view filter);
// An open dialog on path for any file: a chosen file is split into name and
// folder and path is left alone; Cancel empties path.
void ChooseAnyFile(std::string& path, std::string& name, std::string& folder);

// With full not empty: splits it after its last "\", "/" or ":" into folder
// (separator kept) and name; a full path without one changes nothing.
// With full empty: joins folder and name into full, adding a separator to a
// folder that lacks one.
void FigureFilePath(std::string& full, std::string& name, std::string& folder);

// A name some file gives for another file is taken only as a bare file name:
// not empty, no separator or drive, neither "." nor "..".
bool IsBareFileName(std::string_view name);

// -1 when folder + name exists and carries the read-only attribute; 0 for a
// missing file or an empty name or folder.
int16_t FNIsReadOnly(std::string_view fileName, std::string_view folder);
// Sets the read-only attribute of folder + name: -1 when done.
int16_t FNSetReadOnly(std::string_view fileName, std::string_view folder);

}  // namespace File4
