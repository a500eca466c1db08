// interchange/merge/import_merge.h: the records of the file image matched to
// the show's items and written into them, one turn of deferred action 30 at
// a time, and the scan for duplicate IDs that decides which matching
// methods a file allows.
#pragma once
#include <cstdint>

namespace Merge {

// One turn: reads records from ReadPos, each split by the import map into
// FieldTexts and Record*, matched (ID number, External ID, Position & Unit#,
// Position & Purpose, Purpose only, the first method with a candidate
// winning) among the items this merge has not yet used, and written into
// its one candidate, added as a new item or dropped. Returns -1 when a
// record has several candidates (RowList list 1 rows 0..gNF, the record
// still in FieldTexts), 0 when no record is left.
int16_t FNImportMerge(int16_t separator);
// Writes the record into the item of each row 0..gNF of RowList list 1:
// isNew -1 every category of an item just appended for it; 0 the categories
// MergeCategories chooses, of an existing item. Marks the items used.
void FillMatchInfo(int16_t isNew);
// -1 when the field mapped to category (23 External ID, 24 ID#) holds one
// value in two records of the whole file image; else 0. Leaves ReadPos -1.
int16_t FNImportDupeScan(int16_t separator, int16_t category);

// The record as a new item of its own (the last row), or, at the item
// limit, "Add unmatched items" switched off after the warning: false then.
bool AddRecordItem();

}  // namespace Merge
