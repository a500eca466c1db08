// app/SplashWnd.cpp: the splash window and the start-up it runs.
#include "app/SplashWnd.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "app/DetectIdleTimeWnd.h"
#include "app/factory_defaults.h"
#include "app/init_basis.h"
#include "app/sample_show.h"
#include "app/settings_file.h"
#include "core/common.h"
#include "core/error_trap.h"
#include "core/file_checks.h"
#include "core/holiday.h"
#include "core/window_placements.h"
#include "draw/fonts_styles.h"
#include "files/file_kinds.h"
#include "model/dimmer_storage.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/resources_pictures.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/windows/application.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "prefs/FKeyWnd.h"
#include "prefs/captions.h"
#include "prefs/prefs_file.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/print_choices_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/toolbar_buttons.h"

namespace {

constexpr double SplashSeconds = 5;
constexpr int32_t DarkRed = 192;  // red 192, green 0, blue 0
constexpr int32_t ErrPrinterMissing = 484;
constexpr const char* DataFolders[] = {"Auto", "Layouts", "Library", "Phases", "Settings"};

// The clock with its fraction of a second, counting on across midnight.
double ClockReading() {
    for (;;) {
        const int64_t before = pf::ClockSeconds();
        const double timer = pf::Timer();
        if (pf::ClockSeconds() == before) return double(before) + (timer - std::floor(timer));
    }
}

void WaitBriefly() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

}  // namespace

void DressLogoWindow(pf::Form& window, pf::Image& logo, pf::Label& version, pf::Line& rule,
                     pf::ControlArray<pf::Line>& frame, const LogoPlaces& at) {
    window.SetCaption("");
    window.SetDialogStyle();
    window.SetMoveable(false);
    window.SetBackColor(0xFFFFFF);
    logo.Move(at.imageLeft, at.imageTop, 5115, 1305);
    logo.SetPicture(pf::LogoPicture());
    version.Move(at.versionLeft, at.versionTop, at.versionWidth, 255);
    version.SetAlignment(pf::vbRightJustify);
    version.SetFont(pf::FontSpec{"Arial", 9.75});
    version.SetBackStyle(0);
    rule.SetPoints(0, at.ruleY, at.ruleRight, at.ruleY);
    rule.SetBorderColor(pf::vbWindowText);
    rule.SetBorderWidth(1);
    constexpr int Edges[4][4] = {
        {30, 30, 7380, 30}, {7380, 30, 7380, 4245}, {30, 4245, 7380, 4245}, {30, 30, 30, 4245}};
    for (int k = 0; k < 4; ++k) {
        frame[k].SetPoints(Edges[k][0], Edges[k][1], Edges[k][2], Edges[k][3]);
        frame[k].SetBorderColor(FrameBlue);
        frame[k].SetBorderWidth(4);
    }
}

SplashWnd::SplashWnd() : Form("SplashWnd", 7410, 4275) {
    DressLogoWindow(*this, Image1, TitleVer, Line1, FrameLine, {1155, 660, 4185, 2910, 3015, 3240, 7320});
    HolidayTxt.Move(360, 135, 6495, 375);
    HolidayTxt.SetAlignment(pf::vbCenter);
    HolidayTxt.SetFont(pf::FontSpec{"Arial", 8.25, true});
    HolidayTxt.SetForeColor(DarkRed);
    HolidayTxt.SetBackStyle(0);
}

std::function<void()>& SplashWnd::WaitTurn() {
    static std::function<void()> turn = WaitBriefly;
    return turn;
}

int16_t SplashWnd::FNSplashWait() {
    ErrorTrap trap("FNSplashWait", "SplashWnd");
    int16_t result = 0;
    trap(1, [&] {
        const double now = ClockReading();
        if (!splashStarted_) {
            SplashStart = std::llround(now);
            splashStarted_ = true;
        }
        result = now - double(SplashStart) >= SplashSeconds ? -1 : 0;
    });
    return result;
}

void SplashWnd::Form_Paint() {
    OutputForm = this;
    gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
    gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
}

void SplashWnd::Form_Load() {
    Misc::CenterForm(*this);
    StartUp();
}

void SplashWnd::StartUp() {
    // One command, as a menu's: a trouble met in every layout or font it
    // reads is told once and counted.
    const pf::CommandScope command;
    ErrorTrap trap("Form_Load", "SplashWnd");
    // A printer that cannot start ends the program; any other error is told
    // and the start-up goes on, until a second one.
    bool printerFailed = false;
    bool ended = false;
    auto step = [&](int16_t number, auto&& body) {
        if (ended) return false;
        trap(number, [&] { OnErrors({pf::ErrPrinter, ErrPrinterMissing}, body, [&] { printerFailed = true; }); });
        if (printerFailed) {
            pf::MsgBox("Sorry!\r\nYou must have a default printer selected\r\nin order to run Qwendolrake.\r\n",
                       pf::vbCritical);
            pf::EndProgram(0);
            ended = true;
        }
        if (trap.Left()) ended = true;
        return !ended;
    };
    auto end = [&] {
        pf::EndProgram(0);
        ended = true;
    };

    step(1, [&] {
        if (!pf::AnotherCopyRunning()) return;
        pf::MsgBox("Sorry!\r\nYou can only have one copy of\r\nQwendolrake running at once", pf::vbCritical);
        end();
    });
    step(2, [&] { TitleVer.SetCaption(VersionText); });
    step(3, [] { pf::ThePrinter().SetOrientation(pf::vbPRORPortrait); });
    step(4, [] { TheDetectIdleTimeWnd().Load(); });
    step(5, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    step(6, [&] { FNSplashWait(); });
    step(7, [] { pf::FollowDefaultPrinter(); });
    step(9, [&] { HolidayTxt.SetCaption(Misc::FNHolidayStr()); });
    // A program folder made now, without any of its folders, gets the layout sample show.
    bool newFolder = true;
    step(10, [&] {
        for (const char* name : DataFolders) newFolder = newFolder && !qw::FolderExists(pf::ProgramFolder() + name);
    });
    // Each folder on its own: one that cannot be made does not keep the others.
    for (const char* name : DataFolders)
        step(10, [&] {
            const std::string folder = pf::ProgramFolder() + name;
            if (!qw::FolderExists(folder)) pf::MkDir(folder);
        });
    step(10, [&] {
        if (newFolder) Init::WriteSampleShow(pf::ProgramFolder());
    });
    step(11, [&] {
        if (!Visible()) Show();
        pf::DoEvents();
    });
    step(12, [] { Init::InitBasis(); });
    step(13, [] { BoxRect = {0, -8000, 200, -7500}; });
    step(14, [&] {
        if (!Init2::Initialize()) ended = true;
    });
    step(15, [] { File2::GetFileList(AutoActionFiles); });
    step(16, [] {
        FullRedraw = -1;
        gWorkMode = 0;
    });
    const std::string settingsFolder = pf::ProgramFolder() + Init::SettingsFolderName;
    step(17, [&] {
        // A file that could not be read and was put aside counts as none.
        if (qw::FileExists(settingsFolder + Init::SettingsFileName) &&
            Init::FNGetOptions(Init::SettingsFileName, settingsFolder)) {
            DocNames(DocSettings) = Init::SettingsFileName;
            DocFolders(DocSettings) = settingsFolder;
            Init::RestoreWindowPlace(WindowMain, TheDisplayWnd(), true);
        } else if (!qw::FileExists(settingsFolder + Init::SettingsFileName)) {
            DocNames(DocSettings) = "";
            DocDirty(DocSettings) = -1;
        }
    });
    step(18, [&] {
        if (!qw::FileExists(settingsFolder + Preferences::PrefsFileName)) {
            DocNames(DocPrefs) = "";
        } else if (Preferences::FNGetPrefs(Preferences::PrefsFileName, settingsFolder)) {
            DocNames(DocPrefs) = Preferences::PrefsFileName;
            DocFolders(DocPrefs) = settingsFolder;
            QW2::SetPops();
        } else {
            DocNames(DocPrefs) = "";
            DocFolders(DocPrefs) = "";
        }
    });
    step(19, [] {
        TheDisplayWnd().Load();
        // The view buttons' captions and the category menus, before the window is first shown.
        Display2::DisplayBtnBuild();
    });
    step(21, [] { QW2::SetFontHere(TheDisplayWnd().Surface(), 1); });
    step(22, [] { QW1::EnsureRangeKinds(); });
    step(23, [] { gIT = 23; });
    step(24, [] {
        PreviousCursorCell.Fill(-1);
        LastDrawnTopRow = -1;
        AddingFocusRow = 0;
    });
    step(25, [] {
        PartialPageView = PrefWords(PrefCompletePageView) != 0 ? 0 : 1;
        PendingDoubleClick = 0;
    });
    step(26, [] { OpenFileName = DocNames(DocShow); });
    step(27, [] {
        LayoutFileList(1) = "Default";
        LayoutFileCount = 1;
    });
    step(28, [] {
        for (int slot = DocShow; slot <= DocPrefs; ++slot) DocDirty(slot) = 0;
        DocDirty(DocSettings) = -1;
        // Layouts held by no file count as changed, so that the quit offers
        // to save them.
        if (DocNames(DocLayouts).empty()) DocDirty(DocLayouts) = -1;
    });
    step(29, [] {
        ShowChanged = 0;
        FocusChartChanged = 0;
    });
    step(30, [] {
        ShowNote = "QW3 from Windows";
        ShowNote.resize(ShowNoteWidth, ' ');
    });
    step(31, [] { Misc::CleanupDSQ(); });
    step(33, [&] {
        while (!FNSplashWait()) WaitTurn()();
    });
    step(34, [] { pf::SetScreenMousePointer(pf::vbDefault); });
    step(35, [] {
        if (!TheDisplayWnd().Visible()) TheDisplayWnd().Show();
    });
    step(36, [] {
        pf::Form* active = pf::ActiveForm();
        OutputForm = active ? active : &TheDisplayWnd();
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    // Once the main window is shown, so that a strip never placed opens
    // clear of its controls.
    step(37, [] {
        FKeyWnd& strip = TheFKeyWnd();
        strip.Load();
        if (!(OptionBits & FKeyStripBit) || strip.Visible()) return;
        strip.Show();
    });
    step(38, [] {
        if (SoundsOn) Misc::PlaySoundFile(pf::ProgramFolder() + "Sounds\\chime.WAV");
    });
    step(39, [&] {
        Hide();
        if (OutputForm == this) OutputForm = &TheDisplayWnd();
    });
}
