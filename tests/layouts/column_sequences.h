// tests/layouts/column_sequences.h: writing and reading a kind's column
// sequence as a list of item codes.
#pragma once
#include <cstdint>
#include <vector>

#include "state/layout_tables.h"

inline void SetSequence(int kind, const std::vector<int>& items) {
    PrintSeq(kind, 0) = static_cast<int16_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i) PrintSeq(kind, static_cast<int>(i) + 1) = static_cast<int16_t>(items[i]);
}

// Positions 1 to the count.
inline std::vector<int> Sequence(int kind) {
    std::vector<int> items;
    for (int pos = 1; pos <= PrintSeq(kind, 0); ++pos) items.push_back(PrintSeq(kind, pos));
    return items;
}
