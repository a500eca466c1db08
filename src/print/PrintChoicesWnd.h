// print/PrintChoicesWnd.h: the Printouts window, the road into printing: the
// list of paperwork kinds drawn on it with a choice of All, Partial or Blank
// each (print/print_choices.h), the Layout and Limit fields, the special
// pages and the first page number.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

// The Layout field drawn on the window, twips; the Limit field has its width.
constexpr int16_t LayoutFieldTop = 120, LayoutFieldLeft = 1560, ChoicesFieldWidth = 3000;

class PrintChoicesWnd : public pf::Form {
public:
    PrintChoicesWnd();

    pf::Label Label1{this, "Label1"};
    pf::Label Label3{this, "Label3"};
    pf::Label Label4{this, "Label4"};
    pf::Label Label5{this, "Label5"};
    pf::Label Label6{this, "Label6"};
    pf::VScrollBar PrintChoicesBar{this, "PrintChoicesBar"};
    pf::Label Label7{this, "Label7"};
    pf::CheckBox PCheatsBtn{this, "PCheatsBtn"};
    pf::CheckBox CWorkBtn{this, "CWorkBtn"};
    pf::CheckBox PDimPageBtn{this, "PDimPageBtn"};
    pf::CheckBox PFootPageBtn{this, "PFootPageBtn"};
    pf::CheckBox NoPageIndexBtn{this, "NoPageIndexBtn"};
    pf::Label Label2{this, "Label2"};
    pf::CommandButton PageNumBtn{this, "PageNumBtn"};
    pf::CommandButton PrintCancelBtn{this, "PrintCancelBtn"};
    pf::CommandButton PrintOKBtn{this, "PrintOKBtn"};
    // The layout files of the Layouts folder; entry 0 always shown.
    pf::Menu LayoutMenu{this, "LayoutMenu", "Layout"};
    pf::ControlArray<pf::Menu> LayoutItem{&LayoutMenu, "LayoutItem", 0, 19};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_Unload(int& cancel) override;
    void PrintChoicesBar_Change();
    // Ticked: the Cheat Sheet Setup, whose Cancel unticks the box again.
    void PCheatsBtn_Click();
    // Reads the layout file the entry names.
    void LayoutItem_Click(const pf::Menu& item);
    void PageNumBtn_Click();
    void PrintOKBtn_Click();
    void PrintCancelBtn_Click();
};

// The program's one Printouts window, made when first asked for.
PrintChoicesWnd& ThePrintChoicesWnd();
