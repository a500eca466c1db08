// bench/full_show.h: the show of 5000 items the print and report benchmarks
// run over, with the factory layouts of the program's start.
#pragma once
#include <string>

// Slots 1 to count of the list named stem and their number, in that order;
// withNotes names a footnote in every seventh.
void FillList(int list, int count, const std::string& stem, bool withNotes = false);
// 125 positions of 40 units; channels with letters; dimmers of two systems in
// ranges; colours, templates, purposes, marks and footnotes.
void MakeFullShow();
