// print/GetNumHkpInfoWnd.cpp: the range window of a partial printout, and the range it stores.
#include "print/GetNumHkpInfoWnd.h"

#include <string>
#include <utility>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_tables.h"

namespace {

constexpr int RangeWindowNumber = 25;

// The whole text selected, so that typing replaces it.
void SelectAll(pf::TextBox& box) {
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
}

}  // namespace

GetNumHkpInfoWnd& TheGetNumHkpInfoWnd() { return OneWindow<GetNumHkpInfoWnd>(); }

GetNumHkpInfoWnd::GetNumHkpInfoWnd() : Form("GetNumHkpInfoWnd", 4935, 4200) {
    SetCaption("Partial Printout Specs");
    SetDialogStyle();
    // The title bar keeps its close box.
    SetControlBox(true);
    SetFont(pf::FontSpec{"Arial", 9.75});
    WhatPworkText.Move(120, 120, 4695, 360);
    WhatPworkText.SetAlignment(pf::vbCenter);
    WhatPworkText.SetFont(pf::FontSpec{"Arial", 11.25, true});
    // A title or category name shows as typed: an "&" in it is no access key.
    WhatPworkText.SetUseMnemonic(false);
    Label1.Move(120, 675, 2160, 300);
    Label1.SetCaption("Starting Number");
    Label1.SetAlignment(pf::vbRightJustify);
    StartNumFld.Move(2400, 630, 1455, 345);
    StartNumFld.GotFocus = [this] { StartNumFld_GotFocus(); };
    Label2.Move(120, 1125, 2160, 300);
    Label2.SetCaption("Ending Number");
    Label2.SetAlignment(pf::vbRightJustify);
    EndNumFld.Move(2400, 1080, 1455, 345);
    EndNumFld.GotFocus = [this] { EndNumFld_GotFocus(); };
    PrintWithoutBtn.Move(960, 1605, 2895, 285);
    PrintWithoutBtn.SetCaption("Print items without");
    // Under the box's caption, so that the two read as one phrase.
    WhatText.Move(1230, 1890, 2625, 285);
    WhatText.SetUseMnemonic(false);
    PrintNonDimsBtn.Move(960, 2265, 2895, 285);
    PrintNonDimsBtn.SetCaption("Print non-dims");
    SysPartBtn.ForEach([](pf::OptionButton& button, int i) {
        button.Move(360 + 1440 * (i % 3), 2745 + 315 * (i / 3), 1395, 285);
        button.SetCaption(std::string("System ") + char('A' + i));
    });
    SysPartBtn[0].SetValue(true);
    NInfoCancelBtn.Move(840, 3600, 1455, 405);
    NInfoCancelBtn.SetCaption("Cancel");
    NInfoCancelBtn.SetCancel(true);
    NInfoCancelBtn.Click = [this] { NInfoCancelBtn_Click(); };
    // Not the default button: Enter in a number box does not close the window.
    NInfoOKBtn.Move(2640, 3600, 1455, 405);
    NInfoOKBtn.SetCaption("OK");
    NInfoOKBtn.Click = [this] { NInfoOKBtn_Click(); };
}

void GetNumHkpInfoWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "GetNumHkpInfoWnd");
    trap(1, [] { WindowOpen(RangeWindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [] { PrintChoices::RefreshNumInfo(); });
    trap(4, [this] { SelectAll(StartNumFld); });
}

void GetNumHkpInfoWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(RangeWindowNumber) = 0;
}

void GetNumHkpInfoWnd::StartNumFld_GotFocus() {
    ErrorTrap trap("StartNumFld_GotFocus", "GetNumHkpInfoWnd");
    trap(1, [this] { SelectAll(StartNumFld); });
}

void GetNumHkpInfoWnd::EndNumFld_GotFocus() {
    ErrorTrap trap("EndNumFld_GotFocus", "GetNumHkpInfoWnd");
    trap(1, [this] { SelectAll(EndNumFld); });
}

void GetNumHkpInfoWnd::NInfoOKBtn_Click() {
    ErrorTrap trap("NInfoOKBtn_Click", "GetNumHkpInfoWnd");
    bool stored = false;
    trap(1, [&] { stored = PrintChoices::GetNumbersToPrint(); });
    trap(2, [&] {
        if (stored) Unload();
    });
}

// The kind is no longer chosen at all.
void GetNumHkpInfoWnd::NInfoCancelBtn_Click() {
    ErrorTrap trap("NInfoCancelBtn_Click", "GetNumHkpInfoWnd");
    trap(1, [] {
        WhatToPrint(gPwork, WhatChoice) = 0;
        WhatToPrint(gPwork, WhatSystem) = AllSystems;
    });
    trap(2, [this] { Unload(); });
}

namespace PrintChoices {

void RefreshNumInfo() {
    ErrorTrap trap("RefreshNumInfo", "PrintChoices");
    GetNumHkpInfoWnd& window = TheGetNumHkpInfoWnd();
    const int16_t kind = gPwork;
    const int16_t major = gMajorTyp;
    trap(1, [&] {
        window.WhatPworkText.SetCaption(PaperworkTitles(kind));
        window.WhatText.SetCaption(QW2::TrimAll(CategoryNames(major, LongName)));
    });
    trap(2, [&] {
        window.StartNumFld.SetText(QW2::TrimAll(QW1::FNMakeBareStringStr(WhatToPrint(kind, WhatLow), major)));
        window.EndNumFld.SetText(QW2::TrimAll(QW1::FNMakeBareStringStr(WhatToPrint(kind, WhatHigh), major)));
    });
    trap(3, [&] {
        window.PrintWithoutBtn.SetValue(WhatToPrint(kind, WhatItemsWithout) == -1 ? pf::vbChecked : pf::vbUnchecked);
    });
    trap(4, [&] {
        const bool dimmers = kind == KindDimmer;
        window.PrintNonDimsBtn.SetEnabled(dimmers);
        if (dimmers)
            window.PrintNonDimsBtn.SetValue(WhatToPrint(kind, WhatNonDims) == -1 ? pf::vbChecked : pf::vbUnchecked);
        else window.PrintNonDimsBtn.SetValue(pf::vbGrayed);
    });
    trap(5, [&] { window.SysPartBtn.ForEach([](pf::OptionButton& button, int) { button.SetValue(false); }); });
    trap(6, [&] {
        const bool bySystem = SystemBreakdown(major) == -1;
        window.SysPartBtn.ForEach([bySystem](pf::OptionButton& button, int) { button.SetEnabled(bySystem); });
        if (!bySystem) return;
        int16_t& system = WhatToPrint(kind, WhatSystem);
        if (system < 0 || system >= SystemCount) system = 0;
        window.SysPartBtn[system].SetValue(true);
    });
}

bool GetNumbersToPrint() {
    ErrorTrap trap("GetNumbersToPrint", "PrintChoices");
    GetNumHkpInfoWnd& window = TheGetNumHkpInfoWnd();
    const int16_t kind = gPwork;
    int16_t a = 0, b = 0;
    bool readable = false;
    // A number that cannot be read keeps the window open on its box, its
    // text selected to be typed over.
    auto read = [](pf::TextBox& box, int16_t& value) {
        value = QW1::FNTextToNum(box.Text(), gMajorTyp, 0);
        if (value != InvalidValue) return true;
        box.SetFocus();
        SelectAll(box);
        return false;
    };
    trap(1, [&] { readable = read(window.StartNumFld, a) && read(window.EndNumFld, b); });
    if (!readable) return false;
    trap(2, [&] {
        WhatToPrint(kind, WhatWhole) = 0;
        // A non-dim range starts with the number nearer zero.
        if (a < 0 ? a < b : a > b) std::swap(a, b);
        WhatToPrint(kind, WhatLow) = a;
        WhatToPrint(kind, WhatHigh) = b;
    });
    trap(3, [&] {
        WhatToPrint(kind, WhatItemsWithout) = window.PrintWithoutBtn.Value() == pf::vbChecked ? -1 : 0;
        WhatToPrint(kind, WhatNonDims) = window.PrintNonDimsBtn.Value() == pf::vbChecked ? -1 : 0;
    });
    trap(4, [&] {
        for (int16_t i = 0; i < SystemCount; ++i)
            if (window.SysPartBtn[i].Value()) WhatToPrint(kind, WhatSystem) = i;
    });
    return true;
}

}  // namespace PrintChoices
