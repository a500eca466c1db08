// platform/drawing/resources_pictures.h: the program's numbered bitmaps, drawn here
// from their descriptions (tabs, padlocks, badges, buttons, arrows), and the
// logo of the splash and About windows.
#pragma once
#include "platform/drawing/picture.h"

namespace pf {

// The exclamation sign of the error window, 32 by 32 pixels (480 twips).
constexpr int ResExclamationSign = 101;

// The numbered bitmap; error 326 for a number the program does not hold.
Picture LoadResPicture(int number);
// The program's name as a picture, 341 by 87 pixels.
Picture LogoPicture();
// The program's name small, 108 by 30 pixels, at the top of a window.
Picture SmallLogoPicture();

}  // namespace pf
