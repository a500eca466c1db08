// files/show_snapshot.cpp: the tables a show reader replaces, kept whole.
#include "files/show_snapshot.h"

#include "model/empty_items.h"

#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace File {
namespace {

// Calls visit(live, kept) for every table, in one list for taking and restoring.
template <class Kept, class Visit>
void EachTable(Kept& k, Visit&& visit) {
    visit(gTN, k.tn);
    visit(ItemTable, k.itemTable);
    // The show put back is of its own generation: an undo copy taken of it is true again.
    visit(ShowGeneration, k.generation);
    visit(Interpretations, k.interpretations);
    visit(ItemIds, k.itemIds);
    visit(ExternalIds, k.externalIds);
    visit(ItemIdCounter, k.itemIdCounter);
    visit(CategoryNames, k.categoryNames);
    visit(gNCStr, k.words[0]);
    visit(gGBOStr, k.words[1]);
    visit(gACStr, k.words[2]);
    visit(gCSStr, k.words[3]);
    visit(gACSStr, k.words[4]);
    visit(gFootnoteStr, k.words[5]);
    visit(MarkSymbols, k.markSymbols);
    visit(ShowInfo, k.showInfo);
    visit(NoteTexts, k.noteTexts);
    visit(FootnoteBreakdown, k.footnoteBreakdown);
    visit(ShowNote, k.showNote);
    visit(LastLayoutUsed, k.lastLayoutUsed);
    visit(SystemBreakdown, k.systemBreakdown);
    visit(FKeyTexts, k.fKeyTexts);
    visit(FocusChartSetup, k.focusChartSetup);
    visit(CategoryPhrases, k.categoryPhrases);
    visit(CategoryOrderPointers, k.orderPointers);
    visit(CategoryReversePointers, k.reversePointers);
    visit(gEX, k.ex);
    visit(gHX, k.hx);
    visit(ListNeedsSort, k.listNeedsSort);
    visit(KeepAlphabetized, k.keepAlphabetized);
    visit(TypeDetails, k.typeDetails);
    visit(PositionNotes, k.positionNotes);
    visit(CircuitNotes, k.circuitNotes);
    visit(PositionLockFlags, k.positionLockFlags);
    visit(FrameSizes, k.frameSizes);
    visit(DimmerRanges, k.dimmerRanges);
    visit(DimmerRangeLabels, k.dimmerRangeLabels);
    visit(DimmerDetails, k.dimmerDetails);
    visit(SystemSettings, k.systemSettings);
    visit(SystemNotes, k.systemNotes);
    visit(gHD, k.hd);
    visit(DmxUniverses, k.dmxUniverses);
    visit(DmxUniverseLabels, k.dmxUniverseLabels);
    visit(RangeKindsV2, k.rangeKindsV2);
    // The older format's values a read sets and the dimmer conversion uses.
    visit(BadDimmersV2, k.badDimmersV2);
    visit(BadDimmerLastV2, k.badDimmerLastV2);
    visit(KeptTextV2, k.keptTextV2);
    visit(KeptRackPairsV2, k.keptRackPairsV2);
    visit(SortFlagsV2, k.sortFlagsV2);
    visit(CurrentDimRange, k.currentDimRange);
    visit(HighNums, k.highNums);
    visit(LowNums, k.lowNums);
    visit(HeaderOverrideAttrs, k.headerOverrideAttrs);
    visit(HeaderOverrideFonts, k.headerOverrideFonts);
    visit(RowList, k.rowList);
    visit(gNF, k.nf);
    visit(gSel, k.sel);
    visit(ShowChanged, k.showChanged);
    // An item given an ID while reading marks the documents changed.
    visit(DocDirty, k.docDirty);
    visit(DatedText, k.datedText);
    visit(TimeText, k.timeText);
    // Emptying the show puts these preferences back to their factory values.
    visit(DefaultCircuitAmps, k.circuitAmps);
    visit(DefaultTwoferAmps, k.twoferAmps);
}

}  // namespace

struct ShowSnapshot::Tables {
    decltype(gTN) tn;
    decltype(ItemTable) itemTable;
    int64_t generation;
    decltype(Interpretations) interpretations;
    decltype(ItemIds) itemIds;
    decltype(ExternalIds) externalIds;
    decltype(ItemIdCounter) itemIdCounter;
    decltype(CategoryNames) categoryNames;
    std::string words[6];
    std::string markSymbols;
    decltype(ShowInfo) showInfo;
    decltype(NoteTexts) noteTexts;
    decltype(FootnoteBreakdown) footnoteBreakdown;
    std::string showNote;
    std::string lastLayoutUsed;
    decltype(SystemBreakdown) systemBreakdown;
    decltype(FKeyTexts) fKeyTexts;
    decltype(FocusChartSetup) focusChartSetup;
    decltype(CategoryPhrases) categoryPhrases;
    decltype(CategoryOrderPointers) orderPointers;
    decltype(CategoryReversePointers) reversePointers;
    decltype(gEX) ex;
    decltype(gHX) hx;
    decltype(ListNeedsSort) listNeedsSort;
    decltype(KeepAlphabetized) keepAlphabetized;
    decltype(TypeDetails) typeDetails;
    decltype(PositionNotes) positionNotes;
    decltype(CircuitNotes) circuitNotes;
    decltype(PositionLockFlags) positionLockFlags;
    decltype(FrameSizes) frameSizes;
    decltype(DimmerRanges) dimmerRanges;
    decltype(DimmerRangeLabels) dimmerRangeLabels;
    decltype(DimmerDetails) dimmerDetails;
    decltype(SystemSettings) systemSettings;
    decltype(SystemNotes) systemNotes;
    decltype(gHD) hd;
    decltype(DmxUniverses) dmxUniverses;
    decltype(DmxUniverseLabels) dmxUniverseLabels;
    decltype(RangeKindsV2) rangeKindsV2;
    decltype(BadDimmersV2) badDimmersV2;
    decltype(BadDimmerLastV2) badDimmerLastV2;
    decltype(KeptTextV2) keptTextV2;
    decltype(KeptRackPairsV2) keptRackPairsV2;
    decltype(SortFlagsV2) sortFlagsV2;
    decltype(CurrentDimRange) currentDimRange;
    decltype(HighNums) highNums;
    decltype(LowNums) lowNums;
    decltype(HeaderOverrideAttrs) headerOverrideAttrs;
    decltype(HeaderOverrideFonts) headerOverrideFonts;
    decltype(RowList) rowList;
    decltype(gNF) nf;
    decltype(gSel) sel;
    decltype(ShowChanged) showChanged;
    decltype(DocDirty) docDirty;
    decltype(DatedText) datedText;
    decltype(TimeText) timeText;
    int16_t circuitAmps;
    int16_t twoferAmps;
};

ShowSnapshot::Tables* ShowSnapshot::aside_ = nullptr;

std::unique_ptr<ShowSnapshot::Tables>& ShowSnapshot::Spare() {
    // Never destroyed: a copy a table holds (a count's) may still go at the
    // program's end, after the function statics.
    static auto* spare = new std::unique_ptr<Tables>();
    return *spare;
}

ShowSnapshot::ShowSnapshot() : kept_(Spare() ? std::move(Spare()) : std::make_unique<Tables>()) {
    EachTable(*kept_, [](auto& live, auto& kept) { kept = live; });
    aside_ = kept_.get();
    ++ShowsSetAside;
}

ShowSnapshot::~ShowSnapshot() {
    --ShowsSetAside;
    if (aside_ == kept_.get()) aside_ = nullptr;
    if (!Spare()) Spare() = std::move(kept_);
}

void ShowSnapshot::Restore() {
    if (aside_ == kept_.get()) aside_ = nullptr;
    EachTable(*kept_, [](auto& live, auto& kept) { live = std::move(kept); });
}

void ShowSnapshot::RestoreCopy() const {
    EachTable(*kept_, [](auto& live, const auto& kept) { live = kept; });
}

void ShowSnapshot::KeepAside() { aside_ = kept_.get(); }

void ShowSnapshot::PutBackKeptShow() {
    if (aside_) EachTable(*aside_, [](auto& live, const auto& kept) { live = kept; });
}

namespace {

std::unique_ptr<ShowSnapshot>& ComparedShow() {
    static std::unique_ptr<ShowSnapshot> kept;
    return kept;
}

}  // namespace

void KeepShowForComparison() { ComparedShow() = std::make_unique<ShowSnapshot>(); }

void PutBackComparedShow() {
    MainCode::CompareRestore();
    if (!ComparedShow()) return;
    ComparedShow()->Restore();
    ComparedShow().reset();
}

}  // namespace File
