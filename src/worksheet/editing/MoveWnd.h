// worksheet/editing/MoveWnd.h: the Rearrange Hookup window, in which the user
// moves blocks of channels, dimmers or numbers of one control system to new
// numbers. Its seven lines show range rows of the table the Utilities
// routines keep (worksheet/editing/rearrange_hookup.h). It is modal.
#pragma once
#include <cstdint>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "worksheet/popup_fields.h"

// The system field drawn on the window, twips; a press on it opens SystemMenu.
constexpr Pops::SystemPopUp MoveSystemField{5370, 375, 1000, 300};

class MoveWnd : public pf::Form {
public:
    MoveWnd();

    // Utilities > Rearrange Hookup: the worksheet's view kept, a fresh window
    // shown modally.
    static void OpenFromUtilitiesMenu();

    pf::Label Label4{this, "Label4"};
    pf::Label Label5{this, "Label5"};
    pf::Label Label1{this, "Label1"};
    pf::Label Label2{this, "Label2"};
    pf::Label Label3{this, "Label3"};
    // The current start, current end and new start of the lines 0 to 6.
    pf::ControlArray<pf::TextBox> MoveStart{this, "MoveStart", 0, 6};
    pf::ControlArray<pf::TextBox> MoveEnd{this, "MoveEnd", 0, 6};
    pf::ControlArray<pf::TextBox> MoveNew{this, "MoveNew", 0, 6};
    pf::VScrollBar MoveScrollBar{this, "MoveScrollBar"};
    pf::Label Label6{this, "Label6"};
    // Channel, Dimmer, Number 1 to 4, in the show's names.
    pf::ControlArray<pf::OptionButton> MoveCatBtn{this, "MoveCatBtn", 0, 5};
    pf::CommandButton MoveSortBtn{this, "MoveSortBtn"};
    pf::CommandButton MoveOKBtn{this, "MoveOKBtn"};
    pf::CommandButton MoveCancelBtn{this, "MoveCancelBtn"};
    // The control systems A to F.
    pf::Menu SystemMenu{this, "SystemMenu", "System"};
    pf::ControlArray<pf::Menu> SysItem{&SystemMenu, "SysItem", 0, 5};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void MoveScrollBar_Change();
    void MoveSortBtn_Click();
    void MoveOKBtn_Click();
    void MoveCancelBtn_Click();
    // The program's current control system becomes the entry's.
    void SysItem_Click(int index);

    // The window manager's close is a Cancel: the worksheet gets its rows back.
    bool closedByBox_ = false;
};

// The window loaded now; made anew after each unload.
MoveWnd& TheMoveWnd();
