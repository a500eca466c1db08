// app/DetectIdleTimeWnd.h: the hidden idle-time window. Its timer watches which
// window and control hold the focus; once they have kept it for a while it
// performs the idle run: a pending quit, one deferred action, the save
// reminder, the Free Space refresh after data changes.
#pragma once
#include <string>
#include "core/one_window.h"

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class DetectIdleTimeWnd : public pf::Form {
public:
    DetectIdleTimeWnd();

    // One idle run; the tick is its only caller.
    void IdleTimeDetected();
    // The deferred-action dispatcher: takes at most one code off SpecialQueue
    // and runs it, then sets the normal pointer.
    void CheckNulls();

    // Ticks every 200 ms from the window's load on (a class key: pf::Timer()
    // is also the clock).
    class pf::Timer DetectIdleTimeCtrl {
        this, "DetectIdleTimeCtrl"
    };

private:
    void Form_Load() override;
    void DetectIdleTimeCtrl_Timer();

    // The window and control that held the focus at the last tick, and how
    // long (ms) they have kept it.
    std::string IdleLastControl;
    std::string IdleLastForm;
    int IdleCount = 0;
    // Set while a deferred action runs (a modal window it opens included) and
    // while the reminder's question or its save is under way, so that idle
    // runs inside them start neither again.
    bool actionRunning_ = false;
    bool reminding_ = false;
};

// The one idle-time window, made when first asked for.
DetectIdleTimeWnd& TheDetectIdleTimeWnd();
