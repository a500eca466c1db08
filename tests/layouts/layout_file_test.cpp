// tests/layouts/layout_file_test.cpp: the layout file byte for byte, the
// factory layouts written and read back, the older format dates, refused
// headers, misplaced sections and values outside their tables, missing fonts
// and pictures, the printer's orientation, and a save that fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "layouts/builtin/builtin_layouts.h"
#include "layouts/layout_file.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "support/golden.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace layout_file_test {

namespace {

constexpr const char* Name = "Test Layouts.qwl";

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}
std::string Bytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}
// The line index of a section's name.
std::size_t SectionLine(const std::vector<std::string>& lines, const std::string& name) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == name) return i;
    ADD_FAILURE() << "no section " << name;
    return 0;
}

// Every value the file carries, to compare before and after.
struct Tables {
    std::vector<std::string> texts;
    std::vector<int> numbers;
    bool operator==(const Tables&) const = default;
};
// Names the first few values that differ.
void ExpectSameTables(const Tables& got, const Tables& want) {
    ASSERT_EQ(got.texts.size(), want.texts.size());
    ASSERT_EQ(got.numbers.size(), want.numbers.size());
    int reported = 0;
    for (std::size_t i = 0; i < got.texts.size() && reported < 5; ++i)
        if (got.texts[i] != want.texts[i])
            ADD_FAILURE() << "text " << i << ": " << got.texts[i] << " " << want.texts[i], ++reported;
    for (std::size_t i = 0; i < got.numbers.size() && reported < 10; ++i)
        if (got.numbers[i] != want.numbers[i])
            ADD_FAILURE() << "number " << i << ": " << got.numbers[i] << " " << want.numbers[i], ++reported;
}

Tables Take() {
    Tables t;
    for (int k = 0; k <= LastKind; ++k) {
        t.texts.push_back(PaperworkTitles(k));
        t.texts.push_back(BodyText(k));
        t.texts.push_back(BodyGraphics(k));
        t.numbers.push_back(ShortHt(k));
        for (int s = 0; s <= LastSlot; ++s) {
            t.texts.push_back(PFontStr(k, s));
            for (int a = 0; a <= LastAttr; ++a) t.numbers.push_back(PInfo(k, s, a));
        }
        for (int o = 0; o <= LastPageOption; ++o) t.numbers.push_back(PageOpts(k, o));
        for (int p = 0; p <= LastSeqPos; ++p) {
            t.numbers.push_back(PrintSeq(k, p));
            t.numbers.push_back(ColumnStarts(k, p));
            t.numbers.push_back(ColumnWidths(k, p));
        }
        for (int m = MarginTop; m <= MarginRight; ++m) t.numbers.push_back(Margins(k, m));
    }
    t.texts.push_back(HeaderGraphic);
    for (int d = 0; d <= 17; ++d)
        for (int j = 0; j <= 21; ++j) t.numbers.push_back(SortOrders(d, j));
    for (int i = 0; i <= 10; ++i) t.numbers.push_back(PrinterInfo(i));
    return t;
}

// The layouts as start-up leaves them: kinds 2 to 23 name "Arial" everywhere.
void FactoryLayouts() {
    Builtin::StoreFactoryLayouts();
    for (int k = KindChannel; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s) PFontStr(k, s) = "Arial";
}

// Changes every table a file replaces, so that a read shows what it took.
void Scramble() {
    for (int k = 0; k <= LastKind; ++k) {
        PaperworkTitles(k) = "Old " + std::to_string(k);
        BodyText(k) = "old";
        BodyGraphics(k).clear();
        ShortHt(k) = 9;
        for (int s = 0; s <= LastSlot; ++s) {
            PFontStr(k, s) = "Courier New";
            for (int a = 0; a <= LastAttr; ++a) PInfo(k, s, a) = 1;
        }
        for (int o = 0; o <= LastPageOption; ++o) PageOpts(k, o) = 1;
        SetSequence(k, {1, 100});
        for (int p = 0; p <= LastSeqPos; ++p) ColumnStarts(k, p) = ColumnWidths(k, p) = 7;
        for (int m = MarginTop; m <= MarginRight; ++m) Margins(k, m) = 3;
    }
    for (int d = 0; d <= 17; ++d)
        for (int j = 0; j <= 21; ++j) SortOrders(d, j) = 1;
}

class LayoutFileTest : public ShowTables {
protected:
    std::string Path() const { return Folder() + Name; }
    std::string Save() {
        EXPECT_EQ(Layout::FNLayoutSave(Name, Folder()), -1);
        return pf::ReadAll(Path());
    }
    int16_t Read() { return Layout::FNLayoutGet(Name, Folder()); }
    void WriteFile(const std::string& bytes) { pf::SafeWrite(Path(), bytes); }
};

TEST_F(LayoutFileTest, SmallLayoutGivesTheGoldenFile) {
    PInfo(KindChannel, SlotBodyRows, AttrSize) = 10;
    PInfo(KindChannel, SlotBodyRows, AttrBox) = BoxShadow;
    PInfo(KindChannel, SlotGanging, AttrShown) = 1;
    PInfo(KindChannel, SlotShowTitle, AttrTop) = -120;
    for (int slot : {SlotBodyRows, SlotFootnotes, SlotRightFooter}) PFontStr(KindChannel, slot) = "Arial";
    PageOpts(KindChannel, OptCategoryTitle) = -1;
    ShortHt(KindChannel) = 75;
    SetSequence(KindChannel, {11, 12, 100});
    HeaderGraphic = "C:\\Pictures\\logo.bmp";
    BodyText(KindChannel) = "Fixed\r\ntext";
    BodyGraphics(KindChannel) = "pic.wmf";
    ColumnWidths(KindChannel, 1) = 1440;
    ColumnStarts(KindChannel, 2) = 1440;
    ColumnWidths(KindChannel, 2) = 2880;
    Margins(KindChannel, MarginTop) = Margins(KindChannel, MarginBottom) = 50;
    Margins(KindChannel, MarginLeft) = Margins(KindChannel, MarginRight) = 75;
    PrinterName = "Test Printer";
    PrinterInfo(1) = 2;
    const std::string golden = pf::ReadAll(std::string(QW_TEST_DATA) + "/layouts/small_layout.qwl");
    EXPECT_EQ(FirstDifference(Save(), golden), "");
    EXPECT_EQ(DocDirty(DocLayouts), 0);
}

TEST_F(LayoutFileTest, FactoryLayoutsComeBackWithArialForTheEmptyFonts) {
    FactoryLayouts();
    const Tables factory = Take();
    const std::vector<std::string> lines = Lines(Save());
    ASSERT_EQ(lines.size(), 17473u);
    EXPECT_EQ(lines[0], "Qwendolrake/Win Layout File");
    EXPECT_EQ(lines[1], "Ver 3");
    EXPECT_EQ(lines[2], "8/26/99");
    EXPECT_EQ(lines[3], "Paperwork Titles");

    Scramble();
    EXPECT_EQ(Read(), -1);
    for (int s = 0; s <= LastSlot; ++s)
        for (int k : {int(KindWorksheet), int(KindMarks)}) {
            EXPECT_EQ(PFontStr(k, s), "Arial") << k << " " << s;
            PFontStr(k, s).clear();
        }
    // The orientation read is the printer's from now on.
    EXPECT_EQ(PrinterInfo(1), pf::vbPRORPortrait);
    EXPECT_EQ(pf::ThePrinter().Orientation(), pf::vbPRORPortrait);
    PrinterInfo(1) = factory.numbers[factory.numbers.size() - 10];
    ExpectSameTables(Take(), factory);
    EXPECT_EQ(PrinterName, pf::ThePrinter().DeviceName());
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_EQ(DocDirty(DocSettings), -1);
}

TEST_F(LayoutFileTest, SavedLayoutsReadBackUnchangedAndFixedTextKeepsItsLineEnds) {
    FactoryLayouts();
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s)
            if (PFontStr(k, s).empty()) PFontStr(k, s) = "Arial";
    BodyText(KindColor) = "First line\r\n\r\nThird \xE9 line\r\n";
    PrinterInfo(1) = pf::vbPRORLandscape;
    PrinterInfo(7) = 33;
    const Tables saved = Take();
    EXPECT_EQ(Lines(Save()).size(), 17473u + 1 + 4);
    Scramble();
    DocDirty(DocLayouts) = -1;
    EXPECT_EQ(Read(), -1);
    ExpectSameTables(Take(), saved);
    EXPECT_EQ(BodyText(KindColor), "First line\r\n\r\nThird \xE9 line\r\n");
    EXPECT_EQ(pf::ThePrinter().Orientation(), pf::vbPRORLandscape);
    EXPECT_EQ(DocDirty(DocLayouts), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

struct HeaderCase {
    const char* name;
    const char* version;
    const char* date;
    std::string message;  // "" for the path's
};
class RefusedHeader : public LayoutFileTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(RefusedHeader, LeavesTheLayoutsAsTheyWere) {
    std::vector<std::string> lines = Lines(Save());
    lines[1] = GetParam().version;
    lines[2] = GetParam().date;
    PaperworkTitles(KindColor) = "Mine";
    WriteFile(Bytes(lines));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(), 0);
    EXPECT_EQ(PaperworkTitles(KindColor), "Mine");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    const std::string want = GetParam().message.empty() ? "Sorry!\r\n\"" + Path() + "\"\r\nis not a valid layout file"
                                                        : GetParam().message;
    EXPECT_EQ(pf::script::Messages()[0].prompt, want);
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);
}

INSTANTIATE_TEST_SUITE_P(Headers, RefusedHeader,
                         ::testing::Values(HeaderCase{"OlderVersion", "Ver 2", "8/26/99", ""},
                                           HeaderCase{"UnknownDate", "Ver 3", "2/2/02",
                                                      "Sorry! This layout is from an updated version of QW3.\r\n"
                                                      "Please use a newer version of Qwendolrake to read it."}),
                         [](const auto& row) { return std::string(row.param.name); });

// An older file: 22 titles, and from the oldest no sort orders.
std::string OlderFile(const std::string& current, const char* date, bool sortOrders) {
    std::vector<std::string> lines = Lines(current);
    lines[2] = date;
    const std::size_t sort = SectionLine(lines, "Sort Orders");
    if (!sortOrders) lines.erase(lines.begin() + long(sort), lines.begin() + long(sort) + 3 + 18 * 22);
    lines.erase(lines.begin() + 4 + 23);
    lines.erase(lines.begin() + 4);
    return Bytes(lines);
}

struct OlderCase {
    const char* name;
    const char* date;
    bool sortOrders;
};
class OlderDate : public LayoutFileTest, public ::testing::WithParamInterface<OlderCase> {};

TEST_P(OlderDate, TakesWorksheetAndReportFromTheChannelHookup) {
    FactoryLayouts();
    SetSequence(KindChannel, {1, 11, 100});
    ShortHt(KindChannel) = 123;
    SortOrders(3, 1) = 14;
    WriteFile(OlderFile(Save(), GetParam().date, GetParam().sortOrders));
    SortOrders(3, 1) = 15;
    PaperworkTitles(KindWorksheet) = PaperworkTitles(KindReport) = "x";
    DocDirty(DocLayouts) = 0;
    EXPECT_EQ(Read(), -1);
    for (int kind : {int(KindWorksheet), int(KindReport)}) {
        EXPECT_EQ(Sequence(kind), (std::vector<int>{1, 11, 100})) << kind;
        EXPECT_EQ(ShortHt(kind), 123) << kind;
    }
    EXPECT_EQ(PaperworkTitles(KindWorksheet), "Worksheet");
    EXPECT_EQ(PaperworkTitles(KindReport), "Report");
    EXPECT_EQ(SortOrders(3, 1), GetParam().sortOrders ? 14 : 15);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

INSTANTIATE_TEST_SUITE_P(Dates, OlderDate,
                         ::testing::Values(OlderCase{"July98", "7/1/98", false},
                                           OlderCase{"January99", "1/19/99", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LayoutFileTest, MisspeltSectionStopsTheReadWithNothingReplaced) {
    FactoryLayouts();
    std::vector<std::string> lines = Lines(Save());
    lines[SectionLine(lines, "PrintSeq")] = "PrintSequence";
    WriteFile(Bytes(lines));
    Scramble();
    const Tables before = Take();
    EXPECT_EQ(Read(), 0);
    ExpectSameTables(Take(), before);
    EXPECT_EQ(PaperworkTitles(KindColor), "Old " + std::to_string(KindColor));
    EXPECT_TRUE(pf::script::Messages().empty());
}

// A value outside its table stops the read in its section: no section, before
// it or after it, is stored.
struct BadValue {
    const char* name;
    const char* section;
    int offset;  // from the section's name line
    const char* value;
    std::function<bool()> sectionKept;
};
class ValueOutsideItsTable : public LayoutFileTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(ValueOutsideItsTable, StopsTheReadBeforeItsSectionIsStored) {
    BodyText(KindWorksheet) = "abc";
    ShortHt(KindColor) = 44;
    SetSequence(KindColor, {14, 100});
    std::vector<std::string> lines = Lines(Save());
    lines[SectionLine(lines, GetParam().section) + std::size_t(GetParam().offset)] = GetParam().value;
    WriteFile(Bytes(lines));
    Scramble();
    PaperworkTitles(KindColor) = "Mine";
    EXPECT_EQ(Read(), 0);
    EXPECT_EQ(PaperworkTitles(KindColor), "Mine");
    EXPECT_TRUE(GetParam().sectionKept());
    EXPECT_TRUE(pf::script::Messages().empty());
}

constexpr int Ganging = 1 + (KindColor * 24 + SlotGanging) * 21;
constexpr int BoxOfBody = 1 + (KindColor * 24 + SlotBodyRows) * 21 + AttrBox;

INSTANTIATE_TEST_SUITE_P(
    Values, ValueOutsideItsTable,
    ::testing::Values(
        BadValue{"ColumnItem", "PrintSeq", 1 + KindColor * 51 + 1, " 99 ", [] { return PrintSeq(KindColor, 1) == 1; }},
        BadValue{"CountAbove50", "PrintSeq", 1 + KindColor * 51, " 51 ", [] { return PrintSeq(KindColor, 0) == 2; }},
        BadValue{"BoxStyle", "PInfo", BoxOfBody, " 10 ", [] { return PInfo(KindColor, SlotBodyRows, AttrBox) == 1; }},
        BadValue{"GangingMode", "PInfo", Ganging, " 5 ", [] { return PInfo(KindColor, SlotGanging, 0) == 1; }},
        BadValue{"SortKey", "Sort Orders", 3 + 2 * 22 + 1, " 40 ", [] { return SortOrders(2, 1) == 1; }},
        BadValue{"SortKeyCount", "Sort Orders", 3 + 2 * 22, " 22 ", [] { return SortOrders(2, 0) == 1; }},
        BadValue{"BodyTextLength", "Body Text", 3, " 900000 ", [] { return BodyText(KindWorksheet) == "old"; }},
        BadValue{"NegativeBodyTextLength", "Body Text", 3, "-1 ", [] { return BodyText(KindWorksheet) == "old"; }},
        BadValue{"FlagWord", "Body Text", 2, "Yes", [] { return BodyText(KindWorksheet) == "old"; }},
        BadValue{"NumberBeyond16Bits", "ShortHt", 1 + KindColor, " 40000 ", [] { return ShortHt(KindColor) == 9; }},
        BadValue{"NumberBeyondEveryNumber", "ShortHt", 1 + KindColor, " 1e400 ",
                 [] { return ShortHt(KindColor) == 9; }},
        BadValue{"BodyTextLengthBeyondEveryNumber", "Body Text", 3, " 1e400 ",
                 [] { return BodyText(KindWorksheet) == "old"; }},
        BadValue{"Orientation", "Printer Info", 4, " 3 ", [] { return PrinterInfo(1) == 0; }}),
    [](const auto& row) { return std::string(row.param.name); });

// The file cut at every 10th line, a section's stretch of lines per case:
// every cut is refused and leaves the layouts and the changed flags as they were.
class CutLayoutFile : public LayoutFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(CutLayoutFile, IsRefusedWithTheLayoutsAsTheyWere) {
    FactoryLayouts();
    const std::vector<std::string> lines = Lines(Save());
    constexpr const char* SectionNames[] = {
        "Paperwork Titles", "PInfo",          "PFontStr",    "PageOpts",      "ShortHt",
        "PrintSeq",         "Header Graphic", "Body Text",   "Body Graphics", "Column Starts & Widths",
        "Sort Orders",      "Margins",        "Printer Info"};
    const int section = GetParam();
    const std::size_t from = section == 0 ? 10 : SectionLine(lines, SectionNames[section]);
    const std::size_t to = section == 12 ? lines.size() : SectionLine(lines, SectionNames[section + 1]);
    Scramble();
    PrinterInfo(1) = pf::vbPRORLandscape;
    DocDirty(DocLayouts) = 0;
    DocDirty(DocSettings) = 0;
    const Tables before = Take();
    std::vector<std::size_t> mixed;
    for (std::size_t cut = (from + 9) / 10 * 10; cut < to; cut += 10) {
        WriteFile(Bytes(std::vector<std::string>(lines.begin(), lines.begin() + long(cut))));
        pf::script::Reset();
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        EXPECT_EQ(Read(), 0) << cut;
        if (Take() != before || DocDirty(DocLayouts) || DocDirty(DocSettings)) mixed.push_back(cut);
        ASSERT_LE(pf::script::Messages().size(), 1u) << cut;
        for (const auto& asked : pf::script::Messages())
            EXPECT_EQ(asked.prompt, "Sorry! The end of the file is missing.") << cut;
        if (mixed.size() > 3) break;
    }
    EXPECT_EQ(mixed, std::vector<std::size_t>{});
}

INSTANTIATE_TEST_SUITE_P(Sections, CutLayoutFile, ::testing::Range(0, 13),
                         [](const auto& row) { return "Section" + std::to_string(row.param); });

class OpenRefusedLayout : public LayoutFileTest {
protected:
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        LayoutFileTest::TearDown();
    }
};

// File > Open Layout of a file cut in half: the message, and the layouts that
// were open stay, with their name and their changed flag.
TEST_F(OpenRefusedLayout, KeepsTheOpenLayoutsAndTheirName) {
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s) PFontStr(k, s) = "Arial";
    PaperworkTitles(KindColor) = "Cut Colors";
    const std::vector<std::string> lines = Lines(Save());
    pf::SafeWrite(Folder() + "Half.qwl",
                  Bytes(std::vector<std::string>(lines.begin(), lines.begin() + long(lines.size() / 2))));
    PaperworkTitles(KindColor) = "Mine";
    Scramble();
    const Tables before = Take();
    DocNames(DocLayouts) = "Mine.qwl";
    DocFolders(DocLayouts) = Folder();
    DocDirty(DocLayouts) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Half.qwl"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(TheDisplayWnd().OpenLayoutItem);
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[1].prompt, "Sorry! The end of the file is missing.");
    ExpectSameTables(Take(), before);
    EXPECT_EQ(DocNames(DocLayouts), "Mine.qwl");
    EXPECT_EQ(DocFolders(DocLayouts), Folder());
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

// A margin no page can hold, opened by File > Open Layout: the reader's
// message, and the open layouts stay.
TEST_F(OpenRefusedLayout, AMarginNoPageCanHoldIsRefused) {
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s) PFontStr(k, s) = "Arial";
    std::vector<std::string> lines = Lines(Save());
    lines[SectionLine(lines, "Margins") + 2 + 4 * KindColor] = " 2276 ";
    pf::SafeWrite(Folder() + "Wide.qwl", Bytes(lines));
    Scramble();
    const Tables before = Take();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Wide.qwl"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(TheDisplayWnd().OpenLayoutItem);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\n\"" + Folder() + "Wide.qwl\"\r\nis not a valid layout file");
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    ExpectSameTables(Take(), before);
    EXPECT_EQ(DocNames(DocLayouts), "");
}

struct MarginCase {
    const char* name;
    const char* value;
    bool read;
};
class MarginRange : public LayoutFileTest, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(MarginRange, IsReadOnlyWhenAPageCanHoldIt) {
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s) PFontStr(k, s) = "Arial";
    std::vector<std::string> lines = Lines(Save());
    lines[SectionLine(lines, "Margins") + 1 + 4 * KindColor + 1 + MarginLeft] = GetParam().value;
    WriteFile(Bytes(lines));
    Scramble();
    if (!GetParam().read) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(), GetParam().read ? -1 : 0);
    EXPECT_EQ(Margins(KindColor, MarginLeft), GetParam().read ? std::stoi(GetParam().value) : 3);
    EXPECT_EQ(pf::script::Messages().size(), GetParam().read ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Margins, MarginRange,
                         ::testing::Values(MarginCase{"None", " 0 ", true},
                                           MarginCase{"TwentyTwoInches", " 2200 ", true},
                                           MarginCase{"PastTheLargestPaper", " 2201 ", false},
                                           MarginCase{"PastTwips", " 2276 ", false},
                                           MarginCase{"Negative", "-1 ", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// A block's offsets from the print area are added to the margins in 16 bits
// when the page is placed: offsets no paper can hold refuse the file.
struct OffsetCase {
    const char* name;
    int slot;
    int attr;
    const char* value;
    bool read;
};
class BlockOffsetRange : public LayoutFileTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(BlockOffsetRange, IsReadOnlyWhenThePaperCanHoldIt) {
    const OffsetCase& c = GetParam();
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s) PFontStr(k, s) = "Arial";
    std::vector<std::string> lines = Lines(Save());
    lines[SectionLine(lines, "PInfo") + 1 + std::size_t((KindColor * 24 + c.slot) * 21 + c.attr)] = c.value;
    WriteFile(Bytes(lines));
    Scramble();
    if (!c.read) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(), c.read ? -1 : 0);
    EXPECT_EQ(PInfo(KindColor, c.slot, c.attr), c.read ? std::stoi(c.value) : 1);
    EXPECT_EQ(pf::script::Messages().size(), c.read ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, BlockOffsetRange,
    ::testing::Values(OffsetCase{"TitleAtTheLargestPaper", SlotShowTitle, AttrTop, " 31680 ", true},
                      OffsetCase{"TitleBelowTheLargestPaper", SlotShowTitle, AttrTop, " 32000 ", false},
                      OffsetCase{"DateLeftOfThePaper", SlotDate, AttrLeft, "-31681 ", false},
                      OffsetCase{"PictureRightOfThePaper", SlotHeaderGraphic, AttrRight, " 32767 ", false},
                      OffsetCase{"PictureBottomInTheMargin", SlotHeaderGraphic, AttrBottom, "-720 ", true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LayoutFileTest, CountsBeyondTheTablesAreReadAndDropped) {
    std::vector<std::string> lines = Lines(Save());
    const std::size_t columns = SectionLine(lines, "Column Starts & Widths");
    lines[columns + 2] = " 51 ";
    lines.insert(lines.begin() + long(columns) + 3 + 24 * 51 * 2, 24 * 2, " 5 ");
    const std::size_t margins = SectionLine(lines, "Margins");
    lines[margins + 1] = " 24 ";
    lines.insert(lines.begin() + long(margins) + 2, 4, " 8 ");
    WriteFile(Bytes(lines));
    Scramble();
    EXPECT_EQ(Read(), -1);
    EXPECT_EQ(ColumnWidths(KindColor, 3), 7);
    EXPECT_EQ(Margins(KindColor, MarginTop), 3);
    EXPECT_EQ(PaperworkTitles(KindColor), "Color Schedule");
}

TEST_F(LayoutFileTest, MissingFontBecomesArialAndIsListedOncePerKind) {
    PFontStr(KindDimmer, SlotBodyRows) = "No Such Font QW";
    PFontStr(KindInstrument, SlotColumnHeaders) = "No Such Font QW";
    PFontStr(KindInstrument, SlotMajorTitle) = "No Such Font QW";
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s)
            if (PFontStr(k, s).empty()) PFontStr(k, s) = "Arial";
    Save();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(), -1);
    EXPECT_EQ(PFontStr(KindDimmer, SlotBodyRows), "Arial");
    EXPECT_EQ(PFontStr(KindInstrument, SlotMajorTitle), "Arial");
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].title, "Missing Fonts");
    const std::string& prompt = pf::script::Messages()[0].prompt;
    EXPECT_NE(
        prompt.find("No Such Font QW on Dimmer Hookup layout\r\nNo Such Font QW on Instrument Schedule layout\r\n"),
        std::string::npos)
        << prompt;
    EXPECT_EQ(prompt.find("Instrument Schedule"), prompt.rfind("Instrument Schedule"));
}

TEST_F(LayoutFileTest, DeletedPictureIsDroppedWithAWarning) {
    const std::string picture = Folder() + "logo.bmp";
    pf::SafeWrite(picture, "BM");
    HeaderGraphic = picture;
    BodyGraphics(KindColor) = picture;
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s) PFontStr(k, s) = "Arial";
    Save();
    pf::Kill(picture);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(), -1);
    EXPECT_EQ(HeaderGraphic, "");
    EXPECT_EQ(BodyGraphics(KindColor), "");
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Oops!\r\nCannot find graphic file\r\n\"" + picture + "\"\r\nneeded for this layout");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbExclamation);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

TEST_F(LayoutFileTest, MissingFileReadsNothingAndSaysNothing) {
    PaperworkTitles(KindColor) = "Mine";
    EXPECT_EQ(Read(), 0);
    EXPECT_EQ(PaperworkTitles(KindColor), "Mine");
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(LayoutFileTest, EmptyNameAndFolderSaveUntitledInTheLayoutsFolder) {
    pf::MkDir(Folder() + "Layouts");
    EXPECT_EQ(Layout::FNLayoutSave("", ""), -1);
    EXPECT_TRUE(std::filesystem::exists(Folder() + "Layouts/Untitled Layout.qwl"));
}

TEST_F(LayoutFileTest, FailedSaveLeavesTheOldFileWhole) {
    const std::string old = Save();
    pf::SetReadOnly(Path(), true);
    PaperworkTitles(KindColor) = "Changed";
    DocDirty(DocLayouts) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Layout::FNLayoutSave(Name, Folder()), 0);
    pf::SetReadOnly(Path(), false);
    EXPECT_EQ(pf::ReadAll(Path()), old);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_EQ(pf::ListFolder(Folder(), "*"), std::vector<std::string>{Name});
}

}  // namespace

}  // namespace layout_file_test
