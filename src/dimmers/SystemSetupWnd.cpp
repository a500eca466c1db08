// dimmers/SystemSetupWnd.cpp: the System Setup window's controls and handlers.
#include "dimmers/SystemSetupWnd.h"

#include "core/common.h"
#include "core/error_trap.h"
#include "platform/windows/screen.h"
#include "state/output_state.h"
#include "state/settings_state.h"

namespace {

// Shows fourteen check boxes for the categories that may be broken down by system, under a fixed
// list of the four that always are. Form_Load fills the boxes through SysSetupSet, and OK reads
// them back through SysSetupGet before unloading. Nothing is stored while the user ticks, so the
// settings change only on OK.
constexpr int SetupBoxWidth = 1875, SetupBoxHeight = 240;
constexpr int FixedLabelWidth = 1800, FixedLabelHeight = 270;

}  // namespace

SystemSetupWnd& TheSystemSetupWnd() { return OneWindow<SystemSetupWnd>(); }

SystemSetupWnd::SystemSetupWnd() : Form("SystemSetupWnd", 6465, 3945) {
    SetCaption("System Setup");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});

    Label1.Move(60, 105, 6045, 300);
    Label1.SetCaption("These categories are always broken down by System first:");
    Label2.Move(480, 480, FixedLabelWidth, FixedLabelHeight);
    Label2.SetCaption("Channel");
    Label3.Move(480, 825, FixedLabelWidth, FixedLabelHeight);
    Label3.SetCaption("Dimmer");
    Label4.Move(2325, 480, FixedLabelWidth, FixedLabelHeight);
    Label4.SetCaption("Circuit Name");
    Label5.Move(2325, 825, FixedLabelWidth, FixedLabelHeight);
    Label5.SetCaption("Circuit #");
    // The line runs past the form's width of 6465, so it reaches the right edge.
    Line1.SetPoints(0, 1230, 6495, 1230);
    Label6.Move(60, 1365, 6435, 540);
    Label6.SetCaption("These categories are broken down by System only if you check them here:");

    // Each row ties a box to its place and caption, and the loop below gives them all one size. A
    // new category needs its box in SystemSetupBoxes and a row here.
    struct Place {
        pf::CheckBox* box;
        int left, top;
        const char* caption;
    };
    const Place places[] = {
        {&Boxes.SysMarkBtn, 465, 2010, "Marks"},           {&Boxes.SysPurposeBtn, 465, 2310, "Purpose"},
        {&Boxes.SysPositionBtn, 465, 2595, "Position"},    {&Boxes.SysInstBtn, 465, 2895, "Instrument Type"},
        {&Boxes.SysColorBtn, 465, 3180, "Color"},          {&Boxes.SysTempBtn, 465, 3480, "Templates"},
        {&Boxes.SysUser1Btn, 2520, 1980, "User 1 Number"}, {&Boxes.SysUser2Btn, 2520, 2310, "User 2 Number"},
        {&Boxes.SysUser3Btn, 2520, 2595, "User 3 Number"}, {&Boxes.SysUser4Btn, 2520, 2895, "User 4 Number"},
        {&Boxes.SysTxt1Btn, 4605, 1980, "User Text 1"},    {&Boxes.SysTxt2Btn, 4605, 2280, "User Text 2"},
        {&Boxes.SysTxt3Btn, 4605, 2595, "User Text 3"},    {&Boxes.SysTxt4Btn, 4605, 2895, "User Text 4"}};
    for (const Place& p : places) {
        p.box->Move(p.left, p.top, SetupBoxWidth, SetupBoxHeight);
        p.box->SetCaption(p.caption);
    }

    SysSetupOKBtn.Move(4950, 3435, 1320, 315);
    SysSetupOKBtn.SetCaption("OK");
    SysSetupOKBtn.Click = [this] { SysSetupOKBtn_Click(); };
}

void SystemSetupWnd::OpenFromSetupMenu() {
    ErrorTrap trap("ControlSystemsItem_Click", "DisplayWnd");
    // A second request while the window is up is dropped, so ticks not yet confirmed are not
    // replaced.
    if (LoadedWindow<SystemSetupWnd>() && TheSystemSetupWnd().Visible()) return;
    // Made anew, so that every opening shows the flags as they are then.
    trap(1, [] {
        if (!LoadedWindow<SystemSetupWnd>()) DropWindow<SystemSetupWnd>();
        TheSystemSetupWnd().Show(pf::vbModal);
    });
}

void SystemSetupWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "SystemSetupWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    // The boxes get their ticks here rather than in the constructor, so they show the settings as
    // they are when the window loads.
    trap(3, [this] { Misc::SysSetupSet(Boxes); });
}

// Only the output globals are set; there is nothing to draw, since all the window's content is
// controls and a line.
void SystemSetupWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "SystemSetupWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
}

void SystemSetupWnd::SysSetupOKBtn_Click() {
    ErrorTrap trap("SysSetupOKBtn_Click", "SystemSetupWnd");
    // The boxes must be read while the window is still loaded, hence before the unload.
    trap(1, [this] { Misc::SysSetupGet(Boxes); });
    trap(2, [this] { Unload(); });
}

void SystemSetupWnd::Form_Unload(int& cancel) {
    (void)cancel;
    // Clears the flag that Form_Load set to -1, however the window came to be unloaded.
    WindowOpen(WindowNumber) = 0;
    // Later drawing must not go to a closed form, so the global moves to the active form, or to
    // null when this one is still active. Another form that has painted since keeps it.
    if (OutputForm == this) {
        pf::Form* active = pf::ActiveForm();
        OutputForm = active == this ? nullptr : active;
    }
}
