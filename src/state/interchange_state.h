// state/interchange_state.h: the field maps and options of the import and
// export of delimited text, kept in the settings file.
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
// 4 strip channel parentheses, 8 "1A" as "1.1", 16 "1kw" as "1000", 32 fill blanks.
extern int16_t ExportOptionBits;
// The text written for a blank field.
extern std::string ExportFillText;

// Empty maps and options; the start-up builds the maps from the category names.
void ResetInterchangeState();
