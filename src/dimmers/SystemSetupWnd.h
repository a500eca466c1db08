// dimmers/SystemSetupWnd.h: the System Setup window, in which the user
// chooses which of fourteen categories are broken down by control system
// besides the four that always are. Modal; OK is the only way out.
#pragma once
#include "core/one_window.h"
#include "dimmers/system_setup.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class SystemSetupWnd : public pf::Form {
public:
    SystemSetupWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 53;

    // Setup > Control Systems...: a fresh window filled from the show's flags,
    // shown modally.
    static void OpenFromSetupMenu();

    pf::Label Label1{this, "Label1"};
    pf::Label Label2{this, "Label2"};
    pf::Label Label3{this, "Label3"};
    pf::Label Label4{this, "Label4"};
    pf::Label Label5{this, "Label5"};
    pf::Line Line1{this, "Line1"};
    pf::Label Label6{this, "Label6"};
    Misc::SystemSetupBoxes Boxes{this};
    pf::CommandButton SysSetupOKBtn{this, "SysSetupOKBtn"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;
    void SysSetupOKBtn_Click();
};

// The window loaded now; made anew at each opening.
SystemSetupWnd& TheSystemSetupWnd();
