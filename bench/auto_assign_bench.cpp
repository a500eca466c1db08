// bench/auto_assign_bench.cpp: automatic dimmer assigning by adding ranges of
// four capacities over the print benchmark's show, whose system A holds 3000
// units, each on a channel of its own.
#include <benchmark/benchmark.h>

#include "core/ProgressWnd.h"
#include "dimmers/auto_assign_run.h"
#include "platform/scripting/script.h"
#include "print_bench_show.h"
#include "state/auto_assign_state.h"
#include "state/dimmer_tables.h"
#include "window_system.h"

namespace {

void BM_AutoAssignAddingRanges(benchmark::State& state) {
    StartWindowSystem();
    pf::script::Reset();
    for (auto _ : state) {
        state.PauseTiming();
        PrintBenchShow::Make();
        gSysNum = PrintBenchShow::SystemA;
        AutoAssignMethod = AssignAddRanges;
        AutoAssignTo = AssignAllKinds;
        const int16_t capacities[4] = {1200, 2400, 4800, 6000};
        for (int k = 1; k <= 4; ++k) AutoAssignCapacities(k) = capacities[k - 1];
        state.ResumeTiming();
        Utilities::AutoDimmerAssign();
    }
    state.counters["ranges"] = gHD(PrintBenchShow::SystemA);
    ReleaseWindow<ProgressWnd>();
}
BENCHMARK(BM_AutoAssignAddingRanges)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
