// layouts/LayoutDupeWnd.h: the Layout Duplicating window, opened by Edit >
// Clone... in page-layout mode. It copies the ticked parts of the current
// kind's layout to the kinds chosen in the list drawn on it
// (layouts/layout_dupe.h). It is modeless.
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class LayoutDupeWnd : public pf::Form {
public:
    LayoutDupeWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 20;

    pf::Label PaperworkLbl{this, "PaperworkLbl"};
    pf::Label LCopyPWorkTxt{this, "LCopyPWorkTxt"};
    pf::Line Line1{this, "Line1"};
    pf::Label DuplicateLbl{this, "DuplicateLbl"};
    // Short Header, Long Header, Body, Footers, Layout Options, Margins.
    pf::ControlArray<pf::CheckBox> ShortHeaderBtn{this, "ShortHeaderBtn", 0, 5};
    pf::Line Line2{this, "Line2"};
    pf::Label ToLbl{this, "ToLbl"};
    pf::CommandButton SelectAllBtn{this, "SelectAllBtn"};
    pf::VScrollBar LDupeScrollBar{this, "LDupeScrollBar"};
    pf::CommandButton LayCopyCanBtn{this, "LayCopyCanBtn"};
    pf::CommandButton LayCopyOKBtn{this, "LayCopyOKBtn"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void Form_Unload(int& cancel) override;
    void LDupeScrollBar_Change();
    void SelectAllBtn_Click();
    void LayCopyOKBtn_Click();
    void LayCopyCanBtn_Click();
};

// The program's one Layout Duplicating window, made on first use.
LayoutDupeWnd& TheLayoutDupeWnd();
