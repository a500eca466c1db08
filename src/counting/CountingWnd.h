// counting/CountingWnd.h: the Counting window, behind every Utilities >
// Counting item: how the category is counted, where the report goes, the
// layout file of a printed report and the printout limit. Its OK starts the
// counting road (counting/count_road.h).
#pragma once
#include "checks/report_fields.h"
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class CountingWnd : public pf::Form {
public:
    CountingWnd();

    // Utilities > Counting > a category: the worksheet kept, the layout files
    // listed, the window loaded for category and shown modally.
    static void Open(int16_t category);

    pf::Label CountCatEF{this, "CountCatEF"};
    pf::ControlArray<pf::OptionButton> CountAllBtn{this, "CountAllBtn", 0, 2};
    pf::CheckBox PrintColorInfoBtn{this, "PrintColorInfoBtn"};
    pf::Label Label1{this, "Label1"};
    pf::Label Label2{this, "Label2"};
    pf::Label Label3{this, "Label3"};
    pf::CommandButton CntCancelBtn{this, "CntCancelBtn"};
    pf::CommandButton CntOKBtn{this, "CntOKBtn"};
    // The Layout and Report Format fields with their hidden menus.
    ReportFields Fields{*this, CountingFieldsPlace};

    void CntOKBtn_Click();
    void CntCancelBtn_Click();

private:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void DrawLimitField();
};

CountingWnd& TheCountingWnd();

namespace MainCode {

// The window's choices set for gCountCat: the method (types and colors keep
// the last one), the category's name, the color-frame page box.
void RefreshCountChoices();

}  // namespace MainCode
