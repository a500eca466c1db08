// tests/support/show_builder.cpp: building a show in the tables for a test.
#include "support/show_builder.h"

#include "draw/fonts_styles.h"
#include "draw/major_category.h"
#include "draw/output_surface.h"
#include "layouts/builtin/builtin_layouts.h"
#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

int16_t AddName(int list, std::string_view text) {
    const int16_t slot = ++gEX(list);
    SetPhrase(slot, list, text);
    CategoryOrderPointers(slot, list) = slot;
    // The reverse order and the highest slot as a list kept by the program
    // has them: the sort reads the one, a name added later the other.
    CategoryReversePointers(slot, list) = slot;
    if (gHX(list) < slot) gHX(list) = slot;
    return slot;
}

void FillNames(int list, const std::vector<std::string>& names) {
    int16_t position = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        SetPhrase(slot, list, names[i]);
        if (names[i].empty()) continue;
        ++position;
        CategoryOrderPointers(position, list) = static_cast<int16_t>(slot);
        CategoryReversePointers(slot, list) = position;
    }
    gEX(list) = position;
    gHX(list) = static_cast<int16_t>(names.size());
}

void OrderNames(int list, const std::vector<int16_t>& slots) {
    int16_t position = 0;
    for (int16_t slot : slots) {
        CategoryOrderPointers(++position, list) = slot;
        CategoryReversePointers(slot, list) = position;
    }
    gEX(list) = position;
}

int16_t AddItem(std::initializer_list<std::pair<int, int>> values) {
    for (auto [category, value] : values) ItemTable(gTN, category) = static_cast<int16_t>(value);
    return gTN++;
}

int16_t AddTypedItem(std::initializer_list<std::pair<int, std::string_view>> cells, int16_t mode) {
    const int16_t item = gTN++;
    for (const auto& [category, text] : cells) ItemTable(item, category) = QW1::FNTextToNum(text, category, mode);
    return item;
}

int16_t ListRow(int16_t item) {
    RowList(1, ++gNF) = item;
    return item;
}

void ListRows(std::initializer_list<int16_t> items) {
    gNF = -1;
    for (int16_t item : items) ListRow(item);
}

void SetSequence(int kind, const std::vector<int>& items) {
    PrintSeq(kind, 0) = static_cast<int16_t>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        PrintSeq(kind, static_cast<int>(i) + 1) = static_cast<int16_t>(items[i]);
}

std::vector<int> Sequence(int kind) {
    std::vector<int> items;
    for (int pos = 1; pos <= PrintSeq(kind, 0); ++pos) items.push_back(PrintSeq(kind, pos));
    return items;
}

void SetColumns(int kind, std::initializer_list<SequenceColumn> columns) {
    int p = 0;
    int16_t x = 0;
    for (const SequenceColumn& c : columns) {
        ++p;
        PrintSeq(kind, p) = c.code;
        ColumnStarts(kind, p) = x;
        ColumnWidths(kind, p) = c.width;
        x = static_cast<int16_t>(x + c.width);
    }
    PrintSeq(kind, p + 1) = ItemEndMarker;
    PrintSeq(kind, 0) = static_cast<int16_t>(p + 1);
}

void ReadyToPrint(int kind) {
    Builtin::StoreFactoryLayouts();
    gPwork = static_cast<int16_t>(kind);
    gRouteToPrinter = -1;
    gPrintItOut = -1;
    qw::SetTwips();
    qw::CalcHeights();
    QW2::SetOnlyMajor(static_cast<int16_t>(kind));
}
