// bench/worksheet_paint_bench.cpp: painting the worksheet of a full show of
// 5000 listed items in a 1280 x 1024 pixel main window: a full painting, and
// the one-row scroll of the arrow keys and the scroll bar's arrows.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "named_lists.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/reset.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "window_system.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/worksheet_paint.h"

namespace {

constexpr int WindowPixelsWide = 1280, WindowPixelsHigh = 1024;

// 5000 listed items with numbers and names in the columns of the Position sort order.
void MakeShow() {
    ResetShowTables();
    std::mt19937 random(7);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    FillNamedLists();
    gTN = MaxItems;
    for (int i = 0; i < gTN; ++i) {
        ItemTable(i, 0) = int16_t(pick(0, 3) == 0 ? 1 << pick(0, 14) : 0);
        for (int c = 1; c <= 10; ++c) ItemTable(i, c) = int16_t(pick(1, 999) * 10);
        ItemTable(i, 3) = int16_t(i % 12 + 1);
        ItemTable(i, 6) = 0;
        for (int c = 11; c <= 20; ++c) ItemTable(i, c) = int16_t(pick(0, 200));
        RowList(1, i) = int16_t(i);
    }
    gNF = int16_t(gTN - 1);
    const int16_t columns[] = {12, 3, 13, 4, 11, 14, 15, 1, 2, 0, 5};
    WorkColumns(0, 0) = 11;
    for (int k = 0; k < 11; ++k) {
        WorkColumns(0, k + 1) = columns[k];
        WorkColShown(0, columns[k]) = 1;
    }
    FlagOn(1) = -1;
    FlagKind(1) = 63;
    FlagRelation(1) = 2;
    FlagText(1) = "1";
    WindowFontName(WindowMain) = "Arial";
    WindowFontAttr(WindowMain, FontAttrSize) = 10;
    WindowFontAttr(WindowMain, FontAttrLineHeight) = 240;
}

// The main window's loading may make it anew: it is asked for again after.
DisplayWnd& PaintedWindow() {
    StartWindowSystem();
    MakeShow();
    TheDisplayWnd().Show();
    DisplayWnd& wnd = TheDisplayWnd();
    wnd.Move(0, 0, WindowPixelsWide * pf::ScreenTwipsPerPixelX(), WindowPixelsHigh * pf::ScreenTwipsPerPixelY());
    OutputForm = &wnd;
    gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
    gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    FullRedraw = -1;
    Display::DisplayRefresh();
    return TheDisplayWnd();
}

void BM_DisplayRefreshFull(benchmark::State& state) {
    PaintedWindow();
    for (auto _ : state) {
        FullRedraw = -1;
        Display::DisplayRefresh();
    }
    state.counters["rows"] = VisibleRows;
    ReleaseWindow<DisplayWnd>();
}
BENCHMARK(BM_DisplayRefreshFull)->Unit(benchmark::kMillisecond);

// Every row drawn again without laying the columns out: the painting after
// a jump of two rows or more.
void BM_DisplayRefreshAllRows(benchmark::State& state) {
    PaintedWindow();
    for (auto _ : state) {
        LastDrawnTopRow = -1;
        Display::DisplayRefresh();
    }
    ReleaseWindow<DisplayWnd>();
}
BENCHMARK(BM_DisplayRefreshAllRows)->Unit(benchmark::kMillisecond);

// Down one row and back up, each a painting of its own.
void BM_DisplayRefreshOneRowScroll(benchmark::State& state) {
    DisplayWnd& wnd = PaintedWindow();
    int top = 1000;
    wnd.DisWndVScroll.SetValue(top);
    if (LastDrawnTopRow != top) Display::DisplayRefresh();
    for (auto _ : state) {
        top += top == 1000 ? 1 : -1;
        wnd.DisWndVScroll.SetValue(top);
        if (LastDrawnTopRow != top) Display::DisplayRefresh();
    }
    ReleaseWindow<DisplayWnd>();
}
BENCHMARK(BM_DisplayRefreshOneRowScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
