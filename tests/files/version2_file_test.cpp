// tests/files/version2_file_test.cpp: the version-2 show file. The writer
// against golden files laid out by hand and its cuts; the reader's
// conversions of versions 1 and 2, its refusals (the show in memory kept
// exactly), the file's optional end, a round trip, and File > Open of an
// older show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/text_edits.h"
#include "dimmers/version2_dimmers.h"
#include "files/open_save.h"
#include "files/save_show.h"
#include "files/save_version2.h"
#include "files/show_file_reader.h"
#include "files/version2_format.h"
#include "files/version2_reader.h"
#include "model/phrase_lists.h"
#include "model/special_queue.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "show_samples.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/error_state.h"
#include "state/file_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/reset.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "support/show_builder.h"

namespace version2_file_test {

namespace {

// The gap between two numbers of a line keeps this width whatever the number's length: the same
// eleven blanks follow " 0 " as " 2400 ", so an expected line is built by joining, not by padding
// to a column.
const std::string Eleven(11, ' ');

// Splits at each CR LF and keeps empty lines, which matter since blank names and notes are lines
// of their own. Text after the last CR LF is dropped: "a\r\n\r\nb" gives "a" and "", without "b".
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

// The inverse of Lines for bytes that end in CR LF. The last line gets its line end too, so a
// shortened list of lines makes a file that stops cleanly between two lines, not inside one.
std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The golden file with line `index` (from 0) replaced.
std::string WithLine(std::string name, int index, const std::string& line) {
    // The index is not checked against the number of lines, so it must name one the file has. The
    // line count stays the same, which keeps the other line constants valid.
    std::vector<std::string> lines = Lines(GoldenBytes(name));
    lines[std::size_t(index)] = line;
    return Joined(lines);
}

// Lines of the small golden file.
constexpr int DefinitionCountLine = 13, ListCountLine = 36, FirstPairLine = 37, FirstOrderLine = 51,
              FirstReverseLine = 60, FrameCountLine = 69, ItemHeaderLine = 91, RangeCountLine = 95, BadCountLine = 103,
              BadLine = 104, FootnoteCountLine = 111, PairCountLine = 155, LastPrefsLine = 197;

// The show that small_show.qw2 was laid out from. A change of a value here calls for the same
// change in that golden file and in the line constants when a list or count grows. It fills only
// the tables a version-2 file has a place for, with a few values, such as mark 1 and the system of
// the third item, that the format drops.
void BuildSmallVer2Show() {
    ShowInfo(1) = "Hamlet";
    // 12 characters and 28 blanks make the note's 40. The two leading blanks are there to be
    // trimmed: after the save the note is "Notes here" and 30 blanks, still 40 wide.
    ShowNote = std::string("  Notes here") + std::string(28, ' ');
    KeptTextV2 = "kept text";
    FillNames(PositionList, {"FOH", "1st Elec"});
    // Slot 2 is shown first, so the order differs from the slots, and a writer or reader that
    // mixed up the two would be caught.
    OrderNames(PositionList, {2, 1});
    FillNames(ColorList, {"R02", "R33\xb0\xb0"});
    FrameSizes(1, 0) = FrameSizes(1, 1) = 750;
    // The pairs are category and value. 1 | 16384 sets marks 1 and 15 together, of which the file
    // keeps 16384. The third item below has no channel or dimmer, only a circuit number and values
    // in two categories the file has no field for.
    AddItem({{0, 1 | 16384}, {1, 120}, {2, 50}, {3, 1}, {4, 575}, {12, 2}, {14, 1}});
    AddItem({{0, 1}, {1, 10}, {2, -20}, {12, 1}, {14, 2}});
    AddItem({{5, 30}, {6, 1}, {15, 1}});
    gHD(SystemA) = 2;
    // Start, end, capacity, type and rack size of each range. The two rows differ in all five
    // columns, so that swapped fields show up.
    const int ranges[2][5] = {{1, 24, 2400, 0, 12}, {25, 30, 1200, 1, 6}};
    for (int r = 1; r <= 2; ++r) {
        DimmerRanges(SystemA)(r, RangeStart) = int16_t(ranges[r - 1][0]);
        DimmerRanges(SystemA)(r, RangeEnd) = int16_t(ranges[r - 1][1]);
        DimmerRanges(SystemA)(r, RangeCapacity) = int16_t(ranges[r - 1][2]);
        DimmerRanges(SystemA)(r, RangeType) = int16_t(ranges[r - 1][3]);
        DimmerRanges(SystemA)(r, RangeRackSize) = int16_t(ranges[r - 1][4]);
    }
    // Slots are rows of the details table: range 1 owns rows 1 and 2, range 2 owns row 3, and row
    // 0 holds the row count, 3. The rows cover only part of the ranges' dimmers, as range 1 runs
    // to 24.
    DimmerRanges(SystemA)(1, RangeFirstSlot) = 1;
    DimmerRanges(SystemA)(1, RangeLastSlot) = 2;
    DimmerRanges(SystemA)(2, RangeFirstSlot) = 3;
    DimmerRanges(SystemA)(2, RangeLastSlot) = 3;
    DimmerDetails(0, 0) = 3;
    // Number, a middle field left at 0, and status. One good, one bad and one missing dimmer: the
    // writer lists 2 and 25 together and leaves out 1.
    const int details[3][3] = {{1, 0, StatusGood}, {2, 0, StatusBad}, {25, 0, StatusMissing}};
    for (int slot = 1; slot <= 3; ++slot)
        for (int field = 0; field <= 2; ++field) DimmerDetails(slot, field) = int16_t(details[slot - 1][field]);
    DimmerRangeLabels(SystemA, 1) = "Main rack";
    SystemNotes(SystemA) = "Rack room";
    HighNums(SystemA, DimmerCategory) = 50;
    LowNums(SystemA, DimmerCategory) = -20;
    HighNums(SystemA, ChannelCategory) = 120;
    NoteTexts(MarkNoteRow, 15) = "Spares";
    NoteTexts(FootnoteRow, 1) = "Check focus";
    FootnoteBreakdown(1) = 1;
    KeptRackPairsV2(1, 1) = 7;
    SortFlagsV2 = 3;
}

// The common fixture: a fixed setup in which the writer's bytes are repeatable, a folder to write
// in, and a small show with a check that it survived. Written and Read call the writer and the
// reader directly, without the File menu's road around them; OpenVersion2 below adds that road.
class Version2 : public ShowTables {
protected:
    void SetUp() override {
        // The base goes first, since the lines after it set values in the tables it prepares. The
        // date and time are fixed texts because the golden files are compared byte for byte.
        ShowTables::SetUp();
        UseGoldenSetup();
        DatedText = "Mar 4";
        TimeText = "5:06";
        FlipPairs.Fill(std::string());
        FlipPairs(0) = "SL/SR";
        PrefsList.Fill(0);
        PrefsList(0) = 1;
    }
    std::string Written(const std::string& name = "Out.qw2") {
        // EXPECT and not ASSERT: a fatal assertion needs a function returning void, and this one
        // returns the bytes. After a failed save the bytes of whatever file is there are compared
        // all the same. Folder() must end in its separator, as the name is simply appended.
        EXPECT_EQ(File::FNSaveVer2File(name, Folder()), -1);
        return FileBytes(Folder() + name);
    }
    int16_t Read(const std::string& bytes, const std::string& name = "In.qw2") {
        // The return value is passed on unchecked: -1 for a file read, 0 for one refused, so the
        // same helper serves both kinds of test.
        WriteBytes(Folder() + name, bytes);
        return File::FNGetVer2File(name, Folder());
    }
    // A show that any refusal must leave exactly as it stands.
    void BuildShowBefore() {
        // These values are chosen to differ from the small golden file's: one item against three,
        // one range against two, a purpose and no position against two positions and no purpose,
        // and -1 for no bad dimmers against 1. A reader that had overwritten even one of them
        // before refusing would fail ExpectShowBefore.
        FillNames(PurposeList, {"Wash"});
        AddItem({{1, 7770}, {11, 1}});
        ShowInfo(1) = "Before";
        gHD(SystemA) = 1;
        DimmerRanges(SystemA)(1, RangeStart) = 1;
        DimmerRanges(SystemA)(1, RangeEnd) = 6;
        BadDimmerLastV2 = -1;
        KeptTextV2 = "before";
    }
    void ExpectShowBefore() {
        EXPECT_EQ(gTN, 1);
        EXPECT_EQ(ItemTable(0, ChannelCategory), 7770);
        EXPECT_EQ(ShowInfo(1), "Before");
        EXPECT_EQ(gHX(PurposeList), 1);
        EXPECT_EQ(gHX(PositionList), 0);
        EXPECT_EQ(gHD(SystemA), 1);
        EXPECT_EQ(DimmerRanges(SystemA)(1, RangeEnd), 6);
        EXPECT_EQ(BadDimmerLastV2, -1);
        EXPECT_EQ(KeptTextV2, "before");
        // The busy flag has to be down again on a refusal as well as after a good read, so each
        // way out of the reader must lower it.
        EXPECT_EQ(ShowFileBusy, 0);
        // Nothing waits to change it later: no dimmer conversion of the file refused.
        EXPECT_EQ(SpecialQueue(0), 0);
    }
};

// FirstDifference gives an empty string for equal texts, so a failure prints where the bytes part
// instead of two whole files.
TEST_F(Version2, EmptyShowGivesTheGoldenFile) {
    EXPECT_EQ(FirstDifference(Written(), GoldenBytes("empty_show.qw2")), "");
    // Nothing written counts as a change of the show.
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(Version2, SmallShowGivesTheGoldenFile) {
    BuildSmallVer2Show();
    EXPECT_EQ(FirstDifference(Written(), GoldenBytes("small_show.qw2")), "");
    // The save also changes the show in memory: the note is trimmed and padded again, and the
    // version-2 tables are rebuilt from the present ranges and statuses.
    EXPECT_EQ(ShowNote, "Notes here" + std::string(30, ' '));
    // The highest index of the bad-dimmer list, counted from 0: dimmers 2 and 25 take entries 0
    // and 1. An empty list is -1.
    EXPECT_EQ(BadDimmerLastV2, 1);
    // Column 0 is refreshed from the range's rack size, here 6 for range 2, while column 1 is a
    // kept value with no other home in the show.
    EXPECT_EQ(KeptRackPairsV2(2, 0), 6);
    // Two letters for each range: type 0 of range 1 gives DD, type 1 of range 2 gives ND.
    EXPECT_EQ(RangeKindsV2.substr(0, 4), "DDND");
}

TEST_F(Version2, AFileThatCannotBeWrittenLeavesTheOldOneAndSaysSo) {
    WriteBytes(Folder() + "Old.qw2", "old");
    pf::SetReadOnly(Folder() + "Old.qw2", true);
    // The answer is queued before the save, because the failing save puts up its box while it
    // runs. The second failure below, with a folder that does not exist, needs an answer of its
    // own.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(File::FNSaveVer2File("Old.qw2", Folder()), 0);
    EXPECT_EQ(FileBytes(Folder() + "Old.qw2"), "old");
    EXPECT_EQ(LastError.procedure, "FNSaveVer2File");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(File::FNSaveVer2File("Out.qw2", Folder() + "nowhere/"), 0);
}

// One case of the writer's conversions: build fills the show, and check gets the lines of the file
// written from it.
struct WriterCase {
    const char* name;
    std::function<void()> build;
    std::function<void(const std::vector<std::string>&)> check;
};
class WriterValues : public Version2, public ::testing::WithParamInterface<WriterCase> {};

TEST_P(WriterValues, AreMappedDownAsTheFormatHoldsThem) {
    // A fatal assertion inside check leaves only that lambda, so the read at the end still runs
    // and reports whether the file opens.
    GetParam().build();
    GetParam().check(Lines(Written()));
    // Whatever the show held, the file written reads back.
    EXPECT_EQ(File::FNGetVer2File("Out.qw2", Folder()), -1);
}

// System A's one range of the dimmers first to last, each with its entry.
void OneRangeOfSystemA(int first, int last) {
    const int count = last - first + 1;
    gHD(SystemA) = 1;
    DimmerRanges(SystemA)(1, RangeStart) = int16_t(first);
    DimmerRanges(SystemA)(1, RangeEnd) = int16_t(last);
    DimmerRanges(SystemA)(1, RangeFirstSlot) = 1;
    DimmerRanges(SystemA)(1, RangeLastSlot) = int16_t(count);
    DimmerDetails(0, 0) = int16_t(count);
    for (int slot = 1; slot <= count; ++slot) DimmerDetails(slot, DetailNumber) = int16_t(first + slot - 1);
}

// The line after the item header, for the first item.
int ItemLine(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("       " + std::string(" 10 ")) != std::string::npos) return int(i) + 1;
    return -1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriterValues,
    ::testing::Values(WriterCase{
                          "MarksOneAndFifteenGiveMarkFifteen",
                          [] {
                              // The mark is the last of the eleven fields. Marks 1 and 15
                              // together, 16385, are written as 16384; mark 1 alone, in the second
                              // item, is written as 0.
                              AddItem({{0, 1 | 16384}});
                              AddItem({{0, 1}});
                          },
                          [](const auto& lines) {
                              const int at = ItemLine(lines);
                              ASSERT_GT(at, 0);
                              EXPECT_EQ(lines[std::size_t(at)], " 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 16384 ");
                              EXPECT_EQ(lines[std::size_t(at) + 1], " 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ");
                          }},
                      WriterCase{"NoVoltsTakeOneHundredTwenty",
                                 [] {
                                     // The file holds capacities, not amps. With no voltage set,
                                     // 120 is taken: 20 amps give 2400 and 10 amps give 1200.
                                     SystemSettings(SystemA, SysCircuitAmps) = 20;
                                     SystemSettings(SystemA, SysTwoferAmps) = 10;
                                 },
                                 [](const auto& lines) {
                                     EXPECT_NE(std::find(lines.begin(), lines.end(),
                                                         " 0 " + Eleven + " 0 " + Eleven + " 2400 " + Eleven +
                                                             " 1200 " + Eleven + "-1 " + Eleven + " 0 "),
                                               lines.end());
                                 }},
                      WriterCase{"CapacityPastTheFormatIsZero",
                                 [] {
                                     // Capacity must fit 16 bits. 600 x 100 is 60000, past 32767,
                                     // and is written as 0; 600 x 20 is 12000 and is kept. The one
                                     // overflowing does not affect the other.
                                     SystemSettings(SystemA, SysVoltage) = 600;
                                     SystemSettings(SystemA, SysCircuitAmps) = 100;
                                     SystemSettings(SystemA, SysTwoferAmps) = 20;
                                 },
                                 [](const auto& lines) {
                                     EXPECT_NE(std::find(lines.begin(), lines.end(),
                                                         " 0 " + Eleven + " 0 " + Eleven + " 0 " + Eleven + " 12000 " +
                                                             Eleven + "-1 " + Eleven + " 0 "),
                                               lines.end());
                                 }},
                      WriterCase{"BadDimmersShareTheFunctionKeyLine",
                                 [] {
                                     // Dimmers 101 and 105 are in rows 1 and 5 of the range. Both
                                     // go to one list whatever their status, bad or missing, and
                                     // the 0 closing the line says that no function keys follow.
                                     OneRangeOfSystemA(101, 105);
                                     DimmerDetails(1, DetailStatus) = StatusBad;
                                     DimmerDetails(5, DetailStatus) = StatusMissing;
                                 },
                                 [](const auto& lines) {
                                     const std::string bad = " 101 " + Eleven + " 105 " + Eleven + " 0 ";
                                     const auto at = std::find(lines.begin(), lines.end(), bad);
                                     ASSERT_NE(at, lines.end());
                                     // The line before holds the highest index, not the number of
                                     // dimmers: two dimmers give 1.
                                     EXPECT_EQ(*(at - 1), " 1 ");
                                 }},
                      WriterCase{"BadDimmersPastWhatAReaderKeepsAreCut",
                                 [] {
                                     // One dimmer more than the reader accepts: its highest index
                                     // is 100, which makes 101 dimmers, so the 102nd has to go or
                                     // the program would refuse its own file.
                                     OneRangeOfSystemA(1, 102);
                                     for (int slot = 1; slot <= 102; ++slot)
                                         DimmerDetails(slot, DetailStatus) = StatusBad;
                                 },
                                 [](const auto& lines) {
                                     const auto at = std::find(lines.begin(), lines.end(), " 100 ");
                                     ASSERT_NE(at, lines.end());
                                     // The searched text is 5 + 11 + 3 = 19 characters long, so
                                     // finding it at size - 19 means that the line ends with
                                     // dimmer 101 and the function key count.
                                     EXPECT_EQ((at + 1)->rfind(" 101 " + Eleven + " 0 "), (at + 1)->size() - 19);
                                     EXPECT_EQ((at + 1)->find(" 102 "), std::string::npos);
                                 }},
                      WriterCase{"ItemsPastTwoThousandAndOneAreCut", [] { gTN = 2500; },
                                 [](const auto& lines) {
                                     // The count stands twice, near the top of the file and in the
                                     // item header, and both must be the cut one. A header still
                                     // saying 2500 would make the reader take the lines after the
                                     // items for more items.
                                     EXPECT_EQ(lines[1], " 2001 ");
                                     const int at = ItemLine(lines);
                                     EXPECT_EQ(lines[std::size_t(at) - 1], " 2001 " + std::string(7, ' ') + " 10 ");
                                     EXPECT_EQ(lines[std::size_t(at) + 2000],
                                               " 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ");
                                     // Item index 2000 is the 2001st and last. The next line is
                                     // the range count, -1 for a system without ranges.
                                     EXPECT_EQ(lines[std::size_t(at) + 2001], "-1 ");
                                 }},
                      WriterCase{"ListsAreCutAtTheirCaps",
                                 [] {
                                     // 200 names pass the cap of 150 positions; 90 instrument
                                     // types are within theirs and stay whole.
                                     std::vector<std::string> names;
                                     for (int i = 1; i <= 200; ++i) names.push_back("P" + std::to_string(i));
                                     FillNames(PositionList, names);
                                     names.resize(90);
                                     FillNames(InstrumentTypeList, names);
                                 },
                                 [](const auto& lines) {
                                     EXPECT_EQ(lines[37], " 150 , 150 ");
                                     EXPECT_EQ(lines[38], " 90 , 90 ");
                                     EXPECT_EQ(lines[42], "");
                                     EXPECT_EQ(lines[42 + 150], "P150");
                                     EXPECT_EQ(lines[42 + 151], "");
                                     EXPECT_EQ(lines[42 + 152], "P1");
                                 }},
                      WriterCase{"OnlyThePhrasesFirstDegreeSignIsThePcs",
                                 [] {
                                     // The literal is split because a hex escape takes in as many
                                     // hex digits as follow: "\xb01" would be read as one escape.
                                     // The outer blanks are trimmed, the first sign turns into
                                     // \xf8, and the second stays \xb0.
                                     FillNames(ColorList, {"  R\xb0"
                                                           "1\xb0  "});
                                 },
                                 [](const auto& lines) {
                                     EXPECT_NE(std::find(lines.begin(), lines.end(),
                                                         "R\xf8"
                                                         "1\xb0"),
                                               lines.end());
                                 }},
                      WriterCase{"RangesPastThirtyAreCut",
                                 [] {
                                     // Range r starts at r x 10 and ends 5 later, so the numbers
                                     // in a line tell which range it belongs to.
                                     gHD(SystemA) = 35;
                                     for (int r = 1; r <= 35; ++r) {
                                         DimmerRanges(SystemA)(r, RangeStart) = int16_t(r * 10);
                                         DimmerRanges(SystemA)(r, RangeEnd) = int16_t(r * 10 + 5);
                                     }
                                 },
                                 [](const auto& lines) {
                                     // A range takes two lines, its start with the capacity and
                                     // its end with the type, and the count is the index of the
                                     // last line from 0. 30 ranges make 60 lines, hence 59; range
                                     // 30 has the last two, 300 and 305.
                                     const auto at = std::find(lines.begin(), lines.end(), " 59 ");
                                     ASSERT_NE(at, lines.end());
                                     EXPECT_EQ(*(at + 59), " 300 , 0 ");
                                     EXPECT_EQ(*(at + 60), " 305 , 0 ");
                                     EXPECT_EQ(*(at + 61), "");  // the note of system A
                                 }},
                      WriterCase{"ABlankShowNoteAndATrailingBlankSlot",
                                 [] {
                                     // A note of blanks only is replaced by the program's own
                                     // line, 20 characters padded to the same width of 40.
                                     ShowNote = std::string(40, ' ');
                                     FillNames(PositionList, {"FOH", "   "});
                                 },
                                 [](const auto& lines) {
                                     EXPECT_EQ(lines[4], "From QW3 for Windows" + std::string(20, ' '));
                                     // The highest slot drops, and the display order with it, so
                                     // that no position names a slot the file does not hold.
                                     EXPECT_EQ(lines[37], " 1 , 1 ");
                                     EXPECT_EQ(gHX(PositionList), 1);
                                 }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Version2, SmallGoldenFileReadsBack) {
    // The file was laid out by hand, so this checks the reader without leaning on the writer. The
    // values looked at sit before and after each variable-length part, so a reader one line out of
    // step would show here.
    ASSERT_EQ(Read(GoldenBytes("small_show.qw2")), -1);
    EXPECT_EQ(gTN, 3);
    EXPECT_EQ(ItemTable(0, MarkCategory), 16384);
    EXPECT_EQ(ItemTable(1, DimmerCategory), -20);
    EXPECT_EQ(ItemTable(2, CircuitNumCategory), 30);
    EXPECT_EQ(QW2::TrimAll(CategoryPhrases(2, ColorList)), "R33\xb0\xb0");
    // Display position 1 names slot 2, the order built into the file.
    EXPECT_EQ(CategoryOrderPointers(1, PositionList), 2);
    EXPECT_EQ(gHD(SystemA), 2);
    EXPECT_EQ(DimmerRanges(SystemA)(2, RangeType), 1);
    EXPECT_EQ(DimmerRanges(SystemA)(2, RangeRackSize), 6);
    EXPECT_EQ(DimmerRangeLabels(SystemA, 1), "Main rack");
    EXPECT_EQ(BadDimmerLastV2, 1);
    EXPECT_EQ(BadDimmersV2(1), 25);
    EXPECT_EQ(SortFlagsV2, 3);
    EXPECT_EQ(KeptTextV2, "kept text");
    EXPECT_EQ(KeptRackPairsV2(1, 1), 7);
    // Entry 0 of the queue is its count and the entries start at 1. The reader only posts the
    // dimmer conversion; the ranges have no rows of their own until it runs.
    EXPECT_EQ(SpecialQueue(0), 1);
    EXPECT_EQ(SpecialQueue(1), ActionConvertV2Dimmers);
    EXPECT_EQ(ShowFileBusy, 0);
    EXPECT_EQ(DocDirty(Version2File::DocVersion2Export), -1);
}

// The display order the file gives, slots 1 and 2 the other way round.
TEST_F(Version2, ListsKeptAlphabeticalAreSortedAgainTheOthersKeepTheFilesOrder) {
    std::vector<std::string> lines = Lines(GoldenBytes("small_show.qw2"));
    // Slot 0 has an order line as well, so slots 1 and 2 of a list start one line after it. Order
    // and reverse order are swapped together, because a reverse that is not the inverse of the
    // order gets the file refused.
    constexpr int PositionOrderLine = 52, ColorOrderLine = 56, PositionReverseLine = 61, ColorReverseLine = 65;
    for (const int at : {PositionOrderLine, ColorOrderLine, PositionReverseLine, ColorReverseLine})
        std::swap(lines[std::size_t(at)], lines[std::size_t(at) + 1]);
    // One bit for each list. Only Color is set: its swapped order, R33 before R02, is sorted back.
    // Position, which the golden file shows as 2, 1, becomes 1, 2 by the swap and is left like
    // that.
    KeepAlphabetized = int16_t(1 << ColorList);
    ASSERT_EQ(Read(Joined(lines)), -1);
    const auto shown = [](int list) {
        return std::vector<std::string>{QW2::TrimAll(CategoryPhrases(CategoryOrderPointers(1, list), list)),
                                        QW2::TrimAll(CategoryPhrases(CategoryOrderPointers(2, list), list))};
    };
    EXPECT_EQ(shown(ColorList), (std::vector<std::string>{"R02", "R33\xb0\xb0"}));
    EXPECT_EQ(CategoryReversePointers(1, ColorList), 1);
    EXPECT_EQ(shown(PositionList), (std::vector<std::string>{"FOH", "1st Elec"}));
    EXPECT_EQ(ListNeedsSort(PositionList), 0);
}

TEST_F(Version2, FileEndingAfterThePreferencesListReadsWhole) {
    std::vector<std::string> lines = Lines(GoldenBytes("small_show.qw2"));
    // The size is one more than the last index kept. What came after, the rack line, the labels
    // and the sort flags, is optional, and its values must then be empty or 0.
    lines.resize(LastPrefsLine + 1);
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(gTN, 3);
    EXPECT_EQ(PrefsList(0), 1);
    EXPECT_EQ(DimmerRangeLabels(SystemA, 1), "");
    EXPECT_EQ(SortFlagsV2, 0);
}

// A place where an older file may stop, with the first label and the sort flags it should then
// give.
struct EndCase {
    const char* name;
    int lastLine;  // of the small golden file
    const char* label;
    int16_t sortFlags;
};
class FileEndingEarly : public Version2, public ::testing::WithParamInterface<EndCase> {};

// After the rack line, the range labels or the "SortFlags" value.
TEST_P(FileEndingEarly, ReadsWholeWithWhatItHolds) {
    std::vector<std::string> lines = Lines(GoldenBytes("small_show.qw2"));
    // After the rack line come 30 labels and then the word and value of the sort flags. Cutting
    // after the labels therefore keeps "Main rack" with flags of 0, and cutting after the value
    // gives 3.
    lines.resize(std::size_t(GetParam().lastLine) + 1);
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(DimmerRanges(SystemA)(1, RangeRackSize), 12);
    EXPECT_EQ(KeptRackPairsV2(1, 1), 7);
    EXPECT_EQ(DimmerRangeLabels(SystemA, 1), GetParam().label);
    EXPECT_EQ(SortFlagsV2, GetParam().sortFlags);
}

INSTANTIATE_TEST_SUITE_P(Rows, FileEndingEarly,
                         ::testing::Values(EndCase{"AfterTheRackLine", LastPrefsLine + 1, "", 0},
                                           EndCase{"AfterTheLabels", LastPrefsLine + 31, "Main rack", 0},
                                           EndCase{"AfterTheSortFlags", LastPrefsLine + 33, "Main rack", 3}),
                         [](const auto& row) { return std::string(row.param.name); });

// Positions 5 and 6 after the five lists: 5 gives the Circuit Name list
// again, 6 no list at all; each is read past with its names and orders.
TEST_F(Version2, ListPositionsPastTheFiveAreReadPast) {
    std::vector<std::string> lines = Lines(GoldenBytes("small_show.qw2"));
    // Inserts after the line of the given index. The calls below run from the end of the file to
    // its start, so that an insertion does not shift the indexes still to be used.
    const auto insert = [&](int after, std::vector<std::string> added) {
        lines.insert(lines.begin() + after + 1, added.begin(), added.end());
    };
    constexpr int LastPairLine = FirstPairLine + 4, LastNameLine = 50, LastOrderLine = 59, LastReverseLine = 68;
    insert(LastReverseLine, {" 0 ", " 1 ", " 0 ", " 1 "});
    insert(LastOrderLine, {" 0 ", " 1 ", " 0 ", " 1 "});
    // Each added list has two lines, its slot 0 and one name, to match the pair " 1 , 1 ". The
    // order and reverse lines are likewise 0 and 1.
    insert(LastNameLine, {"", "SR", "", "Text"});
    insert(LastPairLine, {" 1 , 1 ", " 1 , 1 "});
    // The highest position, counted from 0: seven lists, positions 0 to 6.
    lines[ListCountLine] = " 6 ";
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(gHX(CircuitNameList), 1);
    EXPECT_EQ(QW2::TrimAll(CategoryPhrases(1, CircuitNameList)), "SR");
    EXPECT_EQ(gHX(Text1Category - FirstListCategory), 0);
    // The items and frames come after the lists, so right values here prove that all the lines
    // added were read past.
    EXPECT_EQ(gTN, 3);
    EXPECT_EQ(FrameSizes(1, 0), 750);
}

TEST_F(Version2, AnEmptyFirstLabelEndsTheReading) {
    // The first label follows the rack line. Being empty it stops the reading, so the sort flags
    // stay 0 although their lines are still in the file; the rack sizes, read earlier, are kept.
    ASSERT_EQ(Read(WithLine("small_show.qw2", LastPrefsLine + 2, "")), -1);
    EXPECT_EQ(DimmerRangeLabels(SystemA, 1), "");
    EXPECT_EQ(SortFlagsV2, 0);
    EXPECT_EQ(DimmerRanges(SystemA)(1, RangeRackSize), 12);
}

// A version-1 file: no item count, origin, kept text or definitions; five
// system numbers, the highest channel after the function keys, four words.
std::string Version1File(const std::string& channel, const std::string& unit, const std::string& frames) {
    std::vector<std::string> lines = {
        "QWFORMAT V1 4/30/88", "Old show", "Jan 1", "note", "", "", "", "", "", "", " 4 "};
    // Five lists with no names: the pairs, then for names, orders and reverse orders one line for
    // each list, its slot 0. The name is an empty line and the two orders are 0.
    for (int k = 0; k <= 4; ++k) lines.push_back(" 0 , 0 ");
    for (int part = 0; part < 3; ++part)
        for (int k = 0; k <= 4; ++k) lines.push_back(part == 0 ? "" : " 0 ");
    // Two frames, then a type line, then one item. The unit is the item's second field and the
    // channel its fifth, the two values a caller chooses; its last field, the mark, is 1.
    lines.insert(lines.end(), {" 2 ", frames, " 4 , 5 ", " 0 , 0 , 0 , 0 , 0 ", " 1        10 ",
                               " 0 , " + unit + " , 0 , 0 , " + channel + " , 0 , 0 , 0 , 0 , 0 , 1 ", "-1 ", "",
                               " 0            0            2400            1800           -1 ", "-1 ", " 0 ", " 45 ",
                               "mark note", "w/", "+", ",", "N/C", "footnotes", "zeros"});
    return Joined(lines);
}

TEST_F(Version2, VersionOneNumbersAreConverted) {
    ASSERT_EQ(Read(Version1File("45", "121", " 10 , 13 "), "Old.qw1"), -1);
    // Channels gain a decimal place: 45 becomes 450. The highest channel in the file goes through
    // the same step and is stored in two tables.
    EXPECT_EQ(ItemTable(0, ChannelCategory), 450);
    EXPECT_EQ(ItemTable(0, UnitCategory), 1 * 256 + 12);
    // The older mark 1 becomes mark 15, the one the newer format keeps.
    EXPECT_EQ(ItemTable(0, MarkCategory), 16384);
    EXPECT_EQ(FrameSizes(1, 0), 200);
    EXPECT_EQ(FrameSizes(1, 1), 300);
    EXPECT_EQ(FrameSizes(2, 1), 100);
    EXPECT_EQ(HighNums(SystemA, ChannelCategory), 450);
    EXPECT_EQ(SystemSettings(SystemA, SysHighChannel), 450);
    EXPECT_EQ(NoteTexts(MarkNoteRow, 15), "mark note");
    // The file has words for four of the vocabulary texts only, so this one gets its default.
    EXPECT_EQ(gGBOStr, "T:");
    // The reverse of the writer's capacity: 2400 / 120 volts is 20 amps.
    EXPECT_EQ(SystemSettings(SystemA, SysCircuitAmps), 20);
}

// In an old code the last digit is the letter and the rest the number: 121 is 12 with letter 1,
// packed as 256 + 12, and 120 has no letter. 6512 holds the character code 65 before the number
// 12, so the letter comes first. In 10121 the 10000 is dropped and 121 is read as before.
TEST(OldUnitCodes, BecomePackedUnitCodes) {
    const int16_t A = 256, LetterFirst = 16384;
    EXPECT_EQ(File::FNConvertOld(121), A + 12);
    EXPECT_EQ(File::FNConvertOld(120), 12);
    EXPECT_EQ(File::FNConvertOld(6512), LetterFirst + A + 12);
    EXPECT_EQ(File::FNConvertOld(10121), A + 12);
    EXPECT_EQ(File::FNConvertOld(0), 0);
}

// Positions that have no counterpart give -1, which callers must test before indexing with it.
// Position 5 still names a list, the last that does; fields run from 0 to 10, the mark being the
// last.
TEST(OldPositions, MapOntoTheShowsListsAndCategories) {
    EXPECT_EQ(File::FNOldListToList(0), PositionList);
    EXPECT_EQ(File::FNOldListToList(3), PurposeList);
    EXPECT_EQ(File::FNOldListToList(5), CircuitNameList);
    EXPECT_EQ(File::FNOldListToList(6), -1);
    EXPECT_EQ(File::FNOldFieldToCat(4), ChannelCategory);
    EXPECT_EQ(File::FNOldFieldToCat(10), MarkCategory);
    EXPECT_EQ(File::FNOldFieldToCat(11), -1);
}

// The origin number of a file, a phrase with two signs as that origin writes them, and the phrase
// expected in the list.
struct OriginCase {
    const char* name;
    const char* origin;
    const char* phrase;  // as the file holds it
    const char* read;
};
class Origins : public Version2, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(Origins, TurnTheirDegreeSignIntoThisPrograms) {
    std::vector<std::string> lines = Lines(GoldenBytes("small_show.qw2"));
    // The origin decides which byte counts as a degree sign: \xf8 for 0 and \xa1 for 2, with no
    // conversion for 5. Only the first one in the phrase is turned into \xb0, so "R\xf8\xf8" is
    // read as "R\xb0\xf8".
    lines[5] = GetParam().origin;
    lines[48] = GetParam().phrase;  // Color slot 2
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(QW2::TrimAll(CategoryPhrases(2, ColorList)), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Cases, Origins,
                         ::testing::Values(OriginCase{"Pc", " 0 ", "R\xf8\xf8", "R\xb0\xf8"},
                                           OriginCase{"Macintosh", " 2 ", "R\xa1\xa1", "R\xb0\xa1"},
                                           OriginCase{"Other", " 5 ", "R\xa1\xf8", "R\xa1\xf8"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Version2, RangeLinesMakeWholeRanges) {
    std::vector<std::string> lines = Lines(GoldenBytes("small_show.qw2"));
    // 2 is the highest line index, so three lines remain: start and end of range 1, and only the
    // start of range 2. Just one range is whole and counted, though the start and capacity read
    // for the second stay in its row.
    lines[RangeCountLine] = " 2 ";
    lines.erase(lines.begin() + RangeCountLine + 4);
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(gHD(SystemA), 1);
    EXPECT_EQ(DimmerRanges(SystemA)(2, RangeStart), 25);
    EXPECT_EQ(DimmerRanges(SystemA)(2, RangeCapacity), 1200);
}

TEST_F(Version2, FunctionKeysAreReadFromTheirCodes) {
    // A text from before the read, in a key the file does not name, must be cleared and not mixed
    // with the file's own.
    FKeyTexts(5) = "earlier";
    ASSERT_EQ(
        Read(WithLine("small_show.qw2", BadLine, " 2 " + Eleven + " 25 " + Eleven + " 3 , 2 , 70 , 248 , 1 , 65")), -1);
    EXPECT_EQ(FKeyTexts(2), "F\xb0");
    EXPECT_EQ(FKeyTexts(3), "A");
    EXPECT_EQ(FKeyTexts(5), "");
}

TEST_F(Version2, ChangedWordsBringTheVocabularyNote) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    // One word that differs from the preferences is enough. The file's word is taken over, the
    // user gets a single note, and the preferences count as changed.
    ASSERT_EQ(Read(WithLine("small_show.qw2", 106, "with")), -1);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Note!\r\nVocabulary has changed");
    EXPECT_EQ(gACStr, "with");
    EXPECT_EQ(DocDirty(DocPrefs), -1);
}

// A value past a limit and the middle line of the box that refuses it.
struct TooBigCase {
    const char* name;
    int line;  // of the small golden file; -1 for the version-1 file
    std::string text;
    const char* detail;
};
class TooBigVersion2File : public Version2, public ::testing::WithParamInterface<TooBigCase> {};

TEST_P(TooBigVersion2File, IsRefusedAndTheShowStaysAsItWas) {
    BuildShowBefore();
    const TooBigCase& c = GetParam();
    // For the version-1 file the text is not a whole line but the channel put into its item.
    const std::string bytes = c.line >= 0 ? WithLine("small_show.qw2", c.line, c.text)
                                          : Version1File(c.text, "0", " 0 , 0 ");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(bytes), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, std::string("File is too big!\r\n") + c.detail + "\r\nSorry!");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbCritical);
    ExpectShowBefore();
}

// Most rows put a count one past the highest the reader takes. In the detail a positive number has
// a blank where a negative one has its minus, which is why "CH/MaxChannel-3277" has no gap. Counts
// that are highest indexes allow one more entry: a range count of 119 is 120 lines, so 60 ranges.
// A version-1 channel is multiplied by ten, and 3276 is the last to fit 16 bits, as 32760; 3277
// would be 32770.
INSTANTIATE_TEST_SUITE_P(
    Limits, TooBigVersion2File,
    ::testing::Values(TooBigCase{"Items", ItemHeaderLine, " 5001        10 ", "TN/MA 5001 5000"},
                      TooBigCase{"Fields", ItemHeaderLine, " 3        22 ", "ND/MA4 22 21"},
                      TooBigCase{"CategoryDefinitions", DefinitionCountLine, " 22 ", "XT/MA4 22 21"},
                      TooBigCase{"ListPositions", ListCountLine, " 10 ", "ND/MaxNameCats 10 9"},
                      TooBigCase{"ListSlots", FirstPairLine, " 2 , 2001 ", "Too many names"},
                      TooBigCase{"DisplayPositions", FirstPairLine, " 2001 , 2 ", "Too many names"},
                      TooBigCase{"FrameSlots", FrameCountLine, " 106 ", "ND/MaxFrames 106 105"},
                      TooBigCase{"Ranges", RangeCountLine, " 120 ", "ND/MaxRanges 120 119"},
                      TooBigCase{"BadDimmers", BadCountLine, " 101 ", "ND/MaxBad 101 100"},
                      TooBigCase{"FunctionKeys", BadLine, " 2 " + Eleven + " 25 " + Eleven + " 10 ", "ND/NKEYS 10 9"},
                      TooBigCase{"CharacterCode", BadLine, " 2 " + Eleven + " 25 " + Eleven + " 2 , 1 , 300 ",
                                 "FK/MaxCharCode 300 255"},
                      TooBigCase{"Footnotes", FootnoteCountLine, " 21 ", "ND/MA2 21 20"},
                      TooBigCase{"FlipPairs", PairCountLine, " 21 ", "ND/MaxPairs 21 20"},
                      TooBigCase{"VersionOneChannel", -1, "3277", "CH/MaxChannel 3277 3276"},
                      TooBigCase{"VersionOneNegativeChannel", -1, "-3277", "CH/MaxChannel-3277 3276"}),
    [](const auto& row) { return std::string(row.param.name); });

// The show put back was itself read from a version-2 file: its conversion,
// still waiting, stays.
TEST_F(Version2, ARefusalLeavesTheConversionTheShowBeforeWaitsFor) {
    BuildShowBefore();
    // An unrelated request goes in first, so the conversion is entry 2. The refusal must leave
    // both the count and the place as they were, and take away nothing that it did not post
    // itself.
    QW2::PushSpecial(ActionRecomputeHighs);
    QW2::PushSpecial(ActionConvertV2Dimmers);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(WithLine("small_show.qw2", ItemHeaderLine, " 5001        10 ")), 0);
    EXPECT_EQ(SpecialQueue(0), 2);
    EXPECT_EQ(SpecialQueue(2), ActionConvertV2Dimmers);
}

// The other side of the item limit: 5000 is read where 5001 is refused. The writer cuts at 2001,
// so the reader takes more than this program writes.
TEST_F(Version2, AtTheLimitsTheFileIsRead) {
    std::vector<std::string> lines = Lines(GoldenBytes("small_show.qw2"));
    lines[ItemHeaderLine] = " 5000        10 ";
    std::vector<std::string> items(5000, " 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ");
    // The three items of the golden file go out before the 5000 come in at the same place. The
    // number of item lines has to agree with the header, or the range count would be read as an
    // item.
    lines.erase(lines.begin() + ItemHeaderLine + 1, lines.begin() + ItemHeaderLine + 4);
    lines.insert(lines.begin() + ItemHeaderLine + 1, items.begin(), items.end());
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(gTN, 5000);
}

struct DamageCase {
    const char* name;
    int line;
    const char* text;
};
class DamagedVersion2File : public Version2, public ::testing::WithParamInterface<DamageCase> {};

// Values that cannot index their tables refuse the file without a word of
// the reader's own; the opening road says it could not be opened.
TEST_P(DamagedVersion2File, IsRefusedAndTheShowStaysAsItWas) {
    // No answer is queued, since no box may come up here. An error number of 0 shows that the bad
    // value was found by a check before use, not by a run-time error caught later.
    BuildShowBefore();
    EXPECT_EQ(Read(WithLine("small_show.qw2", GetParam().line, GetParam().text)), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(LastError.number, 0) << "no error window";
    ExpectShowBefore();
}

// In the small file Position has two names shown in the order 2, 1. A second order line of 2
// therefore names slot 2 twice, a 3 names a slot that does not exist, and an item naming position
// 3 is just past the list. 32767.5 is refused because rounding takes it to 32768, one more than 16
// bits hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedVersion2File,
    ::testing::Values(
        DamageCase{"NegativeListCount", FirstPairLine, " 2 ,-2 "}, DamageCase{"OrderPastTheList", 51, " 2001 "},
        DamageCase{"ItemPhrasePastTheList", 92, " 50 , 1 , 0 , 575 , 120 , 3000 , 0 , 1 , 0 , 0 , 0 "},
        DamageCase{"FrameSlotOfAType", 90, " 0 , 200 , 0 , 0 , 0 "},
        DamageCase{"NegativeItemCount", ItemHeaderLine, "-2        10 "},
        DamageCase{"SlotZeroHoldsAName", FirstOrderLine - 9, "Stage"},
        DamageCase{"OrderNamesSlotZero", FirstOrderLine + 1, " 0 "},
        DamageCase{"OrderNamesASlotTwice", FirstOrderLine + 2, " 2 "},
        DamageCase{"OrderPastTheHighestSlot", FirstOrderLine + 1, " 3 "},
        DamageCase{"ReverseOrderNotTheOrdersInverse", FirstReverseLine + 1, " 1 "},
        DamageCase{"ItemNameJustPastItsList", ItemHeaderLine + 1, " 50 , 1 , 0 , 575 , 120 , 3 , 0 , 1 , 0 , 0 , 0 "},
        // The format holds 16-bit numbers only.
        DamageCase{"ProgressCountPast16Bits", 1, " 70000 "}, DamageCase{"OriginPastTheDoubles", 5, " 1e400 "},
        DamageCase{"ListCountPastTheDoubles", ListCountLine, " 1e400 "},
        DamageCase{"ItemCountPast16Bits", ItemHeaderLine, " 70000        10 "},
        DamageCase{"ItemValuePast16Bits", 92, " 50 , 1 , 0 , 575 , 120 , 2 , 0 , 1 , 0 , 0 , 32768 "},
        DamageCase{"ItemValueRoundedPast16Bits", 92, " 50 , 1 , 0 , 32767.5 , 120 , 2 , 0 , 1 , 0 , 0 , 0 "},
        DamageCase{"ItemValuePastTheDoubles", 93, "-1e400 , 0 , 0 , 0 , 10 , 1 , 0 , 2 , 0 , 0 , 0 "},
        DamageCase{"RangeCountPastTheDoubles", RangeCountLine, " 1e400 "}),
    [](const auto& row) { return std::string(row.param.name); });

// A first line that is not recognised ends the read without a box, and with no dimmer conversion
// queued that would later run on the show kept.
TEST_F(Version2, AnUnknownFirstLineIsRefusedSilentlyWithNothingPosted) {
    BuildShowBefore();
    EXPECT_EQ(Read(WithLine("small_show.qw2", 0, "QWFORMAT V2 1/01/93")), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(SpecialQueue(0), 0);
    ExpectShowBefore();
}

TEST_F(Version2, AFileCutShortIsReportedAndTheShowStaysAsItWas) {
    BuildShowBefore();
    std::vector<std::string> lines = Lines(GoldenBytes("small_show.qw2"));
    // Keeps the header, which announces three items, and the first of them. The second read past
    // it runs off the end, which is a run-time error and so, unlike a bad value, reaches the error
    // window and LastError.
    lines.resize(ItemHeaderLine + 2);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(Joined(lines)), 0);
    EXPECT_EQ(LastError.procedure, "FNGetVer2File");
    EXPECT_EQ(LastError.number, pf::ErrReadPastEnd);
    ExpectShowBefore();
}

TEST_F(Version2, ShowWrittenReadsBackAndItsDimmersAreConverted) {
    BuildSmallVer2Show();
    // Fills all 20 frame slots and footnotes, each with its own number in the value, so that a
    // shift by one would show in the last: 120 and "Note 20".
    for (int i = 1; i <= 20; ++i) {
        FrameSizes(i, 0) = int16_t(100 + i);
        NoteTexts(FootnoteRow, i) = "Note " + std::to_string(i);
    }
    FillNames(PurposeList, {"Wash", "Special"});
    FillNames(InstrumentTypeList, {"Leko"});
    TypeDetails(1, 1) = 3;
    FillNames(CircuitNameList, {"DS"});
    AddItem({{11, 2}, {13, 1}, {16, 1}, {3, 16384 + 256 + 5}, {4, 750}});
    SystemSettings(SystemA, SysCircuitAmps) = 20;
    SystemSettings(SystemA, SysTwoferAmps) = 15;
    gNCStr = "NC";
    gGBOStr = "G:";
    ASSERT_EQ(File::FNSaveVer2File("Trip.qw2", Folder()), -1);
    // A copy, because the read replaces the table it is compared with. Setting the count to 0
    // makes sure that the 4 checked below comes from the file.
    const auto items = ItemTable;
    gTN = 0;
    ASSERT_EQ(File::FNGetVer2File("Trip.qw2", Folder()), -1);
    EXPECT_EQ(gTN, 4);
    for (int item = 0; item < 4; ++item)
        for (int category : {1, 2, 3, 4, 5, 11, 12, 13, 14, 16})
            EXPECT_EQ(ItemTable(item, category), items(item, category)) << item << " " << category;
    EXPECT_EQ(ItemTable(0, MarkCategory), 16384);
    EXPECT_EQ(ItemTable(2, SystemCategory), 0);
    EXPECT_EQ(QW2::TrimAll(CategoryPhrases(2, PurposeList)), "Special");
    EXPECT_EQ(QW2::TrimAll(CategoryPhrases(1, CircuitNameList)), "DS");
    EXPECT_EQ(TypeDetails(1, 1), 3);
    EXPECT_EQ(FrameSizes(20, 0), 120);
    EXPECT_EQ(NoteTexts(FootnoteRow, 20), "Note 20");
    EXPECT_EQ(gNCStr, "NC");
    EXPECT_EQ(gGBOStr, "G:");
    EXPECT_EQ(SystemSettings(SystemA, SysCircuitAmps), 20);
    EXPECT_EQ(SystemSettings(SystemA, SysTwoferAmps), 15);
    EXPECT_EQ(DimmerRanges(SystemA)(1, RangeEnd), 24);
    // The dimmer conversion the read posted gives the ranges their entries.
    EXPECT_EQ(DimmerRanges(SystemA)(1, RangeFirstSlot), 0);
    // Run directly here, as nothing in this test works through the queue.
    DimNotes::Dims2to3();
    ASSERT_GT(DimmerRanges(SystemA)(1, RangeFirstSlot), 0);
    // Range 1 starts at dimmer 1, so the entry after its first is dimmer 2, the one the file lists
    // as bad.
    const int second = DimmerRanges(SystemA)(1, RangeFirstSlot) + 1;
    EXPECT_EQ(DimmerDetails(second, DetailNumber), 2);
    EXPECT_EQ(DimmerDetails(second, DetailStatus), StatusBad);
}

// Adds the File > Open road to the fixture by hooking up the version-2 reader, so these tests see
// the document names, boxes and locks around a read.
class OpenVersion2 : public Version2 {
protected:
    void SetUp() override {
        Version2::SetUp();
        File4::Roads().readVer2Show = [](const std::string& name, const std::string& folder) {
            return File::FNGetVer2File(name, folder);
        };
    }
    void TearDown() override {
        // The hook is shared by the whole program, so it is taken out before the base clears up
        // and does not reach tests that expect none.
        File4::Roads().readVer2Show = nullptr;
        Version2::TearDown();
    }
};

TEST_F(OpenVersion2, TheShowOpensUnderItsVersionThreeName) {
    WriteBytes(Folder() + "Hamlet.qw2", GoldenBytes("small_show.qw2"));
    // An identifier left from the show before must not pass to the one opened; the check for an
    // empty one below depends on this value.
    FileIdentifier = "an earlier show's";
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the templates have their own column
    File5::OpenMenuItem(Folder() + "Hamlet.qw2");
    EXPECT_EQ(gTN, 3);
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(DocNames(DocShow), "Hamlet (Ver 3).qw3");
    EXPECT_EQ(SaveFileName, "Hamlet (Ver 3).qw3");
    EXPECT_EQ(FileIdentifier, "");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Templates have been moved\r\ninto their own column.");
}

// A type's stock, frame label, frames and wattage in a slot holding no name:
// repaired with the lists' note, and the next type typed starts without them.
TEST_F(OpenVersion2, DetailsOfATypeSlotHoldingNoNameGoToNoTypeTypedLater) {
    WriteBytes(Folder() + "Hamlet.qw2", GoldenBytes("v2-type-details-in-free-slot.qw2"));
    // Two boxes come up in turn, first the note on the repaired lists, then the one on the
    // templates; each needs an answer queued beforehand.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the templates have their own column
    File5::OpenMenuItem(Folder() + "Hamlet.qw2");
    ASSERT_EQ(DocNames(DocShow), "Hamlet (Ver 3).qw3");
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, ListsNote);
    // The new name gets slot 2, the free slot that held the stray details in the file. If the
    // repair had left them there, the new type would inherit them.
    const int16_t item = AddTypedItem({{TypeCategory, "Leko"}});
    ASSERT_EQ(ItemTable(item, TypeCategory), 2);
    for (int row = TypeStock; row <= TypeKind; ++row) EXPECT_EQ(TypeDetails(2, row), 0) << "row " << row;
}

// A type labelled with the color sheet's slot, as older versions kept it:
// the show opens without the label, marked changed, and saves a show that
// opens again as it was saved.
TEST_F(OpenVersion2, ATypeLabelledWithTheColorSheetsSlotOpensWithoutItAndItsSaveReopens) {
    WriteBytes(Folder() + "Hamlet.qw2", GoldenBytes("v2-type-frame-label-105.qw2"));
    for (int box = 0; box < 2; ++box) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File5::OpenMenuItem(Folder() + "Hamlet.qw2");
    ASSERT_EQ(DocNames(DocShow), "Hamlet (Ver 3).qw3");
    // Looks the type up by name, as its slot is not fixed by the test. 0 means not found, since
    // names start at slot 1; it is asserted against before the result is used as an index.
    auto fresnel = [] {
        for (int slot = 1; slot <= gHX(InstrumentTypeList); ++slot)
            if (PhraseText(slot, InstrumentTypeList) == "Fresnel") return slot;
        return 0;
    };
    ASSERT_NE(fresnel(), 0);
    EXPECT_EQ(TypeDetails(fresnel(), TypeFrameLabel), 0);
    EXPECT_EQ(ShowChanged, -1);
    EXPECT_EQ(DocDirty(DocShow), -1);
    ASSERT_EQ(File4::FNSaveVer3File("Hamlet (Ver 3).qw3", Folder(), -1), -1);
    // Emptied so that what is checked next comes from the saved file and not from the show still
    // in memory.
    ResetShowTables();
    ASSERT_EQ(File::FNGetVer3File("Hamlet (Ver 3).qw3", Folder()), -1);
    ASSERT_NE(fresnel(), 0);
    EXPECT_EQ(TypeDetails(fresnel(), TypeFrameLabel), 0);
}

// The older file is not the show's file any more: closing the show, which
// was never saved under its new name, gives the older file back writable.
TEST_F(OpenVersion2, TheOlderFileLockedWhileOpenIsWritableAgainOnceClosed) {
    WriteBytes(Folder() + "Hamlet.qw2", GoldenBytes("small_show.qw2"));
    FileLocking = LockShowFiles;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the templates have their own column
    File5::OpenMenuItem(Folder() + "Hamlet.qw2");
    ASSERT_EQ(DocNames(DocShow), "Hamlet (Ver 3).qw3");
    EXPECT_TRUE(pf::IsReadOnly(Folder() + "Hamlet.qw2"));
    // Cleared so that the close meets no unsaved change and goes straight on to releasing the
    // file.
    DocDirty(DocShow) = 0;
    ASSERT_EQ(File4::FNCloseShowFile(), -1);
    EXPECT_FALSE(pf::IsReadOnly(Folder() + "Hamlet.qw2"));
}

TEST_F(OpenVersion2, ARefusedFileLeavesTheShowUnderItsOwnName) {
    BuildShowBefore();
    DocNames(DocShow) = "Before.qw3";
    DocFolders(DocShow) = Folder();
    SaveFileName = "Before.qw3";
    WriteBytes(Folder() + "Big.qw2", WithLine("small_show.qw2", ItemHeaderLine, " 5001        10 "));
    // Two answers: the reader's own "too big" box comes first, then the opening road's message
    // that the file could not be opened.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File5::OpenMenuItem(Folder() + "Big.qw2");
    ExpectShowBefore();
    EXPECT_EQ(DocNames(DocShow), "Before.qw3");
    EXPECT_EQ(SaveFileName, "Before.qw3");
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[1].prompt,
              "\"Big.qw2\"\r\ncould not be opened!\r\nIt may be damaged or not\r\na Qwendolrake Version 2 file.");
}

// A golden file with damaged lists or items, opened through File > Open.
struct HostileCase {
    const char* name;
    const char* file;
};
class HostileVersion2File : public OpenVersion2, public ::testing::WithParamInterface<HostileCase> {};

// Lists whose order a show's list checks cannot repair, or items naming what
// no list position holds: the file is refused whole, as a damaged one.
TEST_P(HostileVersion2File, IsRefusedWholeAndTheShowKept) {
    BuildShowBefore();
    DocNames(DocShow) = "Before.qw3";
    SaveFileName = "Before.qw3";
    WriteBytes(Folder() + "Hostile.qw2", GoldenBytes(GetParam().file));
    // One answer only: for these files the reader refuses without a box, so the opening road's
    // message is the only one.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File5::OpenMenuItem(Folder() + "Hostile.qw2");
    ExpectShowBefore();
    EXPECT_EQ(DocNames(DocShow), "Before.qw3");
    EXPECT_EQ(SaveFileName, "Before.qw3");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "\"Hostile.qw2\"\r\ncould not be opened!\r\nIt may be damaged or not\r\na Qwendolrake Version 2 file.");
}

INSTANTIATE_TEST_SUITE_P(Files, HostileVersion2File,
                         ::testing::Values(HostileCase{"OrderNamesSlotZeroSaveUnopenable",
                                                       "v2-order-slot0-save-unopenable.qw2"},
                                           HostileCase{"OrderNamesSlotZeroNameLost", "v2-order-slot0-name-lost.qw2"},
                                           HostileCase{"ItemNameOutsideItsList", "v2-item-name-outside-list.qw2"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace version2_file_test
