// model/interpretation_codes.cpp: the codes each stored category can hold.
#include "model/interpretation_codes.h"

#include "state/code_numbers.h"
#include "state/show_tables.h"

namespace StoredCodes {

bool InterpretationKnown(int category, int16_t code) {
    if (category >= FirstNumberCategory && category <= LastNumberCategory)
        return code == InterpInteger || code == InterpTenths || code == InterpHundredths;
    if (IsListCategory(category)) return code == InterpPhrase;
    switch (category) {
        case MarkCategory: return code == InterpMarks;
        case ChannelCategory:
        case CircuitNumCategory: return code == InterpNumberLetter;
        case DimmerCategory: return code == InterpUniverseDimmer || code == InterpPlainDimmer || code == OldPlainDimmer;
        case UnitCategory: return code == InterpUnitCode;
        case WattageCategory: return code == InterpWatts;
        case SystemCategory: return code == InterpSystem;
        case UnitOrderCategory: return code == 0;
        default: return false;
    }
}

}  // namespace StoredCodes
