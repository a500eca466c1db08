// print/PrintingLimitsWnd.h: the Limits window, which edits the printout
// limit in force: the kinds of instrument it admits, one condition on a
// category, and its label on the Limits menus.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class PrintingLimitsWnd : public pf::Form {
public:
    PrintingLimitsWnd();

    // Shows the window modally for CurrentLimit unless it is showing already.
    static void Open();
    // Unloads the window when it shows, then shows it afresh for CurrentLimit.
    static void ShowAgain();

    // Paints the category field with PopupCategory's name and checks its entry.
    void DrawMenu114();

    pf::Label Label1{this, "Label1"};
    pf::Frame KindsFrame{this, "KindsFrame"};
    pf::ControlArray<pf::OptionButton> LmtAllBtn{&KindsFrame, "LmtAllBtn", 0, 1};
    pf::CheckBox LmtLightsBtn{&KindsFrame, "LmtLightsBtn"};
    pf::CheckBox LmtMovingBtn{&KindsFrame, "LmtMovingBtn"};
    pf::CheckBox LmtDevicesBtn{&KindsFrame, "LmtDevicesBtn"};
    pf::CheckBox LmtAccBtn{&KindsFrame, "LmtAccBtn"};
    pf::CheckBox LmtPowerBtn{&KindsFrame, "LmtPowerBtn"};
    pf::CheckBox LmtMiscBtn{&KindsFrame, "LmtMiscBtn"};
    pf::CheckBox LmtAndBtn{this, "LmtAndBtn"};
    pf::ControlArray<pf::OptionButton> LmtIsBtn{this, "LmtIsBtn", 0, 3};
    pf::TextBox LmtTxt{this, "LmtTxt"};
    pf::Label Label2{this, "Label2"};
    pf::TextBox LmtMenuTxt{this, "LmtMenuTxt"};
    pf::CommandButton LmtCancelBtn{this, "LmtCancelBtn"};
    pf::CommandButton LmtOKBtn{this, "LmtOKBtn"};
    pf::Menu LimitsMenu114{this, "LimitsMenu114", "Limit Categories"};
    pf::ControlArray<pf::Menu> Menu114Item{&LimitsMenu114, "Menu114Item", 0, 20};

    // The six kind boxes, bit 1 (Lights) to bit 32 (Misc.).
    pf::CheckBox* KindBox(int k);

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Menu114Item_Click(int index);
    void LmtOKBtn_Click();
    void LmtCancelBtn_Click();
};

// The program's one Limits window, made when first asked for.
PrintingLimitsWnd& ThePrintingLimitsWnd();

namespace PrintChoices {

// Fills the loaded Limits window from limit CurrentLimit.
void SetLimits();
// Stores the Limits window into limit CurrentLimit.
void GetLimits();

}  // namespace PrintChoices
