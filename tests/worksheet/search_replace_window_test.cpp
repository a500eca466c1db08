// tests/worksheet/search_replace_window_test.cpp: the Search & Replace and
// Renumber windows as the Edit menu opens them: what they open with, their
// category fields, the name chooser's answers, their undo copies and Undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/one_window.h"
#include "core/text_edits.h"
#include "model/selection.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "phrases/ChooseNameWnd.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/keyboard_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/IfWnd.h"
#include "worksheet/editing/RenumberWnd.h"
#include "worksheet/menu_enabling.h"

namespace search_replace_window_test {

namespace {

// A channel as typed, without the parentheses it may be shown in.
std::string Bare(std::string text) {
    if (text.size() > 1 && text.front() == '(' && text.back() == ')') return text.substr(1, text.size() - 2);
    return text;
}

DisplayWnd& W() { return TheDisplayWnd(); }

void Choose(pf::Menu& item) {
    Adding::AdjustMenus();
    pf::user::ChooseMenu(item);
}

std::string Cell(int item, int category) { return Bare(QW1::FNMakeStringStr(item, category)); }

class EditWindows : public MainWindowShown {
protected:
    void BeforeShown() override { pf::MkDir(Folder() + "Settings"); }
    void TearDown() override {
        ReleaseWindow<IfWnd>();
        ReleaseWindow<RenumberWnd>();
        ReleaseWindow<ChooseNameWnd>();
        MainWindowShown::TearDown();
    }
    static IfWnd& Search() { return TheIfWnd(); }
    // A press inside a category field, the menu answered with entry n.
    static void Pick(int16_t top, const char* menu, int n) {
        pf::script::QueuePopupChoice(menu, n);
        pf::user::MouseDown(Search(), pf::vbLeftButton, 0, IfWnd::PickerLeft + 100, top + 100);
    }
};

}  // namespace

TEST_F(EditWindows, SearchReplaceFirstOpensOnTheFactoryChoices) {
    ListRow(AddItem({{ChannelCategory, 10}}));
    Choose(W().SearchReplaceItem);
    IfWnd& w = Search();
    ASSERT_TRUE(w.Visible());
    EXPECT_EQ(pf::ActiveFormName(), "IfWnd");
    EXPECT_EQ(WindowOpen(IfWnd::WindowNumber), -1);
    pf::user::Paint(w);
    EXPECT_TRUE(w.SearchItem[MarkCategory].Checked());
    EXPECT_TRUE(w.ReplaceItem[MarkCategory].Checked());
    EXPECT_TRUE(w.ContainsBtn[1].Value());
    EXPECT_EQ(w.SearchText.Text(), "");
    EXPECT_EQ(w.ReplaceText.Text(), "");
    EXPECT_EQ(w.SRAppendBtn.Value(), pf::vbUnchecked);
    EXPECT_TRUE(w.WhatBtn[0].Value());
    EXPECT_FALSE(w.WhatBtn[1].Enabled());
    EXPECT_FALSE(w.WhatBtn[2].Enabled());
    EXPECT_EQ(w.WattsAlsoBtn.Value(), pf::vbGrayed);
    EXPECT_FALSE(w.WattsAlsoBtn.Enabled());
    EXPECT_FALSE(w.SearchListBtn.Enabled());
    pf::user::Click(w.SRCancelBtn);
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(WindowOpen(IfWnd::WindowNumber), 0);
}

TEST_F(EditWindows, TheCategoryFieldsSetTheOptionsThatFollowThem) {
    ListRow(AddItem({{ChannelCategory, 10}}));
    Choose(W().SearchReplaceItem);
    IfWnd& w = Search();
    w.ContainsBtn[0].SetValue(true);
    Pick(IfWnd::SearchPickerTop, "SearchItem", PositionCategory);
    EXPECT_EQ(SearchCategory, PositionCategory);
    EXPECT_TRUE(w.ContainsBtn[1].Value());  // a choice always selects Matching
    EXPECT_TRUE(w.SearchListBtn.Enabled());
    Pick(IfWnd::SearchPickerTop, "SearchItem", ChannelCategory);
    EXPECT_FALSE(w.ContainsBtn[0].Enabled());
    EXPECT_FALSE(w.SearchListBtn.Enabled());
    ReplaceOptions = ReplaceWattsToo;
    Pick(IfWnd::ReplacePickerTop, "ReplaceItem", TypeCategory);
    EXPECT_EQ(ReplaceCategory, TypeCategory);
    EXPECT_TRUE(w.WattsAlsoBtn.Enabled());
    EXPECT_EQ(w.WattsAlsoBtn.Value(), pf::vbChecked);
    EXPECT_TRUE(w.ReplaceListBtn.Enabled());
    w.SRAppendBtn.SetValue(pf::vbChecked);
    Pick(IfWnd::ReplacePickerTop, "ReplaceItem", WattageCategory);
    EXPECT_FALSE(w.SRAppendBtn.Enabled());
    EXPECT_EQ(w.SRAppendBtn.Value(), pf::vbChecked);
    EXPECT_FALSE(w.WattsAlsoBtn.Enabled());
    // Below the click box: no menu.
    const size_t menus = pf::script::PopupMenus().size();
    pf::user::MouseDown(w, pf::vbLeftButton, 0, IfWnd::PickerLeft + 100,
                        IfWnd::SearchPickerTop + IfWnd::PickerClickHeight);
    EXPECT_EQ(pf::script::PopupMenus().size(), menus);
    // The categories stay chosen after Cancel.
    pf::user::Click(w.SRCancelBtn);
    EXPECT_EQ(SearchCategory, ChannelCategory);
    EXPECT_EQ(ReplaceCategory, WattageCategory);
}

TEST_F(EditWindows, SearchAndReplaceKeepsAnUndoCopyThatUndoTakesBack) {
    ListRow(AddTypedItem({{PositionCategory, "Pipe"}, {ChannelCategory, "1"}}, 2));
    ListRow(AddTypedItem({{PositionCategory, "Boom"}, {ChannelCategory, "2"}}, 2));
    SearchCategory = PositionCategory;
    ReplaceCategory = PositionCategory;
    Choose(W().SearchReplaceItem);
    Search().SearchText.SetText("Pipe");
    Search().ReplaceText.SetText("Truss");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(Search().SearchReplaceBtn);
    EXPECT_EQ(pf::script::Messages().back().prompt, "Success!\r\n 1 found");
    EXPECT_FALSE(Search().Loaded());
    EXPECT_EQ(UndoKind, 3);
    EXPECT_EQ(Cell(0, PositionCategory), "Truss");
    EXPECT_EQ(SearchForText, "Pipe");
    Choose(W().UndoItem);
    EXPECT_EQ(Cell(0, PositionCategory), "Pipe");
    // The next opening shows what ran, not what was typed and cancelled.
    Choose(W().SearchReplaceItem);
    EXPECT_EQ(Search().ReplaceText.Text(), "Truss");
    Search().SearchText.SetText("Boom");
    pf::user::Click(Search().SRCancelBtn);
    Choose(W().SearchReplaceItem);
    EXPECT_EQ(Search().SearchText.Text(), "Pipe");
    // Search Only keeps no undo copy.
    UndoKind = 0;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(Search().SearchOnlyBtn);
    EXPECT_EQ(pf::script::Messages().back().prompt, "Success!");
    EXPECT_EQ(UndoKind, 0);
}

// The worksheet's pixels across its rows.
std::vector<int32_t> RowPixels() {
    std::vector<int32_t> out;
    for (int y = RowsTop; y < RowsBottom; y += Px)
        for (int x = 16 * Px; x < BodyRight - 10 * Px; x += Px) out.push_back(W().Surface().ReadPixel(x, y));
    return out;
}

// The window draws nothing itself: the worksheet it lay over is painted again
// when it goes, and shows the replaced names without a press on All.
TEST_F(EditWindows, TheWorksheetShowsTheReplacedNamesOnceTheWindowIsGone) {
    WindowFontName(WindowMain) = "Arial";
    WindowFontAttr(WindowMain, FontAttrSize) = 10;
    WindowFontAttr(WindowMain, FontAttrLineHeight) = Th;
    WorkColumns(gDIO, 0) = 2;
    WorkColumns(gDIO, 1) = ChannelCategory;
    WorkColumns(gDIO, 2) = PositionCategory;
    WorkColShown(gDIO, ChannelCategory) = 1;
    WorkColShown(gDIO, PositionCategory) = 1;
    for (const char* channel : {"1", "2", "3"})
        ListRow(AddTypedItem({{PositionCategory, "Pipe"}, {ChannelCategory, channel}}, 2));
    FullRedraw = -1;
    pf::user::Paint(W());
    const std::vector<int32_t> before = RowPixels();
    SearchCategory = PositionCategory;
    ReplaceCategory = PositionCategory;
    Choose(W().SearchReplaceItem);
    Search().SearchText.SetText("Pipe");
    Search().ReplaceText.SetText("Overhead Truss");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(Search().SearchReplaceBtn);
    ASSERT_EQ(pf::script::Messages().back().prompt, "Success!\r\n 3 found");
    pf::DoEvents();
    const std::vector<int32_t> after = RowPixels();
    FullRedraw = -1;
    pf::user::Paint(W());
    EXPECT_EQ(after, RowPixels());
    EXPECT_NE(after, before);
}

TEST_F(EditWindows, SearchAndReplaceKeepsItsUndoCopyWhenNothingIsFound) {
    ListRow(AddTypedItem({{ChannelCategory, "1"}}, 2));
    SearchCategory = ChannelCategory;
    Choose(W().SearchReplaceItem);
    Search().SearchText.SetText("5");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(Search().SearchReplaceBtn);
    EXPECT_EQ(pf::script::Messages().back().prompt, "Sorry!\r\nNothing found");
    EXPECT_EQ(UndoKind, 3);
}

TEST_F(EditWindows, TheChooserAnswersIntoTheFieldThatAsked) {
    ListRow(AddTypedItem({{ChannelCategory, "1"}}, 2));
    AddName(PositionList, "Pipe");
    AddName(PositionList, "Boom");
    SearchCategory = PositionCategory;
    ReplaceCategory = PositionCategory;
    Choose(W().SearchReplaceItem);
    pf::user::Click(Search().SearchListBtn);
    ChooseNameWnd& chooser = TheChooseNameWnd();
    ASSERT_TRUE(chooser.Visible());
    EXPECT_EQ(ChooseRequester, RequesterSearchText);
    chooser.ChooseFromBox.SetText("Boom");
    pf::user::Click(chooser.ChooseFromOKBtn);
    EXPECT_EQ(Search().SearchText.Text(), "Boom");
    EXPECT_EQ(LoadedWindow<ChooseNameWnd>(), nullptr);
    pf::user::Click(Search().ReplaceListBtn);
    EXPECT_EQ(ChooseRequester, RequesterReplaceText);
    TheChooseNameWnd().ChooseFromBox.SetText("Pipe");
    pf::user::Click(TheChooseNameWnd().ChooseFromOKBtn);
    EXPECT_EQ(Search().ReplaceText.Text(), "Pipe");
    ASSERT_NE(LoadedWindow<ChooseNameWnd>(), nullptr);
    EXPECT_FALSE(TheChooseNameWnd().Visible());
    // Cancel on a search request unloads the chooser and leaves the field.
    pf::user::Click(Search().SearchListBtn);
    pf::user::Click(TheChooseNameWnd().ChooseFromCancelBtn);
    EXPECT_EQ(LoadedWindow<ChooseNameWnd>(), nullptr);
    EXPECT_EQ(Search().SearchText.Text(), "Boom");
}

TEST_F(EditWindows, RenumberTakesUnitNumbersFromAListColumn) {
    ListRow(AddTypedItem({{UnitCategory, "4"}}, 2));
    gCid = -1;  // no current column: Renumber is on offer
    LastClickCat = PurposeCategory;
    std::string category, count;
    pf::script::QueueModal([&](pf::Form&) {
        RenumberWnd& r = TheRenumberWnd();
        category = r.RenumberCat.Caption();
        count = r.QtyToRenum.Caption();
        EXPECT_TRUE(r.AllUnitsBtn1[0].Value());
        EXPECT_TRUE(r.PlainBtn[0].Value());
        EXPECT_EQ(r.Renumb1stNum.Text(), "1");
        pf::user::Click(r.RenumberCancelBtn);
    });
    Choose(W().RenumberItem);
    EXPECT_EQ(category, QW2::TrimAll(CategoryNames(UnitCategory, LongName)));
    EXPECT_EQ(count, "1");
    EXPECT_EQ(RenumberCategory, UnitCategory);
    EXPECT_EQ(UndoKind, 0);
    EXPECT_EQ(Cell(0, UnitCategory), "4");
}

TEST_F(EditWindows, RenumberOnTheSelectedChannelsTakenBackByUndo) {
    for (const char* channel : {"7", "8", "9"}) ListRow(AddTypedItem({{ChannelCategory, channel}}, 2));
    QW2::SetTheBit(0, ChannelCategory);
    QW2::SetTheBit(2, ChannelCategory);
    QW2::SetTheBit(1, PurposeCategory);
    gCid = ChannelCategory;
    LastClickCat = ChannelCategory;
    Adding::AdjustMenus();
    std::string selected, all, again;
    pf::script::QueueModal([&](pf::Form&) {
        RenumberWnd& r = TheRenumberWnd();
        EXPECT_TRUE(r.AllUnitsBtn1[1].Value());
        selected = r.QtyToRenum.Caption();
        pf::user::Click(r.AllUnitsBtn1[0]);
        all = r.QtyToRenum.Caption();
        pf::user::Click(r.AllUnitsBtn1[1]);
        again = r.QtyToRenum.Caption();
        r.Renumb1stNum.SetText("101");
        pf::user::Click(r.RenumberOKBtn);
    });
    pf::user::ChooseMenu(W().RenumberItem);
    EXPECT_EQ(selected, "2");
    EXPECT_EQ(all, "3");
    EXPECT_EQ(again, "2");
    EXPECT_EQ(UndoKind, 2);
    EXPECT_EQ(Cell(0, ChannelCategory), "101");
    EXPECT_EQ(Cell(1, ChannelCategory), "8");
    EXPECT_EQ(Cell(2, ChannelCategory), "102");
    Choose(W().UndoItem);
    EXPECT_EQ(Cell(0, ChannelCategory), "7");
    EXPECT_EQ(Cell(2, ChannelCategory), "9");
}

TEST_F(EditWindows, RenumberRefusedByTheCategoryRenumbersNothingAndStaysOpen) {
    for (const char* channel : {"7", "8", "9"}) ListRow(AddTypedItem({{ChannelCategory, channel}}, 2));
    gCid = ChannelCategory;
    LastClickCat = ChannelCategory;
    Adding::AdjustMenus();
    pf::script::QueueModal([](pf::Form&) {
        RenumberWnd& r = TheRenumberWnd();
        r.Renumb1stNum.SetText("32700");
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::user::Click(r.RenumberOKBtn);
        EXPECT_TRUE(r.Visible());
        EXPECT_EQ(r.Renumb1stNum.SelStart(), 0);
        EXPECT_EQ(r.Renumb1stNum.SelLength(), 5);
        EXPECT_EQ(Cell(0, ChannelCategory), "7");
        EXPECT_EQ(Cell(2, ChannelCategory), "9");
        EXPECT_EQ(UndoKind, 0);
        r.Renumb1stNum.SetText("20");
        pf::user::Click(r.RenumberOKBtn);
    });
    pf::user::ChooseMenu(W().RenumberItem);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_NE(pf::script::Messages()[0].prompt.find("32700"), std::string::npos);
    EXPECT_EQ(Cell(0, ChannelCategory), "20");
    EXPECT_EQ(Cell(1, ChannelCategory), "21");
    EXPECT_EQ(Cell(2, ChannelCategory), "22");
}

TEST_F(EditWindows, CtrlLAsksTheChooserForTheFocusedFieldsOwnList) {
    ListRow(AddItem({{ChannelCategory, 10}}));
    SearchCategory = ChannelCategory;
    ReplaceCategory = ColorCategory;  // a list without names
    Choose(W().SearchReplaceItem);
    IfWnd& w = Search();
    w.SearchText.SetFocus();
    pf::user::Key(w, 'L', pf::vbCtrlMask);
    EXPECT_EQ(LoadedWindow<ChooseNameWnd>(), nullptr);
    w.ReplaceText.SetFocus();
    pf::user::Key(w, 'L', pf::vbCtrlMask);
    ASSERT_NE(LoadedWindow<ChooseNameWnd>(), nullptr);
    EXPECT_TRUE(TheChooseNameWnd().Visible());
    EXPECT_EQ(ChooseRequester, RequesterReplaceText);
    EXPECT_EQ(gSC, ColorCategory - FirstListCategory);
}

TEST_F(EditWindows, SearchOnlyBringsTheHitsRowToTheTopAtTheNextRedraw) {
    WindowFontAttr(WindowMain, FontAttrLineHeight) = Th;
    for (int n = 1; n <= 40; ++n) ListRow(AddItem({{ChannelCategory, n * 10}}));
    SearchCategory = ChannelCategory;
    Choose(W().SearchReplaceItem);
    Search().SearchText.SetText("11");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(Search().SearchOnlyBtn);
    EXPECT_EQ(pf::script::Messages().back().prompt, "Success!");
    pf::user::Paint(W());
    ASSERT_LT(VisibleRows, 30);
    EXPECT_EQ(TopRow, 10);
    EXPECT_EQ(FullRedraw, 0);
}

}  // namespace search_replace_window_test
