// bench/bench_main.cpp: the benchmarks' entry point; each benchmark file registers its own.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
