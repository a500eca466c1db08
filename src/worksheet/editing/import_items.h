// worksheet/editing/import_items.h: tab- or comma-delimited records of the
// file image made into new items through the import field map.
#pragma once
#include <cstdint>

namespace ClipStuff {

// One new item per non-blank record of FileImage (its first `length` bytes),
// each field stored into the category ImportMap gives it; separator is 9 (tab)
// or 44 (comma: quoted fields, doubled quotes). Honours ImportSkipFirst, the
// ignore text, ImportMarkChar and the 5000-item limit; an invalid value offers
// Cancel, which ends the import keeping what came in. Settings a window or an
// automated-action file could not have given are refused before any item is
// made. Names the imported file's document slot and reports the count.
void ImportToQW(int32_t length, int16_t separator);

}  // namespace ClipStuff
