// counting/report_step.cpp: the step shared by the color and template reports.
// Their writers finish the whole list in one call and begin printer pages
// themselves, so one step writes the report and the next ends it.
#include "counting/report_step.h"

#include "core/error_trap.h"
#include "counting/count_road.h"
#include "draw/output_surface.h"
#include "platform/drawing/printer.h"
#include "print/report_output.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"

namespace Count {

void ReportStep(const char* procedure, const char* module, const ReportWriter& write) {
    ErrorTrap trap(procedure, module);
    if (gTN <= 0 || PrintCancelled != 0) {
        trap(1, [] { PrintSteps(KindReport, StepDone) = -1; });
        return;
    }
    const bool printing = gPrintItOut != 0;
    int16_t next = 0, last = 0, firstRow = 0, lastRow = 0, reached = 0;
    trap(2, [&] {
        next = PrintSteps(KindReport, StepNext);
        last = PrintSteps(KindReport, StepLast);
        firstRow = PrintSteps(KindReport, StepFirstIndex);
        lastRow = PrintSteps(KindReport, StepLastIndex);
    });
    trap(3, [&] {
        if (!printing) return;
        if (PrintSteps(0, PrintStepPageStarted) == -1) pf::ThePrinter().NewPage();
        PrintSteps(0, PrintStepPageStarted) = -1;
        gRouteToPrinter = -1;
        qw::SetTwips();
    });
    trap(4, [&] { reached = write(next, last, firstRow, lastRow); });
    trap(5, [&] {
        if (!printing) {
            reached = last;
            return;
        }
        gRouteToPrinter = 0;
        qw::SetTwips();
        if (reached >= last) return;
        pf::ThePrinter().NewPage();
        PrintSteps(0, PrintStepPageStarted) = 0;
    });
    trap(6, [&] {
        PrintSteps(KindReport, StepNext) = pf::ToInt16(reached + 1);
        PrintSteps(KindReport, StepLast) = last;
        PrintSteps(KindReport, PrintStepFirstPage) = 0;
    });
    trap(7, [&] {
        if (reached >= last || PrintCancelled == -1) PrintSteps(KindReport, StepDone) = -1;
    });
}

}  // namespace Count
