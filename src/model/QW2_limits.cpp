// model/QW2_limits.cpp: restricting a kind printed per control system to the
// items of the system being printed.
#include "model/print_limits.h"

#include "core/ErrorTrap.h"
#include "model/tables.h"
#include "print/print_job.h"

namespace QW2 {

int16_t FNSysOK(int16_t item) {
    ErrorTrap trap("FNSysOK", "QW2");
    int16_t result = 0;
    bool decided = false;
    trap(1, [&] {
        if (PrintSteps(gPwork, PrintStepSplitFlag) == 0) {
            result = -1;
            decided = true;
        }
    });
    if (decided) return result;
    trap(2, [&] {
        result = ItemTable(item, 6) == PrintSteps(gPwork, PrintStepSystem) ? -1 : 0;
    });
    return result;
}

}  // namespace QW2
