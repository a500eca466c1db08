// tests/files/show_file_reader_test.cpp: reading version-3 shows back, the
// older format, and a table of damaged files with their messages and results.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "files/save_show.h"
#include "files/show_file_reader.h"
#include "model/phrase_lists.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "show_samples.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/reset.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"

namespace show_file_reader_test {

namespace {

class ReadShow : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        UseGoldenSetup();
    }
    // A show in memory that a refused file must leave alone.
    void PutMarkerShow() {
        gTN = 1;
        ItemIds(0) = 42;
        ItemTable(0, 1) = 990;
        ShowInfo(1) = "Before";
        LastLayoutUsed = "Kept.qwl";
    }
    void ExpectMarkerShow() {
        EXPECT_EQ(gTN, 1);
        EXPECT_EQ(ItemIds(0), 42);
        EXPECT_EQ(ItemTable(0, 1), 990);
        EXPECT_EQ(ShowInfo(1), "Before");
        EXPECT_EQ(LastLayoutUsed, "Kept.qwl");
    }
    int16_t Read(const std::string& bytes) {
        WriteBytes(Folder() + "In.qw3", bytes);
        return File::FNGetVer3File("In.qw3", Folder());
    }
};

TEST_F(ReadShow, SmallGoldenFileFillsTheTables) {
    ASSERT_EQ(File::FNGetVer3File("small_show.qw3", std::string(QW_TEST_DATA) + "/files/"), -1);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(ReadFileIdentifier, "03-04-202605:06:07 123 456PC");
    EXPECT_EQ(ShowInfo(2), "  Elsinore  ");
    EXPECT_EQ(ShowNote, "Notes here" + std::string(30, ' '));
    EXPECT_EQ(PhraseText(1, PositionList), "FOH");
    EXPECT_EQ(CategoryOrderPointers(1, PositionList), 2);
    EXPECT_EQ(ExternalIds(0), "EXT-1" + std::string(20, ' '));
    EXPECT_EQ(ItemTable(1, 2), -20);
    EXPECT_EQ(ItemTable(1, 21), 3);
    EXPECT_EQ(DimmerRanges(0)(1, RangeCapacity), 2400);
    EXPECT_EQ(DimmerDetails(2, DetailMultiplexed), -1);
    EXPECT_EQ(PositionNotes(1).substr(0, 12), "Balcony rail");
    EXPECT_EQ(FKeyTexts(2), "F2\xffR02");
    EXPECT_EQ(FocusChartSetup(0, 3), 7);
    EXPECT_EQ(HeaderOverrideFonts(0), "Arial");
    EXPECT_EQ(LastLayoutUsed, "Tour.qwl");
    EXPECT_EQ(DmxUniverses(0)(0, 1), 512);
    EXPECT_EQ(DmxUniverseLabels(0, 0), "House");
}

TEST_F(ReadShow, RoundTripGivesTheSameFileAgain) {
    BuildSmallShow();
    ASSERT_EQ(File4::FNSaveVer3File("A.qw3", Folder(), 0), -1);
    ResetShowTables();
    UseGoldenSetup();
    ASSERT_EQ(File::FNGetVer3File("A.qw3", Folder()), -1);
    FileIdentifier = ReadFileIdentifier;
    ASSERT_EQ(File4::FNSaveVer3File("B.qw3", Folder(), 0), -1);
    EXPECT_EQ(FirstDifference(FileBytes(Folder() + "B.qw3"), FileBytes(Folder() + "A.qw3")), "");
}

TEST_F(ReadShow, FixedNamesOfCategories22To26AndDimmerCodeAreRepaired) {
    std::string bytes = GoldenBytes("empty_show.qw3");
    bytes.replace(bytes.find("Device Type"), 11, "Gadget Kind");
    bytes.replace(bytes.find("Unit Sequence"), 13, "Order of Unit");
    ASSERT_EQ(Read(bytes), -1);
    EXPECT_EQ(CategoryNames(22, LongName).substr(0, 11), "Device Type");
    EXPECT_EQ(CategoryNames(26, LongName).substr(0, 13), "Unit Sequence");
}

TEST_F(ReadShow, ChangedVocabularyGivesTheNoteAndMarksThePreferences) {
    std::string bytes = GoldenBytes("empty_show.qw3");
    bytes.replace(bytes.find("Purpose\r\nPurpose"), 16, "Focus\r\nPurpose");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ASSERT_EQ(Read(bytes), -1);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Note!\r\nVocabulary has changed");
    EXPECT_EQ(DocDirty(DocPrefs), -1);
    DocDirty(DocPrefs) = 0;
    PrefWords(7) = 2;
    bytes.replace(bytes.find("Focus\r\n"), 7, "Aim\r\n");
    ASSERT_EQ(Read(bytes), -1);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(DocDirty(DocPrefs), -1);
}

TEST_F(ReadShow, OldestMacFormatWithItsOwnControlLayout) {
    ItemIdBase = 300000;
    ASSERT_EQ(File::FNGetVer3File("mac_100596.qw3", std::string(QW_TEST_DATA) + "/files/"), -1);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(ReadFileIdentifier, "");
    EXPECT_EQ(ShowInfo(1), "Old Mac show");
    EXPECT_EQ(HighNums(0, 1), 240);
    EXPECT_EQ(LowNums(0, 1), 10);
    EXPECT_EQ(Interpretations(2), 11);
    EXPECT_EQ(ItemTable(0, 6), 0);
    EXPECT_EQ(ItemIds(0), 300002);
    EXPECT_EQ(SystemNotes(0), "One rack");
    EXPECT_EQ(SystemSettings(0, SysVoltage), 120);
    EXPECT_EQ(gHD(0), 1);
    EXPECT_EQ(DimmerRanges(0)(1, RangeType), 5);
    // Origin 2: the first Macintosh degree sign becomes this program's.
    EXPECT_EQ(PhraseText(1, 3), "Blue \xb0 and \xa1");
}

struct DamageCase {
    const char* name;
    const char* find;     // text of the golden small show to change
    const char* replace;  // its replacement
    int16_t result;
    const char* message;  // the one message shown, "" for none
    bool showKept;        // the show in memory stays as it was
};
class DamagedFile : public ReadShow, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, GivesItsMessageAndResult) {
    const DamageCase& c = GetParam();
    std::string bytes = GoldenBytes("small_show.qw3");
    const std::size_t at = bytes.find(c.find);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, std::string(c.find).size(), c.replace);
    PutMarkerShow();
    if (*c.message) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(bytes), c.result);
    if (*c.message) {
        ASSERT_EQ(pf::script::Messages().size(), 1u);
        EXPECT_EQ(pf::script::Messages()[0].prompt, c.message);
    } else {
        EXPECT_TRUE(pf::script::Messages().empty());
    }
    if (c.showKept) ExpectMarkerShow();
}

constexpr const char* ExtraData =
    "This file had extra data in it that\r\nthis version of Qwendolrake\r\ncould not get.";

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(
        DamageCase{"NotAShow", "QWFORMAT V3 2/8/99", "QWFORMAT V3 2/8/98", 0, Structure, true},
        DamageCase{"VocabularyCount", "** Vocabulary:\r\n 39 ", "** Vocabulary:\r\n 38 ", 0, Structure, true},
        DamageCase{"ListTooBig", "** Category Highest:\r\n 9 \r\n 0 \r\n 0 ",
                   "** Category Highest:\r\n 9 \r\n 0 \r\n 2001 ", 0, TooBigText, true},
        DamageCase{"NegativeListCount", "** Category Highest:\r\n 9 \r\n 0 \r\n 0 ",
                   "** Category Highest:\r\n 9 \r\n 0 \r\n-5 ", 0, Structure, true},
        DamageCase{"OrderPointerOutsideTheList", "** Category Order Pointers:\r\n 0 ",
                   "** Category Order Pointers:\r\n 2002 ", 0, Structure, true},
        DamageCase{"TooManyItems", "** Item Info:\r\n 1 ", "** Item Info:\r\n 5000 ", 0, TooBigText, true},
        DamageCase{"ItemsCutShort", "** Item Info:\r\n 1 ", "** Item Info:\r\n 3 ", 0, Structure, true},
        DamageCase{"DimmerSlotsBeyondTheTable", " 2 \r\n 4 \r\n 1 ", " 6000 \r\n 4 \r\n 1 ", -1, Dimmers, false},
        DamageCase{"LockFlagsBeyondTheTable", "** Position Lock Flags:\r\n 1 ", "** Position Lock Flags:\r\n 2001 ", 0,
                   Structure, true},
        DamageCase{"FocusChartsBeyondTheTable", "** 2 Focus Charts:\r\n 3 ", "** 2 Focus Charts:\r\n 2001 ", 0,
                   Structure, true},
        DamageCase{"UniverseCount", "** DMX Universes:\r\n 5 ", "** DMX Universes:\r\n 6 ", 0, Structure, true},
        DamageCase{"EndLineMissing", "QW3 EOF\r\n\x1a", "", -1, ExtraData, false},
        DamageCase{"SomethingElseAtTheEnd", "QW3 EOF", "MORE STUFF", -1, ExtraData, false}),
    [](const auto& row) { return std::string(row.param.name); });

// File > Open is one command: each trouble of the file is told, the erased
// dimmers as well as the extra data.
TEST_F(ReadShow, DamagedDimmersAndExtraDataAreBothToldInOneCommand) {
    std::string bytes = GoldenBytes("small_show.qw3");
    for (const auto& [find, replace] :
         {std::pair<std::string, std::string>{" 2 \r\n 4 \r\n 1 ", " 6000 \r\n 4 \r\n 1 "},
          {"QW3 EOF", "MORE STUFF"}}) {
        const std::size_t at = bytes.find(find);
        ASSERT_NE(at, std::string::npos) << find;
        bytes.replace(at, find.size(), replace);
    }
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    {
        const pf::CommandScope command;
        EXPECT_EQ(Read(bytes), -1);
    }
    std::vector<std::string> prompts;
    for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
    EXPECT_EQ(prompts, (std::vector<std::string>{ExtraData, Dimmers}));
    EXPECT_EQ(gHD(0), 0);
}

TEST_F(ReadShow, SharedDimmerSlotErasesTheDimmersAndReadsTheRest) {
    BuildSmallShow();
    gHD(1) = 1;
    DimmerRanges(1)(1, RangeStart) = 30;
    DimmerRanges(1)(1, RangeEnd) = 31;
    DimmerRanges(1)(1, RangeFirstSlot) = 2;
    DimmerRanges(1)(1, RangeLastSlot) = 3;
    ASSERT_EQ(File4::FNSaveVer3File("Shared.qw3", Folder(), 0), -1);
    ResetShowTables();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(File::FNGetVer3File("Shared.qw3", Folder()), -1);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, Dimmers);
    EXPECT_EQ(gHD(0), 0);
    EXPECT_EQ(gHD(1), 0);
    EXPECT_EQ(DimmerDetails(0, 0), 0);
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(NoteTexts(MarkNoteRow, 1), "Specials");
    EXPECT_EQ(DmxUniverseLabels(0, 0), "House");
}

TEST_F(ReadShow, MissingFileIsReportedAndTheShowKept) {
    PutMarkerShow();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(File::FNGetVer3File("Gone.qw3", Folder()), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry - Could not find\r\n" + Folder() + "Gone.qw3");
    ExpectMarkerShow();
}

TEST_F(ReadShow, DuplicateItemIdsAreRepaired) {
    std::string bytes = GoldenBytes("small_show.qw3");
    bytes.replace(bytes.find(" 100002 "), 8, " 100001 ");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ASSERT_EQ(Read(bytes), -1);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_NE(ItemIds(0), ItemIds(1));
}

}  // namespace

}  // namespace show_file_reader_test
