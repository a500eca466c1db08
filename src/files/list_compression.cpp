// files/list_compression.cpp: moving a list's used phrases down to its lowest
// slots, with everything that names a slot following its phrase.
#include "files/list_compression.h"

#include <algorithm>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/doc_slots.h"
#include "model/special_queue.h"
#include "model/undo.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/file_state.h"
#include "state/phrase_tables.h"
#include "state/show_tables.h"

namespace Export {
namespace {

bool Used(int slot, int list) { return !QW2::TrimAllView(CategoryPhrases(slot, list)).empty(); }

// A table indexed by slot, rearranged so that each slot's entry goes with it.
template <class Entry, class At>
void MoveEntries(const std::vector<int16_t>& newSlot, At&& at) {
    std::vector<Entry> kept(newSlot.size());
    for (std::size_t s = 0; s < newSlot.size(); ++s) kept[s] = at(int(s));
    for (std::size_t s = 0; s < newSlot.size(); ++s) at(newSlot[s]) = std::move(kept[s]);
}

}  // namespace

void CompressList(int16_t list) {
    ErrorTrap trap("CompressList", "Export");
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    // Used phrases keep their order and so do the free slots behind them:
    // what exchanging each free slot with the used one above it, pass after
    // pass, would give, moved in one go.
    trap(2, [&] {
        const int highest = std::clamp<int>(gHX(list), 0, MaxPhrases);
        std::vector<int16_t> newSlot(std::size_t(highest) + 1);
        int next = 1;
        for (int slot = 1; slot <= highest; ++slot)
            if (Used(slot, list)) newSlot[std::size_t(slot)] = int16_t(next++);
        for (int slot = 1; slot <= highest; ++slot)
            if (!Used(slot, list)) newSlot[std::size_t(slot)] = int16_t(next++);
        DoListSwap(list, newSlot);
    });
    trap(3, [&] {
        for (int slot = std::min<int>(gHX(list), MaxPhrases); slot >= 0; --slot)
            if (Used(slot, list)) {
                gHX(list) = int16_t(slot);
                break;
            }
    });
    trap(4, [] { QW2::MarkShowChanged(); });
    trap(5, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void DoListSwap(int16_t list, const std::vector<int16_t>& newSlot) {
    ErrorTrap trap("DoListSwap", "Export");
    const auto moved = [&](int16_t slot) {
        return slot > 0 && std::size_t(slot) < newSlot.size() ? newSlot[std::size_t(slot)] : slot;
    };
    trap(1, [&] {
        // The undo copy's items point at the slots as they were.
        Undo::NewShowGeneration();
        if (ShowsSetAside == 0) QW2::PushSpecialSurely(ActionFindKeptChoices);
        MoveEntries<std::string>(newSlot, [&](int s) -> std::string& { return CategoryPhrases(s, list); });
    });
    trap(2, [&] {
        for (int p = 0; p <= gEX(list); ++p) CategoryOrderPointers(p, list) = moved(CategoryOrderPointers(p, list));
        MoveEntries<int16_t>(newSlot, [&](int s) -> int16_t& { return CategoryReversePointers(s, list); });
    });
    trap(3, [&] {
        const int field = FirstListCategory + list;
        for (int item = 0; item < gTN; ++item) ItemTable(item, field) = moved(ItemTable(item, field));
    });
    trap(4, [&] {
        MoveEntries<int16_t>(newSlot, [&](int s) -> int16_t& { return ListMarks(list, s); });
        if (list == InstrumentTypeList)
            for (int row = TypeStock; row <= TypeKind; ++row)
                MoveEntries<int16_t>(newSlot, [&](int s) -> int16_t& { return TypeDetails(s, row); });
        if (list == CircuitNameList)
            MoveEntries<std::string>(newSlot, [](int s) -> std::string& { return CircuitNotes(s); });
        if (list != PositionList) return;
        MoveEntries<std::string>(newSlot, [](int s) -> std::string& { return PositionNotes(s); });
        MoveEntries<int16_t>(newSlot, [](int s) -> int16_t& { return PositionLockFlags(s); });
        const int pairs = std::clamp<int>(std::max(FocusChartSetup(0, 0), FocusChartSetup(1, 0)), 0, MaxPhrases);
        for (int chart = 0; chart <= 1; ++chart)
            for (int entry = 1; entry <= pairs; ++entry)
                FocusChartSetup(chart, entry) = moved(FocusChartSetup(chart, entry));
    });
}

}  // namespace Export
