// print/print_job.cpp: the print engine's per-kind state.
#include "print/print_job.h"

pf::Arr2<int16_t, 0, 23, 0, 40> PrintSteps;
int16_t gPwork = 0;

void ResetPrintJob() {
    PrintSteps.Fill(0);
    gPwork = 0;
}
