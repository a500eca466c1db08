// dimmers/DimDetailsWnd.h: the Dimmer Details window: the single dimmers of
// the current range, their type, status, phase and control set by clicking
// attribute labels, the range's load per phase, and its printout. Modeless;
// it and the Dimmers window stay on the same range.
#pragma once
#include <cstdint>
#include <functional>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class DimDetailsWnd : public pf::Form {
public:
    DimDetailsWnd();

    // Its entry in WindowOpen and its placement slot.
    static constexpr int WindowNumber = 32;
    // The dimmer list's box and the first row's top, twips.
    static constexpr int ListTop = 2025, ListLeft = 90, ListBottom = 3570, ListRight = 3810;
    static constexpr int FirstRowTop = 2055;
    // Presses down to here still pick a row (below the box's bottom).
    static constexpr int PressBottom = 3900;

    // What the window reaches above its layer.
    struct DetailsRoads {
        // Prints the current range's details.
        std::function<void()> printRange;
    };
    static DetailsRoads& Roads();

    // The Dimmers window's "View Details...": its edit row taken, no dimmer
    // selected, the window shown modeless on the current range.
    static void Open();

    pf::Label Label1{this, "Label1"};
    pf::Label RackNameTxt{this, "RackNameTxt"};
    pf::CommandButton LastRackBtn{this, "LastRackBtn"};
    pf::CommandButton NextRackBtn{this, "NextRackBtn"};
    pf::Label Label2{this, "Label2"};
    pf::Label Label3{this, "Label3"};
    pf::Label Label4{this, "Label4"};
    // 1-5 type, 7-9 status, 10-13 phase, 14-15 control, 16 "Dim#"; no 6.
    pf::ControlArray<pf::Label> DetailLabel{this, "DetailLabel", 1, 16};
    pf::Label PhaseTotalTxt{this, "PhaseTotalTxt"};
    pf::Label PhaseATxt{this, "PhaseATxt"};
    pf::Label PhaseBTxt{this, "PhaseBTxt"};
    pf::Label PhaseCTxt{this, "PhaseCTxt"};
    pf::CheckBox ShowLoadsBtn{this, "ShowLoadsBtn"};
    pf::Label Label20{this, "Label20"};
    pf::Label Label21{this, "Label21"};
    pf::Label Label22{this, "Label22"};
    pf::Label Label23{this, "Label23"};
    // Its value is the slot shown in the list's top row.
    pf::VScrollBar DimDetailBar{this, "DimDetailBar"};
    pf::CommandButton PrintRackBtn{this, "PrintRackBtn"};
    pf::CommandButton UseRackTBtn{this, "UseRackTBtn"};
    pf::Label RackTempTxt{this, "RackTempTxt"};
    pf::CommandButton SaveRackTBtn{this, "SaveRackTBtn"};

private:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_Unload(int& cancel) override;

    void LastRackBtn_Click();
    void NextRackBtn_Click();
    void PrintRackBtn_Click();
    void UseRackTBtn_Click();
    void SaveRackTBtn_Click();

    pf::Line Line1{this, "Line1"};
    pf::Line Line2{this, "Line2"};
    pf::Line Line3{this, "Line3"};
    pf::Line Line4{this, "Line4"};
    pf::Line Line5{this, "Line5"};
};

// The program's one Dimmer Details window, made on first use.
DimDetailsWnd& TheDimDetailsWnd();
// The window while it is loaded and showing, else null.
DimDetailsWnd* ShownDimDetailsWnd();
