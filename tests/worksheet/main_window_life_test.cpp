// tests/worksheet/main_window_life_test.cpp: the main window's size bounds,
// the layout file it loads, and the quit road with its questions and writes.
#include <gtest/gtest.h>

#include <string>

#include "files/file_paths.h"
#include "files/open_save.h"
#include "phrases/ChooseNameWnd.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/file_state.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/main_window_life.h"

namespace main_window_life_test {

namespace {

class MainWindowLife : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::MkDir(Folder() + "Settings");
        pf::MkDir(Folder() + "Layouts");
        File4::Roads().saveLayouts = [this](const std::string& name, const std::string& folder) {
            layoutsWritten_ = folder + name;
            return layoutsWriteWorks_ ? int16_t(-1) : int16_t(0);
        };
        File4::Roads().readLayouts = [this](const std::string& name, const std::string& folder) {
            layoutsRead_ = folder + name;
            return int16_t(-1);
        };
        Display::Roads().saveSettingsAtQuit = [this] { ++settingsWritten_; };
    }
    void TearDown() override {
        File4::Roads().saveLayouts = nullptr;
        File4::Roads().readLayouts = nullptr;
        Display::Roads().saveSettingsAtQuit = nullptr;
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
    bool PrefsWritten() const { return pf::PathExists(Folder() + "Settings/QW3 Prefs"); }

    std::string layoutsWritten_, layoutsRead_;
    bool layoutsWriteWorks_ = true;
    int settingsWritten_ = 0;
};

TEST_F(MainWindowLife, NormalWindowIsHeldAtItsSmallestSize) {
    DisplayWnd& wnd = TheDisplayWnd();
    wnd.Show();
    wnd.SetFocus();
    wnd.Move(wnd.Left(), wnd.Top(), 6000, 3000);
    EXPECT_EQ(wnd.Width(), 7500);
    EXPECT_EQ(wnd.Height(), 3950);
}

TEST_F(MainWindowLife, QuittingUnchangedWithBothBitsSetAsksNothingAndWritesAll) {
    PrefWords(7) = SaveLayoutsWithoutAsking | SavePrefsWithoutAsking;
    EXPECT_TRUE(Display::FNQuitRoad());
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(layoutsWritten_, pf::ProgramFolder() + File4::LayoutsFolder + "Qwendolrake Layouts");
    EXPECT_TRUE(PrefsWritten());
    EXPECT_EQ(settingsWritten_, 1);
}

TEST_F(MainWindowLife, CancelAtTheLayoutsQuestionKeepsTheProgramAndWritesNothingMore) {
    PrefWords(7) = 0;
    DocDirty(DocLayouts) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbCancel);
    DisplayWnd& wnd = TheDisplayWnd();
    wnd.Show();
    EXPECT_FALSE(wnd.Unload());
    EXPECT_TRUE(wnd.Loaded());
    EXPECT_EQ(pf::script::ProgramEnded(), -1);
    EXPECT_EQ(layoutsWritten_, "");
    EXPECT_FALSE(PrefsWritten());
    EXPECT_EQ(settingsWritten_, 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_NE(pf::script::Messages()[0].prompt.find("\"Qwendolrake Layouts\""), std::string::npos);
}

// Layouts read from no file: a quit stopped after their step names them only
// when it wrote them, so that the next Save Layout asks for a name.
struct StoppedQuitCase {
    const char* name;
    int16_t bits;  // PrefWords(7)
    bool writeWorks;
    int16_t prefsChanged;  // DocDirty(DocPrefs)
    int answer;            // the one question's answer
    const char* named;     // DocNames(DocLayouts) after
};

class StoppedQuit : public MainWindowLife, public ::testing::WithParamInterface<StoppedQuitCase> {};

TEST_P(StoppedQuit, NamesTheLayoutsFileOnlyWhenWritten) {
    const StoppedQuitCase& c = GetParam();
    PrefWords(7) = c.bits;
    layoutsWriteWorks_ = c.writeWorks;
    DocDirty(DocLayouts) = -1;
    DocDirty(DocPrefs) = c.prefsChanged;
    pf::script::QueueMsgBoxAnswer(c.answer);
    EXPECT_FALSE(Display::FNQuitRoad());
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(DocNames(DocLayouts), c.named);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, StoppedQuit,
    ::testing::Values(StoppedQuitCase{"CancelAtTheLayoutsQuestion", 0, true, 0, pf::vbCancel, ""},
                      StoppedQuitCase{"WriteFailedAndNoToQuitAnyway", SaveLayoutsWithoutAsking, false, 0, pf::vbNo, ""},
                      StoppedQuitCase{"WrittenThenCancelAtThePreferences", SaveLayoutsWithoutAsking, true, -1,
                                      pf::vbCancel, "Qwendolrake Layouts"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowLife, ChangedPreferencesAskAndCancelStopsTheQuitBeforeTheSettings) {
    PrefWords(7) = SaveLayoutsWithoutAsking;
    DocDirty(DocPrefs) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbCancel);
    EXPECT_FALSE(Display::FNQuitRoad());
    EXPECT_FALSE(PrefsWritten());
    EXPECT_EQ(DocDirty(DocPrefs), -1);
    EXPECT_EQ(settingsWritten_, 0);
}

TEST_F(MainWindowLife, FactoryPreferencesAreWrittenWithoutAsking) {
    File4::Roads().saveLayouts = nullptr;
    DocNames(DocPrefs) = "";
    EXPECT_TRUE(Display::FNQuitRoad());
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_TRUE(PrefsWritten());
    EXPECT_EQ(DocNames(DocPrefs), "QW3 Prefs");
    EXPECT_EQ(DocDirty(DocPrefs), 0);
}

TEST_F(MainWindowLife, ChangedPreferencesAskAndYesWrites) {
    PrefWords(7) = SaveLayoutsWithoutAsking;
    DocDirty(DocPrefs) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    EXPECT_TRUE(Display::FNQuitRoad());
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_NE(pf::script::Messages()[0].prompt.find("\"QW3 Prefs\""), std::string::npos);
    EXPECT_TRUE(PrefsWritten());
    EXPECT_EQ(DocDirty(DocPrefs), 0);
}

TEST_F(MainWindowLife, UnchangedPreferencesWithoutTheBitAreLeftAlone) {
    PrefWords(7) = SaveLayoutsWithoutAsking;
    EXPECT_TRUE(Display::FNQuitRoad());
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_FALSE(PrefsWritten());
    EXPECT_EQ(settingsWritten_, 1);
}

TEST_F(MainWindowLife, FailedLayoutsWriteAsksWhetherToQuitAnyway) {
    PrefWords(7) = SaveLayoutsWithoutAsking | SavePrefsWithoutAsking;
    layoutsWriteWorks_ = false;
    DocDirty(DocLayouts) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    EXPECT_FALSE(Display::FNQuitRoad());
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nThe layouts could not be saved.\r\nQuit anyway?");
    EXPECT_FALSE(PrefsWritten());

    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    EXPECT_TRUE(Display::FNQuitRoad());
    EXPECT_TRUE(PrefsWritten());
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_EQ(settingsWritten_, 1);
}

TEST_F(MainWindowLife, CancelAtTheLayoutsQuestionLeavesTheSecondaryWindowsClosed) {
    PrefWords(7) = 0;
    DocDirty(DocLayouts) = -1;
    ChooseNameWnd::ShowChooser();
    ASSERT_EQ(WindowOpen(WindowChooseName), -1);
    pf::script::QueueMsgBoxAnswer(pf::vbCancel);
    EXPECT_FALSE(Display::FNQuitRoad());
    EXPECT_EQ(WindowOpen(WindowChooseName), 0);
}

TEST_F(MainWindowLife, QuitWhileAFileIsWrittenIsRefusedSilently) {
    SaveInProgress = -1;
    EXPECT_FALSE(Display::FNQuitRoad());
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(settingsWritten_, 0);
}

TEST_F(MainWindowLife, SuccessfulQuitEndsTheProgramAndReleasesTheFileImage) {
    PrefWords(7) = SaveLayoutsWithoutAsking | SavePrefsWithoutAsking;
    FileImage = "abc";
    FileImageLength = 3;
    DisplayWnd& wnd = TheDisplayWnd();
    wnd.Show();
    EXPECT_TRUE(wnd.Unload());
    EXPECT_EQ(pf::script::ProgramEnded(), 0);
    EXPECT_EQ(FileImageLength, 0);
}

TEST_F(MainWindowLife, NamedLayoutsMissingWithoutDefaultLeaveTheSlotEmptyAndChanged) {
    DocNames(DocLayouts) = "Gone.qwl";
    DocFolders(DocLayouts) = Folder();
    Display::LoadLayoutsAtStart();
    EXPECT_EQ(DocNames(DocLayouts), "");
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_EQ(layoutsRead_, "");
}

// The factory layouts stay; the start-up, not the loading, marks them changed.
TEST_F(MainWindowLife, NoLayoutFileAtAllLeavesTheSlotEmptyAndItsChangedFlagAlone) {
    DocNames(DocLayouts) = "";
    DocDirty(DocLayouts) = 0;
    Display::LoadLayoutsAtStart();
    EXPECT_EQ(DocNames(DocLayouts), "");
    EXPECT_EQ(DocFolders(DocLayouts), "");
    EXPECT_EQ(DocDirty(DocLayouts), 0);
    EXPECT_EQ(layoutsRead_, "");
}

TEST_F(MainWindowLife, DefaultLayoutsAreReadWhenTheNamedFileIsMissing) {
    pf::SafeWrite(Folder() + "Layouts/Default Layouts.qwl", "x\r\n");
    // The test printer's borders may make the margins check speak.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    DocNames(DocLayouts) = "Gone.qwl";
    Display::LoadLayoutsAtStart();
    EXPECT_EQ(DocNames(DocLayouts), "Default Layouts.qwl");
    EXPECT_NE(layoutsRead_.find("Default Layouts.qwl"), std::string::npos);
}

}  // namespace

}  // namespace main_window_life_test
