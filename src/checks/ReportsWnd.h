// checks/ReportsWnd.h: the Reports window, where a report sent to the window
// is shown as text in a fixed-pitch font when it ends. Modeless and sizable;
// it reopens where it was last closed.
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class ReportsWnd : public pf::Form {
public:
    ReportsWnd();

    // Its entry in WindowOpen and WindowPlace.
    static constexpr int WindowNumber = 34;

    // Shown, or brought forward and made active when open, with its text box emptied.
    static ReportsWnd& ShowEmpty();
    // Closed when loaded, then opened and shown again.
    static ReportsWnd& Reopen();

    // Twips the window's outer width and height keep beside the text box:
    // both side frames and two pixels.
    static int FrameAllowance();

    pf::TextBox ReportTxt{this, "ReportTxt"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
};

// The program's one Reports window, made on first use.
ReportsWnd& TheReportsWnd();
