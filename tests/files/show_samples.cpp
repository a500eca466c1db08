// tests/files/show_samples.cpp: the small golden show and its fixture files.
#include "show_samples.h"

#include <fstream>

#include "model/phrase_lists.h"
#include "platform/runtime/datetime.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/show_builder.h"

// Sets the clock, file identity and function keys the golden files assume, fills the tables with a
// two-item show, and moves fixture bytes between disk and string. Order counts between the first
// two: UseGoldenSetup empties the function key texts, so run after BuildSmallShow it would wipe
// the text put in slot 2. The builder names its items as 0 and 1 directly, so it expects an empty
// item table.
void UseGoldenSetup() {
    pf::SetTestClock(pf::DateTime{2026, 3, 4, 5, 6, 7});
    FileIdentifier = "03-04-202605:06:07 123 456PC";
    FKeyTexts.Fill(std::string());
}

void BuildSmallShow() {
    ShowInfo(1) = "Hamlet";
    ShowInfo(2) = "  Elsinore  ";
    DatedText = "Mar 4";
    ShowNote = std::string("Notes here") + std::string(30, ' ');
    TimeText = "5:06";
    FillNames(PositionList, {"  FOH", "1st Elec"});
    // Slot 2 goes before slot 1, so display order and slot order differ: 1st Elec is shown ahead
    // of FOH.
    OrderNames(PositionList, {2, 1});
    FillNames(ColorCategory - FirstListCategory, {"R02"});
    FrameSizes(1, 0) = FrameSizes(1, 1) = 750;
    AddItem({{0, 1}, {1, 120}, {2, 50}, {3, 1}, {4, 575}, {12, 2}, {14, 1}});
    AddItem({{1, -10}, {2, -20}, {6, 1}, {12, 1}, {21, 3}});
    ItemIdCounter = 2;
    ItemIds(0) = 100001;
    ExternalIds(0) = "EXT-1" + std::string(20, ' ');
    ItemIds(1) = 100002;
    SystemNotes(0) = "Rack room";
    gHD(0) = 1;
    DimmerRangeLabels(0, 1) = "Main rack";
    const int range[13] = {0, 0, 24, 1, 24, 2400, 0, 1, 2, 0, 0, 0, 0};
    for (int field = 0; field <= 12; ++field) DimmerRanges(0)(1, field) = int16_t(range[field]);
    DimmerDetails(0, 0) = 2;
    const int details[2][5] = {{1, 0, 0, 1, 0}, {2, 0, 1, 2, -1}};
    // Entries start at 1, hence slot - 1 for the row; entry 0 holds their count, set to 2 above.
    for (int slot = 1; slot <= 2; ++slot)
        for (int field = 0; field <= 4; ++field) DimmerDetails(slot, field) = int16_t(details[slot - 1][field]);
    PositionLockFlags(1) = 1;
    SetPhraseNote(PositionNotes(1), "  Balcony rail");
    NoteTexts(FootnoteRow, 1) = " Check focus";
    FootnoteBreakdown(1) = 1;
    NoteTexts(MarkNoteRow, 1) = "Specials";
    // The hex escape ends at R because R is no hex digit; a letter from A to F there would be
    // taken into it.
    FKeyTexts(2) = "F2\xffR02";
    FocusChartSetup(0, 3) = 7;
    FocusChartSetup(1, 1) = 5;
    HeaderOverrideAttrs(0, 0) = -1;
    HeaderOverrideAttrs(0, 3) = 12;
    HeaderOverrideFonts(0) = "Arial";
    LastLayoutUsed = "Tour.qwl";
    DmxUniverses(0)(0, 0) = 1;
    DmxUniverses(0)(0, 1) = 512;
    DmxUniverseLabels(0, 0) = "House";
}

std::string GoldenBytes(const std::string& name) { return FileBytes(std::string(QW_TEST_DATA) + "/files/" + name); }

// Binary mode keeps \r\n as given, and the temporary stream closes at the end of the statement, so
// a reader called next finds the bytes on disk.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
