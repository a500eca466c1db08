// tests/app/startup_test.cpp: the start-up the splash window runs: a first
// start, a start with a settings file, the second copy, the five seconds of
// splash on an injected clock, the printer that follows the system's
// default, and the start-up sound.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "app/SplashWnd.h"
#include "app/factory_defaults.h"
#include "app/settings_file.h"
#include "app/wiring.h"
#include "files/open_save.h"
#include "layouts/layout_file.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/prefs_state.h"
#include "state/reset.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"

namespace startup_test {

namespace {

class StartUp : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        // A main window another test left behind lost its place in the reset
        // tables: the start-up makes its own, as the program's does.
        ReleaseWindow<DisplayWnd>();
        kept_ = SplashWnd::WaitTurn();
        // Each turn of the five-second wait moves the test clock on.
        SplashWnd::WaitTurn() = [this] {
            ++turns_;
            pf::AdvanceTestClock(0.25);
        };
    }
    void TearDown() override {
        SplashWnd::WaitTurn() = kept_;
        pf::UseSystemClock();
        Display::Roads().saveSettingsAtQuit = nullptr;
        ReleaseWindow<DisplayWnd>();
        ReleaseWindow<DetectIdleTimeWnd>();
        ShowTables::TearDown();
    }
    void Run() {
        SplashWnd splash;
        splash.Load();
        splashShown_ = splash.Loaded();
        if (splash.Loaded()) splash.Unload();
    }
    int turns_ = 0;
    bool splashShown_ = false;

private:
    std::function<void()> kept_;
};

bool IsFolder(const std::string& path) { return pf::IsFolder(path); }

}  // namespace

TEST_F(StartUp, AFirstStartMakesTheFoldersAndShowsTheMainWindow) {
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    Run();
    for (const char* name : {"Auto", "Layouts", "Library", "Phases", "Settings"})
        EXPECT_TRUE(IsFolder(Folder() + name)) << name;
    EXPECT_EQ(DocNames(DocSettings), "");
    EXPECT_EQ(DocNames(DocPrefs), "");
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(ShowNote, "QW3 from Windows                        ");
    EXPECT_EQ(gIT, 23);
    EXPECT_EQ(ItemIdBase % 100000, 0);
    EXPECT_GE(ItemIdBase, 100000);
    EXPECT_TRUE(TheDisplayWnd().Visible());
    EXPECT_EQ(TheDisplayWnd().Caption(), "Qwendolrake 3: Untitled.qw3");
    EXPECT_EQ(WindowOpen(WindowMain), -1);
    EXPECT_TRUE(TheDetectIdleTimeWnd().Loaded());
    EXPECT_FALSE(TheDetectIdleTimeWnd().Visible());
    EXPECT_EQ(pf::script::ProgramEnded(), -1);
    EXPECT_TRUE(pf::script::Messages().empty());
    // No factory file was there: the settings count as changed, to be written at quit.
    Init::SaveSettingsAtQuit();
    EXPECT_TRUE(pf::PathExists(Folder() + "SETTINGS/QW3 Settings"));
}

// The Layout tab offers it while the show open has no items.
TEST_F(StartUp, AFirstStartWritesTheLayoutSampleShowWithUnitsOnSeveralPositions) {
    Run();
    ASSERT_TRUE(pf::PathExists(Folder() + LayoutSampleShow));
    OpenFileName = LayoutSampleShow;
    OpenFileFolder = Folder();
    ASSERT_TRUE(File4::FNOpenFile());
    EXPECT_EQ(gTN, 18);
    std::vector<int16_t> positions;
    for (int item = 0; item < gTN; ++item) positions.push_back(ItemTable(item, PositionCategory));
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(std::unique(positions.begin(), positions.end()) - positions.begin(), 5);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(StartUp, AStartInAProgramFolderWithItsFoldersWritesNoSampleShow) {
    pf::MkDir(Folder() + "Settings");
    Run();
    EXPECT_FALSE(pf::PathExists(Folder() + LayoutSampleShow));
}

TEST_F(StartUp, ThePrinterFollowsTheSystemsDefault) {
    pf::script::SetInstalledPrinters({"Office Laser", "Booth Inkjet"});
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    Run();
    pf::script::SetDefaultPrinter("Booth Inkjet");
    pf::script::QueuePrintDialogAnswer({false});
    pf::ShowPrintDialog();
    EXPECT_EQ(pf::ThePrinter().DeviceName(), "Booth Inkjet");
}

TEST_F(StartUp, TheMainWindowWaitsForFiveSecondsOfSplash) {
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    Run();
    // Started on a whole second: the wait ends with the twentieth quarter.
    EXPECT_EQ(turns_, 20);
    EXPECT_TRUE(TheDisplayWnd().Visible());
}

TEST_F(StartUp, AStartJustBeforeMidnightEndsFiveSecondsLater) {
    pf::SetTestClock({2026, 12, 31, 23, 59, 58});
    const int64_t start = pf::ClockSeconds();
    Run();
    EXPECT_EQ(pf::ClockSeconds() - start, 5);
    EXPECT_LT(pf::Timer(), 10.0);
    EXPECT_TRUE(TheDisplayWnd().Visible());
}

TEST_F(StartUp, ASecondCopyIsRefusedAndTheFirstKeepsItsLock) {
    // The first copy holds the program folder's lock.
    const std::string lock = Folder() + ".Qwendolrake.lock";
    const int first = ::open(lock.c_str(), O_RDWR | O_CREAT, 0666);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Run();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nYou can only have one copy of\r\nQwendolrake running at once");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);
    EXPECT_EQ(pf::script::ProgramEnded(), 0);
    // Nothing else of the start-up ran.
    EXPECT_FALSE(IsFolder(Folder() + "Auto"));
    EXPECT_EQ(turns_, 0);
    EXPECT_EQ(ItemIdBase, 0);
    // The first copy still holds its lock.
    const int probe = ::open(lock.c_str(), O_RDWR);
    EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0);
    ::close(probe);
    ::close(first);
}

TEST_F(StartUp, ASettingsFileIsReadAndTheMainWindowTakesItsPlace) {
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    ASSERT_TRUE(Init2::Initialize());
    gDIO = 4;
    WindowPlace(WindowMain, PlaceTop) = 900;
    WindowPlace(WindowMain, PlaceLeft) = 600;
    WindowPlace(WindowMain, PlaceHeight) = 6000;
    WindowPlace(WindowMain, PlaceWidth) = 9000;
    pf::MkDir(Folder() + "Settings");
    ASSERT_EQ(Init::FNSaveOptions("QW3 Settings", Folder() + "Settings/"), -1);
    ResetShowTables();
    Run();
    EXPECT_EQ(gDIO, 4);
    EXPECT_EQ(DocNames(DocSettings), "QW3 Settings");
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_EQ(TheDisplayWnd().Top(), 900);
    EXPECT_EQ(TheDisplayWnd().Left(), 600);
    EXPECT_EQ(TheDisplayWnd().Width(), 9000);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(StartUp, AnUnreadableSettingsFileIsKeptAsideAndTheStartIsAFirstOne) {
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    pf::MkDir(Folder() + "Settings");
    pf::SafeWrite(Folder() + "Settings/QW3 Settings", "Some other program's options\r\n 1 \r\n");
    Run();
    EXPECT_EQ(DocNames(DocSettings), "");
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_TRUE(pf::PathExists(Folder() + "Settings/QW3 Settings.unreadable"));
    Init::SaveSettingsAtQuit();
    EXPECT_EQ(pf::ReadAll(Folder() + "Settings/QW3 Settings").substr(0, 33), "Win3 Qwendolrake Options 9/1/01\r\n");
}

// The factory file with its own name made a path and cut short after it:
// the read fails, and the quit still writes the settings in the program's
// Settings folder under the program's name for them, nothing beside it.
TEST_F(StartUp, ASettingsFileNeverChoosesWhereTheQuitWrites) {
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    const std::string home = Folder() + "Program/";
    pf::MkDir(home);
    pf::SetProgramFolder(home);
    ResetShowTables();
    ASSERT_TRUE(Init2::Initialize());
    pf::MkDir(home + "Settings");
    ASSERT_EQ(Init::FNSaveOptions(Init::SettingsFileName, home + "Settings/"), -1);
    const std::string factory = pf::ReadAll(home + "Settings/QW3 Settings");
    const std::string ownName = "\r\n" + DocNames(DocSettings) + "\r\n";
    const std::size_t at = factory.find(ownName);
    ASSERT_NE(at, std::string::npos);
    pf::SafeWrite(home + "Settings/QW3 Settings", factory.substr(0, at) + "\r\n../../escaped\r\n");
    ResetShowTables();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Run();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    for (const auto& asked : pf::script::Messages()) EXPECT_EQ(asked.prompt, "Sorry! The end of the file is missing.");
    const std::string ownSettings = DocNames(DocSettings);
    EXPECT_EQ(ownSettings, "Qwendolrake Settings");
    Init::ConnectMainWindow();
    pf::script::QueueMsgBoxAnswer(pf::vbNo);  // the factory layouts, held by no file
    pf::user::ChooseMenu(TheDisplayWnd().QuitItem);
    EXPECT_FALSE(TheDisplayWnd().Loaded());
    std::vector<std::string> beside;
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"Program"});
    EXPECT_EQ(pf::ReadAll(home + "Settings/" + ownSettings).substr(0, 33), "Win3 Qwendolrake Options 9/1/01\r\n");
    // The file that could not be read stays for the next start.
    EXPECT_EQ(pf::ReadAll(home + "Settings/QW3 Settings").size(), at + 17);
}

// A settings file with a text where a number stands: the reader's message at
// start-up, no error window, and the factory settings.
TEST_F(StartUp, ASettingsFileWithATextForANumberIsRefused) {
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    ASSERT_TRUE(Init2::Initialize());
    gDIO = 4;
    pf::MkDir(Folder() + "Settings");
    ASSERT_EQ(Init::FNSaveOptions("QW3 Settings", Folder() + "Settings/"), -1);
    std::string bytes = pf::ReadAll(Folder() + "Settings/QW3 Settings");
    std::size_t at = 0;
    for (int line = 0; line < 2080; ++line) at = bytes.find("\r\n", at) + 2;
    ASSERT_EQ(bytes.substr(at, 5), " 4 \r\n");
    bytes.replace(at, 3, "four");
    pf::SafeWrite(Folder() + "Settings/QW3 Settings", bytes);
    ResetShowTables();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Run();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\n\"QW3 Settings\"\r\nis damaged and was not read.");
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    EXPECT_EQ(gDIO, 1);
    EXPECT_TRUE(TheDisplayWnd().Loaded());
}

namespace {

// Every file in the folder, with its bytes ("/" for a folder).
std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        files[name] = entry.is_directory() ? "/" : pf::ReadAll(folder + name);
    }
    return files;
}

// The layouts in force with the Color Schedule titled so, written as folder + name.
void WriteLayouts(const std::string& name, const std::string& folder,
                  const std::string& colorTitle = "Elsewhere Colors") {
    const std::string factoryTitle = PaperworkTitles(KindColor);
    PaperworkTitles(KindColor) = colorTitle;
    ASSERT_EQ(Layout::FNLayoutSave(name, folder), -1);
    PaperworkTitles(KindColor) = factoryTitle;
}

// A program folder inside the test's folder, which stands for the rest of
// the user's files.
class ProgramInside : public StartUp {
protected:
    void SetUp() override {
        StartUp::SetUp();
        pf::SetTestClock({2026, 5, 4, 10, 0, 0});
        pf::MkDir(Home());
        pf::SetProgramFolder(Home());
        ResetShowTables();
    }
    std::string Home() const { return Folder() + "Program/"; }
    // The quit, saving layouts and preferences without asking.
    static void QuitSavingWithoutAsking() {
        PrefWords(7) = int16_t(PrefWords(7) | 8 | 4);
        DocDirty(DocLayouts) = -1;
        DocDirty(DocPrefs) = -1;
        pf::user::ChooseMenu(TheDisplayWnd().QuitItem);
        EXPECT_FALSE(TheDisplayWnd().Loaded());
    }
};

}  // namespace

// File > Open Layout... of a layout file in another folder: the quit writes
// the layouts back into it, and the next start reads it again, without a word.
TEST_F(ProgramInside, ALayoutFileOpenedFromAnotherFolderIsInUseAtTheNextStart) {
    Run();
    WriteLayouts("Stage.qwl", Folder(), "Stage Colors");
    Init::ConnectMainWindow();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Stage.qwl"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // opened successfully
    pf::user::ChooseMenu(TheDisplayWnd().OpenLayoutItem);
    ASSERT_EQ(PaperworkTitles(KindColor), "Stage Colors");
    PaperworkTitles(KindColor) = "Stage Colors Retitled";
    QuitSavingWithoutAsking();
    ASSERT_EQ(pf::script::Messages().size(), 1u);

    // A new start of the program.
    ReleaseWindow<DisplayWnd>();
    ReleaseWindow<DetectIdleTimeWnd>();
    ResetShowTables();
    Run();
    EXPECT_EQ(pf::script::Messages().size(), 1u) << pf::script::Messages().back().prompt;
    EXPECT_EQ(PaperworkTitles(KindColor), "Stage Colors Retitled");
    EXPECT_EQ(DocNames(DocLayouts), "Stage.qwl");
    EXPECT_EQ(DocFolders(DocLayouts), Folder());
    EXPECT_EQ(DocDirty(DocLayouts), 0);
}

// The start is one command: a layout file in use whose 25 pictures are gone
// names the first and counts the rest in one box.
TEST_F(ProgramInside, AStartWithALayoutFileOfMissingPicturesTellsTheFirstAndCountsTheRest) {
    Run();
    std::vector<std::string> pictures;
    for (int k = 0; k <= LastKind + 1; ++k) {
        pictures.push_back(Folder() + "picture" + std::to_string(k) + ".bmp");
        pf::SafeWrite(pictures.back(), "BM");
    }
    HeaderGraphic = pictures.back();
    for (int k = 0; k <= LastKind; ++k) BodyGraphics(k) = pictures[std::size_t(k)];
    WriteLayouts("Pictures.qwl", Folder());
    Init::ConnectMainWindow();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Pictures.qwl"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // opened successfully
    pf::user::ChooseMenu(TheDisplayWnd().OpenLayoutItem);
    QuitSavingWithoutAsking();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    for (const std::string& picture : pictures) pf::Kill(picture);

    ReleaseWindow<DisplayWnd>();
    ReleaseWindow<DetectIdleTimeWnd>();
    ResetShowTables();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Run();
    const auto& shown = pf::script::Messages();
    ASSERT_EQ(shown.size(), 3u) << shown.back().prompt;
    EXPECT_EQ(shown[1].prompt.rfind("Oops!\r\nCannot find graphic file\r\n", 0), 0u);
    EXPECT_EQ(shown[2].prompt.rfind(shown[1].prompt + "\r\n\r\nThis message came 24 more times", 0), 0u)
        << shown[2].prompt;
    EXPECT_EQ(HeaderGraphic, "");
}

// The layouts' file the settings name outside the Layouts folder when it is
// no layout file already: made by make in the test's folder (outside the
// program folder) or the program folder.
struct NotLayoutsCase {
    const char* name;
    const char* fileName;
    std::function<void(const std::string& outside, const std::string& home)> make;
    bool inHome;      // the name is given with the program folder's Layouts folder
    bool notALayout;  // a file there with the layouts' extension, which the box says is none
};

class SettingsNamingLayoutsElsewhere : public ProgramInside, public ::testing::WithParamInterface<NotLayoutsCase> {};

// The settings name it, the start says so and keeps the usual layouts, and the
// quit, saving layouts and preferences without asking, changes nothing outside
// the program folder: a settings file no person chose never makes the program
// write anything but a layout file.
TEST_P(SettingsNamingLayoutsElsewhere, IsNotTakenAndNothingOutsideIsWritten) {
    const NotLayoutsCase& c = GetParam();
    ASSERT_TRUE(Init2::Initialize());
    pf::MkDir(Home() + "Settings");
    c.make(Folder(), Home());
    const std::string folder = c.inHome ? Home() + "Layouts/" : Folder();
    DocNames(DocLayouts) = c.fileName;
    DocFolders(DocLayouts) = folder;
    ASSERT_EQ(Init::FNSaveOptions(Init::SettingsFileName, Home() + "Settings/"), -1);
    ResetShowTables();
    const auto outside = FilesIn(Folder());

    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Run();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    const std::string path = folder + c.fileName;
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              c.notALayout
                  ? "Sorry!\r\n\"" + path + "\"\r\nis not a valid layout file"
                  : "Sorry!\r\nThe settings name the layout file\r\n\"" + path +
                        "\"\r\noutside Qwendolrake's Layouts folder.\r\nThe usual layout file is used instead.");
    EXPECT_NE(DocNames(DocLayouts), c.fileName);
    EXPECT_NE(PaperworkTitles(KindColor), "Elsewhere Colors");

    Init::ConnectMainWindow();
    QuitSavingWithoutAsking();
    EXPECT_EQ(FilesIn(Folder()), outside);
    EXPECT_TRUE(pf::PathExists(Home() + "Settings/QW3 Prefs"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsNamingLayoutsElsewhere,
    ::testing::Values(
        NotLayoutsCase{"TextWithTheLayoutsExtension", "Notes.qwl",
                       [](const std::string& outside, const std::string&) {
                           pf::SafeWrite(outside + "Notes.qwl", "Rehearsal notes\r\n");
                       },
                       false, true},
        NotLayoutsCase{"LayoutsUnderAnotherExtension", "Elsewhere.txt",
                       [](const std::string& outside, const std::string&) { WriteLayouts("Elsewhere.txt", outside); },
                       false, false},
        NotLayoutsCase{"Missing", "Gone.qwl", [](const std::string&, const std::string&) {}, false, false},
        NotLayoutsCase{"Folder", "Folder.qwl",
                       [](const std::string& outside, const std::string&) { pf::MkDir(outside + "Folder.qwl"); }, false,
                       false},
        NotLayoutsCase{"EmptyFile", "Empty.qwl",
                       [](const std::string& outside, const std::string&) { pf::SafeWrite(outside + "Empty.qwl", ""); },
                       false, true},
        NotLayoutsCase{"NameWithAPath", "../../Elsewhere.qwl",
                       [](const std::string& outside, const std::string&) { WriteLayouts("Elsewhere.qwl", outside); },
                       true, false}),
    [](const auto& row) { return std::string(row.param.name); });

// Settings that name the preferences' file outside the Settings folder,
// opened by File > Open: the name is not taken, the user is told, and the
// quit writes the preferences into the Settings folder alone.
TEST_F(ProgramInside, SettingsNamingThePreferencesFileElsewhereAreNotTaken) {
    ASSERT_TRUE(Init2::Initialize());
    pf::MkDir(Home() + "Settings");
    const std::string prefsName = DocNames(DocPrefs), prefsFolder = DocFolders(DocPrefs);
    DocNames(DocPrefs) = "../../x";
    ASSERT_EQ(Init::FNSaveOptions("Other Settings", Home() + "Settings/"), -1);
    DocNames(DocPrefs) = prefsName;
    ASSERT_EQ(Init::FNSaveOptions(Init::SettingsFileName, Home() + "Settings/"), -1);
    ResetShowTables();
    Run();
    ASSERT_TRUE(pf::script::Messages().empty());

    Init::ConnectMainWindow();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Home() + "Settings/Other Settings"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(TheDisplayWnd().OpenItem);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nThe settings name the preferences file\r\n\"" + prefsFolder +
                                                    "../../x\"\r\noutside Qwendolrake's Settings "
                                                    "folder.\r\nThe usual preferences file is used instead.");
    QuitSavingWithoutAsking();
    EXPECT_EQ(FilesIn(Folder()), (std::map<std::string, std::string>{{"Program", "/"}}));
    EXPECT_TRUE(pf::PathExists(Home() + "Settings/QW3 Prefs"));
}

namespace {

class CommandLineShow : public StartUp, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        SetCommandLine({});
        StartUp::TearDown();
    }
    static void SetCommandLine(const std::vector<std::string>& arguments) {
        std::vector<std::string> words{"qwendolrake"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        pf::SetCommandLine(static_cast<int>(argv.size()), argv.data());
    }
    // The idle timer's ticks until the deferred actions are done, as the
    // running program gives them.
    static void TickUntilIdle() {
        for (int tick = 0; tick < 50 && SpecialQueue(0) > 0; ++tick) TheDetectIdleTimeWnd().DetectIdleTimeCtrl.Tick();
    }
};

}  // namespace

// The show opens behind the main window's first paint, its progress window
// comes and goes, and the main window, active again, lists it and finishes
// the actions the opening posted.
TEST_P(CommandLineShow, OpensAndIsListedInTheWorksheet) {
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    std::filesystem::copy_file(std::string(QW_TEST_DATA) + "/files/small_show.qw3", Folder() + "small_show.qw3");
    SetCommandLine({GetParam() + Folder() + "small_show.qw3"});
    Run();
    DisplayWnd& main = TheDisplayWnd();
    pf::user::Paint(main);
    TickUntilIdle();
    EXPECT_EQ(DocNames(DocShow), "small_show.qw3");
    EXPECT_EQ(DocFolders(DocShow), Folder());
    EXPECT_EQ(gNF, 1);
    EXPECT_EQ(pf::ActiveForm(), &main);
    pf::user::Paint(main);
    EXPECT_EQ(VisibleRows, 2);
    EXPECT_EQ(SpecialQueue(0), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, CommandLineShow, ::testing::Values("", "%"));

namespace {

struct SoundCase {
    int16_t soundsOn;
    bool fileThere;
    bool heard;
};

class StartUpSound : public StartUp, public ::testing::WithParamInterface<SoundCase> {};

}  // namespace

TEST_P(StartUpSound, PlaysOnlyWhenOnAndThere) {
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    if (GetParam().fileThere) {
        pf::MkDir(Folder() + "Sounds");
        pf::SafeWrite(Folder() + "Sounds/chime.WAV", "RIFF");
    }
    if (!GetParam().soundsOn) {
        // The settings file turns the sounds off.
        ASSERT_TRUE(Init2::Initialize());
        SoundsOn = 0;
        pf::MkDir(Folder() + "Settings");
        ASSERT_EQ(Init::FNSaveOptions("QW3 Settings", Folder() + "Settings/"), -1);
        ResetShowTables();
    }
    Run();
    EXPECT_EQ(pf::script::Sounds().size(), GetParam().heard ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Chime, StartUpSound,
                         ::testing::Values(SoundCase{-1, true, true}, SoundCase{-1, false, false},
                                           SoundCase{0, true, false}));

TEST_F(StartUp, TheAboutBoxOpensFromTheHelpMenuAndClosesWithOK) {
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    Run();
    Init::ConnectMainWindow();
    pf::script::QueueModal([](pf::Form& about) {
        EXPECT_EQ(WindowOpen(WindowAbout), -1);
        const auto* version = about.FindControl("TitleVer");
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->Text(), "Version 3s");
        pf::user::Click(*about.FindControl("AboutOKBtn"));
    });
    pf::user::ChooseMenu(TheDisplayWnd().AboutQWItem);
    EXPECT_EQ(pf::script::ModalWindows(), std::vector<std::string>{"AboutWnd"});
    EXPECT_EQ(WindowOpen(WindowAbout), 0);
}

TEST_F(StartUp, ExitWritesThePreferencesAndTheSettings) {
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    Run();
    Init::ConnectMainWindow();
    TheDisplayWnd().Move(600, 900, 9000, 6000);
    pf::script::QueueMsgBoxAnswer(pf::vbNo);  // the factory layouts, held by no file
    pf::user::ChooseMenu(TheDisplayWnd().QuitItem);
    EXPECT_FALSE(TheDisplayWnd().Loaded());
    EXPECT_EQ(WindowOpen(WindowMain), 0);
    EXPECT_TRUE(pf::PathExists(Folder() + "Settings/QW3 Prefs"));
    const std::string settings = pf::ReadAll(Folder() + "Settings/QW3 Settings");
    EXPECT_EQ(settings.size() > 0, true);
    EXPECT_EQ(DocNames(DocSettings), "QW3 Settings");
    EXPECT_EQ(WindowPlace(WindowMain, PlaceLeft), 600);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_FALSE(pf::PathExists(Folder() + "Layouts/Qwendolrake Layouts"));
}

// The factory layouts are held by no file: the first quit offers to save them.
TEST_F(StartUp, AStartWithoutALayoutFileOffersToSaveTheLayoutsAtTheFirstQuit) {
    pf::SetTestClock({2026, 5, 4, 10, 0, 0});
    Run();
    EXPECT_EQ(DocNames(DocLayouts), "");
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    Init::ConnectMainWindow();
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    pf::user::ChooseMenu(TheDisplayWnd().QuitItem);
    EXPECT_FALSE(TheDisplayWnd().Loaded());
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Save \"Qwendolrake Layouts\"\r\nbefore closing?");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNoCancel + pf::vbExclamation);
    EXPECT_TRUE(pf::PathExists(Folder() + "Layouts/Qwendolrake Layouts"));
}

}  // namespace startup_test
