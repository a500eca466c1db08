// interchange/import/import_map.h: the import field map (ImportMap): which
// category each field of a delimited text goes into, its check, the
// categories still free, the edits the Importing window makes, Suggest
// Matches from the column labels, and the check of a plain import's OK.
#pragma once
#include <cstdint>

namespace Import {

// The categories a field can go into, in the order lists and searches take them.
constexpr int16_t ImportableOrder[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                       12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24};

// Replaces the map by the default one (fields 1-21 categories 0-20, fields
// 22-24 categories 22-24) unless every importable category stands in exactly
// one field and no field holds anything but -1 or an importable category.
void ImportVerify();
// Rebuilds ImportAvailable: the importable categories no field 1 to
// ImportFieldCount holds, in category order.
void MakeQWImportList();
// Suggest Matches: the whole map made again from the field texts of the
// record shown, compared with the categories' long, medium and short names.
void ImportSuggest();
// Clear All: no field goes anywhere.
void ImportClearAll();

// Field n takes category c; a category it held before is freed.
void MatchField(int n, int16_t c);
// The category of field s goes to field t (t not s); t's old one is freed.
void MoveField(int s, int t);
// Field s goes nowhere.
void UnmatchField(int s);

// The check of a plain import's OK: false, after "You haven't matched
// anything", when no field is matched; else each field's use flag is set
// (-1 matched, 0 not) and true.
bool FNImportOK();

}  // namespace Import
