// print/PageNumWnd.cpp: the Page Number window and the first page number.
#include "print/PageNumWnd.h"

#include <cmath>

#include "core/common.h"
#include "core/one_window.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/msgbox.h"
#include "state/print_state.h"
#include "state/settings_state.h"

namespace {

constexpr int PageNumWindowNumber = 46;
constexpr int16_t LastPageNumber = 999;
}  // namespace

PageNumWnd& ThePageNumWnd() { return OneWindow<PageNumWnd>(); }

PageNumWnd::PageNumWnd() : Form("PageNumWnd", 5475, 3015) {
    SetCaption("Page Number");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    Label1.Move(240, 180, 4995, 1035);
    Label1.SetCaption(
        "Paperwork page numbers can begin with any number from 1-999, which can be helpful if you are printing "
        "partial copies of your paperwork.");
    Label1.SetAlignment(pf::vbCenter);
    Label2.Move(240, 1500, 2655, 300);
    Label2.SetCaption("Page# for First Page:");
    Label2.SetAlignment(pf::vbRightJustify);
    PageNumEF.Move(3000, 1455, 1095, 345);
    PageNumOKBtn.Move(1950, 2310, 1575, 420);
    PageNumOKBtn.SetCaption("OK");
    PageNumOKBtn.SetDefault(true);
    PageNumOKBtn.Click = [this] { PageNumOKBtn_Click(); };
}

void PageNumWnd::Form_Load() {
    WindowOpen(PageNumWindowNumber) = -1;
    Misc::CenterForm(*this);
}

void PageNumWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(PageNumWindowNumber) = 0;
}

void PageNumWnd::PageNumOKBtn_Click() {
    PrintChoices::GetPageNum();
    Unload();
}

namespace PrintChoices {

void SetPageNum() {
    if (FirstPageNumber <= 0 || FirstPageNumber > LastPageNumber) FirstPageNumber = 1;
    ThePageNumWnd().PageNumEF.SetText(std::to_string(FirstPageNumber));
}

void GetPageNum() {
    const double typed = pf::ValUnbounded(ThePageNumWnd().PageNumEF.Text());
    // Beyond 16 bits the number cannot be a page number either.
    const int16_t page = std::fabs(typed) < 32767.5 ? pf::CInt(typed) : int16_t(0);
    if (page >= 1 && page <= LastPageNumber) {
        FirstPageNumber = page;
        return;
    }
    FirstPageNumber = 1;
    pf::MsgBox("Sorry!\r\n\r\nInvalid page number", pf::vbOKOnly + pf::vbCritical);
}

}  // namespace PrintChoices
