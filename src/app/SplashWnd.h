// app/SplashWnd.h: the splash window, whose load step is the program's whole
// start-up: one copy only, the data folders, the factory tables, the settings
// and preferences files, the main window, at least five seconds of splash.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class SplashWnd : public pf::Form {
public:
    SplashWnd();

    // -1 once five seconds have passed since the splash clock started; the
    // first call starts it.
    int16_t FNSplashWait();
    // What the five-second wait does on each turn while the time is not up:
    // tests move their clock on here.
    static std::function<void()>& WaitTurn();

    pf::Label HolidayTxt{this, "HolidayTxt"};
    pf::Image Image1{this, "Image1"};
    pf::Label TitleVer{this, "TitleVer"};
    pf::Line Line1{this, "Line1"};
    pf::ControlArray<pf::Line> FrameLine{this, "FrameLine", 0, 3};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void StartUp();

    // The clock reading at the start, whole seconds; unset until the first test.
    bool splashStarted_ = false;
    int64_t SplashStart = 0;
};

// The splash and About windows share their look: the logo, the version, a
// rule and a dark blue frame.
inline constexpr const char* VersionText = "Version 3s";
constexpr int32_t FrameBlue = 0x800000;  // red 0, green 0, blue 128
struct LogoPlaces {
    int imageLeft, imageTop;
    int versionLeft, versionTop, versionWidth;
    int ruleY, ruleRight;
};
void DressLogoWindow(pf::Form& window, pf::Image& logo, pf::Label& version, pf::Line& rule,
                     pf::ControlArray<pf::Line>& frame, const LogoPlaces& at);
