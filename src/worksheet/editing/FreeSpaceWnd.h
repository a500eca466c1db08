// worksheet/editing/FreeSpaceWnd.h: the Free Space window, a small modeless
// window that shows how many more items the show and how many more names
// each phrase list can take (filled by Display3::UpdateFreeSpace).
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class FreeSpaceWnd : public pf::Form {
public:
    FreeSpaceWnd();

    // Its open flag and placement slot.
    static constexpr int WindowNumber = 6;

    // Utilities > Free Space: shown when it is not, then focused.
    static void OpenFromUtilitiesMenu();

    pf::Label FreeUnitsN{this, "FreeUnitsN"};
    pf::Label Label1{this, "Label1"};
    // Per phrase list 0 to 9: the names it can still take, and its name.
    pf::ControlArray<pf::Label> FreeQty{this, "FreeQty", 0, 9};
    pf::ControlArray<pf::Label> FreeTxt{this, "FreeTxt", 0, 9};
    pf::Line Line1{this, "Line1"};
    pf::Label TotalUnitsN{this, "TotalUnitsN"};
    pf::Label Label2{this, "Label2"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;
};

// The program's one Free Space window, made on first use.
FreeSpaceWnd& TheFreeSpaceWnd();
