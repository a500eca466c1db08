// tests/checks/ErrorChkWnd_test.cpp: the Error Checking window: rows that do
// not apply refused with a beep, the "Do all" boxes and count lines, the
// choices kept on OK, and OK starting the run through the deferred actions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/deferred_actions.h"
#include "app/wiring.h"
#include "checks/ErrorChkWnd.h"
#include "checks/ReportsWnd.h"
#include "checks/TechReportsWnd.h"
#include "checks/error_check_lists.h"
#include "core/error_trap.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/input_hold.h"
#include "state/checks_state.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/pop_special.h"

namespace ErrorChkWnd_test {

namespace {

constexpr int ErrorListTop = 1230;
constexpr int MissingX = 1500, OtherX = 5500;

class ErrorCheckingWindow : public MainWindowShown {
protected:
    ErrorCheckingWindow() : MainWindowShown(StartUp::FactoryLayouts) {}
    void BeforeShown() override { Init::ConnectReportsWindow(); }
    void TearDown() override {
        ReleaseWindow<ErrorChkWnd>();
        ReleaseWindow<TechReportsWnd>();
        ReleaseWindow<ReportsWnd>();
        MainWindowShown::TearDown();
    }

    // Utilities > Error Checking..., the user's actions in the shown window.
    static void Open(const std::function<void(ErrorChkWnd&)>& act) {
        pf::script::QueueModal([&](pf::Form& f) {
            auto& w = dynamic_cast<ErrorChkWnd&>(f);
            pf::user::Paint(w);
            act(w);
        });
        pf::user::ChooseMenu(TheDisplayWnd().ErrorCheckingItem);
    }
    // A press on row r (from 1, the lists at their top) of the list at x.
    static void ClickRow(ErrorChkWnd& w, int x, int r) {
        const int pitch = pf::CInt(w.Surface().MeasureHeight("Testy")) + Px;
        pf::user::ClickAt(w, pf::vbLeftButton, 0, x, ErrorListTop + (r - 1) * pitch + pitch / 2);
    }
    static long Beeps() {
        long beeps = 0;
        for (const std::string& sound : pf::script::Sounds()) beeps += sound == "beep";
        return beeps;
    }
    // Runs the waiting deferred actions as the idle runs would; their codes in order.
    static std::vector<int16_t> RunQueued() {
        std::vector<int16_t> codes;
        for (int16_t code = Display3::FNPopSpecial(); code != 0; code = Display3::FNPopSpecial()) {
            ErrorTrap trap("CheckNulls", "DetectIdleTimeWnd");
            RunDeferredAction(code, trap);
            codes.push_back(code);
        }
        return codes;
    }
    // One range of three dimmers in system A; the second has the status.
    static void DimmerRange(int16_t status) {
        gHD(0) = 1;
        DimmerRanges(0)(1, RangeStart) = 1;
        DimmerRanges(0)(1, RangeEnd) = 3;
        DimmerRanges(0)(1, RangeFirstSlot) = 1;
        DimmerRanges(0)(1, RangeLastSlot) = 3;
        DimmerDetails(2, DetailStatus) = status;
    }
};

TEST_F(ErrorCheckingWindow, WithoutDimmerRangesTheDimmerRowsAreRefusedWithABeep) {
    EXPECT_EQ(ErrorChks::ErrorCheckCaption(ErrorChks::OtherList, 3), "(N/A) - Dimmer #s outside ranges");
    EXPECT_EQ(ErrorChks::ErrorCheckCaption(ErrorChks::OtherList, 4), "(N/A) - Overloaded Dimmers");
    EXPECT_EQ(ErrorChks::ErrorCheckCaption(ErrorChks::OtherList, 5), "Bad or empty dimmer used");
    Open([](ErrorChkWnd& w) {
        for (int r : {3, 4, 5}) {
            ClickRow(w, OtherX, r);
            EXPECT_EQ(ScratchTable(r, 1), 0) << r;
        }
        EXPECT_EQ(Beeps(), 3);
        ClickRow(w, OtherX, 2);
        EXPECT_EQ(ScratchTable(2, 1), -1);
        EXPECT_EQ(w.RightStatusTxt.Caption(), "Error checks selected:  1");
        pf::user::Click(w.ErrRightAllBtn);
        EXPECT_EQ(Beeps(), 4) << "the box beeps once";
        EXPECT_EQ(w.RightStatusTxt.Caption(), "Error checks selected:  10");
        for (int r : {3, 4, 5}) EXPECT_EQ(ScratchTable(r, 1), 0) << r;
        pf::user::Click(w.ErrorCnclBtn);
    });
    EXPECT_TRUE(pf::script::Messages().empty());
}

struct DimmerCase {
    const char* name;
    int16_t status;  // of one dimmer of the range
    const char* count;
    long beeps;
};
class DimmerRows : public ErrorCheckingWindow, public ::testing::WithParamInterface<DimmerCase> {};

TEST_P(DimmerRows, DoAllChoosesWhatTheDimmersAllow) {
    DimmerRange(GetParam().status);
    EXPECT_EQ(ErrorChks::ErrorCheckCaption(ErrorChks::OtherList, 3), "Dimmer #s outside ranges");
    Open([this](ErrorChkWnd& w) {
        pf::user::Click(w.ErrRightAllBtn);
        EXPECT_EQ(w.RightStatusTxt.Caption(), GetParam().count);
        EXPECT_EQ(Beeps(), GetParam().beeps);
        pf::user::Click(w.ErrRightAllBtn);
        EXPECT_EQ(w.RightStatusTxt.Caption(), "Error checks selected:  0");
        pf::user::Click(w.ErrorCnclBtn);
    });
}

INSTANTIATE_TEST_SUITE_P(Statuses, DimmerRows,
                         ::testing::Values(DimmerCase{"AllGood", 0, "Error checks selected:  12", 1},
                                           DimmerCase{"OneBad", 1, "Error checks selected:  13", 0},
                                           DimmerCase{"OneNonExistent", 2, "Error checks selected:  13", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorCheckingWindow, RangeWithoutDimmerEntriesIsPassedOverByTheScan) {
    DimmerRange(1);
    DimmerRanges(0)(1, RangeFirstSlot) = 0;
    EXPECT_FALSE(ErrorChks::AnyBadDimmer());
}

TEST_F(ErrorCheckingWindow, ClickBesideTheOtherBoxStillCountsAndRowsToggle) {
    Open([](ErrorChkWnd& w) {
        ClickRow(w, 7715, 1);
        EXPECT_EQ(ScratchTable(1, 1), -1);
        ClickRow(w, 7715, 1);
        EXPECT_EQ(ScratchTable(1, 1), 0);
        ClickRow(w, 7725, 1);
        EXPECT_EQ(ScratchTable(1, 1), 0) << "outside the list";
        pf::user::Click(w.ErrLeftAllBtn);
        EXPECT_EQ(w.LeftStatusTxt.Caption(), "Error checks selected:  22");
        ClickRow(w, MissingX, 2);
        EXPECT_EQ(w.LeftStatusTxt.Caption(), "Error checks selected:  21");
        EXPECT_EQ(w.ErrLeftAllBtn.Value(), pf::vbChecked) << "the box does not follow the rows";
        pf::user::Click(w.ErrorCnclBtn);
    });
    EXPECT_TRUE(RunQueued().empty()) << "Cancel starts nothing";
}

TEST_F(ErrorCheckingWindow, OkKeepsTheChoicesAndTheNextOpeningStartsClear) {
    DocDirty(DocSettings) = 0;
    Open([](ErrorChkWnd& w) {
        ClickRow(w, MissingX, 2);
        pf::user::Click(w.ErrorOKBtn);
    });
    EXPECT_EQ(ErrorCheckChoices(2, 0), -1);
    EXPECT_EQ(ErrorCheckChoices(1, 0), 0);
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_EQ(gProgressType, 1);
    EXPECT_EQ(WindowOpen(ErrorChkWnd::WindowNumber), 0);
    Open([](ErrorChkWnd& w) {
        EXPECT_EQ(ScratchTable(2, 0), 0);
        EXPECT_EQ(w.LeftStatusTxt.Caption(), "Error checks selected:  0");
        EXPECT_EQ(w.ErrChkLeftScroll.Value(), 1);
        pf::user::Click(w.ErrorCnclBtn);
    });
}

TEST_F(ErrorCheckingWindow, OkWithNothingTickedRunsTheChainToTheWindow) {
    AddItem({{ChannelCategory, 10}});
    gReportWhere = ReportToWindow;
    Open([](ErrorChkWnd& w) { pf::user::Click(w.ErrorOKBtn); });
    EXPECT_EQ(RunQueued(), (std::vector<int16_t>{ActionErrorCheckStart, ActionErrorCheckPart, ActionErrorCheckPart,
                                                 ActionErrorCheckEnd}));
    EXPECT_EQ(TheReportsWnd().ReportTxt.Text(), "POSSIBLE ERRORS\r\n\r\n\r\n----- End of Report -----\r\n");
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(PrintCancelled, 0);
    EXPECT_EQ(gPwork, 0);
    EXPECT_EQ(gSortBy, SortDefScratch);
}

// The first step finds no items and sets the done flag; the second sees it
// and ends the report.
TEST_F(ErrorCheckingWindow, EmptyShowRunsOneStepThatEndsTheReport) {
    gReportWhere = ReportToWindow;
    Open([](ErrorChkWnd& w) {
        ClickRow(w, MissingX, 2);
        pf::user::Click(w.ErrorOKBtn);
    });
    EXPECT_EQ(RunQueued(), (std::vector<int16_t>{ActionErrorCheckStart, ActionErrorCheckPart, ActionErrorCheckPart,
                                                 ActionErrorCheckEnd}));
    EXPECT_EQ(TheReportsWnd().ReportTxt.Text(), "\r\n----- End of Report -----\r\n");
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(gPrintItOut, 0);
    EXPECT_EQ(PrintCancelled, 0);
}

TEST_F(ErrorCheckingWindow, CancelledSaveDialogEndsTheRunWithoutAStep) {
    AddItem({{ChannelCategory, 10}});
    gReportWhere = ReportToFile;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    Open([](ErrorChkWnd& w) {
        ClickRow(w, MissingX, 3);
        pf::user::Click(w.ErrorOKBtn);
    });
    EXPECT_EQ(RunQueued(), (std::vector<int16_t>{ActionErrorCheckStart, ActionErrorCheckEnd}));
    EXPECT_EQ(PrintCancelled, 0);
    EXPECT_EQ(gProgressType, 0);
}

// An error check and the technical reports share the idle queue, the step
// record, the destination and the choices: from a report's OK to its end the
// windows take no input, so that the next report cannot be chosen while the
// first one's steps still wait in the queue.
TEST_F(ErrorCheckingWindow, NoReportIsChosenWhileAnotherIsUnderWay) {
    AddItem({{ChannelCategory, 10}});
    gReportWhere = ReportToWindow;
    Open([](ErrorChkWnd& w) {
        ClickRow(w, MissingX, 3);
        pf::user::Click(w.ErrorOKBtn);
    });
    EXPECT_TRUE(pf::WindowInputHeld());
    const std::vector<int16_t> check = RunQueued();
    ASSERT_FALSE(check.empty());
    EXPECT_EQ(check.back(), ActionErrorCheckEnd);
    EXPECT_FALSE(pf::WindowInputHeld());
    EXPECT_EQ(TheReportsWnd().ReportTxt.Text().rfind("POSSIBLE ERRORS", 0), 0u);

    const std::string path = Folder() + "tech.txt";
    gReportWhere = ReportToFile;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    pf::script::QueueModal([](pf::Form& f) { pf::user::Click(dynamic_cast<TechReportsWnd&>(f).TechOKBtn); });
    pf::user::ChooseMenu(TheDisplayWnd().TechReportsItem);
    EXPECT_TRUE(pf::WindowInputHeld());
    const std::vector<int16_t> tech = RunQueued();
    ASSERT_FALSE(tech.empty());
    EXPECT_EQ(tech.back(), ActionTechReportsEnd);
    EXPECT_FALSE(pf::WindowInputHeld());
    EXPECT_EQ(pf::ReadAll(path).rfind("TECH INFO", 0), 0u);
}

}  // namespace

}  // namespace ErrorChkWnd_test
