// phrases/kind_icons.h: the pictures of the instrument kinds: the small one
// before each Instrument Type name in the list windows, and the row of six
// large ones that shows which kinds a list holds.
#pragma once
#include <cstdint>

namespace pf {
class Surface;
}

// Kinds of instrument type (TypeDetails row 5): 0 Light, 1 Moving Light,
// 2 Device, 3 Accessory, 4 Power, 5 Other.
constexpr int KindCount = 6;
// Picture numbers: small = SmallKindPicture + kind, large = LargeKindPicture + kind.
constexpr int SmallKindPicture = 484;
constexpr int LargeKindPicture = 502;
// The cells of the row of large pictures, twips square.
constexpr int IconCell = 330;

namespace Lists {

// Paints the numbered picture at its natural size at (left, top), on the
// printer while drawing goes there, else on the window.
void drawTypePict(pf::Surface& form, int picture, int16_t top, int16_t left);
// The six large kind pictures side by side from (left, top), 330 twips apart;
// a kind no type of the Instrument Type list has gets a blank cell.
void DrawTypeIcons(pf::Surface& form, int16_t top, int16_t left);
// The first display position of the Instrument Type list whose type has
// the kind, 0 when none has.
int FirstOfKind(int kind);
// Whether some type of the Instrument Type list has the kind.
bool KindInUse(int kind);

}  // namespace Lists
