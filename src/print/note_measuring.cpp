// print/note_measuring.cpp: measuring the notes under a page's header.
#include "print/note_measuring.h"

#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "platform/runtime/rt.h"
#include "print/page_blocks.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// A note line: one body line and two pixels, standing half its height below
// y plus a pixel, rounded as a whole; returns its bottom.
int16_t NoteLineBottom(int16_t y, int16_t height) {
    // With 15 twips to the pixel, a y of 1000 and a height of 240, the top is 1000 + 15 + 120 =
    // 1135 and the bottom 1375.
    const int16_t top = pf::CInt(y + OutputPixelsY(1) + height / 2.0);
    return pf::ToInt16(top + height);
}

int16_t NoteHeight() { return pf::ToInt16(PInfo(gPwork, SlotBodyRows, AttrLineHt) + OutputPixelsY(2)); }

// The walk cannot be stopped by its visitor, so a match is kept with an or; a Mark code after the
// end marker does not count.
bool HasMarkColumn(int kind) {
    bool found = false;
    ForEachPosition(kind, [&](int, int16_t code) { found = found || code == MarkCategory; });
    return found;
}

// The mark bits of every row of the printout, not only the page's.
int32_t MarksOfRows() {
    int32_t bits = 0;
    for (int r = gNF; r >= 0; --r) {
        const int16_t item = RowList(1, r);
        // The cast keeps a set top bit from spreading as a sign into the upper half of the 32-bit
        // result.
        if (item >= 0) bits |= static_cast<uint16_t>(ItemTable(item, MarkCategory));
    }
    return bits & ((1 << MarkCount) - 1);
}

}  // namespace

namespace PrePrint {

int16_t FNPreLimitedNote(int16_t y, int16_t page) {
    ErrorTrap trap("FNPreLimitedNote", "PrePrint");
    if (page != 1) return y;
    const int kind = gPwork;
    int16_t below = y;
    trap(1, [] { QW1::SetFontSizeSty(SlotBodyRows); });
    trap(2, [&] {
        // Each line starts where the one before it ended, so the two stack: from 1000, with
        // 15-twip pixels and a height of 240, this one ends at 1435 and the limit line then at
        // 1870.
        if (PrintSteps(kind, PrintStepSplitFlag) == -1 && SystemsInUse > 1)
            below = pf::ToInt16(NoteLineBottom(below, NoteHeight()) + OutputPixelsY(4));
    });
    trap(3, [&] {
        if (CurrentLimit > 0) below = pf::ToInt16(NoteLineBottom(below, NoteHeight()) + OutputPixelsY(4));
    });
    return below;
}

int16_t FNPreMiscNote(int16_t y, std::string_view text) {
    ErrorTrap trap("FNPreMiscNote", "PrePrint");
    if (text.empty()) return y;
    int16_t below = y;
    trap(1, [] { QW1::SetFontSizeSty(SlotBodyRows); });
    // There is no half-height drop here, unlike the other notes: the same sizes give 1000 + 15 +
    // 240 + 30 = 1285.
    trap(2, [&] { below = pf::ToInt16(y + OutputPixelsY(1) + NoteHeight() + OutputPixelsY(2)); });
    return below;
}

int16_t FNPreAsteriskNote(int16_t y, int16_t page, int16_t wanted) {
    ErrorTrap trap("FNPreAsteriskNote", "PrePrint");
    if (wanted == 0 || page != 1) return y;
    const int kind = gPwork;
    int32_t marks = 0;
    int16_t below = y;
    trap(1, [&] {
        if (HasMarkColumn(kind)) marks = MarksOfRows();
    });
    if (marks == 0) return y;
    trap(2, [] { QW1::SetFontSizeSty(SlotBodyRows); });
    trap(3, [&] {
        const int16_t height = NoteHeight();
        int16_t bottom = NoteLineBottom(y, height);
        // The heading's bottom is already in hand; each mark present adds a pixel and a height, so
        // two marks take 1375 to 1885, and the closing pixel makes 1900.
        for (int k = 0; k < MarkCount; ++k) {
            if ((marks >> k) & 1) bottom = pf::ToInt16(bottom + OutputPixelsY(1) + height);
        }
        below = pf::ToInt16(bottom + OutputPixelsY(1));
    });
    return below;
}

}  // namespace PrePrint
