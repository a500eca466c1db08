// tests/phrases/choose_name_test.cpp: the name chooser: its columns, the
// mouse selection, Choose All, the preselection, the kind buttons, and the
// hand-back to the Adding Units window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_edits.h"
#include "model/phrase_lists.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_list.h"
#include "phrases/hand_back.h"
#include "phrases/kind_icons.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "state/adding_state.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/adding_rows.h"

namespace choose_name_test {

namespace {

constexpr int ChooserRowHeight = 225;

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

class Chooser : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        WindowFontAttr(WindowChooseName, FontAttrLineHeight) = ChooserRowHeight;
    }
    void TearDown() override {
        ReleaseWindow<ChooseNameWnd>();
        ReleaseWindow<AddingUnitsWnd>();
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
    static void Fill(int list, int count, const std::string& stem) {
        for (int n = 1; n <= count; ++n) QW1::FNOneFifty(stem + Two(n), int16_t(list), 2);
    }
    static ChooseNameWnd& Open(int list, int16_t requester) {
        gSC = int16_t(list);
        ChooseRequester = requester;
        ChooseNameWnd::ShowChooser();
        ChooseNameWnd& w = TheChooseNameWnd();
        Lists::SetChooseScroll();
        Lists::ShowBigList(gSC);
        return w;
    }
    // A click in the middle of the cell of display position p.
    static void ClickOn(ChooseNameWnd& w, int p, int shift = 0) {
        const Lists::ListArea a = Lists::ChooseListArea();
        const int first = Lists::FirstShown(a, gSC);
        const int k = (p - first) / a.perColumn, r = (p - first) % a.perColumn;
        pf::user::ClickAt(w, pf::vbLeftButton, shift, a.left + k * a.columnWidth + a.columnWidth / 2,
                          a.top + r * a.pitch + a.pitch / 2);
    }
    static std::vector<int> Chosen() {
        std::vector<int> chosen;
        for (int p = 0; p <= gEX(gSC); ++p)
            if (GroupChoice(p) == -1) chosen.push_back(p);
        return chosen;
    }
};

}  // namespace

TEST_F(Chooser, ListsTheNamesDownEachColumnInDisplayOrder) {
    Fill(ColorList, 25, "R");
    ChooseNameWnd& w = Open(ColorList, RequesterView);
    const Lists::ListArea a = Lists::ChooseListArea();
    ASSERT_GE(a.columns, 3);
    EXPECT_EQ(w.Caption(), QW2::TrimAll(CategoryNames(ColorList + 11, 0)) + " Choose List");
    EXPECT_EQ(Lists::PositionAt(a, gSC, a.left + 5, a.top + 5), 1);
    EXPECT_EQ(Lists::PositionAt(a, gSC, a.left + 5, a.top + a.pitch + 5), 2);
    EXPECT_EQ(Lists::PositionAt(a, gSC, a.left + a.columnWidth + 5, a.top + 5), a.perColumn + 1);
    EXPECT_EQ(Lists::PositionAt(a, gSC, a.left + 5, a.top + a.perColumn * a.pitch + 1), 0);
    EXPECT_EQ(w.HScroll1.Max(), (25 + a.perColumn - 1) / a.perColumn);
}

TEST_F(Chooser, ClicksChooseAndCtrlAndShiftExtendForTheView) {
    Fill(ColorList, 12, "R");
    ChooseNameWnd& w = Open(ColorList, RequesterView);
    ClickOn(w, 3);
    EXPECT_EQ(Chosen(), std::vector<int>{3});
    EXPECT_EQ(w.ChooseFromBox.Text(), "R03");
    ClickOn(w, 5, pf::vbCtrlMask);
    EXPECT_EQ(Chosen(), (std::vector<int>{3, 5}));
    ClickOn(w, 9, pf::vbShiftMask);
    EXPECT_EQ(Chosen(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(w.ChooseQtySel.Caption(), "7");
    ClickOn(w, 2);
    EXPECT_EQ(Chosen(), std::vector<int>{2});
    ClickOn(w, 2);
    EXPECT_EQ(Chosen(), std::vector<int>{2});
}

TEST_F(Chooser, CtrlAndShiftActAsPlainClicksForOneName) {
    Fill(ColorList, 12, "R");
    ChooseNameWnd& w = Open(ColorList, RequesterAddingUnits);
    ClickOn(w, 3);
    ClickOn(w, 5, pf::vbCtrlMask);
    ClickOn(w, 8, pf::vbShiftMask);
    EXPECT_EQ(Chosen(), std::vector<int>{8});
}

TEST_F(Chooser, AClickBesideTheNamesClearsTheChoiceAndTheBox) {
    Fill(ColorList, 3, "R");
    ChooseNameWnd& w = Open(ColorList, RequesterView);
    ClickOn(w, 2);
    const Lists::ListArea a = Lists::ChooseListArea();
    pf::user::ClickAt(w, pf::vbLeftButton, 0, a.left + 10, a.top + 5 * a.pitch + 5);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_EQ(w.ChooseFromBox.Text(), "");
    EXPECT_EQ(w.ChooseQtySel.Caption(), "0");
}

TEST_F(Chooser, ChooseAllMarksTheBoxAsAGroup) {
    Fill(ColorList, 4, "R");
    ChooseNameWnd& w = Open(ColorList, RequesterView);
    pf::user::Click(w.ChooseFromAllBtn);
    EXPECT_EQ(Chosen(), (std::vector<int>{1, 2, 3, 4}));
    Lists::BigListEF(gSC);
    EXPECT_EQ(w.ChooseFromBox.Text(), "(GROUP) R01");
    EXPECT_EQ(w.ChooseQtySel.Caption(), "4");
}

TEST_F(Chooser, PreselectionTakesOnlyTheExactName) {
    Fill(ColorList, 30, "R");
    ChooseNameWnd& w = Open(ColorList, RequesterAddingUnits);
    Lists::SetChooseChoice("R27");
    EXPECT_EQ(Chosen(), std::vector<int>{27});
    EXPECT_EQ(w.ChooseFromBox.Text(), "R27");
    const int perColumn = Lists::ChooseListArea().perColumn;
    EXPECT_EQ(w.HScroll1.Value(), std::min((27 + perColumn - 1) / perColumn, w.HScroll1.Max()));
    Lists::SetChooseChoice("r27");
    Lists::SetChooseChoice("R 27");
    EXPECT_EQ(Chosen(), std::vector<int>{27});
    EXPECT_EQ(w.ChooseFromBox.Text(), "R27");
    Lists::SetChooseChoice("");
    EXPECT_EQ(Chosen(), std::vector<int>{1});
}

TEST_F(Chooser, KindButtonChoosesTheFirstTypeOfItsKind) {
    const struct {
        const char* name;
        int16_t kind;
    } types[] = {{"Zoom", 0}, {"Mover", 1}, {"Plug", 4}, {"Fresnel", 0}};
    for (const auto& t : types) {
        QW1::FNOneFifty(t.name, InstrumentTypeList, 2);
        TypeDetails(gHIX, TypeKind) = t.kind;
    }
    ChooseNameWnd& w = Open(InstrumentTypeList, RequesterAddingUnits);
    pf::user::Click(w.ChooseIcon(5));
    ASSERT_EQ(Chosen().size(), 1u);
    EXPECT_EQ(PhraseText(CategoryOrderPointers(Chosen()[0], InstrumentTypeList), InstrumentTypeList), "Plug");
    // Kind order, lights first.
    EXPECT_EQ(TypeDetails(CategoryOrderPointers(1, InstrumentTypeList), TypeKind), 0);
    EXPECT_EQ(TypeDetails(CategoryOrderPointers(4, InstrumentTypeList), TypeKind), 4);
}

TEST_F(Chooser, OkHandsTheNameToTheAddingUnitsFieldThatAsked) {
    QW1::FNOneFifty("Leko", InstrumentTypeList, 2);
    TypeDetails(gHIX, 4) = 575;
    QW1::FNOneFifty("Fresnel", InstrumentTypeList, 2);
    AddingUnitsWnd::Open();
    AddingUnitsWnd& adding = TheAddingUnitsWnd();
    const int typeRow = 3;  // the factory row of Instrument Type
    adding.AddingEdit[0].SetFocus();
    adding.AddingEdit[typeRow].SetFocus();
    pf::user::Click(adding.AddingListBtn);
    ChooseNameWnd* chooser = ExistingWindow<ChooseNameWnd>();
    ASSERT_TRUE(chooser && chooser->Visible());
    EXPECT_EQ(ChooseRequester, RequesterAddingUnits);
    chooser->ChooseFromBox.SetText("Leko");
    pf::user::Click(chooser->ChooseFromOKBtn);
    EXPECT_EQ(adding.AddingEdit[typeRow].Text(), "Leko");
    EXPECT_EQ(Adding::AddingRowText(4), "575");
    EXPECT_EQ(AddingFocusRow, typeRow);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_FALSE(chooser->Loaded());
}

TEST_F(Chooser, CancelGivesTheFocusBackToTheAskingField) {
    Fill(3, 2, "R");
    AddingUnitsWnd::Open();
    AddingUnitsWnd& adding = TheAddingUnitsWnd();
    adding.AddScrollBar.SetValue(2);
    adding.AddingEdit[0].SetFocus();
    adding.AddingEdit[3].SetFocus();  // row 5, Color
    ASSERT_EQ(AddingFocusRow, 5);
    pf::user::Click(adding.AddingListBtn);
    ChooseNameWnd* chooser = ExistingWindow<ChooseNameWnd>();
    ASSERT_TRUE(chooser && chooser->Visible());
    pf::user::Click(chooser->ChooseFromCancelBtn);
    EXPECT_FALSE(chooser->Loaded());
    EXPECT_TRUE(adding.AddingEdit[3].HasFocus());
    EXPECT_EQ(AddingFocusRow, 5);
    EXPECT_EQ(Adding::AddingRowText(5), "");
}

TEST_F(Chooser, OkWithoutAReceivingWindowEndsTheBusyState) {
    Fill(ColorList, 2, "R");
    ChooseNameWnd& w = Open(ColorList, 10);
    pf::user::Click(w.ChooseFromOKBtn);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(w.Loaded());
}

TEST_F(Chooser, ARequesterWithARoadTakesTheNameAndTheCancel) {
    Fill(ColorList, 2, "R");
    std::vector<std::string> taken;
    int cancelled = 0;
    // A road of the test's own in the Clone window's place, registered as a window registers.
    Lists::Roads().handBack[RequesterClone] = {
        [&](bool deferred) { taken.push_back(ChosenName + (deferred ? " after a double-click" : "")); },
        [&] { ++cancelled; }};
    ChooseNameWnd& w = Open(ColorList, RequesterClone);
    w.ChooseFromBox.SetText("R02");
    pf::user::Click(w.ChooseFromOKBtn);
    const bool hiddenByOk = !w.Visible();
    Lists::HandChosenNameBack(true);
    Open(ColorList, RequesterClone);
    pf::user::Click(w.ChooseFromCancelBtn);
    Lists::Roads().handBack.erase(RequesterClone);
    EXPECT_EQ(taken, (std::vector<std::string>{"R02", "R02 after a double-click"}));
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(hiddenByOk);
    EXPECT_FALSE(w.Visible());
}

TEST_F(Chooser, DivisionsStayAtLeastOneForAHugeFont) {
    Fill(ColorList, 5, "R");
    WindowFontAttr(WindowChooseName, FontAttrLineHeight) = 30000;
    ChooseNameWnd& w = Open(ColorList, RequesterView);
    const Lists::ListArea a = Lists::ChooseListArea();
    EXPECT_GE(a.perColumn, 1);
    EXPECT_GE(a.columns, 1);
    EXPECT_EQ(w.HScroll1.Max(), 5);
    Lists::ChooseIconClicked(1);  // its target column divides by the rows too
    EXPECT_GE(w.HScroll1.Value(), 1);
}

TEST_F(Chooser, ANarrowWindowSpringsBackToItsSmallestSize) {
    Fill(ColorList, 2, "R");
    ChooseNameWnd& w = Open(ColorList, RequesterView);
    w.SetWidth(5000);
    w.SetHeight(2000);
    w.LocateAndSetChooseWnd();
    EXPECT_EQ(w.Width(), 7170);
    EXPECT_EQ(w.Height(), 3180);
    const Lists::ListArea a = Lists::ChooseListArea();
    EXPECT_EQ(a.right - a.left, 6810);
    EXPECT_EQ(a.columns, 3);
    EXPECT_EQ(a.columnWidth, 2270);
}

TEST_F(Chooser, KindIconsShowOnlyTheKindsInUse) {
    QW1::FNOneFifty("Leko", InstrumentTypeList, 2);
    TypeDetails(gHIX, TypeKind) = 2;
    pf::Form form("IconTest", 3000, 1000);
    form.Show();
    pf::Surface& s = form.Surface();
    s.SetFillPattern(pf::FillSolid);
    s.SetFillColor(pf::vbWhite);
    s.SetPenColor(pf::vbWhite);
    s.DrawBox(0, 0, 3000, 1000);
    Lists::DrawTypeIcons(s, 210, 100);
    const int32_t face = pf::ResolveColor(pf::vbButtonFace);
    for (int kind = 0; kind < KindCount; ++kind) {
        // The middle of the cell's right half: beside any picture, inside a blank cell.
        const int32_t pixel = s.ReadPixel(100 + 330 * kind + 320, 210 + 300);
        if (kind == 2) EXPECT_NE(pixel, face) << kind;
        else EXPECT_EQ(pixel, face) << kind;
    }
}

TEST_F(Chooser, OkGivesTheViewItsValueAndFindsItsRows) {
    Fill(ColorList, 3, "R");
    const int16_t colorSlots[] = {1, 2, 2, 3};
    for (int16_t slot : colorSlots) AddItem({{ColorCategory, slot}});
    gIT = 6;  // the Color View
    ChooseNameWnd& w = Open(ColorList, RequesterView);
    ClickOn(w, 2);
    gProgressType = 1;
    pf::user::Click(w.ChooseFromOKBtn);
    EXPECT_EQ(ChosenText, "R02");
    EXPECT_EQ(gNF, 1);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_FALSE(w.Visible());
}

TEST_F(Chooser, DeferredHandBackFillsTheFieldOfTheDoubleClick) {
    QW1::FNOneFifty("Leko", InstrumentTypeList, 2);
    TypeDetails(gHIX, 4) = 750;
    AddingUnitsWnd::Open();
    AddingUnitsWnd& adding = TheAddingUnitsWnd();
    adding.AddingEdit[1].SetFocus();
    ChooseRequester = RequesterAddingUnits;
    ChosenName = "Leko";
    ChosenEditIndex = 3;  // the Instrument Type field had the focus at the double-click
    gProgressType = 1;
    Lists::HandChosenNameBack(true);
    EXPECT_EQ(adding.AddingEdit[3].Text(), "Leko");
    EXPECT_EQ(AddingFocusRow, 3);
    EXPECT_EQ(Adding::AddingRowText(4), "750");
    EXPECT_EQ(gProgressType, 0);
}

}  // namespace choose_name_test
