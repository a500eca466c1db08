// app/DetectIdleTimeWnd.cpp: the idle timer, the idle run and the frame of the
// deferred-action dispatcher.
#include "app/DetectIdleTimeWnd.h"

#include <memory>

#include "app/deferred_actions.h"
#include "app/save_reminder.h"
#include "core/error_trap.h"
#include "files/file_paths.h"
#include "files/open_save.h"
#include "model/bulk_run.h"
#include "model/special_queue.h"
#include "platform/windows/application.h"
#include "platform/windows/input.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/pop_special.h"

namespace {

constexpr int TickMs = 200;
constexpr int IdleRunMs = 500;

// Sets a flag for the length of a scope, whatever leaves it.
class Holding {
public:
    explicit Holding(bool& flag) : flag_(flag) { flag_ = true; }
    ~Holding() { flag_ = false; }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    bool& flag_;
};

// The show saved after a Yes to the reminder: File > Save, or File > Save As
// while it has no file yet. False when the save dialog was cancelled.
bool SaveAfterReminder() {
    if (File4::FNNoShowFileYet(SaveFileName)) {
        // The save target changes only with a name chosen: File > Save after a
        // cancel must still ask.
        std::string chosen = File4::FNFileSave(DocFolders(DocShow) + DocNames(DocShow), File4::ShowFilter);
        if (chosen.empty()) return false;
        File4::FigureFilePath(chosen, SaveFileName, SaveFileFolder);
    }
    // The reminder is about the show, whatever document was handled last.
    CurrentDoc = DocShow;
    if (File4::FNSaveFile()) TheDisplayWnd().SetDisplayCaption(SaveFileName, DocShow);
    return true;
}

}  // namespace

DetectIdleTimeWnd::DetectIdleTimeWnd() : Form("DetectIdleTimeWnd") {
    SetCaption("Detect Idle Time");
    SetShowInTaskbar(false);
    DetectIdleTimeCtrl.Tick = [this] { DetectIdleTimeCtrl_Timer(); };
}

void DetectIdleTimeWnd::Form_Load() { DetectIdleTimeCtrl.SetInterval(TickMs); }

void DetectIdleTimeWnd::DetectIdleTimeCtrl_Timer() {
    pf::Form* active = nullptr;
    IgnoreErrors([&] { active = pf::ActiveForm(); });
    if (!active) return;
    std::string formName = "No active form";
    IgnoreErrors([&] {
        if (!active->Name().empty()) formName = active->Name();
    });
    pf::Control* focused = nullptr;
    IgnoreErrors([&] { focused = active->ActiveControl(); });
    if (!focused) return;
    std::string controlName = "No active control";
    IgnoreErrors([&] {
        if (!focused->Name().empty()) controlName = focused->Name();
    });
    // The error window freezes the count; it resumes when the user comes back.
    if (formName == "frmError") return;
    IgnoreErrors([&] {
        if (!IdleLastControl.empty() && !IdleLastForm.empty() && IdleLastControl == controlName &&
            IdleLastForm == formName) {
            IdleCount += DetectIdleTimeCtrl.Interval();
        } else {
            IdleLastControl = controlName;
            IdleLastForm = formName;
            IdleCount = 0;
        }
    });
    if (IdleCount < IdleRunMs) return;
    IdleCount = 0;
    IgnoreErrors([&] { IdleTimeDetected(); });
}

void DetectIdleTimeWnd::IdleTimeDetected() {
    ErrorTrap trap("IdleTimeDetected", "DetectIdleTimeWnd");
    bool ended = false;
    trap(1, [&] {
        if (QuitRequested != -1) return;
        ended = true;
        pf::EndProgram(0);
    });
    if (ended) return;
    trap(2, [&] { CheckNulls(); });
    bool cancelled = false;
    trap(3, [&] {
        if (reminding_) return;
        Holding hold(reminding_);
        if (Misc::FNTryTime()) cancelled = !SaveAfterReminder();
    });
    if (cancelled) return;
    trap(4, [] {
        if (!DataChanged) return;
        QW2::PushSpecial(ActionRefreshFreeSpace);
        DataChanged = 0;
    });
}

void DetectIdleTimeWnd::CheckNulls() {
    // No action inside another one (its modal window is open) or while a show
    // is being written or read.
    if (actionRunning_ || ShowFileBusy != 0 || SaveInProgress != 0) return;
    ErrorTrap trap("CheckNulls", "DetectIdleTimeWnd");
    bool none = true;
    trap(1, [&] {
        // A held run's turn queues the next before it ends: with none
        // queued, a run left open has no road back to its end.
        if (SpecialQueue(0) <= 0) BulkRun::EndLeftBehind();
        none = SpecialsOnHold == -1 || SpecialQueue(0) <= 0;
    });
    if (none) return;
    int16_t code = 0;
    trap(2, [&] { code = Display3::FNPopSpecial(); });
    {
        Holding hold(actionRunning_);
        RunDeferredAction(code, trap);
    }
    trap(3, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

DetectIdleTimeWnd& TheDetectIdleTimeWnd() { return OneWindow<DetectIdleTimeWnd>(); }
