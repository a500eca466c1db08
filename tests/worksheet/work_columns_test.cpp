// tests/worksheet/work_columns_test.cpp: the Worksheet Columns window's boxes,
// the columns shown per sort order, and the window opened over the main window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/one_window.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/WorkColumnsWnd.h"
#include "worksheet/work_columns.h"

namespace work_columns_test {

namespace {

class ColumnsForm : public pf::Form {
public:
    ColumnsForm() : Form("WorkColumnsWnd", 6000, 5000) {}
    Misc::WorkColumnsBoxes Boxes{this};
};

class WorkColumnBoxes : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        form.Load();
    }
    ColumnsForm form;
};

}  // namespace

TEST_F(WorkColumnBoxes, ShowTheSortOrdersColumnsAndTheExternalIdSetting) {
    gDIO = 3;
    WorkColShown(3, 0) = 1;
    WorkColShown(3, 12) = 1;
    WorkColShown(3, 14) = 2;  // only 1 means shown
    WorkColShown(4, 5) = 1;
    PrefWords(4) = -1;
    Misc::SetWorkColumns(form.Boxes);
    for (int c = 0; c <= 20; ++c)
        EXPECT_EQ(form.Boxes.WorkCat(c).Value(), c == 0 || c == 12 ? pf::vbChecked : pf::vbUnchecked) << c;
    EXPECT_EQ(form.Boxes.WCCADBtn.Value(), pf::vbChecked);
}

TEST_F(WorkColumnBoxes, SwitchingSortOrderStoresTheBoxesIntoTheOneLeft) {
    gDIO = 1;
    WorkColShown(1, 7) = 5;
    WorkColShown(1, 21) = 1;
    WorkColShown(2, 9) = 1;
    Misc::SetWorkColumns(form.Boxes);
    form.Boxes.WorkCat(2).SetValue(pf::vbChecked);
    form.Boxes.WorkCat(3).SetValue(pf::vbGrayed);
    form.Boxes.WCCADBtn.SetValue(pf::vbChecked);
    Misc::GetWorkColumns(form.Boxes);
    gDIO = 2;
    Misc::SetWorkColumns(form.Boxes);
    EXPECT_EQ(WorkColShown(1, 2), 1);
    EXPECT_EQ(WorkColShown(1, 3), 0);
    EXPECT_EQ(WorkColShown(1, 7), 0);
    EXPECT_EQ(WorkColShown(1, 21), 1);  // past the boxes nothing changes
    EXPECT_EQ(PrefWords(4), -1);
    EXPECT_EQ(form.Boxes.WorkCat(9).Value(), pf::vbChecked);
    EXPECT_EQ(form.Boxes.WorkCat(2).Value(), pf::vbUnchecked);
    EXPECT_EQ(form.Boxes.WCCADBtn.Value(), pf::vbChecked);
}

namespace {

constexpr int PositionOrder = 0, ChannelOrder = 1;
// A point inside the Sorted-by field and one just below it.
constexpr double FieldX = 2000, FieldY = 600, BelowFieldY = 1000;

class WorkColumnsWindow : public MainWindowShown {
protected:
    void TearDown() override {
        ReleaseWindow<WorkColumnsWnd>();
        MainWindowShown::TearDown();
    }
    // The window opened from the Setup menu, the user's steps run inside it.
    void OpenWith(std::function<void(WorkColumnsWnd&)> steps) {
        pf::script::QueueModal([steps](pf::Form& f) {
            auto& w = dynamic_cast<WorkColumnsWnd&>(f);
            pf::user::Paint(w);
            steps(w);
        });
        pf::user::ChooseMenu(TheDisplayWnd().WorksheetColumnsItem);
    }
};

}  // namespace

TEST_F(WorkColumnsWindow, KeepsTheChangesOfEverySortOrderVisitedAndPutsTheSortOrderBack) {
    gDIO = PositionOrder;
    WorkColShown(PositionOrder, PurposeCategory) = 1;
    WorkColShown(ChannelOrder, Text2Category) = 0;
    OpenWith([](WorkColumnsWnd& w) {
        EXPECT_EQ(WindowOpen(WindowWorkColumns), -1);
        EXPECT_TRUE(w.SortedByMenu113Item[PositionOrder].Checked());
        pf::user::Click(w.Boxes.WorkCat(PurposeCategory));
        pf::script::QueuePopupChoice("SortedByMenu113Item", ChannelOrder);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, FieldX, FieldY);
        EXPECT_EQ(gDIO, ChannelOrder);
        EXPECT_TRUE(w.SortedByMenu113Item[ChannelOrder].Checked());
        EXPECT_FALSE(w.SortedByMenu113Item[PositionOrder].Checked());
        pf::user::Click(w.Boxes.WorkCat(Text2Category));
        RefigureColumns = 0;
        pf::user::Click(w.WCOkBtn);
    });
    EXPECT_EQ(WorkColShown(PositionOrder, PurposeCategory), 0);
    EXPECT_EQ(WorkColShown(ChannelOrder, Text2Category), 1);
    EXPECT_EQ(gDIO, PositionOrder);
    EXPECT_EQ(RefigureColumns, -1);
    EXPECT_EQ(WindowOpen(WindowWorkColumns), 0);
    EXPECT_FALSE(LoadedWindow<WorkColumnsWnd>());
}

TEST_F(WorkColumnsWindow, TheExternalIdBoxIsOneSettingForAllSortOrders) {
    PrefWords(4) = 0;
    OpenWith([](WorkColumnsWnd& w) {
        pf::user::Click(w.Boxes.WCCADBtn);
        w.SortedByMenu113Item_Click(ChannelOrder);
        EXPECT_EQ(w.Boxes.WCCADBtn.Value(), pf::vbChecked);
        EXPECT_EQ(PrefWords(4), -1);
        pf::user::Click(w.Boxes.WCCADBtn);
        pf::user::Click(w.WCOkBtn);
    });
    EXPECT_EQ(PrefWords(4), 0);
}

TEST_F(WorkColumnsWindow, OnlyAPressOnTheFieldOpensTheSortOrderMenu) {
    OpenWith([](WorkColumnsWnd& w) {
        pf::user::MouseDown(w, pf::vbLeftButton, 0, FieldX, BelowFieldY);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, 1589, FieldY);
        EXPECT_TRUE(pf::script::PopupMenus().empty());
        pf::script::QueuePopupChoice("");
        pf::user::MouseDown(w, pf::vbRightButton, 0, 3589, 526);
        EXPECT_EQ(pf::script::PopupMenus(), (std::vector<std::string>{"SortedByMenu113"}));
        pf::user::Click(w.WCOkBtn);
    });
}

TEST_F(WorkColumnsWindow, BoxesAndSortOrdersAreCaptionedFromTheShowsNames) {
    CategoryNames(PurposeCategory, LongName) = "Focus & Use";
    CategoryNames(ChannelCategory, LongName) = "  Chan  ";
    OpenWith([](WorkColumnsWnd& w) {
        EXPECT_EQ(w.Boxes.WorkCat(PurposeCategory).Caption(), "Focus && Use");
        EXPECT_EQ(w.SortedByMenu113Item[3].Caption(), "Focus && Use");
        EXPECT_EQ(w.SortedByMenu113Item[ChannelOrder].Caption(), "Chan");
        EXPECT_EQ(w.SortedByMenu113Item[19].Caption(), "Custom");
        pf::user::Click(w.WCOkBtn);
    });
}

TEST_F(WorkColumnsWindow, OnlyOkClosesIt) {
    OpenWith([](WorkColumnsWnd& w) {
        pf::user::Key(w, pf::vbKeyEscape);
        pf::user::CloseBox(w);
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(WindowOpen(WindowWorkColumns), -1);
        pf::user::Key(w, pf::vbKeyReturn);
        EXPECT_FALSE(w.Visible());
    });
    EXPECT_EQ(WindowOpen(WindowWorkColumns), 0);
}

}  // namespace work_columns_test
