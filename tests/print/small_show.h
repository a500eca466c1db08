// tests/print/small_show.h: building a small show for the print tests: names
// in phrase lists and items with their stored values.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "state/phrase_tables.h"
#include "state/show_tables.h"

// Appends a name to phrase list 0..9 at the next slot and display position.
inline int16_t AddName(int list, const std::string& text) {
    const int16_t slot = ++gEX(list);
    CategoryPhrases(slot, list) = text + std::string(PhraseWidth - text.size(), ' ');
    CategoryOrderPointers(slot, list) = slot;
    return slot;
}

// A new item with these (category, stored value) pairs; returns its number.
inline int16_t AddItem(std::initializer_list<std::pair<int, int>> values) {
    for (auto [category, value] : values) ItemTable(gTN, category) = static_cast<int16_t>(value);
    return gTN++;
}
