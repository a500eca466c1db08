// platform/drawing/kind_pictures_internal.h: the pictures of the six instrument kinds.
#pragma once
#include <QImage>

namespace pf {

// Small kind pictures 484..489 (16 x 16, the moving light 19 x 16, on white)
// and large ones 502..507 (20 x 20 raised gray tiles); a null image for any
// other number.
QImage DrawKindPicture(int number);

}  // namespace pf
