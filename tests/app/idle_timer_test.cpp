// tests/app/idle_timer_test.cpp: the idle-time window's ticks: when the focus
// has stayed put long enough an idle run follows, a change of window or
// control starts the count again, the error window freezes it, and the idle
// run ends the program first when a quit is pending.
#include <gtest/gtest.h>

#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "model/special_queue.h"
#include "platform/scripting/script.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"

namespace idle_timer_test {

namespace {

// A window with two controls and a control array of two, all focusable.
class FocusForm : public pf::Form {
public:
    explicit FocusForm(const char* name) : Form(name, 4000, 2000) {
        First.Move(100, 100, 1500, 300);
        Second.Move(100, 500, 1500, 300);
        Pair[0].Move(2000, 100, 1500, 300);
        Pair[1].Move(2000, 500, 1500, 300);
    }
    pf::TextBox First{this, "First"};
    pf::TextBox Second{this, "Second"};
    pf::ControlArray<pf::TextBox> Pair{this, "Pair", 0, 1};
};

class IdleTimer : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        idle_.Load();
        // The test gives the ticks itself.
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
        main_.Show();
        main_.First.SetFocus();
    }

    // Ticks n times; the ticks (counted from 1) after which an idle run had
    // happened. Each idle run takes the data-changed note, which is set again.
    std::vector<int> IdleRuns(int n) {
        std::vector<int> runs;
        for (int k = 1; k <= n; ++k) {
            DataChanged = -1;
            idle_.DetectIdleTimeCtrl.Tick();
            if (DataChanged == 0) runs.push_back(k);
        }
        return runs;
    }

    DetectIdleTimeWnd idle_;
    FocusForm main_{"MainForm"};
};

using Runs = std::vector<int>;

}  // namespace

TEST_F(IdleTimer, TheFirstRunComesThreeTicksAfterTheFocusSettlesThenEveryThird) {
    EXPECT_EQ(IdleRuns(10), (Runs{4, 7, 10}));
    EXPECT_EQ(idle_.DetectIdleTimeCtrl.Interval(), 200);
}

TEST_F(IdleTimer, AnotherControlStartsTheCountAgain) {
    EXPECT_EQ(IdleRuns(3), Runs{});
    main_.Second.SetFocus();
    EXPECT_EQ(IdleRuns(4), (Runs{4}));
}

TEST_F(IdleTimer, AnotherWindowStartsTheCountAgain) {
    FocusForm other("OtherForm");
    EXPECT_EQ(IdleRuns(3), Runs{});
    other.Show();
    other.First.SetFocus();
    EXPECT_EQ(IdleRuns(4), (Runs{4}));
}

TEST_F(IdleTimer, MembersOfOneControlArrayCountAsOneControl) {
    main_.Pair[0].SetFocus();
    EXPECT_EQ(IdleRuns(2), Runs{});
    main_.Pair[1].SetFocus();
    EXPECT_EQ(IdleRuns(2), (Runs{2}));
}

TEST_F(IdleTimer, TheErrorWindowFreezesTheCount) {
    EXPECT_EQ(IdleRuns(3), Runs{});  // 0, 200, 400
    FocusForm error("frmError");
    error.Show();
    error.First.SetFocus();
    EXPECT_EQ(IdleRuns(6), Runs{});
    main_.Show();  // back with the same control: 600 at once
    EXPECT_EQ(IdleRuns(1), (Runs{1}));
}

TEST_F(IdleTimer, AWindowWithoutAFocusedControlRunsNothing) {
    pf::Form bare("BareForm");
    bare.Show();
    ASSERT_EQ(pf::ActiveForm(), &bare);
    EXPECT_EQ(IdleRuns(6), Runs{});
}

TEST_F(IdleTimer, NoActiveWindowRunsNothing) {
    main_.Hide();
    ASSERT_EQ(pf::ActiveForm(), nullptr);
    EXPECT_EQ(IdleRuns(6), Runs{});
}

TEST_F(IdleTimer, APendingQuitEndsTheProgramBeforeTheQueuedAction) {
    QW2::PushSpecial(ActionRecomputeHighs);
    QuitRequested = -1;
    EXPECT_EQ(IdleRuns(4), Runs{});
    EXPECT_EQ(pf::script::ProgramEnded(), 0);
    EXPECT_EQ(SpecialQueue(0), 1);
}

}  // namespace idle_timer_test
