// counting/AskFPI.cpp: the frames question. It has no Cancel and no close
// box: only its two buttons end it.
#include "counting/AskFPI.h"

#include <algorithm>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/text_edits.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"

AskFPI::AskFPI() : Form("AskFPI", 4680, 2550) {
    SetCaption("Frames Per Color Circuit");
    SetDialogStyle();
    SetMoveable(false);

    QuestionTxt.Move(240, 120, 4155, 780);
    AnswerEF.Move(645, 1200, 1395, 360);
    AnswerEF.SetText("1");
    OKBtn.Move(2520, 1200, 1665, 375);
    OKBtn.SetCaption("OK");
    OKBtn.SetDefault(true);
    OKBtn.Click = [this] { OKBtn_Click(); };
    NoCountBtn.Move(600, 1785, 3615, 465);
    NoCountBtn.SetCaption("Do not count this instrument type");
    NoCountBtn.Click = [this] { NoCountBtn_Click(); };
    Misc::CenterForm(*this);
}

// Typing replaces the preset answer.
void AskFPI::Form_Activate() {
    ErrorTrap trap("Form_Activate", "AskFPI");
    trap(1, [this] {
        AnswerEF.SetSelStart(0);
        AnswerEF.SetSelLength(static_cast<int>(AnswerEF.Text().size()));
    });
}

int16_t FramesAnswerOf(const std::string& text) {
    // Tested before making it a 16-bit number, so that any huge or negative
    // entry is 1 rather than an overflow.
    const double whole = pf::CLng(std::max(-1.0, std::min(1000.0, pf::ValUnbounded(QW2::TrimAll(text)))));
    if (whole < 0 || whole > 999) return 1;
    return static_cast<int16_t>(whole);
}

void AskFPI::OKBtn_Click() {
    ErrorTrap trap("OKBtn_Click", "AskFPI");
    trap(1, [this] { AskFPIAnswer = FramesAnswerOf(AnswerEF.Text()); });
    trap(2, [this] {
        Hide();
        Unload();
    });
}

void AskFPI::NoCountBtn_Click() {
    ErrorTrap trap("NoCountBtn_Click", "AskFPI");
    trap(1, [] { AskFPIAnswer = -1; });
    trap(2, [this] {
        Hide();
        Unload();
    });
}
