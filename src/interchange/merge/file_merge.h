// interchange/merge/file_merge.h: another show file merged into the current
// show: its chosen general parts in place, its items as records for the
// import-merge.
#pragma once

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

}  // namespace MainCode
