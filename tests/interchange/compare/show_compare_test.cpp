// tests/interchange/compare/show_compare_test.cpp: the show compared with
// another show file: a copy of itself, added, deleted and changed units in
// every report, the 30% question, the item limit, the comparison paperwork,
// and the show, its marks and its files as they were afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compare_fixture.h"
#include "core/ProgressWnd.h"
#include "draw/widest_texts.h"
#include "files/save_show.h"
#include "files/save_version2.h"
#include "interchange/compare/show_compare.h"
#include "model/patch_list.h"
#include "platform/scripting/printer_script.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"
#include "state/other_show_state.h"
#include "support/expected_messages.h"
#include "support/file_size_limit.h"
#include "support/temp_files.h"

namespace show_compare_test {

namespace {

// Both shows lie in the same folder under different names, so the older show can be replaced or
// spoilt while the user's file stays as the yardstick for ExpectShowAsItWas.
constexpr const char* OtherShow = "Older.qw3";
constexpr const char* UsersShow = "Current.qw3";

// A test saves with OlderShow, then edits the tables in memory, so the files keep the older state
// and the tables become the current show. After that it chooses reports, queues answers for the
// messages it expects, and calls CompareWithOlder.
class ShowComparing : public Comparing {
protected:
    // Units 1..count on Pipe 1, channel = unit, dimmer = unit + 100, saved
    // as the older show; the tables then hold it as the current show, the
    // user's own file saved beside it.
    void OlderShow(int count) {
        // Units count from 1 but items from 0: unit 1 is item 0, and unit 10 of ten is item 9.
        for (int unit = 1; unit <= count; ++unit)
            AddTypedItem({{PositionCategory, "Pipe 1"},
                          {UnitCategory, std::to_string(unit)},
                          {ChannelCategory, std::to_string(unit)},
                          {DimmerCategory, std::to_string(unit + 100)},
                          {PurposeCategory, "Wash"}});
        ASSERT_EQ(File4::FNSaveVer3File(OtherShow, Folder(), -1), -1);
        ASSERT_EQ(File4::FNSaveVer3File(UsersShow, Folder(), -1), -1);
        // The marks are cleared after both saves, so a mark found set later comes from what
        // followed and not from building the show.
        DocNames(DocShow) = UsersShow;
        DocFolders(DocShow) = Folder();
        DocDirty(DocShow) = 0;
        ShowChanged = 0;
        usersBytes_ = pf::ReadAll(Folder() + UsersShow);
    }
    // The last units dropped from the current show, as if deleted since.
    static void DropLast(int count) {
        // gTN is lowered first because the items fill slots 0 to gTN - 1, so the new gTN is the
        // slot to clear. With ten items, DropLast(1) sets gTN to 9 and empties slot 9, which is
        // unit 10. Dropping from the end keeps the other units in their slots, and clearing the ID
        // leaves nothing of the old unit for a later item in that slot.
        for (int i = 0; i < count; ++i) {
            gTN = int16_t(gTN - 1);
            for (int category = 0; category <= LastStoredCategory; ++category) ItemTable(gTN, category) = 0;
            ItemIds(gTN) = 0;
        }
    }
    // The other file's name, its folder and the current document are passed in globals, so they
    // must be set before CompareDo. OtherFilePath goes in as a bare file name; a comparison that
    // reads the other show leaves the name with its date there instead.
    void CompareWithOlder(ReportDestination where = ReportToWindow, const char* other = OtherShow) {
        OtherFilePath = other;
        OtherFileFolder = Folder();
        CurrentDoc = DocShow;
        BeforeComparing(where);
        MainCode5::CompareDo();
    }
    // The show, its marks and its files as the user left them.
    void ExpectShowAsItWas(int16_t items) {
        // The count is the one after the test's own edits, not the one OlderShow made. The
        // comparison may add the other show's units to the tables while it works, so an equal
        // count shows they were taken out again.
        EXPECT_EQ(gTN, items);
        EXPECT_EQ(DocDirty(DocShow), 0);
        EXPECT_EQ(ShowChanged, 0);
        EXPECT_EQ(ComparePaperwork, 0);
        EXPECT_EQ(pf::ReadAll(Folder() + UsersShow), usersBytes_) << "the user's show file is never written";
        EXPECT_TRUE(TempFiles(Folder()).empty());
    }

    // Filled at the end of OlderShow. A test that builds its show without OlderShow has nothing
    // here to compare with, and checks gTN directly instead.
    std::string usersBytes_;
};

TEST_F(ShowComparing, ACopyOfItselfMatchesEveryItemAndReportsNothing) {
    OlderShow(10);
    AllReports();

    CompareWithOlder();

    // All reports are chosen, yet no section heading appears: a section without entries prints
    // nothing, and just the title and the end line remain.
    EXPECT_EQ(Report(ReportToWindow), "COMPARISON\r\n\r\n\r\n----- End of Report -----\r\n");
    for (int16_t item = 0; item < 10; ++item) EXPECT_EQ(ScratchLongs(item), CompareSame) << "item " << item;
    EXPECT_EQ(ScratchTable(PatchCountRow, PatchCountColumn), 0);
    EXPECT_TRUE(pf::script::Messages().empty()) << "no 30% question, no identity warning";
    EXPECT_EQ(CompareFileText, std::string(OtherShow) + ", dated " + DatedText);
    EXPECT_EQ(OtherFilePath, CompareFileText);
    ExpectShowAsItWas(10);
}

TEST_F(ShowComparing, AddedDeletedAndChangedUnitsReachTheirReports) {
    OlderShow(10);
    // Unit 10 goes first, leaving nine items, so the unit added below takes the freed slot 9 and
    // the count is ten again for the final check.
    DropLast(1);
    // The table holds ten times the channel shown: 70 is expected in the reports as channel 7.
    // Unit 1 was saved with channel 1, so this is its one change.
    ItemTable(0, ChannelCategory) = 70;
    const int16_t added = AddTypedItem({{PositionCategory, "Pipe 1"}, {UnitCategory, "11"}, {ChannelCategory, "99"}});
    // Without an ID the new unit cannot be taken for one of the older show's units.
    ItemIds(added) = 0;
    // These four columns, in this order, shape the expected lines: a tab before each cell, then
    // position, unit, channel in brackets and dimmer. The added unit has no dimmer, so its line
    // ends with an empty cell.
    SetColumns(KindReport,
               {{PositionCategory, 1440}, {UnitCategory, 600}, {ChannelCategory, 600}, {DimmerCategory, 600}});
    AllReports();

    CompareWithOlder(ReportToFile);

    const std::string report = Report(ReportToFile);
    const auto has = [&](const std::string& text) { return report.find(text) != std::string::npos; };
    // The search starts at the heading because the same unit line can stand in several sections:
    // unit 1's line is expected under both the changed items and the channel changes.
    const auto after = [&](const std::string& heading, const std::string& text) {
        const std::size_t at = report.find(heading);
        return at != std::string::npos && report.find(text, at) != std::string::npos;
    };
    EXPECT_TRUE(after("ADDED ITEMS:", "\tPipe 1\t11\t(99)\t\r\n")) << report;
    EXPECT_TRUE(after("DELETED ITEMS:", "\tPipe 1\t10\t(10)\t110\r\n")) << report;
    EXPECT_TRUE(has("\tDimmer#101 was in channel 1 and is now in channel 7\r\n")) << report;
    // The row of equal signs marks the changed cell. Three tabs lead to the third column, the
    // channel, which is where (7) stands in the line above.
    EXPECT_TRUE(after("ITEMS WITH CHANGES:", "\tPipe 1\t1\t(7)\t101\r\n\t\t\t" + std::string(50, '=') + "\t\r\n"))
        << report;
    EXPECT_TRUE(after("Channel Changes:", "\tPipe 1\t1\t(7)\t101\r\n")) << report;
    // Unit 1 kept dimmer 101 through its channel change, so no dimmer section may appear.
    EXPECT_FALSE(has("Dimmer Changes:")) << report;
    EXPECT_EQ(ScratchLongs(added), CompareAdded);
    EXPECT_EQ(pf::script::Dialogs().size(), 1u);
    ExpectShowAsItWas(10);
}

// The other show goes through the list checks File > Open runs, with their
// note, and the user's show keeps its undo however the other's lists were.
TEST_F(ShowComparing, ADamagedShowIsRepairedAsFileOpenRepairsItWithItsNote) {
    OlderShow(10);
    // A Color slot holding no name, which the list checks take from the item.
    ItemTable(0, ColorCategory) = 5;
    ASSERT_EQ(File4::FNSaveVer3File("Damaged.qw3", Folder(), -1), -1);
    // The slot is emptied again in memory, so the saved file alone is damaged. Once repaired it
    // equals the current show, which is why the report below is empty.
    ItemTable(0, ColorCategory) = 0;
    // A value other than zero, so that a reset during the other show's list checks would be seen.
    UndoKind = 3;
    AllReports();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);

    CompareWithOlder(ReportToWindow, "Damaged.qw3");

    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, ListsNote);
    EXPECT_EQ(Report(ReportToWindow), "COMPARISON\r\n\r\n\r\n----- End of Report -----\r\n");
    EXPECT_EQ(UndoKind, 3);
    ExpectShowAsItWas(10);
}

struct UnusualCase {
    const char* name;
    // Units deleted from an older show of 10 + deleted, so the current show has ten in every case.
    // Three of ten is exactly 30% and asks nothing; four of ten is 40% and asks. Measured against
    // the older show, four of fourteen would be under 29%, so the share is taken of the current
    // show.
    int deleted;
    int answer;  // 0: no question is asked
    bool reported;
};
class UnusualResult : public ShowComparing, public ::testing::WithParamInterface<UnusualCase> {};

TEST_P(UnusualResult, MoreThanThirtyPercentDeletedAsksFirst) {
    const UnusualCase& c = GetParam();
    OlderShow(10 + c.deleted);
    DropLast(c.deleted);
    ChooseReports({CompareDeletedItems});
    // An answer is queued just for the cases that expect the question; the message count below
    // then proves whether it was asked.
    if (c.answer != 0) pf::script::QueueMsgBoxAnswer(c.answer);

    CompareWithOlder(ReportToClipboard);

    const auto& shown = pf::script::Messages();
    ASSERT_EQ(shown.size(), c.answer != 0 ? 1u : 0u);
    if (c.answer != 0) {
        EXPECT_EQ(shown[0].prompt,
                  "More than 30% of your items appear to have\r\nbeen added or deleted, which is VERY unusual.\r\n"
                  "(Positions & unit#s probably don't match.)\r\nContinue with the reports anyway?");
    }
    const std::string report = Report(ReportToClipboard);
    EXPECT_EQ(report.find("DELETED ITEMS:") != std::string::npos, c.reported) << report;
    ExpectShowAsItWas(10);
}

// The name becomes part of the test's name, so it must be unique in the list and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Deleted, UnusualResult,
                         ::testing::Values(UnusualCase{"Three", 3, 0, true},
                                           UnusualCase{"FourGoOn", 4, pf::vbYes, true},
                                           UnusualCase{"FourStop", 4, pf::vbNo, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ShowComparing, AnOtherShowPastTheItemLimitStopsAndPutsTheShowBack) {
    // The IDs go while gTN still covers the two units; after gTN is set to 0 the loop would reach
    // none of them.
    OlderShow(2);
    // The older show's units are unknown to a full current show.
    for (int16_t item = 0; item < gTN; ++item) ItemIds(item) = 0;
    gTN = 0;
    // This stops one short of MaxItems, and the older show brings two units that match nothing
    // here.
    for (int n = 1; n < MaxItems; ++n) AddItem({{Number1Category, n}});
    for (int16_t item = 0; item < gTN; ++item) ItemIds(item) = 0;
    AllReports();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);

    CompareWithOlder(ReportToClipboard);

    const auto& shown = pf::script::Messages();
    // The limit message is looked for as the last one, since another message may come before it.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().prompt, "Sorry!\r\nNO MORE ITEMS CAN BE ADDED\r\n 5000 item limit has been reached!");
    EXPECT_EQ(Report(ReportToClipboard), "") << "no report";
    EXPECT_EQ(gTN, MaxItems - 1);
    EXPECT_TRUE(TempFiles(Folder()).empty());
}

TEST_F(ShowComparing, TheItemLimitEndsALongComparisonWithItsProgressWindowClosed) {
    // Over 4000 items to match: the progress window opens however fast the
    // steps go. The current show lost ten of them and is near the limit.
    for (int n = 1; n <= 4100; ++n) AddItem({{Number1Category, n}});
    ASSERT_EQ(File4::FNSaveVer3File(OtherShow, Folder(), -1), -1);
    // This leaves 4090 of the saved items. The filling below stops five short of MaxItems, so the
    // ten missing units find five free places and the limit is met.
    DropLast(10);
    while (gTN < MaxItems - 5) AddItem({{Number2Category, 1}});
    AllReports();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);

    CompareWithOlder(ReportToClipboard);

    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nNO MORE ITEMS CAN BE ADDED\r\n 5000 item limit has been reached!");
    // Checked before ReleaseWindow, which would otherwise hide a window the comparison had left
    // open.
    EXPECT_FALSE(LoadedWindow<ProgressWnd>());
    EXPECT_EQ(Report(ReportToClipboard), "") << "no report";
    EXPECT_EQ(gTN, MaxItems - 5);
    ReleaseWindow<ProgressWnd>();
}

TEST_F(ShowComparing, ShowsThatDidNotStartAsOneAreComparedAfterAWarning) {
    OlderShow(3);
    // Changed after the saves, so the older file still carries the identifier it was saved with
    // and the two differ.
    FileIdentifier = "another show";
    ChooseReports({CompareAddedItems});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);

    CompareWithOlder(ReportToClipboard);

    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(
        pf::script::Messages()[0].prompt,
        "WARNING!\r\nThe two show files did not\r\nstart out as the same file!\r\nMerging may not be successful!");
    // Had the IDs not matched, all three units would count as added and be listed here, and the
    // 30% question would have come as a second message.
    EXPECT_EQ(Report(ReportToClipboard), "COMPARISON\r\n\r\n") << "the units still match by their IDs";
}

// A version-2 file has no File Identifier: no warning. Its units come with
// new IDs, so none is the same unit as one of the show's.
TEST_F(ShowComparing, AVersion2FileIsComparedWithoutTheIdentityWarning) {
    OlderShow(3);
    ASSERT_EQ(File::FNSaveVer2File("Older.qw2", Folder()), -1);
    // Cleared again after this extra save, so that the final check judges the comparison alone.
    ShowChanged = 0;
    // With a version-3 file this difference brings the warning, so its absence here means
    // something.
    FileIdentifier = "another show";
    AllReports();
    // All three units count as deleted, well past 30%, so the question comes and must be answered
    // Yes to get a report.
    pf::script::QueueMsgBoxAnswer(pf::vbYes);

    CompareWithOlder(ReportToClipboard, "Older.qw2");

    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt.substr(0, 26), "More than 30% of your item");
    const std::string report = Report(ReportToClipboard);
    const std::size_t deleted = report.find("DELETED ITEMS:");
    ASSERT_NE(deleted, std::string::npos) << report;
    for (const char* unit : {"\t1\t\t\tWash\t\t(1)\t101\r\n", "\t3\t\t\tWash\t\t(3)\t103\r\n"})
        EXPECT_NE(report.find(unit, deleted), std::string::npos) << report;
    EXPECT_EQ(CompareFileText, "Older.qw2, dated " + DatedText);
    ExpectShowAsItWas(3);
}

TEST_F(ShowComparing, AnUnreadableOtherFileChangesNothing) {
    OlderShow(3);
    // This replaces the older show after OlderShow saved it; the user's file beside it stays
    // whole.
    pf::SafeWrite(Folder() + OtherShow, "not a show\r\n");
    AllReports();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);

    CompareWithOlder(ReportToClipboard);

    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nNot enough memory to get the file");
    EXPECT_EQ(Report(ReportToClipboard), "");
    ExpectShowAsItWas(3);
}

TEST_F(ShowComparing, AnUnwritableCopyEndsTheComparisonBeforeTheOtherShowIsRead) {
    OlderShow(3);
    // Both saved files hold channel 1 for this unit, so finding 70 afterwards proves that the show
    // in memory was not replaced by either.
    ItemTable(0, ChannelCategory) = 70;
    AllReports();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);

    {
        // The limit is held by this block alone, so the checks after it work with files as usual.
        const FileSizeLimit limit(64);
        CompareWithOlder(ReportToClipboard);
    }

    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nYour show could not be copied\r\nfor the comparison.");
    EXPECT_EQ(Report(ReportToClipboard), "");
    EXPECT_EQ(ItemTable(0, ChannelCategory), 70) << "the show in memory is the current one";
    // Still the bare name: reading the other show would have added its date.
    EXPECT_EQ(OtherFilePath, OtherShow) << "the other show was never read";
    ExpectShowAsItWas(3);
}

TEST_F(ShowComparing, PaperworkPrintsTheDeletedUnitsThenDropsThem) {
    OlderShow(10);
    DropLast(1);
    // Run after the drop, so the highest channel noted is that of the nine units left and not the
    // deleted unit's 10.
    QW1::CheckHighs();
    const int16_t highestChannel = SystemSettings(SystemA, SysHighChannel);
    ChooseReports({});
    WhatToPrint(KindChannel, WhatChoice) = ChoiceAll;
    pf::script::QueuePrintDialogAnswer({true});
    // The factory focus charts' margins are narrower than any printer allows.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);

    CompareWithOlder();

    const auto& documents = pf::script::PrintedDocuments();
    ASSERT_EQ(documents.size(), 1u);
    bool banner = false, deleted = false;
    for (const auto& page : documents[0].pages)
        for (const std::string& line : page) {
            // Both flags gather over all pages, since the banner and the deleted unit need not
            // share a line or a page.
            banner = banner || line.find("COMPARISON PAPERWORK:") != std::string::npos;
            deleted = deleted || line.find("\"(10)\"") != std::string::npos;
        }
    EXPECT_TRUE(banner);
    EXPECT_TRUE(deleted) << "the deleted unit's channel 10, above the show's highest, is printed";
    EXPECT_EQ(WhatToPrint(KindChannel, WhatWhole), -1);
    EXPECT_EQ(SystemSettings(SystemA, SysHighChannel), highestChannel)
        << "the deleted unit's channel is not the show's";
    // Nine, not ten: the deleted unit joined the show for printing and was removed again.
    ExpectShowAsItWas(9);
}

// The work file as the comparison wrote it, cut or spoilt: only whole items
// are read, never past the file's end.
struct WorkFileCase {
    const char* name;
    std::string bytes;
    std::vector<int32_t> ids;  // of the items read
};

// One item as the work file holds it: the ID on a line, then one line for each category from 0 to
// LastColumnCategory, empty but for the position. The reader depends on this number of lines, so a
// missing one would shift every later item.
std::string WorkItem(int32_t id) {
    std::string item = std::to_string(id) + "\r\n";
    for (int category = 0; category <= LastColumnCategory; ++category)
        item += (category == PositionCategory ? "Pipe 1" : "") + std::string("\r\n");
    return item;
}

class WorkFiles : public ShowComparing, public ::testing::WithParamInterface<WorkFileCase> {};

TEST_P(WorkFiles, GiveTheirWholeItemsOnly) {
    const WorkFileCase& c = GetParam();
    pf::SafeWrite(Folder() + "work.tmp", c.bytes);
    std::vector<int32_t> ids;
    for (const Compare::OtherItem& item : Compare::ReadWorkFile(Folder() + "work.tmp")) {
        ids.push_back(item.id);
        // A position read from its proper line shows that the reader kept step with the item's
        // lines.
        EXPECT_EQ(item.texts[PositionCategory], "Pipe 1");
    }
    EXPECT_EQ(ids, c.ids);
}

// The first line gives the last item's index, not the number of items: " 1 " yields items 0 and 1,
// here IDs 7 and 8. Text that is no number counts as 0, so "x" yields the first item alone
// although two follow. A count of 1e300 ends with the file after ID 7, and the item cut after 12
// characters is left out whole.
INSTANTIATE_TEST_SUITE_P(
    Files, WorkFiles,
    ::testing::Values(WorkFileCase{"Whole", " 1 \r\n" + WorkItem(7) + WorkItem(8), {7, 8}},
                      WorkFileCase{"Empty", "", {}},
                      WorkFileCase{"CutInTheSecondItem", " 1 \r\n" + WorkItem(7) + WorkItem(8).substr(0, 12), {7}},
                      WorkFileCase{"CountPastTheItems", "1e300\r\n" + WorkItem(7), {7}},
                      WorkFileCase{"CountNotANumberIsZero", "x\r\n" + WorkItem(7) + WorkItem(8), {7}}),
    [](const ::testing::TestParamInfo<WorkFileCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace show_compare_test
