// print/PageNumWnd.h: the small window that asks for the number of the first
// page of every printout in the job.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class PageNumWnd : public pf::Form {
public:
    PageNumWnd();

    pf::Label Label1{this, "Label1"};
    pf::Label Label2{this, "Label2"};
    pf::TextBox PageNumEF{this, "PageNumEF"};
    pf::CommandButton PageNumOKBtn{this, "PageNumOKBtn"};

private:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void PageNumOKBtn_Click();
};

// The program's one Page Number window, made when first asked for.
PageNumWnd& ThePageNumWnd();

namespace PrintChoices {

// FirstPageNumber into the window's box, brought to 1 first when outside 1..999.
void SetPageNum();
// The box's number, halves to even, as FirstPageNumber; outside 1..999 the
// first page is 1 and the user is told.
void GetPageNum();

}  // namespace PrintChoices
