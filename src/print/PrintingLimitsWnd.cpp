// print/PrintingLimitsWnd.cpp: the Limits window and the limit it edits.
#include "print/PrintingLimitsWnd.h"

#include <cmath>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "draw/invalidate.h"
#include "model/item_sort.h"
#include "model/print_limits.h"
#include "model/text_to_num.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "prefs/function_keys.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/print_choices_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/PopWnd.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/popup_fields.h"
#include "worksheet/row_list.h"
#include "worksheet/view_stepping.h"

namespace {

// Runs a modal dialog that edits the limit numbered CurrentLimit, held in LimitKinds,
// LimitCategory, LimitOperator, LimitText, LimitLabel and LimitValue. Form_Load clears the
// controls and SetLimits fills them from those tables; OK has GetLimits write them back before the
// window unloads, while Cancel and the close box set CurrentLimit to 0. The category field is
// painted on the form and kept in the shared PopupCategory, which the hidden menu sets and
// GetLimits reads. CurrentLimit must therefore be set before the window is shown and stay put
// until OK has stored the limit.
constexpr int LimitsWindowNumber = 27;
// A click counts as on the category field for x from 3480 up to but not including 5980, and y from
// 1035 up to but not including 1350.
constexpr int16_t FieldLeft = 3480, LimitsFieldTop = 1035, LimitsFieldWidth = 2500, FieldHitBottom = 1350;
// The same number is a button's index, its caption's place in OperatorCaptions and the value kept
// in LimitOperator, so reordering the captions would change the meaning of limits already stored.
constexpr int16_t OperatorIs = 0, OperatorIsNot = 1, LastOperator = 3;
constexpr int KindBoxCount = 6;

}  // namespace

PrintingLimitsWnd& ThePrintingLimitsWnd() { return OneWindow<PrintingLimitsWnd>(); }

PrintingLimitsWnd::PrintingLimitsWnd() : Form("PrintingLimitsWnd", 6240, 4290) {
    SetCaption("Limits");
    SetDialogStyle();
    SetKeyPreview(true);
    SetFont(pf::FontSpec{"Arial", 9.75});

    Label1.Move(120, 90, 6000, 435);
    Label1.SetCaption(
        "The Worksheet, Printouts, and Reports will include ALL items unless you limit them to ones matching these "
        "conditions:");
    Label1.SetFont(pf::FontSpec{"Arial", 8.25});
    KindsFrame.Move(120, 600, 2160, 2460);
    KindsFrame.SetCaption("Kinds");
    LmtAllBtn[0].Move(120, 270, 1900, 255);
    LmtAllBtn[0].SetCaption("Any kind");
    LmtAllBtn[1].Move(120, 540, 1900, 255);
    LmtAllBtn[1].SetCaption("Only");
    static constexpr const char* KindCaptions[KindBoxCount] = {"Lights",      "Moving Lights", "Devices",
                                                               "Accessories", "Power",         "Misc."};
    // The boxes sit 255 apart, from 810 down to 2085, so the last ends at 2340, inside the frame's
    // height of 2460.
    for (int k = 0; k < KindBoxCount; ++k) {
        KindBox(k)->Move(360, 810 + 255 * k, 1700, 255);
        KindBox(k)->SetCaption(KindCaptions[k]);
    }
    LmtAndBtn.Move(2520, 1050, 855, 255);
    LmtAndBtn.SetCaption("and");
    static constexpr const char* OperatorCaptions[4] = {"is", "is not", "contains", "does not contain"};
    for (int i = 0; i <= LastOperator; ++i) {
        LmtIsBtn[i].Move(FieldLeft, 1470 + 270 * i, LimitsFieldWidth, 255);
        LmtIsBtn[i].SetCaption(OperatorCaptions[i]);
    }
    LmtTxt.Move(FieldLeft, 2595, LimitsFieldWidth, 315);
    Label2.Move(120, 3240, 2160, 300);
    Label2.SetCaption("Label on Limits Menu:");
    Label2.SetAlignment(pf::vbRightJustify);
    LmtMenuTxt.Move(2400, 3195, 3580, 315);
    LmtCancelBtn.Move(2880, 3735, 1455, 375);
    LmtCancelBtn.SetCaption("Cancel");
    // Escape presses this button, so it too leaves no limit in force.
    LmtCancelBtn.SetCancel(true);
    LmtCancelBtn.Click = [this] { LmtCancelBtn_Click(); };
    LmtOKBtn.Move(4525, 3735, 1455, 375);
    LmtOKBtn.SetCaption("OK");
    LmtOKBtn.SetDefault(true);
    LmtOKBtn.Click = [this] { LmtOKBtn_Click(); };
    // Hidden so that the dialog shows no menu bar; Form_MouseDown opens the menu as a popup.
    LimitsMenu114.SetVisible(false);
    // Form_Load replaces these captions with category names, up to LastColumnCategory.
    Menu114Item.ForEach([](pf::Menu& item, int k) { item.SetCaption("Limit " + std::to_string(k + 1)); });
    // k is captured by value, so each entry reports its own index after the loop has ended.
    Menu114Item.Wire([this](pf::Menu& item, int k) { item.Click = [this, k] { Menu114Item_Click(k); }; });
}

// Box k stands for bit k of LimitKinds, in the order of KindCaptions. An index outside 0 to 5
// raises the subscript error instead of reading past the table.
pf::CheckBox* PrintingLimitsWnd::KindBox(int k) {
    pf::CheckBox* const boxes[KindBoxCount] = {&LmtLightsBtn, &LmtMovingBtn, &LmtDevicesBtn,
                                               &LmtAccBtn,    &LmtPowerBtn,  &LmtMiscBtn};
    if (k < 0 || k >= KindBoxCount) pf::Raise(pf::ErrSubscript);
    return boxes[k];
}

void PrintingLimitsWnd::Open() {
    PrintingLimitsWnd& window = ThePrintingLimitsWnd();
    if (!window.Visible()) window.Show(pf::vbModal);
}

// The unload makes the next Show run Form_Load again, which is what reads the new CurrentLimit
// into the controls.
void PrintingLimitsWnd::ShowAgain() {
    PrintingLimitsWnd& window = ThePrintingLimitsWnd();
    if (window.Visible()) window.Unload();
    window.Show(pf::vbModal);
}

// The painted text is the menu entry's caption, so the category names must be in the menu before
// SetLimits calls this.
void PrintingLimitsWnd::DrawMenu114() {
    ErrorTrap trap("DrawMenu114", "PrintingLimitsWnd");
    std::string text;
    trap(1, [&] {
        CheckOneEntry(Menu114Item, PopupCategory);
        text = Menu114Item[PopupCategory].Caption();
    });
    trap(2, [&] { Pops::DrawFixedPopUp(Surface(), text, LimitsFieldTop, FieldLeft, LimitsFieldWidth); });
}

// A window loaded again starts as a new one, nothing selected or ticked.
void PrintingLimitsWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "PrintingLimitsWnd");
    // Form_Unload puts the mark back to 0.
    trap(1, [] { WindowOpen(LimitsWindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [this] {
        for (int k = 0; k <= LastColumnCategory; ++k)
            Menu114Item[k].SetCaption(QW2::TrimAll(CategoryNames(k, LongName)));
    });
    // SetLimits returns early for a limit on any kind or without a condition, so what it does not
    // touch has to be cleared here first.
    trap(4, [this] {
        for (int k = 0; k < KindBoxCount; ++k) KindBox(k)->SetValue(0);
        LmtAllBtn.ForEach([](pf::OptionButton& b, int) { b.SetValue(false); });
        LmtIsBtn.ForEach([](pf::OptionButton& b, int) { b.SetValue(false); });
        LmtAndBtn.SetValue(0);
    });
    trap(5, [] { PrintChoices::SetLimits(); });
}

void PrintingLimitsWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "PrintingLimitsWnd");
    // Other drawing code points OutputForm elsewhere, as the blank forms do with the worksheet
    // window, so each paint claims it again with the screen's scale.
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [this] { DrawMenu114(); });
}

void PrintingLimitsWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "PrintingLimitsWnd");
    trap(1, [&] {
        if (x < FieldLeft || x >= FieldLeft + LimitsFieldWidth || y < LimitsFieldTop || y >= FieldHitBottom) return;
        PopupMenu(LimitsMenu114, FieldLeft, LimitsFieldTop);
        // Menu114Item_Click stores the choice without drawing it, so the field needs this repaint
        // to show the new category.
        QW2::InvalidateWindow(*this);
    });
}

// The function keys type their text into the focused box; the key goes on.
void PrintingLimitsWnd::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    // The playback gets a copy, so it cannot swallow the key by changing it.
    int key = keyCode;
    Display4::FNFKeyPlayback(key);
}

// The close box is Cancel: closed alone, the window would leave the limit
// being edited in force with the worksheet's rows not found under it.
void PrintingLimitsWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    // Unloads made by the code, as in ShowAgain and the two buttons, come with another mode and
    // pass. This also keeps Cancel's own Unload from coming back round to Cancel.
    if (unloadMode != pf::vbFormControlMenu) return;
    // Stops this unload because LmtCancelBtn_Click does its own.
    cancel = 1;
    LmtCancelBtn_Click();
}

void PrintingLimitsWnd::Form_Unload(int& cancel) {
    (void)cancel;
    Adding::AdjustMenus();
    WindowOpen(LimitsWindowNumber) = 0;
}

void PrintingLimitsWnd::Menu114Item_Click(int index) {
    ErrorTrap trap("Menu114Item_Click", "PrintingLimitsWnd");
    trap(1, [&] {
        // The entry's index is the category number. It waits in PopupCategory, and the limit
        // itself does not change before OK.
        PopupCategory = int16_t(index);
        CheckOneEntry(Menu114Item, index);
    });
}

void PrintingLimitsWnd::LmtOKBtn_Click() {
    ErrorTrap trap("LmtOKBtn_Click", "PrintingLimitsWnd");
    // The controls are read before the unload, while they still hold what the user set.
    trap(1, [] { PrintChoices::GetLimits(); });
    trap(2, [this] { Unload(); });
    // The window that opened this one shows the new label; the worksheet
    // finds its rows under the limit.
    trap(3, [] {
        pf::Form* active = pf::ActiveForm();
        if (!active) return;
        if (active->Name() != "DisplayWnd") {
            active->Refresh();
            return;
        }
        // In another work mode the worksheet is left as it stands.
        if (gWorkMode != 0) return;
        // The rows are found under the new limit before they are sorted and redrawn; a sort first
        // would work on the old rows.
        Display::Findem();
        QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, int16_t(gNF + 1));
        FullRedraw = -1;
        qw::RefreshWorksheet();
    });
}

// No limit is in force after a Cancel, whichever limit was being edited.
void PrintingLimitsWnd::LmtCancelBtn_Click() {
    ErrorTrap trap("LmtCancelBtn_Click", "PrintingLimitsWnd");
    trap(1, [] {
        // The edited limit keeps its stored values, since only GetLimits writes them back, apart
        // from a default label that SetLimits may have filled in.
        CurrentLimit = 0;
        CheckOneEntry(ThePopWnd().LimitsPopItem, 0);
    });
    trap(2, [this] { Unload(); });
    trap(3, [] { Display::ChooseLimit(0); });
}

namespace PrintChoices {

void SetLimits() {
    ErrorTrap trap("SetLimits", "PrintChoices");
    PrintingLimitsWnd& window = ThePrintingLimitsWnd();
    const int n = CurrentLimit;
    trap(1, [&] {
        // LimitAnyKind is tested before the bits, so it is not taken apart as a mask.
        if (LimitKinds(n) == LimitAnyKind) {
            window.LmtAllBtn[0].SetValue(true);
            return;
        }
        window.LmtAllBtn[1].SetValue(true);
        // A stored 5 is binary 101, so Lights (k 0) and Devices (k 2) come up ticked and the other
        // four clear.
        for (int k = 0; k < KindBoxCount; ++k) window.KindBox(k)->SetValue((LimitKinds(n) >> k) & 1);
    });
    trap(2, [&] {
        // Without a condition PopupCategory keeps its former value, and the field goes on showing
        // that category.
        if (LimitCategory(n) == NoCategory) {
            window.LmtAndBtn.SetValue(0);
            return;
        }
        window.LmtAndBtn.SetValue(1);
        // Set before DrawMenu114, which takes both the checked entry and the painted text from it.
        PopupCategory = LimitCategory(n);
        window.DrawMenu114();
    });
    trap(3, [&] {
        const int op = LimitOperator(n);
        // A stored operator outside 0 to 3 leaves all four buttons clear.
        if (op >= 0 && op <= LastOperator) window.LmtIsBtn[op].SetValue(true);
        else window.LmtIsBtn.ForEach([](pf::OptionButton& b, int) { b.SetValue(false); });
    });
    trap(4, [&] { window.LmtTxt.SetText(QW2::TrimAll(LimitText(n))); });
    trap(5, [&] {
        // The default goes into the table and not just the box, so it stays even after a Cancel.
        if (LimitLabel(n).empty()) LimitLabel(n) = qw::DefaultLimitLabel(n);
        window.LmtMenuTxt.SetText(QW2::TrimAll(LimitLabel(n)));
    });
}

void GetLimits() {
    ErrorTrap trap("GetLimits", "PrintChoices");
    PrintingLimitsWnd& window = ThePrintingLimitsWnd();
    const int n = CurrentLimit;
    trap(1, [&] {
        // Any kind wins over the kind boxes, whatever is ticked in them.
        if (window.LmtAllBtn[0].Value()) {
            LimitKinds(n) = LimitAnyKind;
            return;
        }
        // Each ticked box adds its bit: Moving Lights and Power give 2 + 16 = 18. With no box
        // ticked the result is 0.
        int16_t kinds = 0;
        for (int k = 0; k < KindBoxCount; ++k)
            if (window.KindBox(k)->Value() == 1) kinds = int16_t(kinds + (1 << k));
        LimitKinds(n) = kinds;
    });
    // Unticked, the condition is stored as NoCategory, which SetLimits reads back as no condition;
    // the text and operator are stored all the same.
    trap(2,
         [&] { LimitCategory(n) = window.LmtAndBtn.Value() != 0 ? PopupCategory : static_cast<int16_t>(NoCategory); });
    trap(3, [&] { LimitText(n) = window.LmtTxt.Text(); });
    // Emptying the box brings the default label back.
    trap(4, [&] {
        const std::string label = window.LmtMenuTxt.Text();
        LimitLabel(n) = label.empty() ? qw::DefaultLimitLabel(n) : label;
    });
    trap(5, [&] {
        // With no button on, 0 is stored, the plain "is".
        int16_t op = 0;
        window.LmtIsBtn.ForEach([&](pf::OptionButton& b, int i) {
            if (b.Value()) op = int16_t(i);
        });
        LimitOperator(n) = op;
    });
    trap(6, [&] {
        // This step reads the operator, text and category stored by the steps above, so it must
        // stay last. For the two "contains" operators LimitValue keeps its former number.
        if (LimitOperator(n) != OperatorIs && LimitOperator(n) != OperatorIsNot) return;
        LimitValue(n) = QW1::FNTextToNum(LimitText(n), LimitCategory(n), 0);
    });
}

}  // namespace PrintChoices
