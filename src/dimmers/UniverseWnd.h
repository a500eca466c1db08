// dimmers/UniverseWnd.h: the DMX Universes window, in which the ten universes
// of one control system at a time are edited (label, first and last dimmer);
// the drawn system field chooses the system. Modal; OK is the only way out.
#pragma once
#include <cstdint>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "worksheet/popup_fields.h"

class UniverseWnd : public pf::Form {
public:
    UniverseWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 59;
    // The drawn system field, twips; a press on it opens SystemMenu.
    static constexpr Pops::SystemPopUp SystemField{4815, 1080, 1000, 300};

    // Setup > DMX Universes...: the Dimmers window's pending edits taken
    // first, then a fresh window filled from gSysNum's universes and shown
    // modally.
    static void OpenFromSetupMenu();

    // The universe numbers "1" to "10".
    pf::ControlArray<pf::Label> PortNumTxt{this, "PortNumTxt", 0, 9};
    pf::ControlArray<pf::TextBox> ULabelTxt{this, "ULabelTxt", 0, 9};
    pf::ControlArray<pf::TextBox> UnivStartEF{this, "UnivStartEF", 0, 9};
    pf::ControlArray<pf::TextBox> UnivEndEF{this, "UnivEndEF", 0, 9};
    // The column captions, the system caption and the hint.
    pf::Label Label1{this, "Label1"};
    pf::Label Label2{this, "Label2"};
    pf::Label Label3{this, "Label3"};
    pf::Label Label4{this, "Label4"};
    pf::Label Label5{this, "Label5"};
    pf::Label Label6{this, "Label6"};
    pf::CommandButton UniverseOKBtn{this, "UniverseOKBtn"};
    // The control systems A to F.
    pf::Menu SystemMenu{this, "SystemMenu", "System"};
    pf::ControlArray<pf::Menu> SysItem{&SystemMenu, "SysItem", 0, 5};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_Unload(int& cancel) override;
    // The fields shown so far are taken into their system before the chosen
    // system's are shown.
    void SysItem_Click(int index);
    void UniverseOKBtn_Click();
};

// The window loaded now; made anew at each opening.
UniverseWnd& TheUniverseWnd();
