// bench/draw_bench.cpp: laying out the worksheet's columns over a full show
// of 5000 listed rows, as every resize and repaint of the main window does.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "named_lists.h"
#include "platform/windows/form.h"
#include "state/phrase_tables.h"
#include "state/reset.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "window_system.h"
#include "worksheet/column_geometry.h"

namespace {

// 5000 listed items with marks, numbers and names in every text column.
void MakeShow() {
    ResetShowTables();
    std::mt19937 random(99);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    FillNamedLists();
    gTN = MaxItems;
    for (int i = 0; i < gTN; ++i) {
        ItemTable(i, 0) = int16_t(pick(0, 3) == 0 ? 1 << pick(0, 14) : 0);
        for (int c = 1; c <= 10; ++c) ItemTable(i, c) = int16_t(pick(0, 9990));
        ItemTable(i, 6) = int16_t(pick(0, 5));
        for (int c = 11; c <= 20; ++c) ItemTable(i, c) = int16_t(pick(0, 200));
        RowList(1, i) = int16_t(i);
    }
    gNF = int16_t(gTN - 1);
    WorkColumns(0, 0) = 21;
    for (int c = 0; c <= 20; ++c) {
        WorkColumns(0, c + 1) = int16_t(c);
        WorkColShown(0, c) = 1;
    }
    WindowFontName(1) = "Arial";
    WindowFontAttr(1, 1) = 10;
    BodyRight = 30000;
}

void BM_DisFigFullShow(benchmark::State& state) {
    StartWindowSystem();
    MakeShow();
    pf::Form wnd("DisplayWnd", 30000, 9000);
    DisplayWndForm = &wnd;
    for (auto _ : state) Display::DisFig();
    DisplayWndForm = nullptr;
}
BENCHMARK(BM_DisFigFullShow)->Unit(benchmark::kMillisecond);

}  // namespace
