// interchange/merge/file_merge.h: another show file merged into the current
// show: its chosen general parts in place, its items as records for the
// import-merge.
#pragma once
#include <string>

namespace MainCode {

// The merge of the show file at OtherFilePath (kind in CurrentDoc) by the
// merge options in ScratchList. The general phase brings the chosen general
// parts into the current show; the item phase, when a category is chosen,
// leaves the other show's items in FileImage as tab-delimited records of the
// 25-field map (CurrentDoc 2, ImportSeparator 9) and returns true. False when
// no category is chosen and on every failure. Both phases pass the shows
// through temporary files, none of which is left; the current show keeps its
// file name, folder and parentheses setting, and is marked changed.
bool FNMergeDo();
// The general phase's third step: the general-information file of the show
// in the tables (the other show) written to path, one value a line, the
// blocks of the parts chosen in ScratchList in a fixed order.
void WriteGeneralInfo(const std::string& path);
// The general phase's last step: the general-information file at path (the
// blocks of the parts chosen in ScratchList, as the merge wrote them from the
// other show) read into the current show, every count checked against the
// table it fills. False, after its message, when a count is out of range, a
// line is missing or a list has no room for a name; the blocks read before
// stay, as the message says.
bool ReadGeneralInfo(const std::string& path);

}  // namespace MainCode
