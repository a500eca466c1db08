// tests/print/progress_test.cpp: when a counted job shows the progress window,
// what the window reads, the watch pointer's pace, and a job past midnight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgressWnd.h"
#include "core/progress.h"
#include "core/watch_pointer.h"
#include "platform/runtime/datetime.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"

namespace progress_test {

namespace {

class Progress : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::SetTestClock(pf::DateTime{2003, 3, 5, 12, 0, 0});
    }
    void TearDown() override {
        ReleaseWindow<ProgressWnd>();
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::UseSystemClock();
        ShowTables::TearDown();
    }
    static bool WindowShown() { return LoadedWindow<ProgressWnd>() && TheProgressWnd().Visible(); }
    // A job that starts now, as the jobs do.
    static void StartJob() { ProgressStart = MillisecondOfDay(); }
    // A job whose first steps took two seconds: it looks long at once.
    static void StartSlowJob() {
        StartJob();
        pf::AdvanceTestClock(2);
    }
};

TEST_F(Progress, ShortJobOnlyGetsTheHourglass) {
    StartJob();
    for (int16_t step = 1; step <= 3; ++step) {
        pf::AdvanceTestClock(1);
        QW1::ShowProgress(step, 3, "Counting");
        EXPECT_FALSE(LoadedWindow<ProgressWnd>()) << "step " << step;
    }
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbHourglass);
    QW1::ShowProgress(4, 3, "Counting");
    EXPECT_FALSE(LoadedWindow<ProgressWnd>());
}

TEST_F(Progress, LongJobShowsTheWindowAtItsFirstStepAndClosesAfterItsLast) {
    StartSlowJob();
    QW1::ShowProgress(1, 100, "Counting colors");
    ASSERT_TRUE(WindowShown());
    ProgressWnd& window = TheProgressWnd();
    EXPECT_EQ(window.ProgressTxt.Caption(), "Counting colors\r\n - Please wait -");
    EXPECT_EQ(window.ProgressBar.Min(), 0);
    EXPECT_EQ(window.ProgressBar.Max(), 100);
    EXPECT_EQ(window.ProgressBar.Value(), 1);
    pf::AdvanceTestClock(1);
    QW1::ShowProgress(60, 100, "Counting colors");
    EXPECT_EQ(TheProgressWnd().ProgressBar.Value(), 60);
    QW1::ShowProgress(101, 100, "Counting colors");
    EXPECT_FALSE(LoadedWindow<ProgressWnd>());
}

// Steps closer together than 100 ms are not painted; the next one after that shows the latest.
TEST_F(Progress, WindowShowsAStepAtMostEveryTenthOfASecond) {
    StartSlowJob();
    QW1::ShowProgress(1, 100, "Counting colors");
    ASSERT_TRUE(WindowShown());
    pf::AdvanceTestClock(0.05);
    QW1::ShowProgress(2, 100, "Counting colors");
    EXPECT_EQ(TheProgressWnd().ProgressBar.Value(), 1);
    pf::AdvanceTestClock(0.05);
    QW1::ShowProgress(3, 100, "Counting colors");
    EXPECT_EQ(TheProgressWnd().ProgressBar.Value(), 3);
}

struct FirstStepCase {
    const char* name;
    int16_t steps;
    double firstStepSeconds;
    bool shown;
};

class FirstStep : public Progress, public ::testing::WithParamInterface<FirstStepCase> {};

// The window opens once the time per step times the steps, or the time
// gone by, passes 4 seconds; the time is taken in milliseconds.
TEST_P(FirstStep, EstimateDecidesWhetherTheWindowOpens) {
    StartJob();
    pf::AdvanceTestClock(GetParam().firstStepSeconds);
    QW1::ShowProgress(1, GetParam().steps, "Reading");
    EXPECT_EQ(WindowShown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Jobs, FirstStep,
                         ::testing::Values(FirstStepCase{"FourQuickSteps", 4, 0, false},
                                           FirstStepCase{"FiveQuickSteps", 5, 0, false},
                                           FirstStepCase{"ThirtyStepsOfTwoMilliseconds", 30, 0.002, false},
                                           FirstStepCase{"HundredStepsOfThirtyMilliseconds", 100, 0.03, false},
                                           FirstStepCase{"HundredStepsOfFiftyMilliseconds", 100, 0.05, true},
                                           FirstStepCase{"ThreeStepsOfOneSecond", 3, 1, false},
                                           FirstStepCase{"FourStepsOfTwoSeconds", 4, 2, true},
                                           FirstStepCase{"ThreeStepsFirstTakesSix", 3, 6, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Progress, OverrideCaptionReplacesTheJobsText) {
    StartSlowJob();
    ProgressCaption = "Working";
    QW1::ShowProgress(3, 10, "Merging");
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(TheProgressWnd().ProgressTxt.Caption(), "Working - Please wait -");
}

TEST_F(Progress, JobAcrossMidnightKeepsItsTiming) {
    pf::SetTestClock(pf::DateTime{2003, 3, 5, 23, 59, 50});
    StartJob();
    pf::AdvanceTestClock(20);  // 00:00:10 the next day
    QW1::ShowProgress(1, 3, "Comparing");
    EXPECT_TRUE(WindowShown()) << "20 seconds have passed, not minus a day";
}

TEST_F(Progress, WindowOpenAtMidnightIsStillUpdated) {
    pf::SetTestClock(pf::DateTime{2003, 3, 5, 23, 59, 58});
    StartSlowJob();
    QW1::ShowProgress(1, 100, "Printing");
    ASSERT_TRUE(WindowShown());
    pf::AdvanceTestClock(5);
    QW1::ShowProgress(50, 100, "Printing");
    EXPECT_EQ(TheProgressWnd().ProgressBar.Value(), 50);
}

TEST_F(Progress, NoStepDoneYetCountsAsTheFirst) {
    StartSlowJob();
    QW1::ShowProgress(0, 100, "Reading");
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(TheProgressWnd().ProgressBar.Value(), 1);
}

struct CancelCase {
    const char* name;
    int16_t printing;  // gPrintItOut
    bool cancelOffered;
};

class CancelButton : public Progress, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelButton, OfferedOnlyWhilePagesGoToThePrinter) {
    gPrintItOut = GetParam().printing;
    StartSlowJob();
    QW1::ShowProgress(1, 100, "Printing");
    ASSERT_TRUE(WindowShown());
    ProgressWnd& window = TheProgressWnd();
    EXPECT_EQ(window.CancelPrintingBtn.Visible(), GetParam().cancelOffered);
    if (!GetParam().cancelOffered) return;
    pf::user::Click(window.CancelPrintingBtn);
    EXPECT_EQ(PrintCancelled, -1);
}

INSTANTIATE_TEST_SUITE_P(Jobs, CancelButton,
                         ::testing::Values(CancelCase{"Printing", -1, true}, CancelCase{"Previewing", 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Progress, ClosingWithoutAWindowDoesNothing) {
    QW1::ShowProgress(2, 1, "");
    EXPECT_FALSE(LoadedWindow<ProgressWnd>());
}

TEST_F(Progress, WatchMovesOnceASecondAndWrapsAround) {
    std::vector<int16_t> shown;
    int16_t frame = 0;
    for (int second = 0; second < 5; ++second) {
        for (int call = 0; call < 1000; ++call) frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame);
        shown.push_back(static_cast<int16_t>(MouseIconId));
        pf::AdvanceTestClock(1);
    }
    EXPECT_EQ(shown, (std::vector<int16_t>{511, 513, 515, 509, 511}));
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbCustom);
}

// Between pages the job sets the hourglass or the arrow; the watch comes
// back at the next call, without its hand moving before the second is out.
struct ResetCase {
    const char* name;
    int pointer;
    int16_t frameIn;  // the frame the caller passes after the reset
    int16_t shown;
};

class WatchAfterReset : public Progress, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(WatchAfterReset, ComesBackAtTheNextCallInTheSameSecond) {
    const int16_t frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, 0);
    ASSERT_EQ(frame, 511);
    pf::SetScreenMousePointer(GetParam().pointer);
    const int16_t again = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, GetParam().frameIn);
    EXPECT_EQ(again, GetParam().shown);
    EXPECT_EQ(MouseIconId, GetParam().shown);
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbCustom);
    // The hand moves on with the next second, and only then.
    EXPECT_EQ(QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, again), again);
    pf::AdvanceTestClock(1);
    EXPECT_EQ(QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, again), again + 2);
}

INSTANTIATE_TEST_SUITE_P(Pointers, WatchAfterReset,
                         ::testing::Values(ResetCase{"Hourglass", pf::vbHourglass, 511, 511},
                                           ResetCase{"Arrow", pf::vbDefault, 511, 511},
                                           ResetCase{"NewLoopFromZero", pf::vbDefault, 0, 509}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace progress_test
