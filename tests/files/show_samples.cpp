// tests/files/show_samples.cpp: the small golden show and the golden compare.
#include "show_samples.h"

#include <fstream>
#include <sstream>

#include "model/phrase_lists.h"
#include "platform/datetime.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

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
    SetPhrase(1, PositionList, "  FOH");
    SetPhrase(2, PositionList, "1st Elec");
    gEX(PositionList) = gHX(PositionList) = 2;
    CategoryOrderPointers(1, PositionList) = 2;
    CategoryOrderPointers(2, PositionList) = 1;
    CategoryReversePointers(1, PositionList) = 2;
    CategoryReversePointers(2, PositionList) = 1;
    SetPhrase(1, 3, "R02");
    gEX(3) = gHX(3) = 1;
    CategoryOrderPointers(1, 3) = 1;
    CategoryReversePointers(1, 3) = 1;
    FrameSizes(1, 0) = FrameSizes(1, 1) = 750;
    gTN = 2;
    ItemIdCounter = 2;
    ItemIds(0) = 100001;
    ExternalIds(0) = "EXT-1" + std::string(20, ' ');
    const int first[][2] = {{0, 1}, {1, 120}, {2, 50}, {3, 1}, {4, 575}, {12, 2}, {14, 1}};
    for (const auto& [field, value] : first) ItemTable(0, field) = int16_t(value);
    ItemIds(1) = 100002;
    const int second[][2] = {{1, -10}, {2, -20}, {6, 1}, {12, 1}, {21, 3}};
    for (const auto& [field, value] : second) ItemTable(1, field) = int16_t(value);
    SystemNotes(0) = "Rack room";
    gHD(0) = 1;
    DimmerRangeLabels(0, 1) = "Main rack";
    const int range[13] = {0, 0, 24, 1, 24, 2400, 0, 1, 2, 0, 0, 0, 0};
    for (int field = 0; field <= 12; ++field) DimmerRanges(0)(1, field) = int16_t(range[field]);
    DimmerDetails(0, 0) = 2;
    const int details[2][5] = {{1, 0, 0, 1, 0}, {2, 0, 1, 2, -1}};
    for (int slot = 1; slot <= 2; ++slot)
        for (int field = 0; field <= 4; ++field) DimmerDetails(slot, field) = int16_t(details[slot - 1][field]);
    PositionLockFlags(1) = 1;
    SetPhraseNote(PositionNotes(1), "  Balcony rail");
    NoteTexts(FootnoteRow, 1) = " Check focus";
    FootnoteBreakdown(1) = 1;
    NoteTexts(MarkNoteRow, 1) = "Specials";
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

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string GoldenBytes(const std::string& name) { return FileBytes(std::string(QW_TEST_DATA) + "/files/" + name); }

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

