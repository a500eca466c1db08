// bench/full_show.cpp: the benchmarks' full show.
#include "full_show.h"

#include <cstdio>
#include <random>

#include "app/factory_defaults.h"
#include "model/dimmer_storage.h"
#include "model/text_to_num.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/reset.h"
#include "state/show_state.h"
#include "state/show_tables.h"

void FillList(int list, int count, const std::string& stem, bool withNotes) {
    for (int slot = 1; slot <= count; ++slot) {
        std::string name = stem + " " + std::to_string(slot);
        if (withNotes && slot % 7 == 0) name += " Note " + std::to_string(slot % 10 + 1);
        CategoryPhrases(slot, list) = name + std::string(PhraseWidth - name.size(), ' ');
        CategoryOrderPointers(slot, list) = static_cast<int16_t>(slot);
    }
    gEX(list) = gHX(list) = static_cast<int16_t>(count);
}

namespace {

constexpr int ItemsOfA = 3000;

void DimmerRange(int system, int range, int start, int end) {
    DimmerRanges(system)(range, RangeStart) = static_cast<int16_t>(start);
    DimmerRanges(system)(range, RangeEnd) = static_cast<int16_t>(end);
    DimmerRanges(system)(range, RangeCapacity) = 2400;
    DimmerRanges(system)(range, RangeRackSize) = 12;
    DimmerRangeLabels(system, range) = "Rack room " + std::to_string(range);
    DmxUniverses(system)(range - 1, 0) = static_cast<int16_t>(start);
    DmxUniverses(system)(range - 1, 1) = static_cast<int16_t>(end);
    RecountRanges(system);
    gSysNum = static_cast<int16_t>(system);
    CurrentDimRange = static_cast<int16_t>(range);
    QW2::CheckDimStorage();
}

int16_t Value(const std::string& text, int category) { return QW1::FNTextToNum(text, category, 0); }

}  // namespace

// 125 positions of 40 units; channels with letters; dimmers of two systems
// in ranges; colours, templates, purposes, marks and footnotes.
void MakeFullShow() {
    ResetShowTables();
    // As the program starts: the factory layouts and every kind's printing face.
    if (!Init2::Initialize()) std::fprintf(stderr, "the start-up's factory step failed\n");
    std::mt19937 random(11);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    FillList(0, 40, "Purpose", true);
    FillList(1, 125, "Position");
    FillList(2, 30, "Type");
    FillList(3, 80, "R");
    FillList(4, 60, "Gobo");
    FillList(5, 50, "Circuit");
    for (int list = 6; list <= 9; ++list) FillList(list, 30, "Text " + std::to_string(list - 5));
    for (int n = 1; n <= 10; ++n) NoteTexts(FootnoteRow, n) = "Footnote number " + std::to_string(n) + " of the show";
    // The rest fill the Footnotes page's pages, some wrapping over lines
    // (lengths of their own, so the items stay those of earlier figures).
    std::mt19937 noteLengths(5);
    for (int n = 11; n <= 100; ++n) {
        std::string text = "Footnote " + std::to_string(n) + ":";
        const int words = std::uniform_int_distribution<int>(3, 60)(noteLengths);
        for (int w = 0; w < words; ++w) text += " word" + std::to_string(w);
        NoteTexts(FootnoteRow, n) = text;
    }
    DimmerRange(SystemA, 1, 1, 600);
    DimmerRange(SystemA, 2, 601, 1200);
    DimmerRange(SystemB, 1, 1, 500);
    DimmerRange(SystemB, 2, 501, 1000);
    gTN = MaxItems;
    for (int i = 0; i < gTN; ++i) {
        const bool inA = i < ItemsOfA;
        const int local = inA ? i : i - ItemsOfA;
        if (pick(0, 4) == 0) ItemTable(i, 0) = static_cast<int16_t>(1 << pick(0, 14));
        std::string channel = std::to_string(local / 2 + 1);
        if (local % 2 == 1) channel += "A";
        ItemTable(i, 1) = Value(channel, 1);
        if (pick(0, 9) != 0) ItemTable(i, 2) = Value(std::to_string(pick(1, inA ? 1200 : 1000)), 2);
        ItemTable(i, 3) = Value(std::to_string(i % 40 + 1), 3);
        ItemTable(i, 4) = Value(std::to_string(pick(5, 20) * 50), 4);
        ItemTable(i, 5) = Value(std::to_string(pick(1, 400)), 5);
        ItemTable(i, 6) = static_cast<int16_t>(inA ? SystemA : SystemB);
        for (int c = 7; c <= 10; ++c)
            if (pick(0, 2) == 0) ItemTable(i, c) = Value(std::to_string(pick(1, 300)), c);
        ItemTable(i, 11) = static_cast<int16_t>(pick(1, 40));
        ItemTable(i, 12) = static_cast<int16_t>(i / 40 + 1);
        ItemTable(i, 13) = static_cast<int16_t>(pick(1, 30));
        ItemTable(i, 14) = static_cast<int16_t>(pick(0, 80));
        if (pick(0, 3) == 0) ItemTable(i, 15) = static_cast<int16_t>(pick(1, 60));
        ItemTable(i, 16) = static_cast<int16_t>(pick(0, 50));
        for (int c = 17; c <= 20; ++c)
            if (pick(0, 3) == 0) ItemTable(i, c) = static_cast<int16_t>(pick(1, 30));
    }
    QW2::SysUsed();
}
