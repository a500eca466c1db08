// tests/counting/count_road_test.cpp: a count run through its deferred
// actions: the text count's report on each destination, by position, the
// marks that leave names out, the road's early ends, the Utilities menu and
// the other windows' input held while it runs, and the show snapshot of an
// instrument-type count put back on every end, its undo with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "app/wiring.h"
#include "checks/ReportsWnd.h"
#include "core/common.h"
#include "counting/CountingListWnd.h"
#include "counting/CountingWnd.h"
#include "counting/count_list.h"
#include "counting/count_road.h"
#include "counting/count_run.h"
#include "draw/report_text.h"
#include "files/save_show.h"
#include "model/doc_slots.h"
#include "model/phrase_lists.h"
#include "model/undo.h"
#include "platform/runtime/files.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/input_hold.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/file_size_limit.h"
#include "support/main_window.h"
#include "support/real_user.h"
#include "support/report_end.h"
#include "support/show_builder.h"
#include "support/show_damage.h"
#include "worksheet/DisplayWnd.h"

namespace count_road_test {

namespace {

constexpr int Text1List = Text1Category - FirstListCategory;

class CountRoad : public CountRun {
protected:
    // Text 1 of three units: A, A, B.
    void BeforeShown() override {
        FillNames(Text1List, {"A", "B"});
        for (int value : {1, 1, 2}) AddItem({{Text1Category, value}});
    }
};

TEST_F(CountRoad, TextCountInTheReportsWindow) {
    Start(Text1Category, 1, ReportToWindow);
    ListOK();
    EXPECT_EQ(Shown(), std::string("TEXT 1 COUNT\r\n\r\n2 -  A\r\n1 -  B\r\n3 -  TOTAL\r\n") + ReportEnd);
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(UtilitiesEnabled());
}

TEST_F(CountRoad, TextCountOnTheClipboardAndInAFile) {
    Start(Text1Category, 1, ReportToClipboard);
    ListOK();
    EXPECT_EQ(pf::clipboard::GetText(), "TEXT 1 COUNT\r\n\r\n2\t A\r\n1\t B\r\n3\t TOTAL\r\n");

    const std::string path = Folder() + "count.txt";
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    Start(Text1Category, 1, ReportToFile);
    ListOK();
    // The file's write adds a line end after each line's own.
    EXPECT_EQ(ReadReportFile(path), "TEXT 1 COUNT\r\n\r\n2\t A\r\n\r\n1\t B\r\n\r\n\r\n3\t TOTAL\r\n\r\n");
    EXPECT_TRUE(Ended());
}

TEST_F(CountRoad, PrintedCountHasItsRowsAndTotal) {
    pf::script::QueuePrintDialogAnswer({});
    Start(Text1Category, 1, ReportToPrinter);
    ListOK();
    ASSERT_FALSE(pf::script::PrintedDocuments().empty());
    const pf::script::PrintedDocument& doc = pf::script::PrintedDocuments().back();
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 1u);
    std::vector<std::string> texts;
    for (const std::string& line : doc.pages[0]) {
        if (line.rfind("Text ", 0) != 0) continue;
        const size_t open = line.find('"');
        texts.push_back(line.substr(open + 1, line.rfind('"') - open - 1));
    }
    // The rows end with the total; the page's footer follows them.
    const std::vector<std::string> rows = {" 2", "A", " 1", "B", " 3", "TOTAL"};
    const auto total = std::find(texts.begin(), texts.end(), "TOTAL");
    ASSERT_NE(total, texts.end()) << ::testing::PrintToString(doc.pages[0]);
    ASSERT_GE(total - texts.begin(), long(rows.size()) - 1);
    EXPECT_EQ(std::vector<std::string>(total - long(rows.size()) + 1, total + 1), rows);
    EXPECT_EQ(gRouteToPrinter, 0);
    EXPECT_EQ(gPrintItOut, 0);
    EXPECT_TRUE(Ended());
}

TEST_F(CountRoad, UnmarkedNameHasNoLineAndNoShareOfTheTotal) {
    Start(Text1Category, 1, ReportToWindow);
    ListMarks(Text1List, 1) = 0;  // A
    ListOK();
    EXPECT_EQ(Shown(), std::string("TEXT 1 COUNT\r\n\r\n1 -  B\r\n1 -  TOTAL\r\n") + ReportEnd);
}

class CountByPosition : public CountRoad {
protected:
    // P1: A, B; P2: A; P3: B.
    void BeforeShown() override {
        FillNames(Text1List, {"A", "B"});
        FillNames(PositionList, {"P1", "P2", "P3"});
        for (auto [position, text] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {3, 2}})
            AddItem({{PositionCategory, position}, {Text1Category, text}});
    }
};

TEST_F(CountByPosition, HeadingPerMarkedPositionUnmarkedLeftOut) {
    Start(Text1Category, 2, ReportToWindow);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(gSC, PositionList);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(ListMarks(PositionList, slot), -1);
    ListMarks(PositionList, 3) = 0;
    ListOK();
    EXPECT_EQ(gSC, Text1List);
    ListOK();
    EXPECT_EQ(Shown(), std::string("TEXT 1 COUNT\r\n\r\n\r\nP1\r\n1 -  A\r\n1 -  B\r\n\r\nP2\r\n1 -  A\r\n"
                                   "3 -  TOTAL\r\n") +
                           ReportEnd);
    EXPECT_TRUE(Ended());
}

// How a count ends early: the Utilities menu, the report and the worksheet.
struct EndCase {
    const char* name;
    void (*arrange)();
    const char* message;  // "" for none
    bool listOpens;
};

class EarlyEnds : public CountRoad, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EarlyEnds, NoReportAndTheShowsWindowsFreeAgain) {
    GetParam().arrange();
    if (GetParam().message[0] != '\0') pf::script::QueueMsgBoxAnswer(pf::vbOK);
    const int16_t view = gIT;
    Start(Text1Category, 1, ReportToWindow);
    EXPECT_EQ(ListShown(), GetParam().listOpens);
    if (GetParam().listOpens) {
        EXPECT_FALSE(UtilitiesEnabled());
        EXPECT_TRUE(pf::WindowInputHeld());
        ListCancel();
        EXPECT_TRUE(UtilitiesEnabled());
    }
    EXPECT_EQ(LoadedWindow<ReportsWnd>(), nullptr);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(gIT, view);
    if (GetParam().message[0] != '\0') {
        ASSERT_EQ(pf::script::Messages().size(), 1u);
        EXPECT_EQ(pf::script::Messages()[0].prompt, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EarlyEnds,
    ::testing::Values(EndCase{"ListCancelled", [] {}, "", true},
                      EndCase{"NothingToCount",
                              [] {
                                  for (int i = 0; i < gTN; ++i) ItemTable(i, Text1Category) = 0;
                              },
                              "Sorry!\r\nNothing to count!", false},
                      EndCase{"FootnoteWordBlank",
                              [] {
                                  NoteTexts(0, 4) = "R02, R80";
                                  FootnoteBreakdown(4) = 1;
                                  gFootnoteStr.clear();
                              },
                              "Sorry!\r\n\r\nYour footnote phrase is blank!\r\n\r\nPlease enter one before "
                              "counting.(Setup/Show Prefs/Vocabulary)",
                              false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CountRoad, UtilitiesMenuComesBackAfterACancelledReportDialog) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    Start(Text1Category, 1, ReportToFile);
    ListOK();
    EXPECT_TRUE(UtilitiesEnabled());
    EXPECT_TRUE(Ended());
    EXPECT_EQ(PrintCancelled, 0);
}

TEST_F(CountRoad, CountingWindowOKStartsTheRoadAndCancelStartsNothing) {
    pf::script::QueueModal([](pf::Form&) { pf::user::Click(TheCountingWnd().CntCancelBtn); });
    CountingWnd::Open(Text1Category);
    EXPECT_EQ(SpecialQueue(0), 0);
    EXPECT_FALSE(pf::WindowInputHeld());

    gCountHow = 2;
    pf::script::QueueModal([](pf::Form&) {
        CountingWnd& w = TheCountingWnd();
        // A text category opens on the plain count, without the third method.
        EXPECT_TRUE(w.CountAllBtn[0].Value());
        EXPECT_FALSE(w.CountAllBtn[2].Visible());
        EXPECT_EQ(w.CountCatEF.Caption(), "Text 1");
        pf::user::Click(w.CntOKBtn);
    });
    CountingWnd::Open(Text1Category);
    EXPECT_EQ(gCountHow, 1);
    EXPECT_TRUE(pf::WindowInputHeld());
    RunRoad();
    ListCancel();
    EXPECT_TRUE(Ended());
}

// The list window under the mouse: four names, each row pressed in its middle.
class CountingListMouse : public CountRoad {
protected:
    void BeforeShown() override {
        FillNames(Text1List, {"N1", "N2", "N3", "N4"});
        for (int value : {1, 2, 3, 4}) AddItem({{Text1Category, value}});
    }
    void SetUp() override {
        CountRoad::SetUp();
        Start(Text1Category, 1, ReportToWindow);
        ASSERT_TRUE(ListShown());
        pf::user::Paint(TheCountingListWnd());
    }
    static double RowY(int entry) { return CntFirstRowTop + (entry - 1) * Count2::RowPitch() + 30; }
    static void Drag(int from, double x, double y) {
        CountingListWnd& w = TheCountingListWnd();
        pf::user::MouseDown(w, 1, 0, 1000, RowY(from));
        pf::user::MouseMove(w, 1, 0, x, y);
        pf::user::MouseUp(w, 1, 0, x, y);
    }
    static std::vector<int16_t> Order() {
        std::vector<int16_t> slots;
        for (int p = 1; p <= gEX(Text1List); ++p) slots.push_back(CategoryOrderPointers(p, Text1List));
        return slots;
    }
};

struct DropCase {
    const char* name;
    int from;
    double x, y;  // a y below 100 stands for that row's middle
    std::vector<int16_t> order;
};

class CountingListDrops : public CountingListMouse, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CountingListDrops, DraggedEntryLandsAboveTheEntryDroppedOn) {
    const DropCase& c = GetParam();
    Drag(c.from, c.x, c.y < 100 ? RowY(int(c.y)) : c.y);
    EXPECT_EQ(Order(), c.order);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(ListMarks(Text1List, slot), -1) << slot;
    // Slots and reverse order agree.
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(CategoryReversePointers(CategoryOrderPointers(p, Text1List), Text1List), p);
}

INSTANTIATE_TEST_SUITE_P(Drops, CountingListDrops,
                         ::testing::Values(DropCase{"ThirdOnFirst", 3, 1000, 1, {3, 1, 2, 4}},
                                           DropCase{"FirstOnThird", 1, 1000, 3, {2, 1, 3, 4}},
                                           DropCase{"OnTheEntryJustBelow", 2, 1000, 3, {1, 2, 3, 4}},
                                           DropCase{"BelowTheLast", 2, 1000, 4200, {1, 3, 4, 2}},
                                           DropCase{"OutsideTheFrame", 3, 5000, 1, {1, 2, 3, 4}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CountingListMouse, ClickTogglesTheMarkAndCheckAllTogglesEvery) {
    CountingListWnd& w = TheCountingListWnd();
    pf::user::ClickAt(w, 1, 0, 1000, RowY(2));
    EXPECT_EQ(ListMarks(Text1List, 2), 0);
    pf::user::ClickAt(w, 1, 0, 1000, RowY(2));
    EXPECT_EQ(ListMarks(Text1List, 2), -1);

    pf::user::Click(w.CheckAllBtnC);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(ListMarks(Text1List, slot), 0);
    pf::user::Click(w.CheckAllBtnC);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(ListMarks(Text1List, slot), -1);
}

TEST_F(CountingListMouse, HeldBelowTheListTheTimerScrollsOneEntryPerTick) {
    CountingListWnd& w = TheCountingListWnd();
    pf::user::MouseDown(w, 1, 0, 1000, RowY(1));
    pf::user::MouseMove(w, 1, 0, 1000, CntListBottom + 200);
    EXPECT_TRUE(w.DragScrollTimer.Enabled());
    const int before = w.CntListScrollBar.Value();
    Count2::CountListScrollTick();
    EXPECT_EQ(w.CntListScrollBar.Value(), before + 1);
    pf::user::MouseUp(w, 1, 0, 1000, CntListBottom + 200);
    EXPECT_FALSE(w.DragScrollTimer.Enabled());
    EXPECT_EQ(Order(), (std::vector<int16_t>{1, 2, 3, 4}));
}

// An instrument-type count changes the show while it assembles its list; the
// snapshot puts it back on every end.
class TypeSnapshot : public CountRoad {
protected:
    void BeforeShown() override {
        FillNames(InstrumentTypeList, {"Leko"});
        AddItem({{TypeCategory, 1}});
    }
    void SetUp() override {
        CountRoad::SetUp();
        DocNames(DocShow) = "Show.qw3";
        DocFolders(DocShow) = Folder();
        DocDirty(DocShow) = edited ? -1 : 0;
        ShowChanged = edited ? -1 : 0;
        // As the accessory split does: items and names added to the show, which
        // is marked changed.
        Count::Roads().assembleTypes = [] {
            const int16_t slot = AddName(InstrumentTypeList, "Iris for Leko");
            AddItem({{TypeCategory, slot}});
            QW2::MarkShowChanged();
            return int16_t(assembleResult);
        };
        Count::Roads().countTypes = [](int16_t) { qw::AddToReport("types\r\n"); };
    }
    bool ShowPutBack() const {
        return gTN == 1 && gEX(InstrumentTypeList) == 1 && DocNames(DocShow) == "Show.qw3" &&
               DocFolders(DocShow) == Folder() && ShowChanged == (edited ? -1 : 0) &&
               DocDirty(DocShow) == (edited ? -1 : 0) && pf::ListFolder(Folder(), "QW Temp*").empty();
    }
    static inline int assembleResult = 0;
    // Whether the show had unsaved changes before the count.
    static inline bool edited = true;
};

struct TypeEnd {
    const char* name;
    int assembleResult;
    int16_t where;
    bool cancelList;
    bool messageShown;
    bool edited = true;  // false: a saved show nobody edited, which stays unchanged
};

class TypeSnapshotEnds : public TypeSnapshot, public ::testing::WithParamInterface<TypeEnd> {
protected:
    void SetUp() override {
        edited = GetParam().edited;
        TypeSnapshot::SetUp();
    }
    void TearDown() override {
        edited = true;
        TypeSnapshot::TearDown();
    }
};

TEST_P(TypeSnapshotEnds, SnapshotReadBackAndRemoved) {
    assembleResult = GetParam().assembleResult;
    if (GetParam().messageShown) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    if (GetParam().where == ReportToFile) pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    Start(TypeCategory, 1, GetParam().where);
    if (ListShown()) {
        EXPECT_EQ(gTN, 2);
        EXPECT_EQ(ShowChanged, -1);
        EXPECT_EQ(pf::ListFolder(Folder(), "QW Temp*"), (std::vector<std::string>{"QW Temp1"}));
        if (GetParam().cancelList) ListCancel();
        else ListOK();
    }
    EXPECT_TRUE(ShowPutBack());
    EXPECT_FALSE(CountShowCopy);
    EXPECT_TRUE(Ended());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TypeSnapshotEnds,
    ::testing::Values(TypeEnd{"Report", 0, ReportToWindow, false, false},
                      TypeEnd{"ListCancelled", 0, ReportToWindow, true, false},
                      TypeEnd{"ListRanFull", 1, ReportToWindow, false, true},
                      TypeEnd{"ReportDialogCancelled", 0, ReportToFile, false, false},
                      TypeEnd{"UneditedReport", 0, ReportToWindow, false, false, false},
                      TypeEnd{"UneditedListCancelled", 0, ReportToWindow, true, false, false},
                      TypeEnd{"UneditedListRanFull", 1, ReportToWindow, false, true, false},
                      TypeEnd{"UneditedReportDialogCancelled", 0, ReportToFile, false, false, false},
                      TypeEnd{"UneditedReportOnTheClipboard", 0, ReportToClipboard, false, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TypeSnapshot, UnwritableSnapshotEndsTheCountBeforeTheShowChanges) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    {
        const FileSizeLimit limit(64);
        Start(TypeCategory, 1, ReportToWindow);
    }
    EXPECT_FALSE(ListShown());
    EXPECT_TRUE(ShowPutBack());
    EXPECT_TRUE(Ended());
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nThe show could not be saved aside before counting,\r\nso nothing was counted.");
}

// A snapshot that cannot be read back, or reads back as another show: the
// count's end and its Cancel alike put the show back from memory, the units
// and names the count broke out gone, and one box says so and where the
// snapshot is kept.
struct SpoiledSnapshot {
    const char* name;
    bool cancelList;
    // Spoils the snapshot while the Counting List is open.
    void (*spoil)(const std::string& folder);
};

class TypeSnapshotSpoiled : public TypeSnapshot, public ::testing::WithParamInterface<SpoiledSnapshot> {};

void Damage(const std::string& folder) { std::ofstream(folder + "QW Temp1", std::ios::trunc) << "Not a show\r\n"; }
// A whole show, with the count's broken-out unit and name in it.
void OverwriteWithTheCountedShow(const std::string& folder) {
    ASSERT_EQ(File4::FNSaveVer3File("QW Temp1", folder, -1), -1);
}

TEST_P(TypeSnapshotSpoiled, ShowPutBackFromMemoryAndTheSnapshotNamed) {
    Start(TypeCategory, 1, ReportToWindow);
    ASSERT_TRUE(ListShown());
    ASSERT_EQ(gTN, 2);
    GetParam().spoil(Folder());
    for (int answer = 0; answer < 3; ++answer) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    if (GetParam().cancelList) ListCancel();
    else ListOK();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(gTN, 1);
    EXPECT_EQ(gEX(InstrumentTypeList), 1);
    EXPECT_EQ(gHX(InstrumentTypeList), 1);
    EXPECT_EQ(PhraseText(ItemTable(0, TypeCategory), InstrumentTypeList), "Leko");
    EXPECT_EQ(DocNames(DocShow), "Show.qw3");
    EXPECT_EQ(DocFolders(DocShow), Folder());
    EXPECT_EQ(ShowChanged, -1);
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_FALSE(CountShowCopy);
    EXPECT_EQ(pf::ListFolder(Folder(), "QW Temp*"), (std::vector<std::string>{"QW Temp1"}));
    const std::string told =
        "Sorry!\r\nThe copy of your show could not be read back,\r\nso the show is as it was before.\r\n"
        "The copy is kept in the file\r\n\"" +
        Folder() + "QW Temp1\"";
    const auto& asked = pf::script::Messages();
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [&](const auto& m) { return m.prompt == told; }), 1);
}

INSTANTIATE_TEST_SUITE_P(Snapshots, TypeSnapshotSpoiled,
                         ::testing::Values(SpoiledSnapshot{"DamagedAtTheEnd", false, Damage},
                                           SpoiledSnapshot{"DamagedAtCancel", true, Damage},
                                           SpoiledSnapshot{"OtherShowAtTheEnd", false, OverwriteWithTheCountedShow},
                                           SpoiledSnapshot{"OtherShowAtCancel", true, OverwriteWithTheCountedShow}),
                         [](const auto& row) { return std::string(row.param.name); });

// A snapshot the reader refuses, or reads only by repairing it: the user, who
// never opened it, meets the one box that the show is as it was, not the
// reader's own about the snapshot; the show's changed marks and undo are what
// they were before the count.
struct QuietSnapshot {
    const char* name;
    bool cancelList;
    std::string (*spoil)(const std::string& bytes);
};

class TypeSnapshotReadQuietly : public TypeSnapshot, public ::testing::WithParamInterface<QuietSnapshot> {
protected:
    void SetUp() override {
        edited = false;
        TypeSnapshot::SetUp();
    }
    void TearDown() override {
        edited = true;
        TypeSnapshot::TearDown();
    }
};

TEST_P(TypeSnapshotReadQuietly, TellsOnlyThatTheShowIsAsItWas) {
    UndoKind = CellEditUndo;
    const int64_t generation = ShowGeneration;
    Start(TypeCategory, 1, ReportToWindow);
    ASSERT_TRUE(ListShown());
    const std::string copy = Folder() + "QW Temp1";
    const std::string spoiled = GetParam().spoil(pf::ReadAll(copy));
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << spoiled;
    for (int answer = 0; answer < 3; ++answer) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    if (GetParam().cancelList) ListCancel();
    else ListOK();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(gTN, 1);
    EXPECT_EQ(gHX(InstrumentTypeList), 1);
    EXPECT_EQ(ShowChanged, 0);
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(ShowRepaired, 0);
    EXPECT_EQ(UndoKind, CellEditUndo);
    EXPECT_EQ(ShowGeneration, generation);
    EXPECT_EQ(pf::ListFolder(Folder(), "QW Temp*"), (std::vector<std::string>{"QW Temp1"}));
    std::vector<std::string> told;
    for (const auto& m : pf::script::Messages()) told.push_back(m.prompt);
    EXPECT_EQ(told,
              (std::vector<std::string>{
                  "Sorry!\r\nThe copy of your show could not be read back,\r\nso the show is as it was before.\r\n"
                  "The copy is kept in the file\r\n\"" +
                  copy + "\""}));
}

std::string NotAShow(const std::string&) { return "Not a show\r\n"; }
std::string ItemWithoutId(const std::string& bytes) {
    return Damaged(bytes, "** Item Info:\r\n 0 \r\n 21 \r\n", " 0 ");
}

INSTANTIATE_TEST_SUITE_P(Snapshots, TypeSnapshotReadQuietly,
                         ::testing::Values(QuietSnapshot{"RefusedAtTheEnd", false, NotAShow},
                                           QuietSnapshot{"RefusedAtCancel", true, NotAShow},
                                           QuietSnapshot{"RepairedAtTheEnd", false, ItemWithoutId},
                                           QuietSnapshot{"RepairedAtCancel", true, ItemWithoutId}),
                         [](const auto& row) { return std::string(row.param.name); });

// The snapshot's save gives the item its ID at a counter on the bound the
// reader takes: the snapshot still reads back, and the split type goes.
TEST_F(TypeSnapshot, AShowAtTheIdCounterBoundIsReadBack) {
    ItemIdCounter = LargestItemIdCounter;
    Start(TypeCategory, 1, ReportToWindow);
    ASSERT_TRUE(ListShown());
    ListOK();
    EXPECT_TRUE(ShowPutBack());
    EXPECT_TRUE(Ended());
    EXPECT_LE(ItemIdCounter, LargestItemIdCounter);
}

// The count drops unused types and renames the split ones while it runs; the
// show read back is the one the undo copy was taken of, and its undo is back.
TEST_F(TypeSnapshot, TheShowReadBackKeepsItsUndo) {
    std::filesystem::create_directory(pf::ProgramFolder() + "SETTINGS");
    Undo::UndoSave(CellEditUndo);
    ItemTable(0, ChannelCategory) = 50;
    Count::Roads().assembleTypes = [] {
        SetPhrase(1, InstrumentTypeList, "Leko 19");
        return int16_t(0);
    };
    Start(TypeCategory, 1, ReportToWindow);
    ListOK();
    ASSERT_TRUE(Ended());
    ASSERT_EQ(PhraseText(1, InstrumentTypeList), "Leko");
    EXPECT_EQ(UndoKind, CellEditUndo);
    EXPECT_TRUE(Undo::UndoOffered());
    EXPECT_EQ(Undo::FNUndoRestore(), -1);
    EXPECT_EQ(ItemTable(0, ChannelCategory), 0);
}

TEST_F(TypeSnapshot, SnapshotNameTakenByAnotherFileIsPassedOver) {
    std::ofstream(Folder() + "QW Temp1") << "someone else's";
    Start(TypeCategory, 1, ReportToWindow);
    EXPECT_EQ(pf::ListFolder(Folder(), "QW Temp*"), (std::vector<std::string>{"QW Temp1", "QW Temp2"}));
    ListOK();
    EXPECT_EQ(pf::ListFolder(Folder(), "QW Temp*"), (std::vector<std::string>{"QW Temp1"}));
    EXPECT_EQ(gTN, 1);
}

// Two windows under the real mouse while a count holds the input: only the
// one let through takes the click.
class ButtonWnd : public pf::Form {
public:
    explicit ButtonWnd(const char* name) : Form(name, 3000, 1500) {
        Btn.Move(300, 300, 1200, 400);
        Btn.SetCaption("Press");
        Btn.Click = [this] { ++clicks; };
    }
    pf::CommandButton Btn{this, "Btn"};
    int clicks = 0;
};

using WindowInputHold = ShowTables;

TEST_F(WindowInputHold, HeldWindowTakesNoClickTheOneLetThroughDoes) {
    ButtonWnd held("HeldWnd"), through("CountingListWnd");
    held.Show();
    through.Show();
    pf::HoldWindowInput({"CountingListWnd"});
    real::ClickOn(held.Btn);
    real::ClickOn(through.Btn);
    EXPECT_EQ(held.clicks, 0);
    EXPECT_EQ(through.clicks, 1);
    pf::ReleaseWindowInput();
    real::ClickOn(held.Btn);
    EXPECT_EQ(held.clicks, 1);
    held.Unload();
    through.Unload();
}

}  // namespace

}  // namespace count_road_test
