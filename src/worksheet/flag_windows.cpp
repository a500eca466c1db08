// worksheet/flag_windows.cpp: filling, storing and drawing the Worksheet
// Flags & Colors window, and the Choosing Flags window's boxes and choice.
#include "worksheet/flag_windows.h"

#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/invalidate.h"
#include "model/phrase_lists.h"
#include "model/special_queue.h"
#include "model/text_to_num.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/dialogs.h"
#include "state/code_numbers.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/FlagChooseWnd.h"
#include "worksheet/PopWnd.h"
#include "worksheet/WorkColorWnd.h"
#include "worksheet/popup_fields.h"

namespace {

constexpr int16_t FlagIsOn = -1;
constexpr int16_t RelationIsNot = 1, LastRelation = 3;
constexpr int LastKindEntry = 5;
// The two fields: left edge, tops, width.
constexpr int16_t FieldsLeft = 1650, KindFieldTop = 495, WhenFieldTop = 870, FieldsWidth = 2000;
// The tab strip, in its own twips: the left edge, the tabs' tops (a tab is
// 300 high, its hit rectangle 555) and the current tab's join to the panel.
constexpr int StripLeft = 5040, StripTop = 165, StripBottom = 3400;
constexpr int TabLeft = 5055, TabRight = 5190, TabHeight = 300, TabFirstTop = 270, TabPitch = 555;
constexpr int HitRight = 5175, HitFirstTop = 165;
constexpr int JoinRight = 5050, JoinAbove = 75, JoinBelow = 405;
// The panel's two bands, on the window.
constexpr int BandLeft = 360, BandRight = 5025;
constexpr int TopBandTop = 120, TopBandBottom = 300, BottomBandTop = 3195, BottomBandBottom = 3375;
// The Choosing Flags window's six boxes, touching.
constexpr int ChooseBoxLeft = 390, ChooseBoxRight = 1020, ChooseBoxPitch = 630;
constexpr int ChooseBoxTop = 240, ChooseBoxBottom = 705;

int16_t CurrentTab() { return EditedFlag >= 1 && EditedFlag <= 6 ? EditedFlag : int16_t{1}; }

// The kind menu's entry for a FlagKind: 63 is "All", anything unknown "Lights".
int KindEntry(int16_t kind) {
    if (kind == FlagAnyKind) return WorkColorWnd::KindAllEntry;
    return kind >= 0 && kind <= LastKindEntry ? kind : 0;
}

// The flag of the Choosing Flags window's box under x.
int16_t FlagUnder(float x) {
    for (int16_t flag = 1; flag <= 5; ++flag)
        if (x < ChooseBoxRight + ChooseBoxPitch * (flag - 1)) return flag;
    return 6;
}

void DrawField(WorkColorWnd& window, const pf::Menu& item, int16_t top) {
    Pops::DrawWholePopUp(window.Surface(), Pops::ShownCaption(item.Caption()), top, FieldsLeft, FieldsWidth, true);
}

}  // namespace

namespace Display4 {

void SetColorConditions() {
    ErrorTrap trap("SetColorConditions", "Display4");
    WorkColorWnd& window = TheWorkColorWnd();
    trap(1, [] { EditedFlag = CurrentTab(); });
    trap(2, [&] {
        for (int flag = 1; flag <= 6; ++flag)
            window.ActiveBox(flag).SetValue(FlagOn(flag) == FlagIsOn ? pf::vbChecked : pf::vbUnchecked);
    });
    trap(3, [&] {
        if (FlagKind(EditedFlag) < 0) FlagKind(EditedFlag) = 0;
        CheckOneEntry(window.Flags121Item, KindEntry(FlagKind(EditedFlag)));
    });
    trap(4, [&] {
        if (FlagCategory(EditedFlag) < 0) FlagCategory(EditedFlag) = PositionCategory;
        EditedFlagCategory = FlagCategory(EditedFlag);
        CheckOneEntry(window.Flags114Item, EditedFlagCategory);
    });
    trap(5, [&] {
        window.IsBtn.ForEach([](pf::OptionButton& option, int) { option.SetValue(false); });
        const int16_t relation = FlagRelation(EditedFlag);
        if (relation >= 0 && relation <= LastRelation) window.IsBtn[relation].SetValue(true);
    });
    trap(6, [&] { window.ColorCatTxt.SetText(QW2::TrimAll(FlagText(EditedFlag))); });
    trap(7, [&] { window.WorkListBtn.SetEnabled(IsListCategory(EditedFlagCategory)); });
}

void GetColorConditions() {
    ErrorTrap trap("GetColorConditions", "Display4");
    WorkColorWnd& window = TheWorkColorWnd();
    trap(1, [&] {
        for (int flag = 1; flag <= 6; ++flag)
            FlagOn(flag) = window.ActiveBox(flag).Value() == pf::vbChecked ? FlagIsOn : int16_t{0};
    });
    if (EditedFlag < 1 || EditedFlag > 6) return;
    trap(2, [&] {
        FlagCategory(EditedFlag) = EditedFlagCategory;
        // No name or cell is longer than a name: a longer text is cut here,
        // once, and the box shows what is kept, so no later store or read
        // meets it again.
        std::string text = window.ColorCatTxt.Text();
        if (TooLongForName(text)) {
            text = KeptPhraseTold(text);
            window.ColorCatTxt.SetText(text);
        }
        FlagText(EditedFlag) = text;
        FlagValue(EditedFlag) = 0;
        int16_t relation = 0;
        window.IsBtn.ForEach([&](pf::OptionButton& option, int r) {
            if (option.Value()) relation = int16_t(r);
        });
        FlagRelation(EditedFlag) = relation;
    });
    // A name the list lacks is added to it; a text no entry takes is warned
    // of at every store and leaves a value no item holds.
    trap(3, [] {
        if (FlagRelation(EditedFlag) > RelationIsNot) return;
        FlagValue(EditedFlag) = QW1::FNTextToNum(FlagText(EditedFlag), FlagCategory(EditedFlag), 0);
    });
    trap(4, [] { DocDirty(DocSettings) = -1; });
}

void ColorCondClick(int16_t t) {
    ErrorTrap trap("ColorCondClick", "Display4");
    if (t == EditedFlag) return;
    trap(1, [] { GetColorConditions(); });
    trap(2, [&] {
        EditedFlag = t;
        SetColorConditions();
    });
    trap(3, [] { DrawColorTabs(); });
    trap(4, [] { QW2::InvalidateWindow(TheWorkColorWnd()); });
}

int16_t FNFindColorTabClicked() {
    ErrorTrap trap("FNFindColorTabClicked", "Display4");
    int16_t tab = 0;
    trap(1, [&] {
        const WorkColorWnd& window = TheWorkColorWnd();
        const float x = window.stripX, y = window.stripY;
        for (int16_t k = 1; k <= 6 && tab == 0; ++k) {
            const int top = HitFirstTop + TabPitch * (k - 1);
            // The bottom lies one twip above the next tab's top: that twip belongs to none.
            if (x >= StripLeft && x < HitRight && y >= top && y < top + TabPitch - 1) tab = k;
        }
    });
    return tab;
}

void DrawColorTabs() {
    ErrorTrap trap("DrawColorTabs", "Display4");
    WorkColorWnd& window = TheWorkColorWnd();
    pf::Surface& strip = window.Picture1.Surface();
    trap(1, [] { EditedFlag = CurrentTab(); });
    trap(2, [&] {
        strip.SetPenColor(pf::vbBlack);
        strip.SetPenWidth(1);
        strip.DrawSegment(StripLeft, StripTop, StripLeft, StripBottom);
    });
    trap(3, [&] {
        for (int k = 1; k <= 6; ++k) {
            const int top = TabFirstTop + TabPitch * (k - 1);
            if (k == EditedFlag) {
                // Hides the strip's edge beside the current tab, which joins the panel.
                strip.SetPenColor(pf::vbWhite);
                strip.SetFillColor(pf::vbWhite);
                strip.SetFillPattern(pf::FillSolid);
                strip.DrawBox(StripLeft, top - JoinAbove, JoinRight, top + JoinBelow);
                strip.SetPenColor(pf::vbBlack);
            }
            displayColorValues(strip, TabLeft, top, TabRight, top + TabHeight, FlagColor(k));
        }
    });
    trap(4, [&] {
        pf::Surface& s = window.Surface();
        displayColorValues(s, BandLeft, TopBandTop, BandRight, TopBandBottom, FlagColor(EditedFlag));
        displayColorValues(s, BandLeft, BottomBandTop, BandRight, BottomBandBottom, FlagColor(EditedFlag));
    });
}

void displayColorValues(pf::Surface& window, int left, int top, int right, int bottom, int32_t color) {
    ErrorTrap trap("displayColorValues", "Display4");
    trap(1, [&] {
        window.SetPenColor(pf::vbWhite);
        window.SetFillColor(color);
        window.SetFillPattern(pf::FillSolid);
        window.DrawBox(left, top, right, bottom);
    });
    trap(2, [&] {
        window.SetFillColor(pf::vbBlack);
        window.SetFillPattern(pf::FillSolid);
        window.SetPenColor(pf::vbBlack);
    });
}

void DrawFlagsMenu121(int16_t flag) {
    ErrorTrap trap("DrawFlagsMenu121", "Display4");
    WorkColorWnd& window = TheWorkColorWnd();
    int entry = 0;
    trap(1, [&] {
        entry = KindEntry(FlagKind(flag));
        CheckOneEntry(window.Flags121Item, entry);
    });
    trap(2, [&] { DrawField(window, window.Flags121Item[entry], KindFieldTop); });
}

void DrawFlagsMenu114(int16_t category) {
    ErrorTrap trap("DrawFlagsMenu114", "Display4");
    WorkColorWnd& window = TheWorkColorWnd();
    trap(1, [&] { CheckOneEntry(window.Flags114Item, category); });
    trap(2, [&] { DrawField(window, window.Flags114Item[category], WhenFieldTop); });
}

void PickFlagColor(int16_t flag) {
    pf::CommonDialog dialog;
    bool cancelled = false;
    // Any failure of the dialog but its Cancel goes unreported.
    IgnoreErrors([&] {
        dialog.cancelError = true;
        dialog.color = FlagColor(flag);
        dialog.flags = pf::cdlCCRGBInit;
        OnErrors(
            {pf::ErrCancel}, [&] { dialog.ShowColor(); }, [&] { cancelled = true; });
    });
    if (cancelled) return;
    IgnoreErrors([&] {
        FlagColor(flag) = dialog.color;
        QW2::InvalidateWindow(TheWorkColorWnd());
    });
}

void FlagChooseRefresh() {
    ErrorTrap trap("FlagChooseRefresh", "Display4");
    trap(1, [] {
        pf::Surface& s = TheFlagChooseWnd().Surface();
        for (int k = 1; k <= 6; ++k) {
            const int left = ChooseBoxLeft + ChooseBoxPitch * (k - 1);
            displayColorValues(s, left, ChooseBoxTop, left + ChooseBoxPitch, ChooseBoxBottom, FlagColor(k));
        }
    });
}

void FlagChooseClick() {
    ErrorTrap trap("FlagChooseClick", "Display4");
    FlagChooseWnd& window = TheFlagChooseWnd();
    int16_t flag = 6;
    trap(1, [&] { flag = FlagUnder(window.mouseX); });
    trap(2, [&] {
        FlagOn(flag) = FlagIsOn;
        FlaggedViewCondition = flag;
    });
    // The hand-back applies the View: the flags window's "List" may have
    // borrowed the chooser since the View was chosen.
    trap(3, [] {
        ChooseRequester = RequesterView;
        gProgressType = BusyHandingBack;
        QW2::PushSpecial(ActionHandBackChosenName);
    });
    trap(4, [&] { window.Hide(); });
}

}  // namespace Display4
