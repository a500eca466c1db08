// layouts/MarginsWnd.cpp: the Margins window, its filling and reading back.
#include "layouts/MarginsWnd.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "layouts/layout_menus.h"
#include "layouts/layout_repair.h"
#include "layouts/margin_text.h"
#include "layouts/page_view.h"
#include "print/column_widths.h"
#include "print/page_geometry.h"
#include "state/layout_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"

namespace {

// Lays out the margins dialog, fills it from the stored margins and short-header height of kind
// gPwork, and takes the typed values back. Open and Form_Load both fill through MarginsWndSet; the
// OK and Use for All buttons share TakeMargins, which measures the page, calls MarginsWndGet, then
// has the layout validated and the page view redrawn. MarginsWndGet reads through ReadTyped into a
// local TypedMargins and writes the tables once that has succeeded. The paper edges are globals,
// so the measuring step has to come before the values are checked.
constexpr int RowLeft = 240, MarginLabelWidth = 960, BoxLeft = 1320, MarginBoxWidth = 1200, MarginRowHeight = 360;
constexpr int UnitLeft = 2580, UnitWidth = 480, MinimumLeft = 3120, MinimumWidth = 2400;
constexpr int MarginsButtonLeft = 7140, MarginsButtonWidth = 1200, MarginsButtonHeight = 420;
const pf::FontSpec BoxFont{"Arial", 11.25};

// The margin boxes with their sides, in the order the values are taken.
struct SideBox {
    // A pointer to member, so one constant table serves whichever window object is at hand,
    // through w.*s.box.
    pf::TextBox MarginsWnd::*box;
    int side;
};
constexpr SideBox SideBoxes[4] = {{&MarginsWnd::TopMarginEF, MarginTop},
                                  {&MarginsWnd::BottomMarginEF, MarginBottom},
                                  {&MarginsWnd::LeftMarginEF, MarginLeft},
                                  {&MarginsWnd::RightMarginEF, MarginRight}};

// Right has no case of its own, so a number other than the three named sides also yields the right
// minimum.
int32_t MinimumOf(const Print::SideMinimums& least, int side) {
    switch (side) {
        case MarginTop: return least.top;
        case MarginLeft: return least.left;
        case MarginBottom: return least.bottom;
        default: return least.right;
    }
}

// The minimum is narrowed to 16 bits for the same formatter that fills the boxes, so both are
// written in the same form.
std::string MinimumText(int32_t hundredths) {
    return "(" + Layout::FNMakeMarginStr(pf::ToInt16(hundredths)) + " minimum)";
}

// The least print area the margins leave, each way, in twips: the paper's
// own smallest side.
constexpr int32_t LeastPrintArea = 720;

// The window's values, read and checked before any is stored.
struct TypedMargins {
    // Both arrays are indexed by the side constants, not by the row in the window, so those
    // constants have to stay within 0 to 3.
    int16_t margins[4] = {};
    int32_t least[4] = {};
    int16_t shortHt = 0;
};

// An inch is 1440 twips, so a hundredth of an inch is 14.4: 75 becomes 1080.
int32_t Twips(int32_t hundredths) { return pf::CLng(hundredths * 14.4); }

// The margin of the side as it would be stored: raised to the printer's minimum.
int32_t Kept(const TypedMargins& typed, int side) { return std::max<int32_t>(typed.margins[side], typed.least[side]); }

// The box of the side.
const pf::TextBox& BoxOf(const MarginsWnd& w, int side) {
    for (const SideBox& s : SideBoxes)
        if (s.side == side) return w.*s.box;
    // Reached for a side the table does not list; PairFits passes only listed ones.
    return w.TopMarginEF;
}

// A pair of opposite margins leaving too little of the paper between them:
// the larger one is refused.
bool PairFits(const MarginsWnd& w, const TypedMargins& typed, int first, int second, int32_t paper) {
    // On paper 15840 twips high, margins of 600 and 500 take 8640 and 7200 and leave 0, which is
    // under 720, so the pair is refused. Exactly 720 still passes.
    if (paper - Twips(Kept(typed, first)) - Twips(Kept(typed, second)) >= LeastPrintArea) return true;
    // The typed values, not the raised ones, decide which box is named; on a tie it is the first
    // of the pair.
    Layout::ReportIllegalDimension(BoxOf(w, typed.margins[second] > typed.margins[first] ? second : first).Text());
    return false;
}

// The typed margins and short header: false after the message for the first
// one refused, a value the 16-bit table cannot hold or one the paper (as just
// measured) cannot hold.
bool ReadTyped(const MarginsWnd& w, TypedMargins& typed) {
    const Print::SideMinimums least = Print::PrinterMinimums();
    // All four boxes are read before a pair is tested, since each test needs both of its margins
    // and both minimums.
    for (const SideBox& s : SideBoxes) {
        const std::string text = (w.*s.box).Text();
        const std::optional<int16_t> value = Layout::FNCalcMarginNumber(text);
        if (!value) {
            Layout::ReportIllegalDimension(text);
            return false;
        }
        typed.margins[s.side] = *value;
        typed.least[s.side] = MinimumOf(least, s.side);
    }
    if (!PairFits(w, typed, MarginTop, MarginBottom, gPaperB - gPaperT)) return false;
    if (!PairFits(w, typed, MarginLeft, MarginRight, gPaperR - gPaperL)) return false;
    // The short header is measured down from the top margin, within the print area.
    const std::optional<int16_t> shortHt = Layout::FNCalcMarginNumber(w.ShortHtEF.Text());
    // With paper 15840 high and margins of 75 at top and bottom, 15840 - 1080 - 1080 leaves 13680
    // twips, so a short header of up to 950 fits.
    const int32_t printHeight = gPaperB - gPaperT - Twips(Kept(typed, MarginTop)) - Twips(Kept(typed, MarginBottom));
    // The empty optional is tested first, so the value is dereferenced only when there is one.
    // Taking the absolute value holds a negative height to the same limit.
    if (!shortHt || std::abs(Twips(*shortHt)) > printHeight) {
        Layout::ReportIllegalDimension(w.ShortHtEF.Text());
        return false;
    }
    typed.shortHt = *shortHt;
    return true;
}

}  // namespace

// The unit and minimum captions set here are placeholders: Form_Load calls MarginsWndSet, which
// replaces them with the current unit and the printer's own figures.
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
    // The order has to match the Inches indexes, because row i also places Inches[i].
    const Row rows[4] = {{&TopLbl, "Top", &TopMarginEF, &MinimumT},
                         {&BottomLbl, "Bottom", &BottomMarginEF, &MinimumB},
                         {&LeftLbl, "Left", &LeftMarginEF, &MinimumL},
                         {&RightLbl, "Right", &RightMarginEF, &MinimumR}};
    for (int i = 0; i < 4; ++i) {
        // Tops fall at 720, 1140, 1560 and 1980, so the last box ends at 2340, just above the note
        // at 2400.
        const int top = 720 + i * 420;
        rows[i].label->Move(RowLeft, top + 45, MarginLabelWidth, 255);
        rows[i].label->SetCaption(rows[i].caption);
        rows[i].label->SetAlignment(pf::vbRightJustify);
        rows[i].box->Move(BoxLeft, top, MarginBoxWidth, MarginRowHeight);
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
    ShortHtEF.Move(2580, 2940, MarginBoxWidth, MarginRowHeight);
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
        buttons[i].first->Move(MarginsButtonLeft, 240 + i * 540, MarginsButtonWidth, MarginsButtonHeight);
        buttons[i].first->SetCaption(buttons[i].second);
    }
    CancelBtn.SetCancel(true);
    OKBtn.SetDefault(true);
    CancelBtn.Click = [this] { CancelBtn_Click(); };
    // Both accepting buttons take the same path and differ only in the flag, where -1 stands for
    // true.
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
    // A window that was already loaded may still show another kind, so it is filled again here.
    // Text typed but not yet accepted is overwritten by the stored values.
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

// Runs the whole acceptance in a fixed order: measure, read and store, validate, check, then
// refresh the images and the view. A refusal returns before the layout is touched.
void MarginsWnd::TakeMargins(int16_t forAll) {
    ErrorTrap trap(forAll ? "UseAllBtn_Click" : "OKBtn_Click", "MarginsWnd");
    // ReadTyped compares the margins with the paper edges, so they have to be current before step
    // 2.
    trap(1, [] { Print::GetPageDimensions(); });
    // A dimension refused keeps the window open with what was typed.
    bool taken = false;
    // The flag starts out false, so a step that ends in an error before the assignment counts as a
    // refusal.
    trap(2, [&] { taken = MainCode5::MarginsWndGet(forAll); });
    if (!taken) return;
    trap(3, [] { Layout::ValidateLayout(gPwork); });
    trap(4, [&] { Print::MarginsCheck(forAll ? -1 : 0); });
    trap(5, [] {
        if (gWorkMode != 1) return;
        MainCode4::ImagePageSetup();
        MainCode4::ImageFind();
    });
    // The steps after this one work on global state and no longer use the window.
    trap(6, [this] { Unload(); });
    trap(7, [] {
        if (gWorkMode == 1) MainCode4::ImageFigwid();
    });
    trap(8, [] { Layout::RedrawPageView(); });
}

namespace MainCode5 {

void MarginsWndSet() {
    ErrorTrap trap("MarginsWndSet", "MainCode5");
    MarginsWnd& w = TheMarginsWnd();
    const int kind = gPwork;
    // Measured first because step 5 shows the printer's minimums taken from this geometry.
    trap(1, [] { Print::MeasurePrintableArea(); });
    trap(2, [&] {
        for (const SideBox& s : SideBoxes) (w.*s.box).SetText(Layout::FNMakeMarginStr(Margins(kind, s.side)));
        w.ShortHtEF.SetText(Layout::FNMakeMarginStr(ShortHt(kind)));
    });
    trap(3, [&] {
        // UseMetric is a set of bits, so the one bit is masked out instead of comparing the whole
        // value.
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

// Stores in two stages: all values are first read and checked in a local copy, then written, so a
// refused entry leaves the tables as they were.
bool MarginsWndGet(int16_t forAll) {
    ErrorTrap trap("MarginsWndGet", "MainCode5");
    MarginsWnd& w = TheMarginsWnd();
    const int kind = gPwork;
    TypedMargins typed;
    bool taken = false;
    trap(1, [&] { taken = ReadTyped(w, typed); });
    if (!taken) return false;
    bool raised = false;
    trap(2, [&] {
        for (const SideBox& s : SideBoxes) {
            const int16_t value = typed.margins[s.side];
            // With 20 typed and a least of 25, the table gets 25. The flag gathers all raised
            // sides into a single message at the end.
            if (value < typed.least[s.side]) {
                Margins(kind, s.side) = pf::ToInt16(typed.least[s.side]);
                raised = true;
                continue;
            }
            // The comparison has to come before the assignment below, which would make both sides
            // equal.
            if (value != Margins(kind, s.side)) DocDirty(DocLayouts) = -1;
            Margins(kind, s.side) = value;
        }
    });
    trap(3, [&] { ShortHt(kind) = typed.shortHt; });
    trap(4, [&] {
        if (forAll != -1) return;
        for (int other = 0; other <= LastKind; ++other) {
            // Copies from the table, not from the typed values, so the other kinds receive margins
            // already raised. The loop needs MarginTop and MarginRight to stay the lowest and
            // highest side numbers.
            for (int side = MarginTop; side <= MarginRight; ++side) Margins(other, side) = Margins(kind, side);
            ShortHt(other) = ShortHt(kind);
        }
        DocDirty(DocLayouts) = -1;
    });
    trap(5, [&] {
        if (raised) Print::ReportNarrowMargins();
    });
    return true;
}

}  // namespace MainCode5
