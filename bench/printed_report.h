// bench/printed_report.h: a report benchmark's printed run, on the 600 dpi
// test printer writing a PDF file in the program folder.
#pragma once
#include <benchmark/benchmark.h>

// Runs the benchmark's iterations of run, which opens the report on the
// printer, writes it and ends it; the Print dialog is accepted each time.
// Counts the pages of the last document.
void BenchPrintedReport(benchmark::State& state, const char* pdfName, void (*run)());
