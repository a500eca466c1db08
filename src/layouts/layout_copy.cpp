// layouts/layout_copy.cpp: copying blocks or a whole page design between kinds.
#include "layouts/layout_copy.h"

#include <algorithm>

#include "core/error_trap.h"
#include "layouts/column_sequence.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"

namespace Layout {

namespace {

constexpr int UnitNumber = 3;
constexpr int LastCopiedOption = 13;

}  // namespace

void CopyLayout(int16_t sourceKind, int16_t targetKind, int16_t firstSlot, int16_t lastSlot) {
    ErrorTrap trap("CopyLayout", "Layout");
    trap(1, [&] {
        for (int slot = firstSlot; slot <= lastSlot; ++slot) {
            for (int attr = 0; attr <= LastAttr; ++attr) PInfo(targetKind, slot, attr) = PInfo(sourceKind, slot, attr);
            PFontStr(targetKind, slot) = PFontStr(sourceKind, slot);
        }
    });
}

// Does not mark the layouts changed; DupeLayouts does that itself. Options and margins are copied
// without a trap here, so a caller should run this inside a trap step of its own, as both callers
// do.
void CopyLayoutPart(LayoutPart part, int16_t sourceKind, int16_t targetKind) {
    switch (part) {
        case PartShortHeader:
            CopyLayout(sourceKind, targetKind, SlotShowTitle, SlotTime);
            CopyLayout(sourceKind, targetKind, SlotHeaderGraphic, SlotHeaderGraphic);
            ShortHt(targetKind) = ShortHt(sourceKind);
            break;
        case PartLongHeader: CopyLayout(sourceKind, targetKind, SlotLongHeader1, SlotLongHeader6); break;
        // Only the blocks are copied here. The column sequence goes along in CopyWholeLayout
        // alone, so a body duplicated by itself keeps the target's own columns.
        case PartBody:
            CopyLayout(sourceKind, targetKind, SlotColumnHeaders, SlotBodyRows);
            CopyLayout(sourceKind, targetKind, SlotBodyGraphic, SlotBodyGraphic);
            break;
        case PartFooters: CopyLayout(sourceKind, targetKind, SlotFootnotes, SlotRightFooter); break;
        case PartOptions:
            for (int opt = 1; opt <= LastCopiedOption; ++opt) PageOpts(targetKind, opt) = PageOpts(sourceKind, opt);
            break;
        case PartMargins:
            for (int side = MarginTop; side <= MarginRight; ++side)
                Margins(targetKind, side) = Margins(sourceKind, side);
            break;
    }
}

void CopyWholeLayout(int16_t sourceKind, int16_t targetKind) {
    ErrorTrap trap("CopyWholeLayout", "Layout");
    // Slots 12 and 14 to 18 are the target's own.
    trap(1, [&] {
        // Relies on the parts being numbered without gaps from the short header up to
        // LastLayoutPart.
        for (int part = PartShortHeader; part <= LastLayoutPart; ++part)
            CopyLayoutPart(LayoutPart(part), sourceKind, targetKind);
    });
    trap(2, [&] {
        // Position 0 carries the count itself and is copied unclamped; the clamp only keeps the
        // loop inside the table. A count too large therefore reaches the target and is turned away
        // by the next step.
        const int count = std::clamp<int>(PrintSeq(sourceKind, 0), 0, LastSeqPos);
        for (int pos = 0; pos <= count; ++pos) PrintSeq(targetKind, pos) = PrintSeq(sourceKind, pos);
    });
    trap(3, [&] {
        const int count = PrintSeq(targetKind, 0);
        // A full sequence has no room for Position; the repair deals with it.
        if (count < 2 || count >= LastSeqPos || !SequenceHolds(targetKind, UnitNumber) ||
            SequenceHolds(targetKind, PositionCategory))
            return;
        // The test above has found a Unit# within positions 1 to count, so the search stops before
        // position 0. It starts at the very end, so a Unit# after the end marker counts as the
        // last one.
        int lastUnit = count;
        while (PrintSeq(targetKind, lastUnit) != UnitNumber) --lastUnit;
        // Channel, Unit#, Purpose, marker has count 4 and lastUnit 2: entries 4 to 2 move to 5 to
        // 3, Position takes 2 and the count becomes 5.
        for (int pos = count; pos >= lastUnit; --pos) PrintSeq(targetKind, pos + 1) = PrintSeq(targetKind, pos);
        PrintSeq(targetKind, lastUnit) = PositionCategory;
        PrintSeq(targetKind, 0) = static_cast<int16_t>(count + 1);
    });
}

}  // namespace Layout
