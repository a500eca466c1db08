// core/progress.cpp: progress of a job that knows its step count.
#include "core/progress.h"

#include "core/ProgressWnd.h"
#include "core/error_trap.h"
#include "core/watch_pointer.h"
#include "platform/drawing/strings.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/show_state.h"

namespace QW1 {
namespace {

// A job expected to end within this, and not yet running longer, gets only the hourglass.
constexpr int64_t QuickJobMilliseconds = 4000;

void CloseProgressWindow() {
    if (LoadedWindow<ProgressWnd>()) ReleaseWindow<ProgressWnd>();
}

}  // namespace

void ShowProgress(int32_t done, int32_t total, const std::string& what) {
    IgnoreErrors([&] {
        if (done < 1) done = 1;
        // Timed in milliseconds: whole seconds took every job's first step for a
        // second long and opened the window on jobs of a few milliseconds.
        const int32_t now = MillisecondOfDay();
        if (ProgressStart <= 0) ProgressStart = now;
        int32_t elapsed = now - ProgressStart;
        // A job running past midnight would otherwise never be timed again.
        if (elapsed < 0) elapsed += MillisecondsPerDay;
        int64_t perStep = elapsed / done;
        if (perStep == 0) perStep = 1;
        if (perStep * total <= QuickJobMilliseconds && elapsed <= QuickJobMilliseconds) {
            pf::SetScreenMousePointer(pf::vbHourglass);
        } else if (total < done) {
            CloseProgressWindow();
        } else if (total > 0) {
            const std::string caption = (ProgressCaption.empty() ? what + "\r\n" : ProgressCaption) + " " +
                                        pf::LoadResString(pf::StrPleaseWait);
            TheProgressWnd().ShowStep(done, total, caption, now);
        }
        if (total < done) CloseProgressWindow();
    });
}

ProgressWindowGuard::~ProgressWindowGuard() {
    IgnoreErrors([] { CloseProgressWindow(); });
}

}  // namespace QW1
