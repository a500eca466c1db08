// tests/dimmers/SystemSetupWnd_test.cpp: Setup > Control Systems...: the
// System Setup window shows the show's flags under the show's category names
// and OK stores them.
#include <gtest/gtest.h>

#include <functional>

#include "dimmers/SystemSetupWnd.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/key_codes.h"
#include "state/code_numbers.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace SystemSetupWnd_test {

namespace {

class SystemSetupWindow : public ShowTables {
protected:
    void TearDown() override {
        ReleaseWindow<SystemSetupWnd>();
        ShowTables::TearDown();
    }
    static void Open(const std::function<void(SystemSetupWnd&)>& user) {
        pf::script::QueueModal([user](pf::Form& f) { user(dynamic_cast<SystemSetupWnd&>(f)); });
        SystemSetupWnd::OpenFromSetupMenu();
    }
};

}  // namespace

TEST_F(SystemSetupWindow, TickingPositionBreaksItDownAndShowsTickedWhenReopened) {
    SetCategoryName(Text1Category, LongName, "  Cue Notes \t");
    Open([](SystemSetupWnd& w) {
        EXPECT_EQ(w.Caption(), "System Setup");
        EXPECT_EQ(WindowOpen(SystemSetupWnd::WindowNumber), -1);
        EXPECT_EQ(w.Boxes.SysTxt1Btn.Caption(), "Cue Notes");
        EXPECT_EQ(w.Boxes.SysPositionBtn.Value(), pf::vbUnchecked);
        pf::user::Click(w.Boxes.SysPositionBtn);
        pf::user::Click(w.SysSetupOKBtn);
    });
    EXPECT_FALSE(LoadedWindow<SystemSetupWnd>());
    EXPECT_EQ(WindowOpen(SystemSetupWnd::WindowNumber), 0);
    EXPECT_EQ(SystemBreakdown(PositionCategory), -1);
    EXPECT_EQ(DocDirty(DocShow), -1);
    for (int c : {ChannelCategory, DimmerCategory, CircuitNumCategory, SystemCategory, CircuitNameCategory})
        EXPECT_EQ(SystemBreakdown(c), -1) << c;
    for (int c : {MarkCategory, PurposeCategory, TypeCategory, Number1Category, Text4Category})
        EXPECT_EQ(SystemBreakdown(c), 0) << c;

    Open([](SystemSetupWnd& w) {
        EXPECT_EQ(w.Boxes.SysPositionBtn.Value(), pf::vbChecked);
        pf::user::Click(w.SysSetupOKBtn);
    });
    EXPECT_EQ(SystemBreakdown(PositionCategory), -1);
}

// The window has no Cancel button: Esc leaves it open with its ticks, which
// its OK then stores.
TEST_F(SystemSetupWindow, EscLeavesItOpenUntilOK) {
    Open([](SystemSetupWnd& w) {
        pf::user::Click(w.Boxes.SysPositionBtn);
        pf::user::Key(w, pf::vbKeyEscape);
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(w.Boxes.SysPositionBtn.Value(), pf::vbChecked);
        EXPECT_EQ(SystemBreakdown(PositionCategory), 0);
        pf::user::Click(w.SysSetupOKBtn);
    });
    EXPECT_FALSE(LoadedWindow<SystemSetupWnd>());
    EXPECT_EQ(SystemBreakdown(PositionCategory), -1);
}

TEST_F(SystemSetupWindow, OkLeavesTheFlagsOutsideTheWindowAsTheyWere) {
    // Flags the window does not show, set against their factory values.
    SystemBreakdown(DimmerCategory) = 0;
    SystemBreakdown(UnitCategory) = -1;
    SystemBreakdown(UnitOrderCategory) = -1;
    Open([](SystemSetupWnd& w) { pf::user::Click(w.SysSetupOKBtn); });
    EXPECT_EQ(SystemBreakdown(DimmerCategory), 0);
    EXPECT_EQ(SystemBreakdown(UnitCategory), -1);
    EXPECT_EQ(SystemBreakdown(UnitOrderCategory), -1);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

}  // namespace SystemSetupWnd_test
