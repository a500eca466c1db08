// tests/interchange/merge/show_merge_test.cpp: another show file merged into
// the current show: the general parts brought in place, the items handed on
// as records, the warning for a show of another origin; after every merge
// the user's file, the document name and the parentheses setting as before
// and no temporary file left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/text_edits.h"
#include "files/save_show.h"
#include "files/show_file_reader.h"
#include "interchange/merge/file_merge.h"
#include "interchange/merge/import_merge.h"
#include "interchange/merge/merge_road.h"
#include "model/phrase_lists.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/other_show_state.h"
#include "state/phrase_tables.h"
#include "state/reset.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/type_kinds.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "support/file_size_limit.h"
#include "support/show_builder.h"
#include "support/temp_files.h"

namespace show_merge_test {

namespace {

using Strings = std::vector<std::string>;

Strings Split(const std::string& text, const std::string& separator) {
    Strings parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string Note(const pf::Arr<std::string, 0, MaxPhrases>& notes, int list, const std::string& name) {
    for (int slot = 1; slot <= gHX(list); ++slot)
        if (QW2::TrimAll(CategoryPhrases(slot, list)) == name) return QW2::TrimAll(notes(slot));
    return "(no such name)";
}

int16_t TypeSlot(const std::string& name) {
    for (int slot = 1; slot <= gHX(InstrumentTypeList); ++slot)
        if (QW2::TrimAll(CategoryPhrases(slot, InstrumentTypeList)) == name) return int16_t(slot);
    return -1;
}

int16_t NamedSlot(int list, const std::string& name, const std::string& note,
                  pf::Arr<std::string, 0, MaxPhrases>& notes) {
    const int16_t slot = AddName(list, name);
    SetPhraseNote(notes(slot), note);
    return slot;
}

void Choose(std::initializer_list<int> options) {
    for (int e = 0; e <= MergeCategories + LastColumnCategory; ++e) ScratchList(e) = 0;
    for (int e : options) ScratchList(e) = -1;
}

class ShowMerge : public ShowTables {
protected:
    // The merge file is built first and saved; the current show then.
    void Build(const std::function<void()>& other, const std::function<void()>& current) {
        other();
        ASSERT_EQ(File4::FNSaveVer3File("Other.qw3", Folder(), -1), -1);
        const std::string identifier = FileIdentifier;
        ResetShowTables();
        current();
        // Both began as one file unless the test says otherwise.
        FileIdentifier = identifier;
        DocNames(DocShow) = "Current.qw3";
        DocFolders(DocShow) = Folder();
        OtherFilePath = Folder() + "Other.qw3";
        OtherFileKind = CurrentDoc = FileShow3Kind;
    }
    // Current.qw3 read as the show, to merge the other file into.
    void OpenCurrent(const std::string& other) {
        ASSERT_EQ(File::FNGetVer3File("Current.qw3", Folder()), -1);
        DocNames(DocShow) = "Current.qw3";
        DocFolders(DocShow) = Folder();
        OtherFilePath = Folder() + other;
        OtherFileKind = CurrentDoc = FileShow3Kind;
    }
    // The item phase with the category chosen, then its records merged as
    // deferred action 30 merges them.
    static void MergeItems(int chosen) {
        Merge::ShowRecordMap();
        Choose({chosen});
        ASSERT_TRUE(MainCode::FNMergeDo());
        MergeRecords();
    }
    // What every merge leaves as it was.
    void ExpectShowFileKept(int16_t optionBits) {
        EXPECT_EQ(DocNames(DocShow), "Current.qw3");
        EXPECT_EQ(DocFolders(DocShow), Folder());
        EXPECT_EQ(OptionBits, optionBits);
        EXPECT_EQ(TempFiles(Folder()), Strings{});
        EXPECT_EQ(ShowChanged, -1);
    }
    // The records the merge handed on, matched to the end as the import-merge's turns match them.
    static void MergeRecords() {
        ReadPos = 0;
        SkipFirstPending = 0;
        for (int row = 0; row <= 7000; ++row) ScratchTable(row, MatchedColumn) = 0;
        EXPECT_EQ(Merge::FNImportMerge(ImportSeparator), 0);
    }
    static constexpr int16_t FileShow3Kind = 1;
};

// A type named with a control character in the file: the reader keeps the
// name as the merge takes it, so the show merged into itself adds no name.
TEST_F(ShowMerge, ShowMergedIntoItselfAddsNoNameForOneWithAControlCharacter) {
    AddItem({{TypeCategory, AddName(InstrumentTypeList,
                                    "Par\x0F"
                                    "64")}});
    ASSERT_EQ(File4::FNSaveVer3File("Current.qw3", Folder(), -1), -1);
    ResetShowTables();
    OpenCurrent("Current.qw3");
    FileIdentifier = ReadFileIdentifier;
    MergeItems(MergeCategories + TypeCategory);
    EXPECT_EQ(gTN, 1);
    EXPECT_EQ(gEX(InstrumentTypeList), 1);
    EXPECT_EQ(PhraseText(ItemTable(0, TypeCategory), InstrumentTypeList), "Par 64");
}

TEST_F(ShowMerge, CopySavedEarlierBringsExactlyItsChangedChannelsByIdNumber) {
    for (int channel : {1, 2, 3, 4, 5}) AddItem({{ChannelCategory, channel * 10}});
    ASSERT_EQ(File4::FNSaveVer3File("Current.qw3", Folder(), -1), -1);
    for (int item : {0, 2, 4}) ItemTable(item, ChannelCategory) = int16_t(ItemTable(item, ChannelCategory) + 1000);
    ItemTable(1, Number1Category) = 5;
    // In the copy the first and last items trade places: only their IDs tell them.
    for (int c = 0; c <= LastStoredCategory; ++c) std::swap(ItemTable(0, c), ItemTable(4, c));
    std::swap(ItemIds(0), ItemIds(4));
    ASSERT_EQ(File4::FNSaveVer3File("Other.qw3", Folder(), -1), -1);
    OpenCurrent("Other.qw3");
    MergeItems(MergeCategories + ChannelCategory);
    ASSERT_EQ(gTN, 5);
    std::vector<int> channels;
    for (int item = 0; item < gTN; ++item) channels.push_back(ItemTable(item, ChannelCategory));
    EXPECT_EQ(channels, (std::vector<int>{1010, 20, 1030, 40, 1050}));
    EXPECT_EQ(ItemTable(1, Number1Category), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

// The other show's items go to the merge as records the record reader gives
// back whole: a text that begins with the quote of quoted fields among them,
// whichever quote the Importing window last chose.
class QuotedTexts : public ShowMerge, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuotedTexts, ComeWholeFromTheOtherShow) {
    QuoteChar = GetParam();
    for (int channel : {1, 2, 3, 4}) AddItem({{ChannelCategory, channel * 10}});
    ASSERT_EQ(File4::FNSaveVer3File("Current.qw3", Folder(), -1), -1);
    const Strings texts{"\"Hero\" special", "\"", "'tis", "''"};
    for (int item = 0; item < 4; ++item)
        ItemTable(item, PurposeCategory) = AddName(PurposeList, texts[std::size_t(item)]);
    ASSERT_EQ(File4::FNSaveVer3File("Other.qw3", Folder(), -1), -1);
    OpenCurrent("Other.qw3");
    MergeItems(MergeCategories + PurposeCategory);
    ASSERT_EQ(gTN, 4);
    for (int item = 0; item < 4; ++item)
        EXPECT_EQ(PhraseText(ItemTable(item, PurposeCategory), PurposeList), texts[std::size_t(item)]) << item;
}

INSTANTIATE_TEST_SUITE_P(Quotes, QuotedTexts, ::testing::Values("\"", "'"),
                         [](const auto& row) { return std::string(row.param[0] == '"' ? "Double" : "Single"); });

// The other show's universes are not the current one's: a dimmer comes by
// its number, however the other show wrote it.
TEST_F(ShowMerge, ADimmerComesByItsNumberWhateverTheUniversesOfEitherShow) {
    Build(
        [] {
            Interpretations(DimmerCategory) = InterpUniverseDimmer;
            DmxUniverses(SystemA)(1, 0) = 513;
            DmxUniverses(SystemA)(1, 1) = 1024;
            ItemIds(AddItem({{ChannelCategory, 10}, {DimmerCategory, 5300}})) = 7;  // 2/18
        },
        [] {
            Interpretations(DimmerCategory) = InterpUniverseDimmer;
            DmxUniverses(SystemA)(1, 0) = 1025;
            DmxUniverses(SystemA)(1, 1) = 1536;
            ItemIds(AddItem({{ChannelCategory, 10}})) = 7;
        });
    MergeItems(MergeCategories + DimmerCategory);
    ASSERT_EQ(gTN, 1);
    EXPECT_EQ(ItemTable(0, DimmerCategory), 5300);
    EXPECT_EQ(Interpretations(DimmerCategory), InterpUniverseDimmer);
    EXPECT_TRUE(pf::script::Messages().empty());
}

// One general part chosen alone, between two shows built for it.
struct GeneralCase {
    const char* name;
    int option;
    std::function<void()> other, current, check;
};

class GeneralParts : public ShowMerge, public ::testing::WithParamInterface<GeneralCase> {};

TEST_P(GeneralParts, BringTheirPartInPlaceAndLeaveTheItems) {
    Build(GetParam().other, [] {
        GetParam().current();
        AddItem({{ChannelCategory, 10}});
        AddItem({{ChannelCategory, 20}});
    });
    Choose({GetParam().option});
    EXPECT_FALSE(MainCode::FNMergeDo());
    GetParam().check();
    ASSERT_EQ(gTN, 2);
    EXPECT_EQ(ItemTable(1, ChannelCategory), 20);
    EXPECT_EQ(SpecialQueue(0), 0);
    EXPECT_EQ(FileImageLength, 0);
    ExpectShowFileKept(OptionBits);
    EXPECT_TRUE(pf::script::Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Parts, GeneralParts,
    ::testing::Values(GeneralCase{"CircuitNotesAlone", MergeCircuitNotes,
                                  [] {
                                      NamedSlot(CircuitNameList, "C1", "", CircuitNotes);
                                      NamedSlot(CircuitNameList, "C3", "new", CircuitNotes);
                                      NamedSlot(PositionList, "FOH", "other pos", PositionNotes);
                                  },
                                  [] {
                                      NamedSlot(CircuitNameList, "C1", "old", CircuitNotes);
                                      NamedSlot(CircuitNameList, "C2", "keep", CircuitNotes);
                                      NamedSlot(PositionList, "FOH", "mine", PositionNotes);
                                  },
                                  [] {
                                      EXPECT_EQ(Note(CircuitNotes, CircuitNameList, "C1"), "");
                                      EXPECT_EQ(Note(CircuitNotes, CircuitNameList, "C2"), "keep");
                                      EXPECT_EQ(Note(CircuitNotes, CircuitNameList, "C3"), "new");
                                      EXPECT_EQ(Note(PositionNotes, PositionList, "FOH"), "mine");
                                  }},
                      GeneralCase{"ControlInfoWithoutRanges", MergeControlInfo,
                                  [] {
                                      SystemNotes(1) = "their B";
                                      SystemSettings(0, SysVoltage) = 230;
                                  },
                                  [] {
                                      for (int s : {0, 1}) {
                                          gHD(s) = 1;
                                          DimmerRanges(s)(1, RangeStart) = 1;
                                          DimmerRanges(s)(1, RangeEnd) = 12;
                                      }
                                      SystemNotes(1) = "mine";
                                      SystemSettings(0, SysHighChannel) = 990;
                                  },
                                  [] {
                                      for (int s = 0; s < SystemCount; ++s) EXPECT_EQ(gHD(s), 0) << "system " << s;
                                      EXPECT_EQ(SystemNotes(1), "their B");
                                      EXPECT_EQ(SystemSettings(0, SysVoltage), 230);
                                      // The highest channel is the current show's own.
                                      EXPECT_EQ(SystemSettings(0, SysHighChannel), 990);
                                  }},
                      GeneralCase{"StockOfATypeOnlyTheOtherHas", MergeStockQty,
                                  [] {
                                      const int16_t slot = AddName(InstrumentTypeList, "Fresnel");
                                      TypeDetails(slot, TypeStock) = 12;
                                      TypeDetails(slot, TypeDefaultWatts) = 1000;
                                      TypeDetails(slot, TypeKind) = 3;
                                  },
                                  [] { TypeDetails(AddName(InstrumentTypeList, "Leko"), TypeStock) = 7; },
                                  [] {
                                      const int16_t fresnel = TypeSlot("Fresnel");
                                      ASSERT_GT(fresnel, 0);
                                      EXPECT_EQ(CategoryOrderPointers(gEX(InstrumentTypeList), InstrumentTypeList),
                                                fresnel);
                                      EXPECT_EQ(TypeDetails(fresnel, TypeStock), 12);
                                      EXPECT_EQ(TypeDetails(fresnel, TypeDefaultWatts), 1000);
                                      EXPECT_EQ(TypeDetails(fresnel, TypeKind), 3);
                                      EXPECT_EQ(TypeDetails(TypeSlot("Leko"), TypeStock), 7);
                                  }},
                      GeneralCase{"Footnotes", MergeFootnotes, [] { NoteTexts(FootnoteRow, 3) = "Borrowed"; },
                                  [] { NoteTexts(FootnoteRow, 1) = "Mine"; },
                                  [] {
                                      EXPECT_EQ(NoteTexts(FootnoteRow, 3), "Borrowed");
                                      EXPECT_EQ(NoteTexts(FootnoteRow, 1), "");
                                  }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ShowMerge, FullListStopsTheGeneralPartsAndTheItems) {
    Build([] { NamedSlot(PositionList, "New Pipe", "hung", PositionNotes); },
          [] {
              std::vector<std::string> names;
              for (int k = 1; k <= MaxPhrases; ++k) names.push_back("Pos " + std::to_string(k));
              FillNames(PositionList, names);
              AddItem({{ChannelCategory, 10}});
          });
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Choose({MergePositionNotes, MergeFootnotes, MergeCategories + ChannelCategory});
    EXPECT_FALSE(MainCode::FNMergeDo());
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt.rfind("Sorry!\r\nNo more room for", 0), 0u)
        << pf::script::Messages()[0].prompt;
    EXPECT_EQ(gHX(PositionList), MaxPhrases);
    EXPECT_EQ(FileImageLength, 0);
    ExpectShowFileKept(OptionBits);
}

// The merge file goes through the list checks File > Open runs, their note
// told once for both phases: its items bring what the repaired lists give
// them, and a name it keeps in no list position joins no list of the user's.
TEST_F(ShowMerge, ADamagedShowIsRepairedAsFileOpenRepairsItToldOnce) {
    Build(
        [] {
            const int16_t red = AddName(ColorList, "R02");
            for (int channel = 1; channel <= 6; ++channel)
                AddItem({{ChannelCategory, channel * 10}, {ColorCategory, red}});
            // The items name a Color slot that holds no name any more.
            SetPhrase(red, ColorList, "");
            NamedSlot(PositionList, "Ghost", "hidden", PositionNotes);
            gEX(PositionList) = 0;
        },
        [] {
            const int16_t amber = AddName(ColorList, "R33");
            for (int channel = 1; channel <= 6; ++channel)
                AddItem({{ChannelCategory, channel * 10}, {ColorCategory, amber}});
        });
    Merge::ShowRecordMap();
    Choose({MergePositionNotes, MergeCategories + ColorCategory});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ASSERT_TRUE(MainCode::FNMergeDo());
    MergeRecords();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, ListsNote);
    ASSERT_EQ(gTN, 6);
    for (int item = 0; item < gTN; ++item) EXPECT_EQ(ItemTable(item, ColorCategory), 0) << "item " << item;
    EXPECT_EQ(gEX(PositionList), 0);
    EXPECT_EQ(Note(PositionNotes, PositionList, "Ghost"), "(no such name)");
    ExpectShowFileKept(OptionBits);
}

// What the merge file keeps in slot 0, which no name holds, belongs to no
// type and no name: the user's items without a type keep their kind, which
// no kind of a typed unit matched with them changes either, and no type or
// note of the user's takes it, whichever parts are merged.
TEST_F(ShowMerge, NothingTheOtherShowKeepsInSlotZeroJoinsTheUsersShow) {
    Build(
        [] {
            for (int channel : {10, 20}) AddItem({{ChannelCategory, channel}});
            const int16_t par = AddName(InstrumentTypeList, "Par");
            TypeDetails(par, TypeKind) = KindPower;
            AddItem({{ChannelCategory, 30}, {TypeCategory, par}});
            for (int row = TypeStock; row < TypeKind; ++row) TypeDetails(0, row) = 4;
            TypeDetails(0, TypeKind) = KindOther;
            SetPhraseNote(PositionNotes(0), "slot 0's");
            SetPhraseNote(CircuitNotes(0), "slot 0's");
        },
        [] {
            AddItem({{ChannelCategory, 10}});
            const int16_t leko = AddName(InstrumentTypeList, "Leko");
            TypeDetails(leko, TypeKind) = KindDevice;
            AddItem({{ChannelCategory, 20}, {TypeCategory, leko}});
            AddItem({{ChannelCategory, 30}});
        });
    Merge::ShowRecordMap();
    Choose(
        {MergeColorFrameInfo, MergeStockQty, MergePositionNotes, MergeCircuitNotes, MergeCategories + ChannelCategory});
    ASSERT_TRUE(MainCode::FNMergeDo());
    MergeRecords();
    EXPECT_TRUE(pf::script::Messages().empty());
    ASSERT_EQ(gTN, 3);
    for (int row = TypeStock; row <= TypeKind; ++row) EXPECT_EQ(TypeDetails(0, row), 0) << "row " << row;
    EXPECT_EQ(QW2::TrimAll(PositionNotes(0)), "");
    EXPECT_EQ(QW2::TrimAll(CircuitNotes(0)), "");
    EXPECT_EQ(TypeDetails(TypeSlot("Leko"), TypeKind), KindDevice);
    ExpectShowFileKept(OptionBits);
}

// General-information files the merge cannot have written: each is refused
// with its message, never with an error, the blocks before it brought in.
struct RefusedGeneralCase {
    const char* name;
    int option;
    std::string file;
};

class RefusedGeneral : public ShowMerge, public ::testing::WithParamInterface<RefusedGeneralCase> {};

TEST_P(RefusedGeneral, IsToldAndReadsNoFurther) {
    const RefusedGeneralCase& c = GetParam();
    Choose({c.option, MergeFootnotes});
    NoteTexts(FootnoteRow, 1) = "Mine";
    pf::SafeWrite(Folder() + "general.tmp", c.file);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);

    EXPECT_FALSE(MainCode::ReadGeneralInfo(Folder() + "general.tmp"));

    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nThe general information of the merge file\r\ncould not be read, so only part of it was "
              "brought in.");
    EXPECT_EQ(NoteTexts(FootnoteRow, 1), "Mine") << "the footnotes after the refused block";
}

// A frame size one value past the double range (a fuzz finding: it stopped
// the merge with an overflow error); a count of ranges past its table; a
// file cut in the middle of a block; a type's kind or frame label past what
// their users index.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedGeneral,
    ::testing::Values(
        RefusedGeneralCase{"FrameSizeBeyondAnyNumber", MergeColorFrameInfo, "0\r\n1\r\n1\r\n71e532768\r\n"},
        RefusedGeneralCase{"RangesPastTheirTable", MergeControlInfo, "A\r\n20\r\n20\r\n120\r\n61\r\n"},
        RefusedGeneralCase{"CutInANote", MergePositionNotes, "1\r\nFOH\r\n"},
        RefusedGeneralCase{"KindPastOther", MergeStockQty, "1\r\nFresnel\r\n12\r\n575\r\n6\r\n"},
        RefusedGeneralCase{"FrameLabelPastTheLast", MergeColorFrameInfo, "1\r\nFresnel\r\n105\r\n1\r\n1\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// The other show as the current one with three channels changed.
class ItemRecords : public ShowMerge {
protected:
    void SetUp() override {
        ShowMerge::SetUp();
        Build(
            [] {
                for (int channel : {1, 2, 3, 4, 5}) AddItem({{ChannelCategory, channel * 10}});
                for (int item : {0, 2, 4})
                    ItemTable(item, ChannelCategory) = int16_t(ItemTable(item, ChannelCategory) + 100);
                ItemIds(1) = 0;
            },
            [] {
                for (int channel : {1, 2, 3, 4, 5}) AddItem({{ChannelCategory, channel * 10}});
            });
    }
};

TEST_F(ItemRecords, OtherShowItemsBecomeRecordsOfTheShowFileMap) {
    OptionBits = int16_t(OptionBits | ChannelInParentheses);
    const int16_t optionBits = OptionBits;
    Choose({MergeCategories + ChannelCategory});
    ASSERT_TRUE(MainCode::FNMergeDo());
    EXPECT_EQ(CurrentDoc, DocTabText);
    EXPECT_EQ(ImportSeparator, 9);
    const std::string image = FileImage.substr(0, std::size_t(FileImageLength));
    const Strings lines = Split(image, "\r\n");
    ASSERT_EQ(lines.size(), 6u) << image;
    EXPECT_EQ(lines.back(), "");
    Strings channels;
    for (int k = 0; k < 5; ++k) {
        const Strings fields = Split(lines[std::size_t(k)], "\t");
        ASSERT_EQ(fields.size(), 25u) << lines[std::size_t(k)];
        // The ID with the blank of its sign, and every item has one.
        EXPECT_EQ(fields[0].substr(0, 1), " ");
        EXPECT_GT(std::stol(fields[0]), 0);
        EXPECT_EQ(fields[24].size(), std::size_t(ExternalIdWidth));
        channels.push_back(fields[2]);
    }
    EXPECT_EQ(channels, (Strings{"11", "2", "13", "4", "15"}));
    // The current show is back, untouched by the merge so far.
    ASSERT_EQ(gTN, 5);
    EXPECT_EQ(ItemTable(0, ChannelCategory), 10);
    ExpectShowFileKept(optionBits);
}

TEST_F(ItemRecords, ACopyThatCannotBeWrittenMergesNothing) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Choose({MergeFootnotes, MergeCategories + ChannelCategory});
    {
        const FileSizeLimit limit(64);
        EXPECT_FALSE(MainCode::FNMergeDo());
    }
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nThe show could not be saved aside before merging,\r\nso nothing was merged.");
    ASSERT_EQ(gTN, 5);
    EXPECT_EQ(ItemTable(0, ChannelCategory), 10);
    EXPECT_EQ(FileImageLength, 0);
    ExpectShowFileKept(OptionBits);
}

TEST_F(ItemRecords, NothingButUnmatchedItemsChosenMergesNothing) {
    Choose({MergeAddUnmatched, MergeMarkAdded});
    EXPECT_FALSE(MainCode::FNMergeDo());
    EXPECT_EQ(FileImageLength, 0);
    EXPECT_EQ(gTN, 5);
    EXPECT_EQ(TempFiles(Folder()), Strings{});
}

// Whether the merge warns that the two shows did not begin as one file.
struct OriginCase {
    const char* name;
    std::string identifier;
    bool warned;
};

class MergeOrigin : public ItemRecords, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(MergeOrigin, WarnsOnlyForAnotherOriginAndMergesAnyway) {
    FileIdentifier = GetParam().identifier == "same" ? FileIdentifier : GetParam().identifier;
    if (GetParam().warned) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Choose({MergeCategories + ChannelCategory});
    ASSERT_TRUE(MainCode::FNMergeDo());
    EXPECT_GT(FileImageLength, 0);
    const auto& shown = pf::script::Messages();
    ASSERT_EQ(shown.size(), GetParam().warned ? 1u : 0u);
    if (GetParam().warned) {
        EXPECT_EQ(shown[0].prompt,
                  "WARNING!\r\nThe two show files did not\r\nstart out as the same file!\r\nMerging may not be "
                  "successful!");
    }
}

INSTANTIATE_TEST_SUITE_P(Origins, MergeOrigin,
                         ::testing::Values(OriginCase{"SameFile", "same", false},
                                           OriginCase{"AnotherFile", "12/01/98 10:00:00 1 2 PC", true},
                                           OriginCase{"NeverSaved", "", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ItemRecords, OlderShowBringsItsConvertedRangesAndItsItemsWithoutAWarning) {
    const std::string older = Folder() + "Older.qw2";
    pf::SafeWrite(older, pf::ReadAll(std::string(QW_TEST_DATA) + "/files/small_show.qw2"));
    OtherFilePath = older;
    OtherFileKind = CurrentDoc = 10;
    Choose({MergeControlInfo, MergeCategories + ChannelCategory});
    ASSERT_TRUE(MainCode::FNMergeDo());
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(gHD(SystemA), 2);
    EXPECT_EQ(DimmerRangeLabels(SystemA, 1), "Main rack");
    // The older format's ranges were given their dimmers before they came in.
    EXPECT_GT(DimmerDetails(0, 0), 0);
    EXPECT_EQ(SpecialQueue(0), 0);
    EXPECT_EQ(std::count(FileImage.begin(), FileImage.end(), '\n'), 3);
    ASSERT_EQ(gTN, 5);
    ExpectShowFileKept(OptionBits);
}

TEST_F(ItemRecords, MergeFileRefusedByItsReaderLeavesTheShow) {
    const std::string whole = pf::ReadAll(OtherFilePath);
    pf::SafeWrite(OtherFilePath, whole.substr(0, whole.size() / 2));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Choose({MergeCategories + ChannelCategory, MergeFootnotes});
    EXPECT_FALSE(MainCode::FNMergeDo());
    ASSERT_EQ(gTN, 5);
    EXPECT_EQ(ItemTable(4, ChannelCategory), 50);
    EXPECT_EQ(FileImageLength, 0);
    ExpectShowFileKept(OptionBits);
}

}  // namespace

}  // namespace show_merge_test
