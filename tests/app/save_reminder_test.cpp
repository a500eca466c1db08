// tests/app/save_reminder_test.cpp: the reminder to save on the test clock:
// its question, its intervals, when it waits, and the save that follows a Yes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/DetectIdleTimeWnd.h"
#include "app/save_reminder.h"
#include "platform/runtime/datetime.h"
#include "platform/scripting/script.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "state/file_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"

namespace save_reminder_test {

namespace {

// A window with a focusable box. Named "DisplayWnd" it stands for the main
// window: the reminder asks only while a window of that name is active.
class StandIn : public pf::Form {
public:
    explicit StandIn(const char* name) : Form(name, 3000, 1500) { Box.Move(100, 100, 1500, 300); }
    pf::TextBox Box{this, "Box"};
};

class SaveReminder : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::SetTestClock({2026, 5, 4, 10, 0, 0});
        main_.Show();
        main_.Box.SetFocus();
        DocDirty(DocShow) = -1;
    }
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        pf::UseSystemClock();
        ShowTables::TearDown();
    }

    // The reminder's result after the clock moved on by seconds.
    int16_t After(double seconds) {
        pf::AdvanceTestClock(seconds);
        return Misc::FNTryTime();
    }

    static std::string Question(int minutes) {
        return "You should save your data.\r\nIt has been " + std::to_string(minutes) +
               " minutes since you\r\nstarted making changes.\r\nDo you want to save now?";
    }

    StandIn main_{"DisplayWnd"};
};

}  // namespace

TEST_F(SaveReminder, AsksAfterTheIntervalAndCountsTheMinutesFromTheFirstChange) {
    EXPECT_EQ(After(0), 0);  // the interval starts
    EXPECT_EQ(After(1799), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    EXPECT_EQ(After(1), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, Question(30));
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNo + pf::vbExclamation);
    EXPECT_EQ(After(1), 0);  // a new interval
    EXPECT_EQ(After(1799), 0);
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    EXPECT_EQ(After(1), -1);
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[1].prompt, Question(60));
}

TEST_F(SaveReminder, ADueQuestionWaitsForTheIdleMainWindow) {
    After(0);
    gProgressType = 1;
    EXPECT_EQ(After(1800), 0);
    gProgressType = 0;
    StandIn dialog("SortingWnd");
    dialog.Show();
    dialog.Box.SetFocus();
    EXPECT_EQ(After(60), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
    main_.Show();
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    EXPECT_EQ(After(60), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, Question(32));
}

struct Setting {
    const char* name;
    int16_t secs;
    double firstQuestionAfter;  // seconds; 0 = never within a day
};
class ReminderSetting : public SaveReminder, public ::testing::WithParamInterface<Setting> {};

TEST_P(ReminderSetting, AsksFirstAfterItsInterval) {
    SaveReminderSecs = GetParam().secs;
    After(0);
    const double due = GetParam().firstQuestionAfter;
    if (due == 0) {
        EXPECT_EQ(After(86400), 0);
        EXPECT_TRUE(pf::script::Messages().empty());
        return;
    }
    EXPECT_EQ(After(due - 1), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    After(1);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Settings, ReminderSetting,
                         ::testing::Values(Setting{"Off", 0, 0}, Setting{"Factory", -1, 1800},
                                           Setting{"Negative", -600, 600}, Setting{"Short", 60, 60}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SaveReminder, AnUnchangedShowStopsTheClock) {
    After(0);
    DocDirty(DocShow) = 0;
    After(10);
    EXPECT_EQ(ChangesStartedAt, 0);
    EXPECT_EQ(ReminderIntervalStart, 0);
}

TEST_F(SaveReminder, NothingIsAskedWhileAShowIsWrittenOrRead) {
    After(0);
    ShowFileBusy = -1;
    EXPECT_EQ(After(1800), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

// The idle run saves after a Yes: an untitled show through the save dialog.
class ReminderSave : public SaveReminder {
protected:
    void SetUp() override {
        SaveReminder::SetUp();
        idle_.Load();
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
        SaveReminderSecs = 60;
        SaveFileName.clear();
        DocNames(DocShow) = "Untitled.qw3";
        DocFolders(DocShow) = Folder();
        idle_.IdleTimeDetected();  // the interval starts
        pf::AdvanceTestClock(60);
        pf::script::QueueMsgBoxAnswer(pf::vbYes);
        DataChanged = -1;
    }
    DetectIdleTimeWnd idle_;
};

TEST_F(ReminderSave, AnUntitledShowIsSavedUnderTheNameChosen) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Tour.qw3"));
    idle_.IdleTimeDetected();
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    EXPECT_EQ(pf::script::Dialogs()[0].settings.filter, "Qwendolrake 3|*.qw3");
    EXPECT_TRUE(std::filesystem::exists(Folder() + "Tour.qw3"));
    EXPECT_EQ(DocNames(DocShow), "Tour.qw3");
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(TheDisplayWnd().Caption(), "Qwendolrake 3: Tour.qw3");
    EXPECT_EQ(DataChanged, 0);
}

TEST_F(ReminderSave, ACancelledSaveDialogLeavesTheShowChanged) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    idle_.IdleTimeDetected();
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_EQ(DataChanged, -1);   // that idle run ends at the cancel
    EXPECT_EQ(SaveFileName, "");  // File > Save still asks for a name
}

}  // namespace save_reminder_test
