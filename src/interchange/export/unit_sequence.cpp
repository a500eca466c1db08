// interchange/export/unit_sequence.cpp: unit-sequence keys through the unit codec.
#include "interchange/export/unit_sequence.h"

#include "model/unit_numbers.h"
#include "state/code_numbers.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Export {

void CalcUnSeqs() {
    for (int item = 0; item < gTN; ++item) {
        UnitCode = ItemTable(item, UnitCategory);
        UnitText.clear();
        QW1::Units();
        const int key = UnitPrefix == 1 ? 16384 + UnitLetter * 256 + UnitNumber : UnitNumber * 26 + UnitLetter;
        ScratchTable(item, 0) = int16_t(key);
    }
}

}  // namespace Export
