// layouts/LayoutDupeWnd.cpp: the Layout Duplicating window.
#include "layouts/LayoutDupeWnd.h"

#include <cmath>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/output_surface.h"
#include "layouts/layout_dupe.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"

namespace {

constexpr int LabelLeft = 180, LabelWidth = 1080, RuleRight = 6870;
constexpr int BoxWidth = 2250, BoxHeight = 285, RightBoxesLeft = 3900;
constexpr int BoxTops[3] = {690, 990, 1290};
constexpr int DupeButtonLeft = 5280, DupeButtonWidth = 1455, DupeButtonHeight = 375;
constexpr const char* PartCaptions[6] = {"Short Header", "Long Header", "Body", "Footers", "Layout Options", "Margins"};

}  // namespace

LayoutDupeWnd& TheLayoutDupeWnd() { return OneWindow<LayoutDupeWnd>(); }

LayoutDupeWnd::LayoutDupeWnd() : Form("LayoutDupeWnd", 7050, 4275) {
    SetCaption("Layout Duplicating");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    const pf::FontSpec bold{"Arial", 9.75, true};

    PaperworkLbl.Move(LabelLeft, 180, LabelWidth, 255);
    PaperworkLbl.SetCaption("Paperwork:");
    PaperworkLbl.SetFont(bold);
    LCopyPWorkTxt.Move(Layout::DupeListLeft, 180, RuleRight - Layout::DupeListLeft, 255);
    Line1.SetPoints(LabelLeft, 555, RuleRight, 555);

    DuplicateLbl.Move(LabelLeft, BoxTops[0] + 15, LabelWidth, 255);
    DuplicateLbl.SetCaption("Duplicate:");
    DuplicateLbl.SetFont(bold);
    ShortHeaderBtn.ForEach([](pf::CheckBox& box, int part) {
        box.Move(part < 3 ? Layout::DupeListLeft : RightBoxesLeft, BoxTops[part % 3], BoxWidth, BoxHeight);
        box.SetCaption(PartCaptions[part]);
    });
    Line2.SetPoints(LabelLeft, 1680, RuleRight, 1680);

    ToLbl.Move(LabelLeft, Layout::DupeListTop, LabelWidth, 255);
    ToLbl.SetCaption("To:");
    ToLbl.SetFont(bold);
    // Over the list's column of check marks, bearing one itself.
    SelectAllBtn.Move(Layout::DupeMarkLeft + 150, 1740, 450, 270);
    SelectAllBtn.SetFont(pf::FontSpec{"Marlett", 11.25});
    SelectAllBtn.SetCaption("a");
    SelectAllBtn.Click = [this] { SelectAllBtn_Click(); };
    LDupeScrollBar.Move(Layout::DupeListRight + 45, Layout::DupeListTop - 30, 255,
                        Layout::DupeListBottom - Layout::DupeListTop + 60);
    LDupeScrollBar.SetMin(1);
    LDupeScrollBar.SetMax(LastKind);
    LDupeScrollBar.SetLargeChange(5);
    LDupeScrollBar.Change = [this] { LDupeScrollBar_Change(); };

    LayCopyCanBtn.Move(DupeButtonLeft, 3030, DupeButtonWidth, DupeButtonHeight);
    LayCopyCanBtn.SetCaption("Cancel");
    LayCopyCanBtn.SetCancel(true);
    LayCopyCanBtn.Click = [this] { LayCopyCanBtn_Click(); };
    LayCopyOKBtn.Move(DupeButtonLeft, 3570, DupeButtonWidth, DupeButtonHeight);
    LayCopyOKBtn.SetCaption("OK");
    LayCopyOKBtn.SetDefault(true);
    LayCopyOKBtn.Click = [this] { LayCopyOKBtn_Click(); };
}

void LayoutDupeWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "LayoutDupeWnd");
    trap(1, [this] {
        WindowOpen(WindowNumber) = -1;
        // Over the page, clear of the main window's caption and menu bar.
        Misc::PlaceInside(*this, TheDisplayWnd());
    });
    trap(2, [this] {
        OutputForm = this;
        qw::SetTwips();
    });
    // A window loaded again starts as a new one: no part ticked, the list at its top.
    trap(3, [this] {
        ShortHeaderBtn.ForEach([](pf::CheckBox& box, int) { box.SetValue(pf::vbUnchecked); });
        LDupeScrollBar.SetValue(1);
    });
    trap(4, [] { Layout::SetDupeTitle(); });
}

void LayoutDupeWnd::Form_Paint() { Layout::RefreshDupe(); }

void LayoutDupeWnd::Form_QueryUnload(int& cancel, int mode) {
    (void)cancel, (void)mode;
    Layout::RefreshDupe();
}

void LayoutDupeWnd::LDupeScrollBar_Change() { Layout::RefreshDupe(); }

void LayoutDupeWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "LayoutDupeWnd");
    trap(1, [&] {
        LastMouseX = pf::CInt(std::round(x));
        LastMouseY = pf::CInt(std::round(y));
    });
    trap(2, [] { Layout::LayDupeClick(); });
}

void LayoutDupeWnd::SelectAllBtn_Click() {
    ErrorTrap trap("SelectAllBtn_Click", "LayoutDupeWnd");
    trap(1, [] {
        bool anyChosen = false;
        for (int kind = 0; kind <= LastKind; ++kind)
            if (kind != gPwork && ScratchList(kind) != 0) anyChosen = true;
        for (int kind = 0; kind <= LastKind; ++kind) ScratchList(kind) = anyChosen || kind == gPwork ? 0 : -1;
    });
    trap(2, [] { Layout::RefreshDupe(); });
}

void LayoutDupeWnd::LayCopyOKBtn_Click() {
    Layout::DupeLayouts();
    Unload();
}

void LayoutDupeWnd::LayCopyCanBtn_Click() { Unload(); }

void LayoutDupeWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "LayoutDupeWnd");
    trap(1, [] { WindowOpen(WindowNumber) = 0; });
    // The drawing primitives go on with the window in front, never this one.
    trap(2, [this] {
        pf::Form* active = pf::ActiveForm();
        OutputForm = active == this ? nullptr : active;
    });
}
