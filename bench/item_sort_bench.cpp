// bench/item_sort_bench.cpp: sorting a full show of 5000 items the way the
// worksheet and every printout do.
#include <benchmark/benchmark.h>

#include <random>

#include "model/item_sort.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/reset.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "window_system.h"

namespace {

// 5000 items on 40 positions in a non-alphabetical display order, with unit
// numbers, channels, dimmers (some non-dims) and colors; many equal keys.
void MakeShow() {
    ResetShowTables();
    std::mt19937 random(1234);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int slot = 1; slot <= 40; ++slot) CategoryReversePointers(slot, PositionList) = int16_t(41 - slot);
    for (int slot = 1; slot <= 60; ++slot) CategoryReversePointers(slot, 3) = int16_t(slot);
    gTN = MaxItems;
    for (int i = 0; i < gTN; ++i) {
        ItemTable(i, 12) = int16_t(pick(0, 40));
        ItemTable(i, 3) = int16_t(pick(1, 30) + (pick(0, 5) == 0 ? 256 * pick(1, 3) : 0));
        ItemTable(i, 1) = int16_t(10 * pick(1, 500));
        ItemTable(i, 2) = int16_t(pick(0, 9) == 0 ? -10 * pick(1, 50) : 10 * pick(0, 600));
        ItemTable(i, 14) = int16_t(pick(0, 60));
    }
    SortOrders(0, 0) = 4;
    SortOrders(0, 1) = 12;  // Position
    SortOrders(0, 2) = 3;   // Unit#
    SortOrders(0, 3) = 14;  // Color
    SortOrders(0, 4) = 2;   // Dimmer
}

void BM_SortFullShowByPositionUnitColorDimmer(benchmark::State& state) {
    StartWindowSystem();
    MakeShow();
    for (auto _ : state) {
        for (int r = 0; r < gTN; ++r) {
            RowList(1, r) = int16_t(r);
            gSel(r) = 0;
        }
        QW1::SortF(0, 1, QW1::MoveRowList1 | QW1::MoveSelection, gTN);
        benchmark::DoNotOptimize(RowList(1, 0));
    }
}
BENCHMARK(BM_SortFullShowByPositionUnitColorDimmer)->Unit(benchmark::kMillisecond);

}  // namespace
