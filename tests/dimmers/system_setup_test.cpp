// tests/dimmers/system_setup_test.cpp: the System Setup window's boxes and the
// per-system breakdown they stand for.
#include <gtest/gtest.h>

#include "core/text_edits.h"
#include "dimmers/system_setup.h"
#include "platform/windows/form.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace system_setup_test {

namespace {

class SetupForm : public pf::Form {
public:
    SetupForm() : Form("SystemSetupWnd", 6000, 4000) {}
    Misc::SystemSetupBoxes Boxes{this};
};

class SystemSetup : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        form.Load();
    }
    SetupForm form;
};

}  // namespace

TEST_F(SystemSetup, BoxesShowLongNamesAndTheBreakdown) {
    SetCategoryName(14, LongName, "Gel");
    SystemBreakdown(14) = -1;
    SystemBreakdown(19) = -1;
    Misc::SysSetupSet(form.Boxes);
    EXPECT_EQ(form.Boxes.SysColorBtn.Caption(), "Gel");
    EXPECT_EQ(form.Boxes.SysColorBtn.Value(), pf::vbChecked);
    EXPECT_EQ(form.Boxes.SysTxt3Btn.Value(), pf::vbChecked);
    EXPECT_EQ(form.Boxes.SysMarkBtn.Value(), pf::vbUnchecked);
    EXPECT_EQ(form.Boxes.SysUser1Btn.Caption(), QW2::TrimAll(CategoryNames(7, LongName)));
    EXPECT_FALSE(form.Boxes.SysUser1Btn.Caption().empty());
}

TEST_F(SystemSetup, ClearingMarksKeepsTheFixedCategoriesAndMarksTheShowChanged) {
    SystemBreakdown(0) = -1;
    Misc::SysSetupSet(form.Boxes);
    ShowChanged = 0;
    form.Boxes.SysMarkBtn.SetValue(pf::vbUnchecked);
    form.Boxes.SysPositionBtn.SetValue(pf::vbGrayed);
    Misc::SysSetupGet(form.Boxes);
    EXPECT_EQ(SystemBreakdown(0), 0);
    EXPECT_EQ(SystemBreakdown(12), 0);
    for (int c : {1, 2, 5, 6, 16}) EXPECT_EQ(SystemBreakdown(c), -1) << c;
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(SystemSetup, OkWithoutAChangeLeavesTheShowUnchanged) {
    Misc::SysSetupSet(form.Boxes);
    ShowChanged = 0;
    Misc::SysSetupGet(form.Boxes);
    EXPECT_EQ(ShowChanged, 0);
}

}  // namespace system_setup_test
