// platform/windows/screen_measure.h: the screen's twips per pixel with its fraction,
// for values the program keeps in twips of 8 or more screen pixels.
#pragma once

namespace pf {

// Twips per screen pixel across, unrounded: 15 at 96 dpi, about 13.09 at 110.
double ScreenTwipsPerPixelXExact();

}  // namespace pf

namespace pf::script {

// A test's screen measure in place of the real one until the script is reset
// (0 returns to the real screen).
void SetScreenTwipsPerPixelX(double twipsPerPixel);

}  // namespace pf::script
