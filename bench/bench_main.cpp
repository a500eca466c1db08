// bench/bench_main.cpp: the benchmarks' entry point; each benchmark file
// registers its own. Windows a benchmark made go before the window system.
#include <benchmark/benchmark.h>

#include "platform/windows/application.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pf::EndApplication();
    return 0;
}
