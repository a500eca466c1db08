// checks/error_checks.h: the error-checking run, "POSSIBLE ERRORS": its
// deferred actions (start, one step, finish), the step that runs every chosen
// check, and the repairs of impossible system settings made before checking.
// The Error Checking window keeps the choices in ScratchTable: rows 1 to 22 of
// column 0 (checks 1 to 22) and rows 1 to 13 of column 1 (checks 23 to 35).
#pragma once
#include <cstdint>

namespace ErrorChks {

constexpr int16_t LastErrorCheck = 35;

// Deferred action 18: the worksheet's view kept, the run's state set and the
// report opened on gReportWhere; queues the step, or the finish when the
// opening was cancelled.
void StartErrorCheck();
// Deferred action 19: one step and itself again, or the finish once the run is
// done or cancelled.
void ErrorCheckStep();
// Deferred action 20: the report ended and the worksheet's view given back.
void FinishErrorCheck();

// One step: every chosen check, on the printer when the report prints.
void ErrorCheckingRoutine();
// Repairs the system settings and items, then runs the chosen checks first to
// last; returns the number after the last check handled. The spare arguments
// are not read.
int16_t FNErrorChecking(int16_t first, int16_t last, int16_t spare1, int16_t spare2);
// Whether check n (1 to 35) is ticked in the window's choices.
bool CheckChosen(int16_t n);

}  // namespace ErrorChks
