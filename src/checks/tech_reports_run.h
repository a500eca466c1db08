// checks/tech_reports_run.h: the technical reports as a job of the deferred
// actions: a start that opens the destination, a step that writes every
// chosen report, and a finish that ends the report and gives the worksheet
// its view back. The job's state is row 23 of PrintSteps. The actions run
// under the dispatcher's trap.
#pragma once
#include <cstdint>

class ErrorTrap;

namespace Report {

// Deferred action 21: the worksheet's view kept, the job's counters set, the
// Report layout's body font, the destination opened; queues the step, or the
// finish when the opening was cancelled.
void TechReportsStart(ErrorTrap& trap);
// Deferred action 22: one step and itself again while the job is not done,
// the finish once it is (or was cancelled).
void TechReportsStep(ErrorTrap& trap);
// Deferred action 23: the report ended on its destination, the busy and
// printing flags cleared, the worksheet's view back, the cancel forgotten.
void TechReportsFinish(ErrorTrap& trap);

// Where a step leaves the job: the report to start the next step at, whether
// the job is done, and whether a printer page is ejected before the next.
struct TechStepOutcome {
    int16_t next;
    bool done;
    bool newPage;
};
// The report reached by a step whose last report is last: on the printer the
// job goes on from reached while reports remain; a report to the window, the
// clipboard or a file is done after its one step; a cancel ends it.
TechStepOutcome NextTechStep(bool printing, int16_t reached, int16_t last, bool cancelled);

}  // namespace Report

namespace MainCode {

// One step of the technical reports from PrintSteps row 23: without items,
// or once cancelled, the job is only marked done; else the reports are
// written (on the printer while printing) and the row moved on.
void TechRepRoutine();

}  // namespace MainCode
