// worksheet/editing/RenumberWnd.cpp: the Renumber window's controls and handlers.
#include "worksheet/editing/RenumberWnd.h"

#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/invalidate.h"
#include "model/text_to_num.h"
#include "model/undo.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/keyboard_state.h"
#include "state/output_state.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/renumber.h"

namespace {

constexpr int16_t RenumberUndo = 2;

}  // namespace

RenumberWnd::RenumberWnd() : Form("RenumberWnd", 7395, 3555) {
    SetCaption("Renumber");
    SetDialogStyle(pf::BorderStyle::Sizable);
    SetFont(pf::FontSpec{"Arial", 9.75});
    const pf::FontSpec bold{"Arial", 9.75, true};
    RenumberCat.Move(225, 120, 2670, 270);
    RenumberCat.SetCaption("Channel");
    RenumberCat.SetFont(bold);
    RenumberCat.SetUseMnemonic(false);
    TypeFrame.Move(195, 510, 5580, 1050);
    TypeFrame.SetCaption("Type");
    PlainBtn[0].Move(645, 315, 1860, 225);
    PlainBtn[0].SetCaption("Plain");
    PlainBtn[1].Move(645, 615, 2730, 225);
    PlainBtn[1].SetCaption("Based on changes");
    WhatFrame.Move(195, 1845, 5580, 1080);
    WhatFrame.SetCaption("What to Renumber");
    AllUnitsBtn1[0].Move(645, 315, 2595, 255);
    AllUnitsBtn1[0].SetCaption("All items");
    AllUnitsBtn1[1].Move(645, 645, 2595, 255);
    AllUnitsBtn1[1].SetCaption("Only selected items");
    AllUnitsBtn1.Wire([this](pf::OptionButton& option, int i) { option.Click = [this, i] { AllUnitsBtn1_Click(i); }; });
    QtyToRenum.Move(3630, 420, 975, 255);
    QtyToRenum.SetAlignment(pf::vbRightJustify);
    Label1.Move(4785, 420, 705, 225);
    Label1.SetCaption("total");
    Label2.Move(330, 3090, 3675, 270);
    Label2.SetCaption("First new number (or letter) will be");
    Renumb1stNum.Move(4065, 3045, 750, 360);
    Renumb1stNum.SetText("1");
    RenumberCancelBtn.Move(6135, 1320, 1065, 360);
    RenumberCancelBtn.SetCaption("&Cancel");
    RenumberCancelBtn.SetFont(bold);
    RenumberCancelBtn.SetCancel(true);
    RenumberCancelBtn.Click = [this] { RenumberCancelBtn_Click(); };
    RenumberOKBtn.Move(6135, 1935, 1065, 360);
    RenumberOKBtn.SetCaption("&OK");
    RenumberOKBtn.SetFont(bold);
    RenumberOKBtn.SetDefault(true);
    RenumberOKBtn.Click = [this] { RenumberOKBtn_Click(); };
}

RenumberWnd& TheRenumberWnd() { return OneWindow<RenumberWnd>(); }

void RenumberWnd::Open() {
    ErrorTrap trap("Open", "RenumberWnd");
    trap(1, [] {
        RenumberWnd& w = TheRenumberWnd();
        if (!w.Visible()) w.Show(pf::vbModal);
    });
}

void RenumberWnd::ShowRenumQty(int16_t count) {
    ErrorTrap trap("ShowRenumQty", "Display3");
    trap(1, [&] { QtyToRenum.SetCaption(std::to_string(count)); });
}

void RenumberWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "RenumberWnd");
    trap(1, [this] {
        WindowOpen(WindowNumber) = -1;
        Misc::CenterForm(*this);
    });
    trap(2, [this] {
        RenumberCategory = LastClickCat >= ChannelCategory && LastClickCat <= LastNumberCategory
                               ? LastClickCat
                               : int16_t(UnitCategory);
        RenumberCat.SetCaption(QW2::TrimAll(CategoryNames(RenumberCategory, LongName)));
        PlainBtn[0].SetValue(true);
        RenumberType = Display3::RenumberPlain;
    });
    trap(5, [this] {
        const int16_t selected = Display3::SelectedCellCount(RenumberCategory);
        if (selected > 0) {
            RenumberWhat = Display3::RenumberSelected;
            AllUnitsBtn1[1].SetValue(true);
            ShowRenumQty(selected);
        } else {
            RenumberWhat = Display3::RenumberAll;
            AllUnitsBtn1[0].SetValue(true);
            ShowRenumQty(int16_t(gNF + 1));
        }
        Renumb1stNum.SetText("1");
    });
}

void RenumberWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "RenumberWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
}

void RenumberWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
}

void RenumberWnd::AllUnitsBtn1_Click(int index) {
    ErrorTrap trap("AllUnitsBtn1_Click", "RenumberWnd");
    trap(1, [&] { ShowRenumQty(index == 0 ? int16_t(gNF + 1) : Display3::SelectedCellCount(RenumberCategory)); });
}

void RenumberWnd::RenumberOKBtn_Click() {
    ErrorTrap trap("RenumberOKBtn_Click", "RenumberWnd");
    int16_t first = 0;
    trap(1, [&] { first = QW1::FNTextToNum(Renumb1stNum.Text(), RenumberCategory, 0); });
    // The category refused the first number and said so: nothing is renumbered,
    // and the text waits to be typed over.
    if (first == InvalidValue) {
        trap(9, [this] {
            Renumb1stNum.SetSelStart(0);
            Renumb1stNum.SetSelLength(int(Renumb1stNum.Text().size()));
            Renumb1stNum.SetFocus();
        });
        return;
    }
    trap(2, [this] {
        RenumberType = PlainBtn[0].Value() ? Display3::RenumberPlain : Display3::RenumberByChanges;
        RenumberWhat = AllUnitsBtn1[0].Value() ? Display3::RenumberAll : Display3::RenumberSelected;
    });
    trap(4, [] { Undo::UndoSave(RenumberUndo); });
    trap(5, [&] { Display3::Renumber(RenumberType, RenumberWhat, RenumberCategory, first); });
    trap(6, [] { ChooseRequester = RequesterView; });
    trap(7, [this] { Unload(); });
    trap(8, [] { qw::RefreshWorksheet(); });
}

void RenumberWnd::RenumberCancelBtn_Click() { Unload(); }
