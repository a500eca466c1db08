// platform/windows/screen.cpp: screen sizes and frame stand-ins.
#include "platform/windows/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/windows/menu_internal.h"

namespace pf {

namespace {

// Answers size questions from Qt's primary screen, which is asked anew on each call. Twips per
// pixel are 1440 divided by the logical dpi, rounded; frame sizes are mostly pixel counts for 96
// dpi scaled by the horizontal dpi. Without a screen, 96 dpi and 1024 by 768 pixels stand in.
double Dpi(bool vertical) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 96.0;
    const double dpi = vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX();
    return dpi > 0 ? dpi : 96.0;
}

int Scaled(int pixelsAt96) { return static_cast<int>(std::lround(pixelsAt96 * Dpi(false) / 96.0)); }

QSize ScreenPixels() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

}  // namespace

int ScreenTwipsPerPixelX() { return static_cast<int>(std::lround(1440.0 / Dpi(false))); }
int ScreenTwipsPerPixelY() { return static_cast<int>(std::lround(1440.0 / Dpi(true))); }
// Uses the rounded twips per pixel, so dividing by ScreenTwipsPerPixelX gives the exact pixel
// count back: 1920 pixels at 96 dpi are 28800 twips.
int ScreenWidthTwips() { return ScreenPixels().width() * ScreenTwipsPerPixelX(); }
int ScreenHeightTwips() { return ScreenPixels().height() * ScreenTwipsPerPixelY(); }

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN: return ScreenPixels().width();
        case SM_CYSCREEN: return ScreenPixels().height();
        case SM_CXVSCROLL:
        case SM_CYHSCROLL: return Scaled(16);
        case SM_CXBORDER:
        case SM_CYBORDER: return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return Scaled(3);
        case SM_CXFRAME:
        case SM_CYFRAME: return Scaled(4);
        case SM_CXEDGE:
        case SM_CYEDGE: return Scaled(2);
        case SM_CXSIZE:
        case SM_CYSIZE: return Scaled(18);
        // Rounds the two parts apart, to equal SM_CXEDGE + SM_CXSIZE: at 120 dpi 3 + 23 = 26,
        // where scaling 20 at once would give 25.
        case SM_CYCAPTION: return Scaled(2) + Scaled(18);
        case SM_CYMENU: return MenuBarHeight();
        case SM_CYSMCAPTION: return Scaled(16);
        default: return 0;
    }
}

}  // namespace pf
