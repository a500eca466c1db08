// core/ProgressWnd.h: the small modeless window that shows how far a long
// job has come, with the button that cancels a print job.
#pragma once
#include <cstdint>
#include <string>
#include "core/one_window.h"

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class ProgressWnd : public pf::Form {
public:
    ProgressWnd();

    pf::Label ProgressTxt{this, "ProgressTxt"};
    pf::ProgressBar ProgressBar{this, "ProgressBar"};
    pf::CommandButton CancelPrintingBtn{this, "CancelPrintingBtn"};

    // Shows the window at a job's step (nowMs: the millisecond of the day):
    // the bar at done of total and the caption, the latest of them painted at
    // most every 100 ms.
    void ShowStep(int32_t done, int32_t total, const std::string& caption, int32_t nowMs);

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;
    void CancelPrintingBtn_Click();

    int32_t shownAtMs_ = 0;  // when the last step was painted
};

// The one progress window, made when first asked for.
ProgressWnd& TheProgressWnd();
