// worksheet/editing/import_items.h: tab- or comma-delimited records of the
// file image made into new items through the import field map.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ClipStuff {

// The record rules the import shares with the merge of records into items.
// The item's instrument type takes the kind a record's Device Type text
// names, in any letter case (1 Moving Light ... 5 Other; any other text 0,
// Light); every item of that type shares it. An item without a type has no
// type to take it: the items without one keep their kind.
void GiveTypeKind(int item, const std::string& deviceType);
// The text's leading number made whole, halves to even; 0 (no ID) when no
// 32-bit ID can hold it.
int32_t IdNumber(const std::string& field);
// The item's External ID: the text cut to its width, blank-padded.
void StoreExternalId(int item, std::string_view id);

// One new item per non-blank record of FileImage (its first `length` bytes),
// each field stored into the category ImportMap gives it; separator is 9 (tab)
// or 44 (comma), records and fields read as QW1::FNReadRecordStr and
// QW1::FNRecordFieldStr read them. A file whose last quote never closes is
// refused before any item is made (QuotesClosed). Honours ImportSkipFirst, the
// ignore text, ImportMarkChar and the 5000-item limit; an invalid value offers
// Cancel, which ends the import with the show put back as the import found
// it. Settings a window or an automated-action file could not have given are
// refused before any item is made. Names the imported file's document slot
// and reports the count. False when the settings or the file were refused or
// the user cancelled: nothing was imported.
bool ImportToQW(int32_t length, int16_t separator);
// The next record of the file image (its first `length` bytes, from
// ReadPos) into ParseLine, trimmed but for separators at its ends: false for
// a blank record, and for one longer than QW1::MaxLineLength after a message
// that it was not notDone ("imported").
bool TakeRecord(int32_t length, int16_t separator, std::string_view notDone);
// True when every quoted field of the file image (its first `length` bytes)
// closes; otherwise false after a message naming the record whose quote never
// closes and that nothing was notDone ("imported"): a road that reads the
// records asks before it changes anything.
bool QuotesClosed(int32_t length, int16_t separator, std::string_view notDone);
// "Sorry!" / "NO MORE ITEMS CAN BE ADDED" / the 5000-item limit reached.
void TellItemLimit();

}  // namespace ClipStuff
