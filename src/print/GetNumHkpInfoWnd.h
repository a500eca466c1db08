// print/GetNumHkpInfoWnd.h: the range window of a partial printout, which asks for
// the range of a numbered hookup printed in part, whether the items without a
// number (and a Dimmer Hookup's non-dims) print too, and for which system.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class GetNumHkpInfoWnd : public pf::Form {
public:
    GetNumHkpInfoWnd();

    pf::Label WhatPworkText{this, "WhatPworkText"};
    pf::Label Label1{this, "Label1"};
    pf::TextBox StartNumFld{this, "StartNumFld"};
    pf::Label Label2{this, "Label2"};
    pf::TextBox EndNumFld{this, "EndNumFld"};
    pf::CheckBox PrintWithoutBtn{this, "PrintWithoutBtn"};
    pf::Label WhatText{this, "WhatText"};
    pf::CheckBox PrintNonDimsBtn{this, "PrintNonDimsBtn"};
    pf::ControlArray<pf::OptionButton> SysPartBtn{this, "SysPartBtn", 0, 5};
    pf::CommandButton NInfoCancelBtn{this, "NInfoCancelBtn"};
    pf::CommandButton NInfoOKBtn{this, "NInfoOKBtn"};

private:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void StartNumFld_GotFocus();
    void EndNumFld_GotFocus();
    void NInfoOKBtn_Click();
    void NInfoCancelBtn_Click();
};

// The program's one range window, made when first asked for.
GetNumHkpInfoWnd& TheGetNumHkpInfoWnd();

namespace PrintChoices {

// Fills the window from gPwork's choices: its title, the range in the text of
// gMajorTyp, the two boxes and the system, which is brought into A to F
// when the category is broken down by system (its buttons are off otherwise).
void RefreshNumInfo();
// Stores the window's entries as gPwork's partial choice: the range in stored
// form, swapped when given high to low (non-dims nearer zero first). A number
// that cannot be read is told by the conversion and stores nothing: false.
bool GetNumbersToPrint();

}  // namespace PrintChoices
