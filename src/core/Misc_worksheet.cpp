// core/Misc_worksheet.cpp: keeping the worksheet's view before a job changes it.
#include "core/ErrorTrap.h"
#include "core/Misc_common.h"
#include "model/phrase_lists.h"
#include "print/print_job.h"
#include "worksheet/display_state.h"

namespace Misc {

void WorksheetSave() {
    ErrorTrap trap("WorksheetSave", "Misc");
    trap(1, [] {
        if (gWorkMode == 0) {
            WorksheetState(0) = gSC;
            WorksheetState(1) = ChosenIsGroup;
            WorksheetState(2) = gIT;
            WorksheetState(3) = gDIO;
            WorksheetState(4) = gChosenHIX;
            WorksheetState(5) = gChosenHIX2;
            WorksheetState(6) = gWhere;
            WorksheetState(7) = ChosenIsRange;
        } else if (gWorkMode == 1) {
            WorksheetState(10) = gPwork;
        }
    });
}

}  // namespace Misc
