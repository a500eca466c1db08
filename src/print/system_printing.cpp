// print/system_printing.cpp: splitting paperwork kinds by control system.
#include "print/system_printing.h"

#include <string>

#include "core/error_trap.h"
#include "draw/major_category.h"
#include "model/dimmer_storage.h"
#include "model/value_text.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Misc {

namespace {

constexpr int16_t Split = -1;
constexpr int LastLimit = 10;
enum LimitOp : int16_t { OpIs = 0, OpIsNot = 1, OpContains = 2, OpNotContains = 3 };

constexpr int AlwaysSplit[] = {KindChannel, KindCircuitName, KindCircuitNum, KindDimmer, KindSystem, KindDimmerInfo};

// True when gMajorTyp is a stored category broken down by system.
bool MajorIsBrokenDown() {
    return gMajorTyp >= 0 && gMajorTyp <= LastStoredCategory && SystemBreakdown(gMajorTyp) == -1;
}

// True when the active limit on System rules the system out.
bool LimitRulesOut(int16_t system) {
    if (!MajorIsBrokenDown() || CurrentLimit < 1 || CurrentLimit > LastLimit) return false;
    if (LimitCategory(CurrentLimit) != SystemCategory) return false;
    const std::string& wanted = LimitText(CurrentLimit);
    auto letterHas = [&] { return QW1::FNMakeBareStringStr(system, SystemCategory).find(wanted) != std::string::npos; };
    switch (LimitOperator(CurrentLimit)) {
        case OpIs: return system != LimitValue(CurrentLimit);
        case OpIsNot: return system == LimitValue(CurrentLimit);
        case OpContains: return wanted.empty() || !letterHas();
        case OpNotContains: return !wanted.empty() && letterHas();
        default: return false;
    }
}

}  // namespace

void SysPrintInit() {
    ErrorTrap trap("SysPrintInit", "Misc");
    trap(1, [&] { QW2::SysUsed(); });
    trap(2, [&] {
        for (int kind = 0; kind <= LastKind; ++kind) {
            PrintSteps(kind, PrintStepSplitFlag) = 0;
            PrintSteps(kind, PrintStepSystem) = 0;
        }
    });
    if (SystemsInUse < 2) return;
    trap(3, [&] {
        for (int kind = 0; kind <= LastKind; ++kind) {
            QW2::SetOnlyMajor(static_cast<int16_t>(kind));
            if (MajorIsBrokenDown()) PrintSteps(kind, PrintStepSplitFlag) = Split;
        }
    });
    trap(4, [&] {
        for (int kind : AlwaysSplit) PrintSteps(kind, PrintStepSplitFlag) = Split;
        if (SystemBreakdown(PositionCategory) == -1) {
            PrintSteps(KindFocus, PrintStepSplitFlag) = Split;
            PrintSteps(KindFocus2, PrintStepSplitFlag) = Split;
        }
        PrintSteps(KindFootnotes, PrintStepSplitFlag) = 0;
        PrintSteps(KindWorksheet, PrintStepSplitFlag) = 0;
    });
}

int16_t FNIsSysPrintable(int16_t system) {
    ErrorTrap trap("FNIsSysPrintable", "Misc");
    int16_t result = 0;
    bool ruledOut = false;
    trap(1, [&] { QW2::SetOnlyMajor(gPwork); });
    trap(2, [&] { ruledOut = LimitRulesOut(system); });
    if (ruledOut) return result;
    trap(3, [&] {
        for (int item = 0; item < gTN; ++item) {
            if (ItemTable(item, SystemCategory) == system) {
                result = -1;
                break;
            }
        }
    });
    return result;
}

}  // namespace Misc
