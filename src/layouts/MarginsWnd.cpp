// layouts/MarginsWnd.cpp: the Margins window, its filling and reading back.
#include "layouts/MarginsWnd.h"

#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "layouts/layout_menus.h"
#include "layouts/page_view.h"
#include "layouts/layout_repair.h"
#include "layouts/margin_text.h"
#include "print/page_geometry.h"
#include "state/layout_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"

namespace {

constexpr int RowLeft = 240, LabelWidth = 960, BoxLeft = 1320, BoxWidth = 1200, RowHeight = 360;
constexpr int UnitLeft = 2580, UnitWidth = 480, MinimumLeft = 3120, MinimumWidth = 2400;
constexpr int ButtonLeft = 7140, ButtonWidth = 1200, ButtonHeight = 420;
const pf::FontSpec BoxFont{"Arial", 11.25};

// The margin boxes with their sides, in the order the values are taken.
struct SideBox {
    pf::TextBox MarginsWnd::*box;
    int side;
};
constexpr SideBox SideBoxes[4] = {{&MarginsWnd::TopMarginEF, MarginTop},
                                  {&MarginsWnd::BottomMarginEF, MarginBottom},
                                  {&MarginsWnd::LeftMarginEF, MarginLeft},
                                  {&MarginsWnd::RightMarginEF, MarginRight}};

int32_t MinimumOf(const Print::SideMinimums& least, int side) {
    switch (side) {
    case MarginTop: return least.top;
    case MarginLeft: return least.left;
    case MarginBottom: return least.bottom;
    default: return least.right;
    }
}

std::string MinimumText(int32_t hundredths) {
    return "(" + Layout::FNMakeMarginStr(pf::ToInt16(hundredths)) + " minimum)";
}

}  // namespace

MarginsWnd::MarginsWnd() : Form("MarginsWnd", 8535, 4980) {
    SetCaption("Margins");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    LayoutType.Move(RowLeft, 120, 6600, 360);
    LayoutType.SetFont(pf::FontSpec{"Arial", 12, true});
    LayoutType.SetUseMnemonic(false);
    TitleRule.SetPoints(120, 540, 6840, 540);
    struct Row {
        pf::Label* label;
        const char* caption;
        pf::TextBox* box;
        pf::Label* minimum;
    };
    const Row rows[4] = {{&TopLbl, "Top", &TopMarginEF, &MinimumT},
                         {&BottomLbl, "Bottom", &BottomMarginEF, &MinimumB},
                         {&LeftLbl, "Left", &LeftMarginEF, &MinimumL},
                         {&RightLbl, "Right", &RightMarginEF, &MinimumR}};
    for (int i = 0; i < 4; ++i) {
        const int top = 720 + i * 420;
        rows[i].label->Move(RowLeft, top + 45, LabelWidth, 255);
        rows[i].label->SetCaption(rows[i].caption);
        rows[i].label->SetAlignment(pf::vbRightJustify);
        rows[i].box->Move(BoxLeft, top, BoxWidth, RowHeight);
        rows[i].box->SetFont(BoxFont);
        rows[i].box->SetAlignment(pf::vbRightJustify);
        Inches[i].Move(UnitLeft, top + 45, UnitWidth, 255);
        rows[i].minimum->Move(MinimumLeft, top + 45, MinimumWidth, 255);
        rows[i].minimum->SetCaption("(.75 minimum)");
    }
    EdgeNoteLbl.Move(BoxLeft, 2400, 4800, 255);
    EdgeNoteLbl.SetCaption("(Measured from outside edge of paper)");
    ShortHtRule.SetPoints(120, 2760, 6840, 2760);
    ShortHtLbl.Move(RowLeft, 2985, 2280, 255);
    ShortHtLbl.SetCaption("Height of Short Header:");
    ShortHtLbl.SetAlignment(pf::vbRightJustify);
    ShortHtEF.Move(2580, 2940, BoxWidth, RowHeight);
    ShortHtEF.SetFont(BoxFont);
    ShortHtEF.SetAlignment(pf::vbRightJustify);
    Inches[4].Move(3840, 2985, UnitWidth, 255);
    for (int i = 0; i <= 4; ++i) Inches[i].SetCaption("in.");
    ShortHtNoteLbl.Move(RowLeft, 3420, 6480, 900);
    ShortHtNoteLbl.SetCaption(
        "(Measured from top margin down; a measurement of 0 will make body rise up as tight to the header text as "
        "possible)");
    ButtonsRule.SetPoints(6960, 120, 6960, 4860);
    const std::pair<pf::CommandButton*, const char*> buttons[3] = {
        {&CancelBtn, "Cancel"}, {&OKBtn, "OK"}, {&UseAllBtn, "Use for All"}};
    for (int i = 0; i < 3; ++i) {
        buttons[i].first->Move(ButtonLeft, 240 + i * 540, ButtonWidth, ButtonHeight);
        buttons[i].first->SetCaption(buttons[i].second);
    }
    CancelBtn.SetCancel(true);
    OKBtn.SetDefault(true);
    CancelBtn.Click = [this] { CancelBtn_Click(); };
    OKBtn.Click = [this] { TakeMargins(0); };
    UseAllBtn.Click = [this] { TakeMargins(-1); };
}

MarginsWnd& TheMarginsWnd() { return OneWindow<MarginsWnd>(); }

void MarginsWnd::Open() {
    ErrorTrap trap("MarginsItem_Click", "DisplayWnd");
    MarginsWnd& w = TheMarginsWnd();
    trap(1, [&] {
        if (!w.Visible()) w.Show(pf::vbModeless);
        w.SetFocus();
    });
    trap(2, [] { MainCode5::MarginsWndSet(); });
}

void MarginsWnd::Form_Load() {
    WindowOpen(WindowNumber) = -1;
    Misc::CenterForm(*this);
    MainCode5::MarginsWndSet();
}

void MarginsWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
}

void MarginsWnd::CancelBtn_Click() { Unload(); }

void MarginsWnd::TakeMargins(int16_t forAll) {
    ErrorTrap trap(forAll ? "UseAllBtn_Click" : "OKBtn_Click", "MarginsWnd");
    trap(1, [] { Print::GetPageDimensions(); });
    trap(2, [&] { MainCode5::MarginsWndGet(forAll); });
    trap(3, [] { Layout::ValidateLayout(gPwork); });
    trap(4, [&] { Print::MarginsCheck(forAll ? -1 : 0); });
    trap(5, [] {
        if (gWorkMode != 1) return;
        MainCode4::ImagePageSetup();
        MainCode4::ImageFind();
    });
    trap(6, [this] { Unload(); });
    trap(7, [] {
        if (gWorkMode == 1) MainCode4::ImageRedraw();
    });
}

namespace MainCode5 {

void MarginsWndSet() {
    ErrorTrap trap("MarginsWndSet", "MainCode5");
    MarginsWnd& w = TheMarginsWnd();
    const int kind = gPwork;
    trap(1, [] { Print::MeasurePrintableArea(); });
    trap(2, [&] {
        for (const SideBox& s : SideBoxes) (w.*s.box).SetText(Layout::FNMakeMarginStr(Margins(kind, s.side)));
        w.ShortHtEF.SetText(Layout::FNMakeMarginStr(ShortHt(kind)));
    });
    trap(3, [&] {
        const char* unit = (UseMetric & MetricBit) ? "mm" : "in.";
        for (int i = 0; i <= 4; ++i) w.Inches[i].SetCaption(unit);
    });
    trap(4, [&] { w.LayoutType.SetCaption("Margins for " + PworkTitle); });
    trap(5, [&] {
        const Print::SideMinimums least = Print::PrinterMinimums();
        w.MinimumT.SetCaption(MinimumText(least.top));
        w.MinimumL.SetCaption(MinimumText(least.left));
        w.MinimumB.SetCaption(MinimumText(least.bottom));
        w.MinimumR.SetCaption(MinimumText(least.right));
    });
}

void MarginsWndGet(int16_t forAll) {
    ErrorTrap trap("MarginsWndGet", "MainCode5");
    MarginsWnd& w = TheMarginsWnd();
    const int kind = gPwork;
    bool raised = false;
    trap(1, [&] {
        const Print::SideMinimums least = Print::PrinterMinimums();
        for (const SideBox& s : SideBoxes) {
            const int16_t value = Layout::FNCalcMarginNumber((w.*s.box).Text());
            const int32_t minimum = MinimumOf(least, s.side);
            if (value < minimum) {
                Margins(kind, s.side) = pf::ToInt16(minimum);
                raised = true;
                continue;
            }
            if (value != Margins(kind, s.side)) DocDirty(DocLayouts) = -1;
            Margins(kind, s.side) = value;
        }
    });
    trap(2, [&] { ShortHt(kind) = Layout::FNCalcMarginNumber(w.ShortHtEF.Text()); });
    trap(3, [&] {
        if (forAll != -1) return;
        for (int other = 0; other <= LastKind; ++other) {
            for (int side = MarginTop; side <= MarginRight; ++side) Margins(other, side) = Margins(kind, side);
            ShortHt(other) = ShortHt(kind);
        }
        DocDirty(DocLayouts) = -1;
    });
    trap(4, [&] {
        if (raised) Print::ReportNarrowMargins();
    });
}

}  // namespace MainCode5
