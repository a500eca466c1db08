// state/interchange_state.h: the field maps and options of the import and
// export of delimited text, kept in the settings file, and what a merge of
// records keeps from its start to its end: the record, the matching flags
// and the merge options.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"

// Fields 1..100: column 0 the use flag (-1 in use / included), column 1 the
// category of the field (-1 none).
enum FieldMapColumn : int { MapUse = 0, MapCategory = 1 };
constexpr int MapFields = 100;
extern pf::Arr2<int16_t, 0, MapFields, 0, 1> ImportMap;
extern pf::Arr2<int16_t, 0, MapFields, 0, 1> ExportMap;
// The fields the maps name: the import's and the export's count.
extern int16_t ImportFieldCount;
extern int16_t ExportFieldCount;

// -1: the first record is not imported.
extern int16_t ImportSkipFirst;
// Bit value 32: fields holding only ImportIgnoreText are ignored.
extern int16_t ImportOptionBits;
constexpr int16_t ImportIgnoreBit = 32;
extern std::string ImportIgnoreText;
// The mark letter given to every imported item; "" none.
extern std::string ImportMarkChar;
// 0: field labels go out as the first record; -1: no label record.
extern int16_t ExportNoLabels;
// 4 strip channel parentheses, 8 channels, dimmers and circuits as whole
// numbers ("1A" as "1"), 16 "1kw" as "1000", 32 fill blanks.
extern int16_t ExportOptionBits;
constexpr int16_t ExportStripParentheses = 4;
constexpr int16_t ExportWholeNumbers = 8;
constexpr int16_t ExportPlainWatts = 16;
constexpr int16_t ExportFillBlanks = 32;
// The text written for a blank field.
extern std::string ExportFillText;
// 1: only the worksheet's fully selected rows are exported; 0: every item.
// Set for one export by the road that starts it.
extern int16_t ExportSelectedOnly;

// One record of a merge or compare, or one item of the other show: a text
// per category 0..21, whole.
constexpr int LastFieldText = 21;
extern pf::Arr<std::string, 0, LastFieldText> FieldTexts;
// The record's texts of the fields mapped to External ID (23) and ID# (24),
// and to Device Type (22), upper-cased; "" when none feeds them.
extern std::string RecordExternalId;
extern std::string RecordItemId;
extern std::string RecordDeviceType;
// -1 while the first line of FileImage is a label row the merge has yet to
// read past.
extern int16_t SkipFirstPending;

// The External IDs the duplicate scan collects, elements 1..5000 (the ID
// numbers go into ScratchLongs).
constexpr int DupeScanLimit = 5000;
extern pf::Arr<std::string, 0, DupeScanLimit> DupeScanTexts;

// Which matching methods a merge or compare may use (-1 yes, 0 no), from the
// field map and the duplicate scan; MatchAnyMethod -1 when any may.
extern int16_t MatchByItemId;
extern int16_t MatchByExternalId;
extern int16_t MatchHasPosition;
extern int16_t MatchHasUnit;
extern int16_t MatchHasPurpose;
extern int16_t MatchAnyMethod;
// The candidate item last chosen in the Please Match window; -1 none yet.
extern int16_t MatchChosenItem;

// The File Merge window's choices, kept in ScratchList (-1 chosen, 0 not)
// from its OK until the import-merge ends.
enum MergeOption : int {
    MergeAddUnmatched = 0,
    MergeMarkAdded = 1,
    MergeControlInfo = 2,
    MergeColorFrameInfo = 3,
    MergeStockQty = 4,
    MergePositionNotes = 5,
    MergeVocabulary = 6,
    MergeFootnotes = 7,
    MergeColumnNames = 8,
    MergeCircuitNotes = 9,
};
// Element MergeCategories + c, c 0..20: category c is copied into matched items.
constexpr int MergeCategories = 50;
// The mark letter(s) given to items a merge adds.
extern std::string MergeMarkText;
// ScratchTable's column of the merge's matched flags, one row per item: 0 not
// yet used by this merge, -1 filled by one of its records.
constexpr int MatchedColumn = 0;

// Empty maps and options, no record and no matching method; the start-up
// builds the maps from the category names.
void ResetInterchangeState();
