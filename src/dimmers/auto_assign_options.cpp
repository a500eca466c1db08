// dimmers/auto_assign_options.cpp: the Automatic Dimmer Assigning window's
// fields read, its capacity check and the dimmer groups' preset.
#include "dimmers/auto_assign_options.h"

#include <cstddef>
#include <exception>

#include "core/text_edits.h"
#include "model/dimmer_storage.h"
#include "model/ucase.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "state/auto_assign_state.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/show_tables.h"

namespace Utilities {

namespace {

constexpr int16_t TwoferByPositions = 2, TwoferByPositionGroups = 3, TwoferByCircuitNames = 4,
                  TwoferByCircuitGroups = 5;
constexpr int16_t RangeTypeDimmer = 0;

bool FitsInt16(double value) { return value >= -32768.5 && value < 32767.5; }

}  // namespace

bool FNCapacityWatts(std::string_view text, int16_t& watts) {
    const double kilowatts = pf::ValUnbounded(text);
    if (!FitsInt16(kilowatts * 1000)) return false;
    watts = pf::CInt(kilowatts * 1000);
    return true;
}

bool FNSparesWanted(std::string_view text, int16_t& spares) {
    double value = pf::ValUnbounded(text);
    if (value < 0) value = 0;
    if (!FitsInt16(value)) return false;
    spares = pf::CInt(value);
    return true;
}

std::string FNMarkLetterStr(std::string_view text) {
    std::string letter = QW2::TrimAll(UCase(text)).substr(0, 1);
    if (!letter.empty() && MarkSymbols.find(letter) == std::string::npos) letter.clear();
    return letter;
}

std::string FNHighestLoadStr() {
    int16_t highest = 0;
    for (int item = 0; item < gTN; ++item)
        if (ItemTable(item, WattageCategory) > highest) highest = ItemTable(item, WattageCategory);
    return highest < 1 ? std::string() : QW1::FNMakeBareStringStr(highest, WattageCategory);
}

int16_t FNMaxCapacity() {
    int16_t largest = 0;
    if (AutoAssignMethod == AssignAddRanges) {
        for (int k = 1; k <= 4; ++k)
            if (AutoAssignCapacities(k) > largest) largest = AutoAssignCapacities(k);
        return largest;
    }
    const int16_t s = CurrentSystem();
    for (int r = 1; r <= gHD(s); ++r)
        if (DimmerRanges(s)(r, RangeType) == RangeTypeDimmer && DimmerRanges(s)(r, RangeCapacity) > largest)
            largest = DimmerRanges(s)(r, RangeCapacity);
    return largest;
}

bool TwofersByUserGroups() {
    return AutoAssignTwofer == TwoferByPositionGroups || AutoAssignTwofer == TwoferByCircuitGroups;
}

void PresetDimmerGroups() {
    const bool circuits = AutoAssignTwofer == TwoferByCircuitNames || AutoAssignTwofer == TwoferByCircuitGroups;
    const bool eachApart = AutoAssignTwofer == TwoferByPositions || AutoAssignTwofer == TwoferByCircuitNames;
    AutoAssignGroupList = int16_t(circuits ? CircuitNameList : PositionList);
    for (int p = 1; p <= gEX(AutoAssignGroupList); ++p)
        DimmerGroups(CategoryOrderPointers(p, AutoAssignGroupList)) = int16_t(eachApart ? p : 1);
}

std::vector<int16_t> FNNamesInUse(int16_t list) {
    std::vector<bool> used(MaxPhrases + 1, false);
    for (int item = 0; item < gTN; ++item) {
        const int16_t slot = ItemTable(item, FirstListCategory + list);
        if (slot > 0 && slot <= MaxPhrases) used[std::size_t(slot)] = true;
    }
    std::vector<int16_t> slots;
    for (int p = 1; p <= gEX(list); ++p) {
        const int16_t slot = CategoryOrderPointers(p, list);
        if (slot > 0 && slot <= MaxPhrases && used[std::size_t(slot)]) slots.push_back(slot);
    }
    return slots;
}

}  // namespace Utilities
