// model/clear_show.cpp: File > New and the show readers start from the empty
// show. The vocabulary, interpretations, keep-alphabetized bits, item ID
// base and counter, system breakdown, function keys, preferences, settings
// and document slots are left as they are: they outlive a show.
#include "model/clear_show.h"

#include "core/error_trap.h"
#include "model/dimmer_storage.h"
#include "model/phrase_lists.h"
#include "model/undo.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/counting_state.h"
#include "state/dimmers_state.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace QW1 {

void ClearSys() {
    ErrorTrap trap("ClearSys", "QW1");
    // The callers put the normal pointer back.
    pf::SetScreenMousePointer(pf::vbHourglass);
    trap(1, [] {
        // Another show: no copy of this one's items is offered for it.
        Undo::NewShowGeneration();
        for (int item = 0; item <= MaxItems; ++item) {
            ItemIds(item) = 0;
            ExternalIds(item) = BlankExternalId();
            for (int field = 0; field <= 21; ++field) ItemTable(item, field) = 0;
        }
    });
    trap(2, [] {
        RowList.Fill(0);
        gTN = 0;
    });
    trap(3, [] {
        for (int list = 0; list < PhraseListCount; ++list) {
            gEX(list) = 0;
            gHX(list) = 0;
            for (int slot = 0; slot <= MaxPhrases; ++slot) {
                CategoryOrderPointers(slot, list) = 0;
                CategoryReversePointers(slot, list) = 0;
            }
            for (int slot = 0; slot <= MaxPhrases + 1; ++slot) SetPhrase(slot, list, "");
        }
        TypeDetails.Fill(0);
        for (int slot = 0; slot <= MaxPhrases; ++slot) {
            SetPhraseNote(PositionNotes(slot), "");
            SetPhraseNote(CircuitNotes(slot), "");
        }
        PositionLockFlags.Fill(0);
    });
    trap(4, [] {
        // Slot 105, the color sheet, is a setting rather than show data.
        for (int slot = 0; slot < ColorSheetSlot; ++slot) FrameSizes(slot, 0) = FrameSizes(slot, 1) = 0;
    });
    trap(5, [] { ShowInfo.Fill(std::string()); });
    trap(6, [] {
        for (int note = 0; note <= 100; ++note) NoteTexts(FootnoteRow, note).clear();
        FootnoteBreakdown.Fill(0);
        for (int mark = 0; mark <= 14; ++mark) NoteTexts(MarkNoteRow, mark).clear();
    });
    trap(7, [] { QW2::ClearDimInfo(); });
    trap(8, [] {
        for (int system = 0; system < SystemCount; ++system) DmxUniverses(system).Fill(0);
        DmxUniverseLabels.Fill(std::string());
    });
    trap(9, [] {
        BadDimmerLastV2 = 0;
        RangeKindsV2.clear();
        CurrentDimRange = -1;
        DimClickAnchor = -1;
        DefaultCircuitAmps = FactoryCircuitAmps;
        DefaultTwoferAmps = FactoryTwoferAmps;
        EnsureRangeKinds();
    });
    trap(10, [] {
        HighNums.Fill(0);
        LowNums.Fill(0);
    });
    trap(11, [] {
        HeaderOverrideAttrs.Fill(0);
        HeaderOverrideFonts.Fill(std::string());
    });
    trap(12, [] { gSel.Fill(0); });
    trap(13, [] {
        ShowChanged = 0;
        DatedText.clear();
        TimeText.clear();
    });
    trap(14, [] {
        gNF = -1;
        ScrollToItem = -1;
        FullRedraw = -1;
    });
}

}  // namespace QW1
