// state/file_state.h: what the show-file readers and writers keep between
// calls: the files being opened and saved, the whole-file buffer, the layout
// and automated-action file lists, the recent files and the read-only lock.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"

// -1 while a show file is being written; quitting is refused meanwhile.
extern int16_t SaveInProgress;
// -1 while a show file is being written or read: the idle run then takes no
// deferred action and gives no save reminder.
extern int16_t ShowFileBusy;
// How many copies of the show (File::ShowSnapshot, File::ShowCopy) are kept
// while the tables hold another for a while: a read, a count, a merge, a
// comparison, an export.
extern int ShowsSetAside;
// -1 while a show's own temporary copy is read back (Misc::QuietRead,
// core/read_notices.h): the reader's notices about that file, which the user
// never opened, and the errors its traps meet are counted in HeldReadNotices
// instead of shown.
extern int16_t QuietShowRead;
extern int16_t HeldReadNotices;
// Last index used in BadDimmersV2; -1 when there are none.
extern int16_t BadDimmerLastV2;
// What a version-2 show file holds that a show has no place for, kept from
// the last one read (for the next one written) until another is read: the
// text after the seventh title line, the rack line's 61 pairs and the sort
// flags.
extern std::string KeptTextV2;
extern pf::Arr2<int16_t, 0, 60, 0, 1> KeptRackPairsV2;
extern int16_t SortFlagsV2;

// The file being opened; the folder ends with a separator.
extern std::string OpenFileName;
extern std::string OpenFileFolder;
// The file the next save writes; between saves the show's own file, an empty
// name when the show has none yet.
extern std::string SaveFileName;
extern std::string SaveFileFolder;
// The show in the program folder offered while the show open has no items
// to design layouts with.
constexpr const char* LayoutSampleShow = "Layout Sample Show.qw3";
// -1 when the file being opened carries the read-only attribute.
extern int16_t OpenFileReadOnly;
// The File Identifier of the show file read last; empty when it had none.
extern std::string ReadFileIdentifier;
// The full path of the file the program itself made read-only as the open
// show's lock; only that file is ever made writable again by a save under
// another name.
extern std::string LockedFilePath;

// The whole file last read by File2::GetFile, bytes unchanged.
extern std::string FileImage;
extern int32_t FileImageLength;

// Bare names of the layout files (entries 1..LayoutFileCount, at most 20)
// and of the automated-action files with their folders.
constexpr int FileListLimit = 20;
extern pf::Arr<std::string, 0, FileListLimit> LayoutFileList;
extern int16_t LayoutFileCount;
extern pf::Arr<std::string, 0, FileListLimit> AutoFileList;
extern pf::Arr<std::string, 0, FileListLimit> AutoFileFolders;
extern int16_t AutoFileCount;

// The automated action being replayed (1-based, 0 none), -1 while one
// replays, and the data file of the file action just done.
extern int16_t AutoActionNumber;
extern int16_t AutoActionRunning;
extern std::string AutoDataPath;
// Field separator of text being imported: 9 TAB or 44 comma.
extern int16_t ImportSeparator;

// The five most recent show files, newest first; empty entries last.
constexpr int RecentFileCount = 5;
extern pf::Arr<std::string, 0, RecentFileCount - 1> RecentFiles;

void ResetFileState();
