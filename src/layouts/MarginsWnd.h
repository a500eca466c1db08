// layouts/MarginsWnd.h: the Margins window: the four page margins and the
// short-header height of the current paperwork kind, in inches or
// millimetres, with the printer's minimum for each side. It is modeless.
#pragma once
#include <cstdint>
#include "core/one_window.h"

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class MarginsWnd : public pf::Form {
public:
    MarginsWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 19;

    // The page view's Margins command: shown when hidden, brought to the front
    // and filled for the kind current now.
    static void Open();

    pf::Label LayoutType{this, "LayoutType"};
    pf::Line TitleRule{this, "TitleRule"};
    pf::Label TopLbl{this, "TopLbl"};
    pf::TextBox TopMarginEF{this, "TopMarginEF"};
    pf::Label BottomLbl{this, "BottomLbl"};
    pf::TextBox BottomMarginEF{this, "BottomMarginEF"};
    pf::Label LeftLbl{this, "LeftLbl"};
    pf::TextBox LeftMarginEF{this, "LeftMarginEF"};
    pf::Label RightLbl{this, "RightLbl"};
    pf::TextBox RightMarginEF{this, "RightMarginEF"};
    // 0 top, 1 bottom, 2 left, 3 right, 4 the short header.
    pf::ControlArray<pf::Label> Inches{this, "Inches", 0, 4};
    pf::Label MinimumT{this, "MinimumT"};
    pf::Label MinimumB{this, "MinimumB"};
    pf::Label MinimumL{this, "MinimumL"};
    pf::Label MinimumR{this, "MinimumR"};
    pf::Label EdgeNoteLbl{this, "EdgeNoteLbl"};
    pf::Line ShortHtRule{this, "ShortHtRule"};
    pf::Label ShortHtLbl{this, "ShortHtLbl"};
    pf::TextBox ShortHtEF{this, "ShortHtEF"};
    pf::Label ShortHtNoteLbl{this, "ShortHtNoteLbl"};
    pf::Line ButtonsRule{this, "ButtonsRule"};
    pf::CommandButton CancelBtn{this, "CancelBtn"};
    pf::CommandButton OKBtn{this, "OKBtn"};
    pf::CommandButton UseAllBtn{this, "UseAllBtn"};

private:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void CancelBtn_Click();
    // OK (forAll 0) and "Use for All" (-1).
    void TakeMargins(int16_t forAll);
};

// The program's one Margins window, made on first use.
MarginsWnd& TheMarginsWnd();

namespace MainCode5 {

// Fills the window for kind gPwork and shows the printer's minimum margins,
// measured into the page geometry.
void MarginsWndSet();
// Takes the window's values into kind gPwork, raising a margin below the
// printer's minimum (with a message); forAll -1 then copies the kind's
// margins and short-header height to every kind. False, with nothing stored,
// after the out-of-range message for a value that the 16-bit table or the
// paper cannot hold (opposite margins leaving less than half an inch between
// them, a short header deeper than the print area).
bool MarginsWndGet(int16_t forAll);

}  // namespace MainCode5
