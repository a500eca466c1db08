// bench/auto_assign_bench.cpp: automatic dimmer assigning by adding ranges of
// four capacities over the full show, whose system A (0) holds 3000 units,
// each on a channel of its own.
#include <benchmark/benchmark.h>

#include "core/ProgressWnd.h"
#include "dimmers/auto_assign_run.h"
#include "full_show.h"
#include "platform/scripting/script.h"
#include "state/auto_assign_state.h"
#include "state/dimmer_tables.h"
#include "window_system.h"

namespace {

void BM_AutoAssignAddingRanges(benchmark::State& state) {
    StartWindowSystem();
    pf::script::Reset();
    for (auto _ : state) {
        state.PauseTiming();
        MakeFullShow();
        gSysNum = 0;
        AutoAssignMethod = AssignAddRanges;
        AutoAssignTo = AssignAllKinds;
        const int16_t capacities[4] = {1200, 2400, 4800, 6000};
        for (int k = 1; k <= 4; ++k) AutoAssignCapacities(k) = capacities[k - 1];
        state.ResumeTiming();
        Utilities::AutoDimmerAssign();
    }
    state.counters["ranges"] = gHD(0);
    ReleaseWindow<ProgressWnd>();
}
BENCHMARK(BM_AutoAssignAddingRanges)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
