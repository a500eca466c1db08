// tests/support/show_builder.h: building a show in the tables for a test:
// names in the phrase lists, items with their values per category, the rows
// the worksheet lists, a kind's column sequence, and the step that makes the
// factory layouts ready to print a kind.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/code_numbers.h"

// A name appended to phrase list 0..9 at the next slot, last in display
// order; returns its slot.
int16_t AddName(int list, std::string_view text);
// Names straight into slots 1.. of a list, in display order; "" leaves its
// slot free and out of the order.
void FillNames(int list, const std::vector<std::string>& names);
// The list's display order: these slots, first to last.
void OrderNames(int list, const std::vector<int16_t>& slots);

// A new item with these (category, stored value) pairs; returns its number.
int16_t AddItem(std::initializer_list<std::pair<int, int>> values);
// A new item with the cells given as typed texts; mode as the text's
// conversion takes it (0 adds a new name and queues the list's re-sort, 2
// adds it without). Returns its number.
int16_t AddTypedItem(std::initializer_list<std::pair<int, std::string_view>> cells, int16_t mode = 0);
// The item listed as the worksheet's next row (row list 1); returns it.
int16_t ListRow(int16_t item);
// The worksheet's rows, from the top: these items alone.
void ListRows(std::initializer_list<int16_t> items);

// A kind's column sequence as item codes: the count in position 0.
void SetSequence(int kind, const std::vector<int>& items);
// Positions 1 to the count.
std::vector<int> Sequence(int kind);
// A kind's columns side by side from 0, then the end marker.
struct SequenceColumn {
    int16_t code;
    int16_t width;
};
void SetColumns(int kind, std::initializer_list<SequenceColumn> columns);

// The factory layouts with kind in hand, its major category set, measured
// for the printer as a print job does before its first page.
void ReadyToPrint(int kind);
