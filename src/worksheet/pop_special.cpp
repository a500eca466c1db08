// worksheet/pop_special.cpp: popping the deferred-action queue, and posting
// the file named on the command line.
#include "worksheet/pop_special.h"

#include "core/error_trap.h"
#include "model/special_queue.h"
#include "state/code_numbers.h"
#include "state/settings_state.h"
#include "state/show_state.h"

namespace Display3 {

int16_t FNPopSpecial() {
    ErrorTrap trap("FNPopSpecial", "Display3");
    int16_t result = 0;
    trap(1, [&] {
        const int count = SpecialQueue(0);
        if (count <= 0) return;
        result = SpecialQueue(1);
        for (int k = 2; k <= count; ++k) SpecialQueue(k - 1) = SpecialQueue(k);
        SpecialQueue(0) = int16_t(count - 1);
        QW2::QueueSpecialsAside();
    });
    return result;
}

}  // namespace Display3

void PostCommandLineFile() {
    // Once: a later paint must neither take another "%" off nor post it again.
    if (CommandLineFile.empty() || CommandLinePosted) return;
    if (CommandLineFile.size() > 1 && CommandLineFile.front() == '%') CommandLineFile.erase(0, 1);
    QW2::PushSpecial(ActionOpenCommandLineFile);
    CommandLinePosted = -1;
}
