// counting/count_assembly.h: the counted phrase list turned into the list of
// things to count: accessories broken out of instrument types into types and
// units of their own, and color or template entries that name several split
// into single names.
#pragma once
#include <cstdint>
#include <string_view>

namespace Count2 {

// -1 when separator occurs in text (case-sensitive): ParseLine = the trimmed
// text before its first occurrence, AccessoryRest = the trimmed text after
// it (state/counting_state.h). Otherwise 0, ParseLine = text and AccessoryRest empty; an empty text or
// separator gives 0.
int16_t FNAccessories(std::string_view text, std::string_view separator);
// Breaks the accessories (after gACStr) out of the Instrument Type list: the
// type keeps the name before the word, or its units move to the type of that
// name; every unit gets a unit of the accessory type (kind Accessory, wattage
// 0). Marks the types that were Lights in RowList list 0. Returns 1 when the
// list ran full, else 0.
int16_t FNAsmTypes();
// Saves the list of category 14 or 15 (SavedPhrases, CountListSaved -1) and
// rebuilds it with the single names of its entries, footnotes substituted;
// the no-color word and template entries are left out. Returns 1 when the
// list ran full, else 0.
int16_t FNAsmList(int16_t category);

}  // namespace Count2
