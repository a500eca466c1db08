// bench/named_lists.h: every phrase list holding 200 names of different
// lengths, for the benchmarks that draw or measure a worksheet's names.
#pragma once
#include <string>

#include "state/phrase_tables.h"

inline void FillNamedLists() {
    for (int list = 0; list < PhraseListCount; ++list) {
        for (int slot = 1; slot <= 200; ++slot) {
            const std::string name = "Name " + std::to_string(slot * 37 % 1000) + " of list " + std::to_string(list);
            CategoryPhrases(slot, list) = name + std::string(80 - name.size(), ' ');
            CategoryOrderPointers(slot, list) = int16_t(slot);
        }
        gEX(list) = 200;
    }
}
