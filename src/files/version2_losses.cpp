// files/version2_losses.cpp: the version-2 file's limits against the show,
// each kind of loss with its warning line.
#include "files/version2_losses.h"

#include <algorithm>
#include <functional>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "files/LoseThingsWnd.h"
#include "files/version2_format.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/show_tables.h"

namespace Init {
namespace {

using namespace Version2File;

// Channel 999I and dimmer 2000I as stored: the highest the file's readers take.
constexpr int32_t HighestChannelKept = 9999;
constexpr int32_t HighestDimmerKept = 20009;
// The mark notes and colour-frame slots the file does not keep.
constexpr int LastMarkNoteLost = 14;
constexpr int FirstFrameSlotLost = LastFrameSlot + 1;
// More Bad dimmers than the file's list holds.
constexpr int MostBadDimmersKept = 100;
// The version-2 file's own limit of items.
constexpr int MostLightsKept = LastItemWritten;
// The categories with no field in the file, in the order of their lines.
constexpr int LostCategories[] = {SystemCategory, Number1Category, Number2Category, Number3Category, Number4Category,
                                  Text1Category,  Text2Category,   Text3Category,   Text4Category};

bool AnyItem(const std::function<bool(int)>& test) {
    for (int item = 0; item < gTN; ++item)
        if (test(item)) return true;
    return false;
}

bool AnySlot(int first, int last, const std::function<bool(int)>& test) {
    for (int slot = std::max(first, 0); slot <= last; ++slot)
        if (test(slot)) return true;
    return false;
}

// Entries 1 to the count of DimmerDetails.
bool AnyDimmerEntry(const std::function<bool(int)>& test) {
    return AnySlot(1, std::min<int>(DimmerDetails(0, 0), MaxDimmerEntries), test);
}

// Lines 16-20: the list's slots past the file's cap.
struct CappedList {
    int list;
    const char* name;
    int cap;
};
constexpr CappedList CappedLists[] = {{PurposeList, "Purpose", 400},
                                      {PositionList, "Positions", 150},
                                      {ColorList, "Colors", 150},
                                      {InstrumentTypeList, "Instrument Types", 150},
                                      {CircuitNameList, "Circuit Names", 150}};

}  // namespace

std::vector<std::string> Version2Losses() {
    std::vector<std::string> lines;
    const auto add = [&](bool lost, std::string line) {
        if (lost) lines.push_back(std::move(line));
    };
    for (int category : LostCategories)
        add(AnyItem([&](int item) { return ItemTable(item, category) != 0; }),
            "Data in the " + QW2::TrimAll(CategoryNames(category, LongName)) + " column.");
    add(AnySlot(0, MaxPhrases, [](int slot) { return PositionLockFlags(slot) != 0; }) ||
            AnyItem([](int item) { return ItemTable(item, UnitOrderCategory) != 0; }),
        "The fixed order of instruments within positions.");
    add(AnyItem([](int item) { return ItemTable(item, ChannelCategory) > HighestChannelKept; }),
        "Channel numbers greater than 999.");
    add(AnyItem([](int item) {
            const int32_t dimmer = ItemTable(item, DimmerCategory);
            return dimmer > HighestDimmerKept || dimmer < -HighestDimmerKept;
        }),
        "Dimmer numbers greater than 2000.");
    add(AnyItem([](int item) {
            const int16_t marks = ItemTable(item, MarkCategory);
            return marks != 0 && marks != KeptMarkBit;
        }),
        "Most of your marks.");
    add(AnyItem([](int item) { return !QW2::TrimAllView(ExternalIds(item)).empty(); }), "All external ID numbers.");
    add(AnySlot(1, LastMarkNoteLost, [](int mark) { return !QW2::TrimAllView(NoteTexts(1, mark)).empty(); }),
        "Your notes for each kind of mark.");
    for (const CappedList& capped : CappedLists)
        add(gHX(capped.list) > capped.cap,
            "The last " + pf::Str(gHX(capped.list) - capped.cap) + " items on the " + capped.name + " list.");
    const int lastItem = gTN - 1;
    add(lastItem > MostLightsKept, pf::Str(lastItem - MostLightsKept) + " of your " + pf::Str(lastItem) + " lights.");
    add(AnySlot(SystemB, LastSystem, [](int system) { return gHD(system) > 0; }),
        "All Control information for systems B-F.");
    add(gHD(SystemA) > LastRangeWritten, "One or more of your dimmer ranges.");
    add(AnySlot(SystemB, LastSystem,
                [](int system) {
                    return SystemSettings(system, SysVoltage) != 0 || SystemSettings(system, SysCircuitAmps) != 0 ||
                           SystemSettings(system, SysTwoferAmps) != 0;
                }),
        "Voltages and circuit and twofer capacities for systems B-F.");
    add(AnySlot(SystemA, LastSystem,
                [](int system) {
                    return AnySlot(1, std::min<int>(gHD(system), MaxDimRanges),
                                   [&](int range) { return DimmerRanges(system)(range, RangeType) > 2; });
                }),
        "Dimmer types other than Dimmer, Non-Dim, and Peripheral.");
    add(AnyDimmerEntry([](int entry) { return DimmerDetails(entry, DetailPhase) != 0; }), "Dimmer phase information.");
    add(AnyDimmerEntry([](int entry) { return DimmerDetails(entry, DetailMultiplexed) != 0; }),
        "Dimmer multiplexing information.");
    int bad = 0;
    const bool missing = AnyDimmerEntry([&](int entry) {
        bad += DimmerDetails(entry, DetailStatus) == StatusBad ? 1 : 0;
        return DimmerDetails(entry, DetailStatus) == StatusMissing;
    });
    add(missing || bad > MostBadDimmersKept, "Some or all of your dimmer status information");
    add(gHX(PositionList) > 0 && AnySlot(0, std::min<int>(gHX(PositionList), MaxPhrases),
                                         [](int slot) { return !QW2::TrimAllView(PositionNotes(slot)).empty(); }),
        "Your position notes.");
    add(gHX(CircuitNameList) > 0 && AnySlot(0, std::min<int>(gHX(CircuitNameList), MaxPhrases),
                                            [](int slot) { return !QW2::TrimAllView(CircuitNotes(slot)).empty(); }),
        "Your circuit notes.");
    add(AnySlot(0, std::min<int>(gHX(InstrumentTypeList), MaxPhrases),
                [](int slot) { return TypeDetails(slot, TypeKind) != 0; }),
        "Instrument device types.");
    add(AnySlot(FirstFrameSlotLost, ColorSheetSlot,
                [](int slot) { return FrameSizes(slot, 0) != 0 || FrameSizes(slot, 1) != 0; }),
        "Some of your color frame information.");
    add(AnySlot(SystemA, LastSystem,
                [](int system) {
                    return AnySlot(0, UniverseCount - 1, [&](int universe) {
                        return DmxUniverses(system)(universe, 0) != 0 || DmxUniverses(system)(universe, 1) != 0;
                    });
                }),
        "Your DMX Universe settings");
    return lines;
}

int16_t FNLoseThings() {
    ErrorTrap trap("FNLoseThings", "Init");
    int16_t lose = 0;
    trap(1, [&] { lose = Version2Losses().empty() ? 0 : -1; });
    return lose;
}

void AddToLoseThings(std::string_view text) {
    ErrorTrap trap("AddToLoseThings", "Init");
    trap(1, [&] {
        pf::TextBox& box = TheLoseThingsWnd().LoseThingsTxt;
        box.SetText(box.Text() + std::string(text) + "\r\n");
    });
}

void FillLoseWnd() {
    ErrorTrap trap("FillLoseWnd", "Init");
    trap(1, [] { TheLoseThingsWnd().LoseThingsTxt.SetText(""); });
    std::vector<std::string> lines;
    trap(2, [&] { lines = Version2Losses(); });
    for (const std::string& line : lines) AddToLoseThings(line);
    trap(3, [] { TheLoseThingsWnd().LoseThingsTxt.SetSelStart(0); });
}

}  // namespace Init
