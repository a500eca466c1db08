// platform/windows/screen.h: the screen in twips, and the window-frame sizes that the
// program's size formulas subtract to find a window's inside.
#pragma once

namespace pf {

// Twips per screen pixel as whole numbers: 15 at 96 dpi.
int ScreenTwipsPerPixelX();
int ScreenTwipsPerPixelY();
// The whole screen's size in twips.
int ScreenWidthTwips();
int ScreenHeightTwips();

// Indexes of the frame sizes the program asks for.
enum SystemMetricIndex : int {
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CXVSCROLL = 2,
    SM_CYHSCROLL = 3,
    SM_CYCAPTION = 4,
    SM_CXBORDER = 5,
    SM_CYBORDER = 6,
    SM_CXDLGFRAME = 7,
    SM_CYDLGFRAME = 8,
    SM_CYMENU = 15,
    SM_CXSIZE = 30,
    SM_CYSIZE = 31,
    SM_CXFRAME = 32,
    SM_CYFRAME = 33,
    SM_CXEDGE = 45,
    SM_CYEDGE = 46,
    SM_CYSMCAPTION = 51,
};
// Sizes in screen pixels. A form's outer size is its inside plus these
// stand-ins (frame on each side, caption = SM_CXEDGE + SM_CXSIZE, menu bar =
// SM_CYMENU, the height of a bar in the menu font), so the program's
// formulas give back the true inside.
int GetSystemMetrics(int index);

}  // namespace pf
