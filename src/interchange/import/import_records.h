// interchange/import/import_records.h: the delimited text in FileImage as the
// Importing window reads it: its encoding settled once, records split into
// ImportFieldValues, the first record's field count, and scanning.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Import {

// True when the bytes are UTF-8 by its rules (no overlong forms, no
// surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
// The file's text as Windows-1252: a leading UTF-8 byte-order mark dropped;
// a valid UTF-8 text that is not plain ASCII converted (a character with no
// Windows-1252 code becomes "?"); anything else taken as Windows-1252 already.
std::string TextAs1252(std::string_view bytes);
// FileImage and FileImageLength made Windows-1252 by TextAs1252.
void FileImageTo1252();

// The first record read from the start: ImportFieldCount is its number of
// fields (at most 100, the rest ignored), the record is shown as record 1.
void ImportCountFields();
// ">": the next record into ImportFieldValues 1 to ImportFieldCount (fields
// it lacks empty, further ones ignored); a beep when none is left.
void ImportScanNext();
// "<<": the first record again, with the quote character now chosen.
void ImportScanHome();

}  // namespace Import
