// app/save_reminder.cpp: the reminder to save, timed on the elapsed-seconds clock.
#include "app/save_reminder.h"

#include <cstdlib>

#include "core/error_trap.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/file_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"

namespace {

int32_t CurrentSecond() { return static_cast<int32_t>(pf::ClockSeconds()); }

}  // namespace

namespace Misc {

int16_t FNTryTime() {
    ErrorTrap trap("FNTryTime", "Misc");
    int16_t result = 0;
    bool stop = false;
    trap(1, [&] {
        // A show being written or read may yield: no question in the middle of it.
        stop = !pf::ActiveForm() || ShowFileBusy != 0 || SaveInProgress != 0;
    });
    if (stop) return result;
    trap(2, [&] {
        if (SaveReminderSecs != 0 && DocDirty(DocShow) != 0) return;
        ChangesStartedAt = 0;
        ReminderIntervalStart = 0;
        stop = true;
    });
    if (stop) return result;
    trap(3, [&] {
        if (ChangesStartedAt == 0 && ReminderIntervalStart == 0) ChangesStartedAt = CurrentSecond();
    });
    trap(4, [&] {
        if (ReminderIntervalStart != 0) return;
        ReminderIntervalStart = CurrentSecond();
        stop = true;
    });
    if (stop) return result;
    int32_t now = 0;
    trap(5, [&] {
        now = CurrentSecond();
        if (SaveReminderSecs == -1) SaveReminderSecs = FactoryReminderSecs;
    });
    trap(6, [&] { stop = int64_t(now) - ReminderIntervalStart < std::abs(int32_t(SaveReminderSecs)); });
    if (stop) return result;
    int32_t minutes = 0;
    trap(7, [&] { minutes = (now - ChangesStartedAt) / 60; });
    // Due, but asked only over the idle main window; both readings stay until then.
    trap(8, [&] { stop = pf::ActiveFormName() != "DisplayWnd" || gProgressType != 0; });
    if (stop) return result;
    trap(9, [&] {
        const int answer = pf::MsgBox({"You should save your data.\r\nIt has been" + pf::Str(minutes) +
                                           " minutes since you\r\nstarted making changes.\r\nDo you want to save now?",
                                       pf::Here()},
                                      pf::vbYesNo + pf::vbExclamation);
        if (answer == pf::vbYes) result = -1;
    });
    trap(10, [] {
        ReminderIntervalStart = 0;
        pf::DoEvents();
    });
    return result;
}

}  // namespace Misc
