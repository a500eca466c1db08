// model/selection.h: the worksheet rows' selection bits, the modifier
// keys as last read, and clearing the shared item order.
#pragma once
#include <cstdint>

namespace QW2 {

// Sets bit 2^bit (0 to 30) of the row's selection mask in gSel.
void SetTheBit(int16_t row, int16_t bit);
// Clears that bit; the mask keeps only bits 0 to 21.
void UnSetTheBit(int16_t row, int16_t bit);
// True (-1) when bit 2^bit of the row's mask is set.
int16_t FNTestTheBit(int16_t row, int16_t bit);
// Reads Shift, Alt and Ctrl into ShiftDown, AltDown and CtrlDown.
void ReadModifierKeys();
// Entries 0 to 2000 of ScratchList become 0.
void ClearItemOrder();

}  // namespace QW2
