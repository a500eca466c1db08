// state/compare_state.h: what a comparison of shows leaves in the shared work
// arrays and beside them for its reports and paperwork, from its start until
// the next one.
#pragma once
#include <cstdint>

// ScratchLongs(item): the item's comparison state. Above 0, bit 2^c for each
// category 0..20 whose text differs from the other show's item.
constexpr int32_t CompareAdded = -1;    // no item of the other show matched it
constexpr int32_t CompareDeleted = -2;  // appended for an item of the other show that matched none
constexpr int32_t CompareSame = 0;

// ScratchTable row 0, columns 0..4: the reports chosen, -1 for wanted.
constexpr int CompareChoiceRow = 0;
enum CompareReportPart : int {
    CompareAddedItems = 0,
    CompareDeletedItems = 1,
    CompareSoftPatch = 2,
    CompareChangedItems = 3,
    CompareChangesByCategory = 4,
    LastCompareReport = CompareChangesByCategory,
};

// Records of the other show that matched no item and found no room as a
// deleted item, the show being at its item limit.
extern int32_t CompareLeftOut;

void ResetCompareState();
