// state/type_kinds.h: the kinds an instrument type can be (TypeDetails row
// TypeKind, state/phrase_tables.h).
#pragma once
#include <cstdint>

constexpr int16_t KindLight = 0, KindMovingLight = 1, KindDevice = 2, KindAccessory = 3, KindPower = 4, KindOther = 5;
