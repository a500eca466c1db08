// interchange/merge/merge_step.h: deferred action 30, the import-merge run
// one turn at a time, and the two ends of its road: the file used up, or
// "Cancel Import" in the Please Match window.
#pragma once

class ErrorTrap;

namespace Merge {

// One turn through the dispatcher's trap: the records matched until one has
// several candidates, for which the Please Match window is shown modally
// (MatchChosenItem -1), or until none is left, which ends the merge.
void ImportMergeStep(ErrorTrap& trap);
// "Cancel Import": no further record is read; what was merged stays. The
// file image is released and the worksheet shows the current View again.
void CancelImportMerge();

}  // namespace Merge
