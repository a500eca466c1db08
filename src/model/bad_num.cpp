// model/bad_num.cpp: the warning for text that is no valid entry.
#include "model/bad_num.h"

#include <algorithm>

#include "core/error_trap.h"
#include "model/bulk_run.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace QW2 {

// Warns that a text is no valid entry for a category. The refusal is counted even when warnings
// are off; after that, TellTrouble decides whether this box is shown. During an import the answer
// goes into ImportCancelled, which is only set here and not acted on.
void BadNum(int category, std::string_view text) {
    ErrorTrap trap("BadNum", "QW2");
    ++ValuesRefused;
    if (EntryWarningsOff == -1) return;
    // The long name as its 30-character field holds it, blanks and all.
    std::string name;
    trap(1, [&] {
        name = CategoryNames(category, LongName);
        name.resize(std::size_t(CategoryNameWidth[LongName]), ' ');
    });
    trap(2, [&] {
        std::string prompt = "Sorry!\r\n\"" + std::string(text) + "\"\r\nis not a valid entry for " + name;
        // The prompt is built first because TellTrouble may add a line to it. The clamp keeps the
        // kind within the entry kinds: category -1 counts as category 0.
        if (!TellTrouble(UnreadableEntry + std::clamp(category, 0, int(LastCategory)), prompt)) return;
        pf::SetScreenMousePointer(pf::vbDefault);
        if (ImportRunning == -1) {
            const int answer =
                pf::MsgBox({prompt, pf::Here(category)}, pf::vbOKCancel + pf::vbExclamation + pf::vbDefaultButton2);
            if (answer == pf::vbCancel) ImportCancelled = -1;
        } else {
            pf::MsgBox({prompt, pf::Here(category)}, pf::vbOKOnly + pf::vbExclamation);
        }
    });
}

}  // namespace QW2
