// draw/output.cpp: the output routing globals and their start values.
#include "draw/output.h"

int16_t gRouteToPrinter = 0;
pf::Form* OutputForm = nullptr;
int16_t gOutputTwipsX = 15;
int16_t gOutputTwipsY = 15;
int16_t gReportWhere = 0;
int16_t gMajorTyp = 0;

void ResetOutput() {
    gRouteToPrinter = 0;
    OutputForm = nullptr;
    gOutputTwipsX = 15;
    gOutputTwipsY = 15;
    gReportWhere = 0;
    gMajorTyp = 0;
}
