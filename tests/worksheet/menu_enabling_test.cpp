// tests/worksheet/menu_enabling_test.cpp: the main window's menu items after
// an enabling pass, by the show, the rows, the selection, the current column,
// the mode, the limits and the automated-action files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/undo.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/edit_menu.h"
#include "worksheet/file_commands.h"
#include "worksheet/menu_enabling.h"

namespace menu_enabling_test {

namespace {

class MenuEnabling : public MainWindowShown {
protected:
    // A show of three items, all listed, none selected.
    static void ThreeRows() {
        for (int r = 0; r < 3; ++r) RowList(1, r) = AddItem({});
        gNF = 2;
    }
    static DisplayWnd& W() { return TheDisplayWnd(); }
};

TEST_F(MenuEnabling, AnEmptyShowOffersNothingThatNeedsItems) {
    DisplayWnd& w = W();
    ASSERT_EQ(pf::ActiveFormName(), "DisplayWnd");
    Adding::AdjustMenus();
    for (pf::Menu* item : {&w.PrintItem, &w.CompareItem, &w.DataItem, &w.ASCIISoftPatchItem, &w.RearrangeHookupItem,
                           &w.AutoDimmerAssigningItem})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    for (pf::Menu* item : {&w.OpenItem, &w.MergeItem, &w.ImportDataItem, &w.SaveItem, &w.PageSetupItem, &w.PasteItem,
                           &w.AddItemsItem, &w.SnapshotItem, &w.WorksheetCountItem})
        EXPECT_TRUE(item->Enabled()) << item->Name();
    for (pf::Menu* item :
         {&w.CutItem, &w.CopyItem, &w.ClearItem, &w.SelectAllItem, &w.SearchReplaceItem, &w.BalanceItem,
          &w.RenumberItem, &w.CloneItem, &w.RaiseItem, &w.LowerItem, &w.DeleteItemsItem})
        EXPECT_FALSE(item->Enabled()) << item->Name();
}

// The copy of a show File > New has replaced would put its units into the new
// show: Undo is greyed, and the command does nothing.
TEST_F(MenuEnabling, UndoIsGreyedOnceTheShowIsReplaced) {
    std::filesystem::create_directory(pf::ProgramFolder() + "SETTINGS");
    ThreeRows();
    Undo::UndoSave(CellEditUndo);
    Adding::AdjustMenus();
    ASSERT_TRUE(W().UndoItem.Enabled());
    Display::NewShowCommand();
    EXPECT_FALSE(W().UndoItem.Enabled());
    Display::UndoItem_Click();
    EXPECT_EQ(gTN, 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(MenuEnabling, AnUnlabelledLimitIsLabelledAndTheActiveOneAloneIsChecked) {
    LimitLabel(2) = "Balcony";
    CurrentLimit = 4;
    Adding::AdjustMenus();
    EXPECT_EQ(LimitLabel(4), "Limit 4");
    EXPECT_EQ(W().Limit1Item[4].Caption(), "Limit 4");
    EXPECT_EQ(W().Limit1Item[2].Caption(), "Balcony");
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(W().Limit1Item[n].Checked(), n == 4) << n;
    CurrentLimit = 0;
    Adding::AdjustMenus();
    EXPECT_TRUE(W().Limit1Item[0].Checked());
    EXPECT_FALSE(W().Limit1Item[4].Checked());
}

TEST_F(MenuEnabling, CutCopyClearAndDeleteFollowTheSelection) {
    ThreeRows();
    Adding::AdjustMenus();
    DisplayWnd& w = W();
    EXPECT_TRUE(w.SelectAllItem.Enabled());
    EXPECT_TRUE(w.PrintItem.Enabled());
    for (pf::Menu* item : {&w.CutItem, &w.CopyItem, &w.ClearItem, &w.DeleteItemsItem}) EXPECT_FALSE(item->Enabled());
    gSel(2) = 1 << ChannelCategory;
    Adding::AdjustMenus();
    for (pf::Menu* item : {&w.CutItem, &w.CopyItem, &w.ClearItem, &w.DeleteItemsItem}) EXPECT_TRUE(item->Enabled());
}

struct ColumnCase {
    const char* name;
    int16_t cid;
    bool showList, renumber, raise;
};
class ColumnItems : public MenuEnabling, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnItems, FollowTheCurrentColumn) {
    ThreeRows();
    gCid = GetParam().cid;
    Adding::AdjustMenus();
    EXPECT_EQ(W().ShowListItem.Enabled(), GetParam().showList);
    EXPECT_EQ(W().RenumberItem.Enabled(), GetParam().renumber);
    EXPECT_EQ(W().RaiseItem.Enabled(), GetParam().raise);
    EXPECT_EQ(W().LowerItem.Enabled(), GetParam().raise);
}
INSTANTIATE_TEST_SUITE_P(Columns, ColumnItems,
                         ::testing::Values(ColumnCase{"Mark", MarkCategory, true, false, false},
                                           ColumnCase{"Number", ChannelCategory, false, true, true},
                                           ColumnCase{"Phrase", PurposeCategory, true, false, false},
                                           ColumnCase{"None", -1, false, true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MenuEnabling, BalanceNeedsOnePositionAndCloneAViewWithACategory) {
    ThreeRows();
    gIT = ViewPosition;
    ChosenIsGroup = 0;
    Adding::AdjustMenus();
    EXPECT_TRUE(W().BalanceItem.Enabled());
    EXPECT_TRUE(W().CloneItem.Enabled());
    ChosenIsGroup = -1;
    Adding::AdjustMenus();
    EXPECT_FALSE(W().BalanceItem.Enabled());
    for (int16_t view : {ViewFlagged, ViewAll}) {
        gIT = view;
        Adding::AdjustMenus();
        EXPECT_FALSE(W().CloneItem.Enabled()) << view;
    }
}

TEST_F(MenuEnabling, PageLayoutModeKeepsTheClipboardItemsOfTheLastWorksheetPass) {
    ThreeRows();
    gSel(0) = 1;
    UndoKind = 1;
    Adding::AdjustMenus();
    ASSERT_TRUE(W().CutItem.Enabled());
    ASSERT_TRUE(W().UndoItem.Enabled());
    gWorkMode = 1;
    gPwork = KindDimmerInfo;
    gSel(0) = 0;
    Adding::AdjustMenus();
    DisplayWnd& w = W();
    EXPECT_TRUE(w.CutItem.Enabled());
    EXPECT_TRUE(w.CloneItem.Enabled());
    EXPECT_TRUE(w.SelectAllItem.Enabled());
    for (pf::Menu* item : {&w.UndoItem, &w.BalanceItem, &w.SearchReplaceItem, &w.RenumberItem, &w.SnapshotItem,
                           &w.ShowListItem, &w.RaiseItem, &w.LowerItem, &w.DeleteItemsItem, &w.AddItemsItem,
                           &w.WorksheetCountItem, &w.LayoutAttributesItem})
        EXPECT_FALSE(item->Enabled()) << item->Name();
}

TEST_F(MenuEnabling, TenAutomatedFilesAtMostAndTheFirstKeepsItsPlace) {
    AutoFileCount = 12;
    for (int i = 1; i <= 12; ++i) AutoFileList(i) = "Action " + std::to_string(i) + ".qwa";
    Adding::AdjustMenus();
    for (int k = 0; k <= 9; ++k) {
        EXPECT_EQ(W().AutomatedItem[k].Caption(), "Action " + std::to_string(k + 1) + ".qwa");
        EXPECT_TRUE(W().AutomatedItem[k].Visible());
    }
    EXPECT_FALSE(W().AutomatedItem[10].Visible());
    AutoFileCount = 0;
    Adding::AdjustMenus();
    EXPECT_EQ(W().AutomatedItem[0].Caption(), "Action 1.qwa");
    EXPECT_TRUE(W().AutomatedItem[0].Visible());
    for (int k = 1; k <= 9; ++k) EXPECT_FALSE(W().AutomatedItem[k].Visible()) << k;
}

TEST_F(MenuEnabling, AChangedDocumentMarksTheShowChanged) {
    DocDirty(DocCommaText) = -1;
    ShowChanged = 0;
    Adding::AdjustMenus();
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(MenuEnabling, AHiddenMainWindowGetsNoActiveWindowSteps) {
    W().Hide();
    CurrentLimit = 3;
    Adding::AdjustMenus();
    EXPECT_TRUE(W().PrintItem.Enabled());  // the empty show's test needs the window shown
    EXPECT_TRUE(W().Limit1Item[3].Checked());
}

TEST_F(MenuEnabling, LoadingTheMainWindowRunsThePassBeforeItIsShown) {
    ReleaseWindow<DisplayWnd>();
    CurrentLimit = 2;
    W().Load();
    EXPECT_EQ(W().Limit1Item[2].Caption(), "Limit 2");
    EXPECT_TRUE(W().Limit1Item[2].Checked());
    EXPECT_FALSE(W().Limit1Item[0].Checked());
    // Not shown yet: the steps of the active window wait for the first drop-down.
    EXPECT_TRUE(W().PrintItem.Enabled());
}

}  // namespace

}  // namespace menu_enabling_test
