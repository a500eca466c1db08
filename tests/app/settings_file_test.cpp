// tests/app/settings_file_test.cpp: "QW3 Settings" written and read: its
// layout, the older dated forms, and files that must not spoil the tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/factory_defaults.h"
#include "app/settings_file.h"
#include "app/wiring.h"
#include "draw/line_heights.h"
#include "files/open_save.h"
#include "model/phrase_lists.h"
#include "platform/drawing/fonts.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/reset.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/color_flags.h"

namespace settings_file_test {

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, at - start));
        start = at + 2;
    }
    EXPECT_EQ(start, bytes.size()) << "the file ends without its last line end";
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// Where the counted blocks begin in a file of this version (0-based lines).
constexpr int GDioLine = 2080;
constexpr int FlagLine = 2089;
constexpr int ReminderLine = 2125;
constexpr int FontCount = 2126;
constexpr int ToolbarCount = 2287;
constexpr int LimitCountLine = 2300;
constexpr int PlaceCount = 2361;
constexpr int StateCount = 2682;

class SettingsFile : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        ASSERT_TRUE(Init2::Initialize());
    }
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
    std::string Write() {
        EXPECT_EQ(Init::FNSaveOptions("QW3 Settings", Folder()), -1);
        return pf::ReadAll(Folder() + "QW3 Settings");
    }
    int16_t Read(const std::string& bytes) {
        pf::SafeWrite(Folder() + "QW3 Settings", bytes);
        return Init::FNGetOptions("QW3 Settings", Folder());
    }
};

}  // namespace

TEST_F(SettingsFile, FactorySettingsHaveTheirLayoutAndComeBackByteForByte) {
    // As the start-up leaves them: every sequence completed, and the main
    // window loaded, whose menu pass labels the unlabelled limits.
    Misc::CleanupDSQ();
    TheDisplayWnd().Load();
    const std::string first = Write();
    const std::vector<std::string> lines = Lines(first);
    ASSERT_EQ(lines.size(), std::size_t(Init::SettingsLineCount));
    EXPECT_EQ(lines[0], "Win3 Qwendolrake Options 9/1/01");
    EXPECT_EQ(lines[FontCount], " 80 ");
    EXPECT_EQ(lines[FontCount + 1], "Arial");
    EXPECT_EQ(lines[FontCount + 2], " 10 ");
    EXPECT_EQ(lines[ToolbarCount], " 12 ");
    EXPECT_EQ(lines[ToolbarCount + 1], " 3 ");
    EXPECT_EQ(lines[PlaceCount], " 80 ");
    EXPECT_EQ(lines[StateCount], " 80 ");
    // Flag 1: off, blue, Lights, Purpose, "is", no text.
    const std::vector<std::string> flag1{"False", " 16711680 ", " 0 ", " 11 ", " 0 ", ""};
    for (std::size_t k = 0; k < flag1.size(); ++k) EXPECT_EQ(lines[FlagLine + k], flag1[k]) << k;
    EXPECT_EQ(lines[ReminderLine], " 1800 ");

    ASSERT_EQ(Read(first), -1);
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_EQ(Write(), first);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(SettingsFile, FileOpenReadsASettingsFileIntoItsSlot) {
    SaveReminderSecs = 600;
    Write();
    SaveReminderSecs = 1800;
    Init::ConnectMainWindow();
    File5::OpenMenuItem(Folder() + "QW3 Settings");
    EXPECT_EQ(SaveReminderSecs, 600);
    EXPECT_EQ(CurrentDoc, DocSettings);
    EXPECT_EQ(DocNames(DocSettings), "QW3 Settings");
    EXPECT_EQ(DocFolders(DocSettings), Folder());
    EXPECT_EQ(DocDirty(DocSettings), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(SettingsFile, ChangedValuesSurviveTheRoundTrip) {
    gDIO = 7;
    SoundsOn = 0;
    FlagOn(3) = -1;
    FlagText(3) = "Spot, Left";
    WindowPlace(1, PlaceTop) = -120;
    WindowPlace(4, PlaceWidth) = 123456;
    WindowStates(1) = 2;
    RecentFiles(0) = "/home/show/Hamlet, Act 1.qw3";
    DocFolders(DocShow) = "/home/show/";
    WindowFontName(5) = "Courier New";
    WindowFontAttr(5, FontAttrSize) = 12;
    const std::string written = Write();
    ResetShowTables();
    ASSERT_TRUE(Init2::Initialize());
    ASSERT_EQ(Read(written), -1);
    EXPECT_EQ(gDIO, 7);
    EXPECT_EQ(SoundsOn, 0);
    EXPECT_EQ(FlagOn(3), -1);
    EXPECT_EQ(FlagText(3), "Spot, Left");
    EXPECT_EQ(WindowPlace(1, PlaceTop), -120);
    EXPECT_EQ(WindowPlace(4, PlaceWidth), 123456);
    EXPECT_EQ(WindowStates(1), 2);
    EXPECT_EQ(RecentFiles(0), "/home/show/Hamlet, Act 1.qw3");
    EXPECT_EQ(DocFolders(DocShow), "/home/show/");
    EXPECT_EQ(WindowFontName(5), "Courier New");
    EXPECT_EQ(WindowFontAttr(5, FontAttrSize), 12);
    EXPECT_GT(WindowFontAttr(5, FontAttrLineHeight), WindowFontAttr(6, FontAttrLineHeight));
    // The recent files are shown in the main window's File menu.
    EXPECT_TRUE(TheDisplayWnd().Loaded());
    EXPECT_TRUE(TheDisplayWnd().RecentItem[0].Visible());
    EXPECT_FALSE(TheDisplayWnd().RecentItem[1].Visible());
}

TEST_F(SettingsFile, AReminderTurnedOffStaysOffAtTheNextStart) {
    SaveReminderSecs = 0;
    const std::string written = Write();
    SaveReminderSecs = 1800;
    ASSERT_EQ(Read(written), -1);
    EXPECT_EQ(SaveReminderSecs, 0);
}

TEST_F(SettingsFile, ReadingReplacesOnlyWhatTheFileHoldsAndFixesOddValues) {
    std::vector<std::string> lines = Lines(Write());
    lines[FlagLine] = " True ";             // flag 1 on
    lines[FlagLine + 6] = "true";           // flag 2 stays off
    lines[FontCount + 1] = "No Such Face";  // becomes "Arial"
    lines[StateCount + 1] = " 1 ";          // minimized is never restored
    lines[StateCount + 2] = " 2 ";
    FlagOn(2) = -1;
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(FlagOn(1), -1);
    EXPECT_EQ(FlagOn(2), 0);
    EXPECT_EQ(WindowFontName(1), "Arial");
    EXPECT_EQ(WindowStates(1), 0);
    EXPECT_EQ(WindowStates(2), 2);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(SettingsFile, ValuesThatIndexTablesAreCheckedOnReading) {
    std::vector<std::string> lines = Lines(Write());
    lines[GDioLine] = " 45 ";             // gDIO
    lines[ToolbarCount + 1] = " 99 ";     // a view that does not exist
    lines[ToolbarCount + 5] = "-3 ";      // a sort order that does not exist
    lines[LimitCountLine + 2] = " 300 ";  // limit 1's category
    lines[1 + 460 + 22] = " 40 ";         // sort order 0's column count
    lines[1 + 460 + 22 + 460] = " 25 ";   // sort definition 0's key count
    lines[FlagLine + 3] = " 21 ";         // flag 1's category: Flags & Colors lists 0-20
    WorkColumns(0, 0) = 3;
    FlagCategory(1) = PositionCategory;
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(FlagCategory(1), PositionCategory);
    EXPECT_EQ(gDIO, 1);
    EXPECT_EQ(ToolbarTable(1), 3);
    EXPECT_EQ(ToolbarTable(5), 1);
    EXPECT_EQ(LimitCategory(1), 0);
    EXPECT_LE(WorkColumns(0, 0), 22);
    EXPECT_LE(SortOrders(0, 0), 21);
}

// The import and export maps' categories index the category names and the
// items' fields: one past the export's categories keeps the entry as it was.
TEST_F(SettingsFile, MapCategoriesPastTheExportsAreNotTaken) {
    ImportMap(96, MapCategory) = 12345;
    ExportMap(96, MapCategory) = 12346;
    std::vector<std::string> lines = Lines(Write());
    for (std::string& line : lines) {
        if (line == " 12345 ") line = " 27 ";
        if (line == " 12346 ") line = " 30 ";
    }
    ImportMap(96, MapCategory) = -1;
    ExportMap(96, MapCategory) = 7;
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(ImportMap(96, MapCategory), -1);
    EXPECT_EQ(ExportMap(96, MapCategory), 7);
}

TEST_F(SettingsFile, SurplusEntriesOfACountedBlockAreReadAndDropped) {
    std::vector<std::string> lines = Lines(Write());
    // Two more font slots than the table holds, and three more toolbar entries.
    lines[FontCount] = " 82 ";
    lines.insert(lines.begin() + ToolbarCount, {"Arial", " 10 ", "Arial", " 10 "});
    const int toolbar = ToolbarCount + 4;
    lines[toolbar] = " 15 ";
    lines[toolbar + 1] = " 6 ";
    lines.insert(lines.begin() + toolbar + 13, {" 1 ", " 1 ", " 1 "});
    lines[toolbar + 16 + 2] = " 4 ";  // limit 1's category, after the surplus
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(ToolbarTable(1), 6);
    EXPECT_EQ(ToolbarTable(12), 7);
    EXPECT_EQ(LimitCategory(1), 4);
    EXPECT_EQ(WindowPlace(1, PlaceTop), 0);
}

TEST_F(SettingsFile, AnUnknownFirstLineReadsNothingAndKeepsTheFileAside) {
    std::vector<std::string> lines = Lines(Write());
    lines[0] = "Win3 Qwendolrake Options 1/1/02";
    lines[GDioLine] = " 9 ";
    const std::string bad = Joined(lines);
    ASSERT_EQ(Read(bad), 0);
    EXPECT_EQ(gDIO, 1);
    EXPECT_FALSE(pf::PathExists(Folder() + "QW3 Settings"));
    EXPECT_EQ(pf::ReadAll(Folder() + "QW3 Settings.unreadable"), bad);
    // A second bad file does not replace the first one kept.
    ASSERT_EQ(Read(bad), 0);
    EXPECT_TRUE(pf::PathExists(Folder() + "QW3 Settings.unreadable 2"));
}

TEST_F(SettingsFile, AFileEndingAfterThePlacementsKeepsTheRest) {
    std::vector<std::string> lines = Lines(Write());
    lines[PlaceCount + 1] = " 900 ";
    lines.resize(StateCount);
    WindowStates(1) = 2;
    RecentFiles(0) = "/kept.qw3";
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(WindowPlace(1, PlaceTop), 900);
    EXPECT_EQ(WindowStates(1), 2);
    EXPECT_EQ(RecentFiles(0), "/kept.qw3");
}

// A path holding a line break, which a line of the file could keep only cut,
// naming another file or none: the next start finds none of it, and every
// value after it in its place.
struct BreakCase {
    const char* name;
    const char* lineBreak;
};

class PathsWithABreak : public SettingsFile, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(PathsWithABreak, AreNotKeptCut) {
    const std::string lineBreak = GetParam().lineBreak;
    DocNames(DocLayouts) = "Tour" + lineBreak + "Layouts.qwl";
    DocFolders(DocLayouts) = Folder();
    DocFolders(DocShow) = Folder() + "Act" + lineBreak + "One/";
    RecentFiles(0) = Folder() + "Act" + lineBreak + "One.qw3";
    RecentFiles(1) = "/home/show/Hamlet.qw3";
    SaveReminderSecs = 600;
    WindowPlace(1, PlaceTop) = 900;
    const std::string written = Write();
    EXPECT_EQ(Lines(written).size(), std::size_t(Init::SettingsLineCount));
    ResetShowTables();
    ASSERT_TRUE(Init2::Initialize());
    ASSERT_EQ(Read(written), -1);
    EXPECT_EQ(DocNames(DocLayouts), "");
    EXPECT_EQ(DocFolders(DocLayouts), "");
    EXPECT_EQ(DocFolders(DocShow), "");
    EXPECT_EQ(RecentFiles(0), "");
    EXPECT_EQ(RecentFiles(1), "/home/show/Hamlet.qw3");
    EXPECT_EQ(SaveReminderSecs, 600);
    EXPECT_EQ(WindowPlace(1, PlaceTop), 900);
    EXPECT_TRUE(pf::script::Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Breaks, PathsWithABreak,
                         ::testing::Values(BreakCase{"LineFeed", "\n"}, BreakCase{"CarriageReturn", "\r"},
                                           BreakCase{"Both", "\r\n"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A flag text past a name's width in the file, as an older version let it be
// stored: cut as the flags window cuts it, without a word, so that neither
// this start nor a later File > New or Open tells of it.
TEST_F(SettingsFile, AFlagTextPastANamesWidthIsCutWithoutAWord) {
    std::string longText;
    while (longText.size() <= std::size_t(PhraseWidth)) longText += "Balcony rail ";
    FlagOn(2) = -1;
    FlagCategory(2) = PurposeCategory;
    FlagRelation(2) = 0;
    FlagText(2) = longText;
    const std::string written = Write();
    ResetShowTables();
    ASSERT_TRUE(Init2::Initialize());
    ASSERT_EQ(Read(written), -1);
    EXPECT_EQ(FlagText(2), KeptPhrase(longText));
    EXPECT_LE(FlagText(2).size(), std::size_t(PhraseWidth));
    Display::FigureFlagValues();
    EXPECT_TRUE(pf::script::Messages().empty());
}

// A file cut at every 10th line up to the end of the placements: each is
// refused with one message, the settings as they were.
TEST_F(SettingsFile, CutFilesAreRefusedWithTheSettingsAsTheyWere) {
    gDIO = 4;
    WindowPlace(1, PlaceTop) = 900;
    RecentFiles(0) = "/read.qw3";
    const std::vector<std::string> lines = Lines(Write());
    gDIO = 1;
    WindowPlace(1, PlaceTop) = 0;
    RecentFiles(0) = "/kept.qw3";
    DocDirty(DocSettings) = 0;
    const std::string before = Write();
    std::vector<int> mixed;
    for (int cut = 10; cut < StateCount; cut += 10) {
        pf::script::Reset();
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        EXPECT_EQ(Read(Joined(std::vector<std::string>(lines.begin(), lines.begin() + cut))), 0) << cut;
        ASSERT_EQ(pf::script::Messages().size(), 1u) << cut;
        EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry! The end of the file is missing.") << cut;
        if (Write() != before || DocDirty(DocSettings)) mixed.push_back(cut);
        if (mixed.size() > 3) break;
    }
    EXPECT_EQ(mixed, std::vector<int>{});
}

// A text where a number stands: the reader's message, no error window, and
// nothing of the file taken.
TEST_F(SettingsFile, ATextWhereANumberStandsIsRefusedWithTheReadersMessage) {
    std::vector<std::string> lines = Lines(Write());
    lines[GDioLine] = "four";
    const std::string before = Write();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(Joined(lines)), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\n\"QW3 Settings\"\r\nis damaged and was not read.");
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    EXPECT_EQ(Write(), before);
}

// A number beyond its entry's 16 bits, or beyond any number: refused the same way.
TEST_F(SettingsFile, ANumberBeyondItsEntryIsRefusedWithTheReadersMessage) {
    const std::vector<std::string> lines = Lines(Write());
    const std::string before = Write();
    for (const char* number : {"70000", " 1E+400 ", "-1e400", "1e300"}) {
        std::vector<std::string> hostile = lines;
        hostile[GDioLine] = number;
        pf::script::Reset();
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        EXPECT_EQ(Read(Joined(hostile)), 0) << number;
        ASSERT_EQ(pf::script::Messages().size(), 1u) << number;
        EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\n\"QW3 Settings\"\r\nis damaged and was not read.")
            << number;
        EXPECT_TRUE(pf::script::ModalWindows().empty()) << number;
        EXPECT_EQ(Write(), before) << number;
    }
}

namespace {

struct OlderForm {
    const char* firstLine;
    bool upgraded;     // Custom takes the Mark order's set-up
    bool recentFiles;  // the file carries the recent files
};

class OlderSettings : public SettingsFile, public ::testing::WithParamInterface<OlderForm> {};

}  // namespace

TEST_P(OlderSettings, AreReadWithTheirDifferences) {
    for (int c = 0; c <= 22; ++c) WorkColShown(18, c) = int16_t(c % 2);
    const int16_t columns[4] = {3, 0, 11, 12};
    for (int p = 0; p <= 3; ++p) WorkColumns(18, p) = columns[p];
    SortOrders(18, 0) = 1;
    SortOrders(18, 1) = 14;
    RecentFiles(2) = "/in the file.qw3";
    const int16_t customKeys = SortOrders(19, 0);
    std::vector<std::string> lines = Lines(Write());
    lines[0] = GetParam().firstLine;
    // Older files have no window states; the oldest no recent files either.
    lines.erase(lines.begin() + StateCount, lines.begin() + StateCount + 81);
    if (!GetParam().recentFiles) lines.resize(lines.size() - 5);
    ResetShowTables();
    ASSERT_TRUE(Init2::Initialize());
    WindowStates(3) = 2;
    RecentFiles(2) = "/before.qw3";
    ASSERT_EQ(Read(Joined(lines)), -1);
    EXPECT_EQ(WindowStates(3), 2);
    EXPECT_EQ(RecentFiles(2), GetParam().recentFiles ? "/in the file.qw3" : "/before.qw3");
    if (GetParam().upgraded) {
        // Custom (19) takes the Mark order's flags, sequence and keys; Mark
        // shows its own column and sorts by its five keys.
        EXPECT_EQ(WorkColShown(19, 11), 1);
        EXPECT_EQ(WorkColShown(19, 21), 1);
        EXPECT_EQ(WorkColShown(18, 0), 1);
        for (int p = 0; p <= 3; ++p) EXPECT_EQ(WorkColumns(19, p), p == 0 ? 21 : columns[p]) << p;
        EXPECT_EQ(SortOrders(19, 0), 1);
        EXPECT_EQ(SortOrders(19, 1), 14);
        const int16_t mark[6] = {5, 0, 12, 3, 13, 4};
        for (int k = 0; k <= 5; ++k) EXPECT_EQ(SortOrders(18, k), mark[k]) << k;
    } else {
        EXPECT_EQ(WorkColShown(18, 0), 0);
        EXPECT_EQ(WorkColShown(19, 21), 0);
        EXPECT_EQ(SortOrders(18, 0), 1);
        EXPECT_EQ(SortOrders(19, 0), customKeys);
    }
    // The sequences lacking categories get them appended, not shown.
    EXPECT_EQ(WorkColumns(18, 0), 21);
    EXPECT_EQ(WorkColumns(18, 4), 1);
    EXPECT_EQ(WorkColShown(18, 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Dated, OlderSettings,
                         ::testing::Values(OlderForm{"Win3 Qwendolrake Options 7/16/98", true, false},
                                           OlderForm{"Win3 Qwendolrake Options 7/10/99", true, true},
                                           OlderForm{"Win3 Qwendolrake Options 9/1/99", false, true}));

TEST_F(SettingsFile, ColumnSequencesAreCompletedInCategoryOrder) {
    WorkColumns.Fill(0);
    WorkColShown.Fill(1);
    WorkColumns(0, 0) = 2;
    WorkColumns(0, 1) = 12;
    WorkColumns(0, 2) = 3;
    // A full sequence that lacks category 20 has no room for it.
    WorkColumns(1, 0) = 22;
    for (int p = 1; p <= 22; ++p) WorkColumns(1, p) = int16_t(p == 22 ? 0 : p - 1);
    Misc::CleanupDSQ();
    EXPECT_EQ(WorkColumns(0, 0), 21);
    EXPECT_EQ(WorkColumns(0, 1), 12);
    EXPECT_EQ(WorkColumns(0, 2), 3);
    EXPECT_EQ(WorkColumns(0, 3), 0);
    EXPECT_EQ(WorkColumns(0, 4), 1);
    EXPECT_EQ(WorkColumns(0, 21), 20);
    EXPECT_EQ(WorkColShown(0, 12), 1);
    EXPECT_EQ(WorkColShown(0, 0), 0);
    EXPECT_EQ(WorkColumns(1, 0), 22);
    EXPECT_EQ(WorkColShown(1, 20), 1);
}

namespace {

struct HeightCase {
    const char* name;
    const char* face;
    double points;
};
class WindowLineHeight : public ::testing::TestWithParam<HeightCase> {};

}  // namespace

// A window's line height is whole screen pixels, as a window measures it:
// the rows, dividers and highlights placed by it fall on whole pixels.
TEST_P(WindowLineHeight, IsWholeScreenPixelsAndHoldsTheLine) {
    const int16_t height = Init::HappyHeight(GetParam().face, GetParam().points);
    pf::FontSpec font;
    font.face = GetParam().face;
    font.points = GetParam().points;
    EXPECT_EQ(height % pf::ScreenTwipsPerPixelY(), 0) << height;
    EXPECT_GE(height, pf::LineHeightTwips(font));
    EXPECT_LT(height, pf::LineHeightTwips(font) + pf::ScreenTwipsPerPixelY());
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowLineHeight,
                         ::testing::Values(HeightCase{"Arial10", "Arial", 10}, HeightCase{"Arial975", "Arial", 9.75},
                                           HeightCase{"Courier12", "Courier New", 12},
                                           HeightCase{"SansSerif825", "MS Sans Serif", 8.25}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace settings_file_test
