// print/page_blocks.h: what the block routines of a page share: the walk over
// a kind's column sequence and the record of a block's rectangle.
#pragma once
#include <algorithm>
#include <cstdint>

#include "state/layout_tables.h"
#include "state/output_state.h"

// Calls visit(position, code) for positions 1 to the sequence's count, up to
// the end marker. A count past the table's last position stops at it; the
// Current Worksheet's sequence has no end marker and stops at its count.
template <class Visit>
void ForEachPosition(int kind, Visit&& visit) {
    const int count = std::min<int>(PrintSeq(kind, 0), LastSeqPos);
    for (int p = 1; p <= count; ++p) {
        const int16_t code = PrintSeq(kind, p);
        if (code == ItemEndMarker) break;
        visit(p, code);
    }
}

// Forgets the rectangles every block of the kind was drawn in, before a page.
inline void ClearDrawnBlocks(int kind) {
    for (int slot = 0; slot <= LastSlot; ++slot) {
        for (int attribute = AttrDrawnTop; attribute <= AttrDrawnRight; ++attribute) PInfo(kind, slot, attribute) = 0;
    }
}

// Stores the rectangle in attributes 17 to 20 of the slot, unless the page
// has already recorded one there (its right edge is then not 0).
inline void RecordBlock(int kind, int slot, const TwipsRect& r) {
    if (PInfo(kind, slot, AttrDrawnRight) != 0) return;
    PInfo(kind, slot, AttrDrawnTop) = r.top;
    PInfo(kind, slot, AttrDrawnLeft) = r.left;
    PInfo(kind, slot, AttrDrawnBottom) = r.bottom;
    PInfo(kind, slot, AttrDrawnRight) = r.right;
}
