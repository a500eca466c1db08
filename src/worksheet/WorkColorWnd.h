// worksheet/WorkColorWnd.h: the Worksheet Flags & Colors window, a card index
// of the six color flags: a tab strip on the right and the current tab's
// condition on the left. Only "&Done" closes it.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class WorkColorWnd : public pf::Form {
public:
    WorkColorWnd();

    // The kind menu's entry for every kind (FlagKind 63); entries 0 to 5 are kinds 0 to 5.
    static constexpr int KindAllEntry = 6;

    // Setup > Worksheet Flags & Colors...: loaded, filled and shown modeless.
    static void OpenFromSetupMenu();
    // The Choosing Flags window's "&Edit...": shown modally unless it is shown.
    static void OpenModal();

    // The "Active" box of flag 1..6.
    pf::CheckBox& ActiveBox(int flag);

    void Flags114Item_Click(int index);
    void Flags121Item_Click(int index);
    void OKColorBtn_Click();
    void WorkListBtn_Click();

    pf::Line Line1{this, "Line1"};
    pf::Line Line2{this, "Line2"};
    pf::Line Line3{this, "Line3"};
    pf::Label Label1{this, "Label1"};
    pf::Label Label2{this, "Label2"};
    pf::ControlArray<pf::OptionButton> IsBtn{this, "IsBtn", 0, 3};
    pf::TextBox ColorCatTxt{this, "ColorCatTxt"};
    pf::CommandButton WorkListBtn{this, "WorkListBtn"};
    pf::PictureBox Picture1{this, "Picture1"};
    pf::CheckBox ColorActiveBtn1{this, "ColorActiveBtn1"};
    pf::CheckBox ColorActiveBtn2{this, "ColorActiveBtn2"};
    pf::CheckBox ColorActiveBtn3{this, "ColorActiveBtn3"};
    pf::CheckBox ColorActiveBtn4{this, "ColorActiveBtn4"};
    pf::CheckBox ColorActiveBtn5{this, "ColorActiveBtn5"};
    pf::CheckBox ColorActiveBtn6{this, "ColorActiveBtn6"};
    pf::Label Label8{this, "Label8"};
    pf::CommandButton OKColorBtn{this, "OKColorBtn"};
    pf::Menu FlagsMenu121{this, "FlagsMenu121", "Kinds of Lights"};
    pf::ControlArray<pf::Menu> Flags121Item{&FlagsMenu121, "Flags121Item", 0, 6};
    pf::Menu FlagsMenu114{this, "FlagsMenu114", "Category"};
    pf::ControlArray<pf::Menu> Flags114Item{&FlagsMenu114, "Flags114Item", 0, 20};

    // The last point pressed on the tab strip, in the strip's twips.
    float stripX = 0, stripY = 0;

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Picture1_MouseDown(float x, float y);
    void Picture1_Click();
    void Picture1_DblClick();

    // The last point pressed or moved over on the window, twips.
    float mouseX_ = 0, mouseY_ = 0;
};

WorkColorWnd& TheWorkColorWnd();
