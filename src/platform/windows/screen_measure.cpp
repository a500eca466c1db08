// platform/windows/screen_measure.cpp: the screen's unrounded twips per pixel.
#include "platform/windows/screen_measure.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/scripting/script.h"

namespace pf {

namespace {

// Gives the horizontal twips per pixel with its fraction: a test's value above zero goes first,
// and zero, the state at start and after a script reset, lets the primary screen answer, with 96
// dpi where it reports none.
double gTestTwipsPerPixelX = 0;

void ClearScript() { gTestTwipsPerPixelX = 0; }

const bool kRegistered = [] {
    script::OnReset(&ClearScript);
    return true;
}();

}  // namespace

double ScreenTwipsPerPixelXExact() {
    if (gTestTwipsPerPixelX > 0) return gTestTwipsPerPixelX;
    QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

}  // namespace pf

namespace pf::script {

void SetScreenTwipsPerPixelX(double twipsPerPixel) { gTestTwipsPerPixelX = twipsPerPixel; }

}  // namespace pf::script
