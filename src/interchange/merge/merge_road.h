// interchange/merge/merge_road.h: File > Merge... and what the File Merge
// window's OK starts.
#pragma once
#include <cstdint>

namespace Merge {

// File > Merge...: the chosen file read; delimited text goes to the Importing
// window as a merge, a show file to the File Merge window with the record map
// of its items; any other file is refused.
void MergeItem_Click();
// The File Merge window's OK once the window is gone, chosen from
// FNMergeGetInfo: a show file merged (MainCode::FNMergeDo) and its records, or
// the delimited text, handed to the import-merge (deferred action 30).
void MergeAccepted(bool chosen);
// The import state for a show file's records: the 25-field map (the ID
// number, categories 0 to 22, the External ID), every matching method, tabs.
void ShowRecordMap();
// The matched marks of a new import-merge cleared, and its first turn
// queued; skipFirst -1 drops the file's first record. A file whose last
// quote never closes is refused and the road ends as at "Cancel Import".
void StartImportMerge(int16_t skipFirst);

}  // namespace Merge
