// tests/worksheet/work_columns_test.cpp: the Worksheet Columns window's boxes
// and the columns shown per sort order.
#include <gtest/gtest.h>

#include "platform/windows/form.h"
#include "state/prefs_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "worksheet/work_columns.h"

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
