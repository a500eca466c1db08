// core/progress.cpp: progress of a job that knows its step count.
#include "core/progress.h"

#include "core/error_trap.h"
#include "core/watch_pointer.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/strings.h"
#include "core/ProgressWnd.h"
#include "state/show_state.h"

namespace QW1 {
namespace {

constexpr int32_t SecondsPerDay = 86400;

void CloseProgressWindow() {
    if (ProgressWndLoaded()) UnloadProgressWnd();
}

void UpdateProgressWindow(int32_t done, int32_t total, const std::string& what) {
    ProgressWnd& window = TheProgressWnd();
    if (!window.Visible()) window.Show(pf::vbModeless);
    window.ProgressBar.SetMin(0);
    window.ProgressBar.SetMax(total);
    window.ProgressBar.SetValue(done);
    const std::string caption =
        (ProgressCaption.empty() ? what + "\r\n" : ProgressCaption) + " " + pf::LoadResString(pf::StrPleaseWait);
    if (window.ProgressTxt.Caption() != caption) {
        window.ProgressTxt.SetCaption(caption);
        window.Refresh();
    }
}

}  // namespace

void ShowProgress(int32_t done, int32_t total, const std::string& what) {
    IgnoreErrors([&] {
        if (done < 1) done = 1;
        const int32_t now = WholeSecondOfDay();
        if (ProgressStart <= 0) ProgressStart = now;
        int32_t elapsed = now - ProgressStart;
        // A job running past midnight would otherwise never be timed again.
        if (elapsed < 0) elapsed += SecondsPerDay;
        int32_t perStep = elapsed / done;
        if (perStep == 0) perStep = 1;
        if (int64_t(perStep) * total <= 4 && elapsed <= 4) {
            pf::SetScreenMousePointer(pf::vbHourglass);
        } else if (total < done) {
            CloseProgressWindow();
        } else if (total > 0) {
            UpdateProgressWindow(done, total, what);
        }
        if (total < done) CloseProgressWindow();
    });
}

}  // namespace QW1
