// tests/counting/count_templates_test.cpp: the template count through the
// counting road, plainly and by hanging position: its blocks on the four
// destinations, the tallies per instrument type, the names left out, the
// footnote line, the printed pages' breaks and footers, and the Template list
// put back at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "core/text_edits.h"
#include "counting/count_run.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/dialogs.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_tables.h"
#include "support/report_end.h"
#include "support/show_builder.h"

namespace count_templates_test {

namespace {

// The window's type line: the indented name over a dotted field of width
// characters, then the tally and its word.
std::string TypeLine(const std::string& type, int width, const std::string& tally) {
    const std::string name = "     " + type;
    return name + std::string(size_t(width) - name.size(), '.') + tally + "\r\n";
}

// The counting list's slot of a name.
int16_t CountedSlot(const std::string& name) {
    for (int p = 1; p <= gEX(TemplateList); ++p) {
        const int16_t slot = CategoryOrderPointers(p, TemplateList);
        if (QW2::TrimAll(CategoryPhrases(slot, TemplateList)) == name) return slot;
    }
    ADD_FAILURE() << name << " is not in the counting list";
    return 0;
}

// Types Source 4 (slot 1) and Fresnel (2); the worksheet's Template entries
// name Leaves once, twice, on a unit without a type, and Stars on a Fresnel.
class TemplateCount : public CountRun {
protected:
    void SetUp() override {
        CountRun::SetUp();
        Init::ConnectCounting();
    }
    void BeforeShown() override {
        FillNames(InstrumentTypeList, {"Source 4", "Fresnel"});
        FillNames(TemplateList, {"Leaves", "Leaves, Leaves", "Stars", "Unused"});
        AddItem({{TypeCategory, 1}, {TemplateCategory, 1}});
        AddItem({{TypeCategory, 1}, {TemplateCategory, 2}});
        AddItem({{TemplateCategory, 1}});
        AddItem({{TypeCategory, 2}, {TemplateCategory, 3}});
    }
    void Count(int16_t how, int16_t where) {
        Start(TemplateCategory, how, where);
        ListOK();
    }
    static std::vector<std::string> TemplateNames() {
        std::vector<std::string> names;
        for (int p = 1; p <= gEX(TemplateList); ++p)
            names.push_back(QW2::TrimAll(CategoryPhrases(CategoryOrderPointers(p, TemplateList), TemplateList)));
        return names;
    }
};

constexpr int NarrowDots = 15 + 3 + 25;  // the shortest field: no type name above 15 characters

TEST_F(TemplateCount, WindowHasABlockPerTemplateWithItsTypeLinesAndTotal) {
    Count(1, ReportToWindow);
    EXPECT_EQ(Shown(),
              "TEMPLATE COUNT\r\n\r\n"
              "\r\nLeaves\r\n" +
                  TypeLine("No instrument type", NarrowDots, "1  template") +
                  TypeLine("Source 4", NarrowDots, "3  templates") +
                  "     Total: 4 templates\r\n"
                  "\r\nStars\r\n" +
                  TypeLine("Fresnel", NarrowDots, "1  template") + "     Total: 1 template\r\n" + ReportEnd);
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(UtilitiesEnabled());
}

TEST_F(TemplateCount, TemplateListIsPutBackLessTheUnusedNames) {
    Count(1, ReportToWindow);
    EXPECT_EQ(TemplateNames(), (std::vector<std::string>{"Leaves", "Leaves, Leaves", "Stars"}));
    EXPECT_EQ(ItemTable(1, TemplateCategory), 2);

    Start(TemplateCategory, 1, ReportToWindow);
    EXPECT_EQ(TemplateNames(), (std::vector<std::string>{"Leaves", "Stars"}));
    ListCancel();
    EXPECT_EQ(TemplateNames(), (std::vector<std::string>{"Leaves", "Leaves, Leaves", "Stars"}));
    EXPECT_TRUE(Ended());
}

TEST_F(TemplateCount, LongTypeNameWidensTheDottedFieldOfEveryLine) {
    CategoryPhrases(2, InstrumentTypeList) = "Fresnel 8 inch with barndoors";  // 29 characters
    Count(1, ReportToWindow);
    const int field = 29 + 3 + 25;
    EXPECT_NE(Shown().find(TypeLine("Source 4", field, "3  templates")), std::string::npos) << Shown();
    EXPECT_NE(Shown().find(TypeLine("No instrument type", field, "1  template")), std::string::npos);
}

TEST_F(TemplateCount, FootnoteTextStandsUnderTheNameThatRefersToIt) {
    // Not broken down: the entry stays one name.
    CategoryPhrases(3, TemplateList) = "Note 4";
    NoteTexts(FootnoteRow, 4) = "Gobo from the rental house";
    Count(1, ReportToWindow);
    EXPECT_NE(
        Shown().find("\r\nNote 4\r\nGobo from the rental house\r\n" + TypeLine("Fresnel", NarrowDots, "1  template")),
        std::string::npos)
        << Shown();
    EXPECT_NE(Shown().find("\r\nLeaves\r\n" + TypeLine("No instrument type", NarrowDots, "1  template")),
              std::string::npos);
}

// What leaves a template's block out, or changes what it counts.
struct CountCase {
    const char* name;
    void (*arrange)();  // before the count starts
    void (*mark)();     // in the Counting List
    std::string shown;  // the report after the title
};

class TemplateCounts : public TemplateCount, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TemplateCounts, OnlyWhatTheCountTakesIsWritten) {
    GetParam().arrange();
    Start(TemplateCategory, 1, ReportToWindow);
    GetParam().mark();
    ListOK();
    EXPECT_EQ(Shown(), "TEMPLATE COUNT\r\n\r\n" + GetParam().shown + ReportEnd);
}

const std::string StarsBlock = "\r\nStars\r\n" + TypeLine("Fresnel", NarrowDots, "1  template") +
                               "     Total: 1 template\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateCounts,
    ::testing::Values(CountCase{"UnmarkedTemplateWritesNothing", [] {},
                                [] { ListMarks(TemplateList, CountedSlot("Leaves")) = 0; }, StarsBlock},
                      CountCase{"UnitsOutsideTheLimitAreNotCounted",
                                [] {
                                    TypeDetails(2, TypeKind) = 1;  // Fresnel a moving light
                                    CurrentLimit = 3;
                                    LimitKinds(3) = 1 << 1;  // moving lights only
                                    LimitCategory(3) = -1;
                                },
                                [] {}, StarsBlock},
                      CountCase{"WithoutASeparatorTheWholeEntryIsTheName", [] { gCSStr.clear(); }, [] {},
                                "\r\nLeaves\r\n" + TypeLine("No instrument type", NarrowDots, "1  template") +
                                    TypeLine("Source 4", NarrowDots, "1  template") + "     Total: 2 templates\r\n" +
                                    "\r\nLeaves, Leaves\r\n" + TypeLine("Source 4", NarrowDots, "1  template") +
                                    "     Total: 1 template\r\n" + StarsBlock}),
    [](const auto& row) { return std::string(row.param.name); });

// Positions P1 (Source 4 with Leaves, Fresnel with Stars), P2 (Source 4 with
// Leaves and Stars in one entry) and P3 (a Fresnel without a template).
class TemplatesByPosition : public TemplateCount {
protected:
    void BeforeShown() override {
        FillNames(InstrumentTypeList, {"Source 4", "Fresnel"});
        FillNames(TemplateList, {"Leaves", "Stars", "Leaves, Stars"});
        FillNames(PositionList, {"P1", "P2", "P3"});
        AddItem({{PositionCategory, 1}, {TypeCategory, 1}, {TemplateCategory, 1}});
        AddItem({{PositionCategory, 1}, {TypeCategory, 2}, {TemplateCategory, 2}});
        AddItem({{PositionCategory, 2}, {TypeCategory, 1}, {TemplateCategory, 3}});
        AddItem({{PositionCategory, 3}, {TypeCategory, 2}});
    }
    void CountByPosition(int16_t where) {
        Start(TemplateCategory, 2, where);
        ASSERT_EQ(gSC, PositionList);
        ListOK();
        ListOK();
    }
};

TEST_F(TemplatesByPosition, WindowHeadingPerPositionWithItsBlocks) {
    CountByPosition(ReportToWindow);
    const std::string block = TypeLine("Source 4", NarrowDots, "1  template") + "     Total: 1 template\r\n\r\n";
    EXPECT_EQ(Shown(),
              "TEMPLATE COUNT\r\n\r\n"
              "\r\nP1\r\n------\r\n\r\n"
              "Leaves\r\n" +
                  block + "Stars\r\n" + TypeLine("Fresnel", NarrowDots, "1  template") +
                  "     Total: 1 template\r\n\r\n"
                  "\r\nP2\r\n------\r\n\r\n"
                  "Leaves\r\n" +
                  block + "Stars\r\n" + block + ReportEnd);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(gEX(TemplateList), 3);
}

TEST_F(TemplatesByPosition, UnmarkedPositionHasNoHeading) {
    Start(TemplateCategory, 2, ReportToWindow);
    ListMarks(PositionList, 1) = 0;
    ListOK();
    ListOK();
    EXPECT_EQ(Shown().find("P1"), std::string::npos);
    EXPECT_NE(Shown().find("\r\nP2\r\n"), std::string::npos);
}

struct CellsCase {
    const char* name;
    int16_t how;
    int16_t where;
    const char* bytes;  // after the title
};

class TemplateCells : public TemplatesByPosition, public ::testing::WithParamInterface<CellsCase> {};

TEST_P(TemplateCells, TabSeparatedCellsOnTheClipboardAndInTheFile) {
    const std::string path = Folder() + "templates.txt";
    if (GetParam().where == ReportToFile) pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    if (GetParam().how == 2) CountByPosition(GetParam().where);
    else Count(1, GetParam().where);
    const std::string written = GetParam().where == ReportToFile ? ReadReportFile(path) : pf::clipboard::GetText();
    EXPECT_EQ(written, std::string("TEMPLATE COUNT\r\n\r\n") + GetParam().bytes);
    EXPECT_TRUE(Ended());
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, TemplateCells,
    ::testing::Values(CellsCase{"ClipboardPlain", 1, ReportToClipboard,
                                "\r\nLeaves\r\n"
                                "\tSource 4\t\t\t2\t templates\r\n"
                                "\tTotal: \t\t\t2\t templates\r\n"
                                "\r\nStars\r\n"
                                "\tSource 4\t\t\t1\t template\r\n"
                                "\tFresnel\t\t\t1\t template\r\n"
                                "\tTotal: \t\t\t2\t templates\r\n"},
                      CellsCase{"FilePlain", 1, ReportToFile,
                                "\r\nLeaves\r\n"
                                "\tSource 4\t\t\t2\t templates\r\n"
                                "\tTotal: \t\t\t2\t templates\r\n"
                                "\r\nStars\r\n"
                                "\tSource 4\t\t\t1\t template\r\n"
                                "\tFresnel\t\t\t1\t template\r\n"
                                "\tTotal: \t\t\t2\t templates\r\n"},
                      CellsCase{"ClipboardByPosition", 2, ReportToClipboard,
                                "\r\n\r\nP1\r\n"
                                "Leaves\r\n\tSource 4\t\t\t1\t template\r\n\tTotal: \t\t\t1\t template\r\n\r\n"
                                "Stars\r\n\tFresnel\t\t\t1\t template\r\n\tTotal: \t\t\t1\t template\r\n\r\n"
                                "\r\n\r\nP2\r\n"
                                "Leaves\r\n\tSource 4\t\t\t1\t template\r\n\tTotal: \t\t\t1\t template\r\n\r\n"
                                "Stars\r\n\tSource 4\t\t\t1\t template\r\n\tTotal: \t\t\t1\t template\r\n\r\n"},
                      CellsCase{"FileByPosition", 2, ReportToFile,
                                "\r\nP1\r\n"
                                "\r\nLeaves\r\n\tSource 4\t\t\t1\t template\r\n\tTotal: \t\t\t1\t template\r\n"
                                "\r\nStars\r\n\tFresnel\t\t\t1\t template\r\n\tTotal: \t\t\t1\t template\r\n"
                                "\r\nP2\r\n"
                                "\r\nLeaves\r\n\tSource 4\t\t\t1\t template\r\n\tTotal: \t\t\t1\t template\r\n"
                                "\r\nStars\r\n\tSource 4\t\t\t1\t template\r\n\tTotal: \t\t\t1\t template\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// A text the printer wrote: where, and what.
struct Printed {
    int x = 0, y = 0;
    std::string text;
};

std::vector<Printed> PageTexts(const std::vector<std::string>& page) {
    std::vector<Printed> texts;
    for (const std::string& line : page) {
        Printed t;
        if (std::sscanf(line.c_str(), "Text %d,%d", &t.x, &t.y) != 2) continue;
        const size_t open = line.find('"');
        t.text = line.substr(open + 1, line.rfind('"') - open - 1);
        texts.push_back(t);
    }
    return texts;
}

std::vector<std::string> Words(const std::vector<Printed>& texts) {
    std::vector<std::string> words;
    for (const Printed& t : texts) words.push_back(t.text);
    return words;
}

const std::vector<std::vector<std::string>>& PrintedPages() {
    static const std::vector<std::vector<std::string>> none;
    const auto& docs = pf::script::PrintedDocuments();
    return docs.empty() ? none : docs.back().pages;
}

// The right-hand footer: the page's last text.
std::string Footer(const std::vector<std::string>& page) {
    const std::vector<Printed> texts = PageTexts(page);
    return texts.empty() ? std::string() : texts.back().text;
}

TEST_F(TemplateCount, PrintedBlockHasItsColumnsDottedRuleAndTotal) {
    pf::script::QueuePrintDialogAnswer({});
    Count(1, ReportToPrinter);
    ASSERT_EQ(PrintedPages().size(), 1u);
    const std::vector<std::string>& page = PrintedPages()[0];
    const std::vector<std::string> words = Words(PageTexts(page));
    const std::vector<std::string> leaves = {"Leaves", "No instrument type", "1",      "template", "Source 4",
                                             "3",      "templates",          "Total:", "4",        "templates"};
    const auto at = std::search(words.begin(), words.end(), leaves.begin(), leaves.end());
    EXPECT_NE(at, words.end()) << ::testing::PrintToString(words);
    int dotted = 0;
    for (const std::string& line : page)
        if (line.rfind("Line ", 0) == 0 && line.find(" dot") != std::string::npos) ++dotted;
    EXPECT_EQ(dotted, 2);
    EXPECT_EQ(Footer(page), "Leaves  thru  Stars");
    EXPECT_EQ(gRouteToPrinter, 0);
    EXPECT_EQ(gPrintItOut, 0);
    EXPECT_TRUE(Ended());
}

bool IsBlockName(const std::string& word, char lead) {
    return word.size() == 4 && word[0] == lead && std::isdigit(static_cast<unsigned char>(word[1]));
}

// The names of the blocks (T...) or headings (P...) on a page, in order.
std::vector<std::string> Names(const std::vector<std::string>& page, char lead) {
    std::vector<std::string> names;
    for (const std::string& word : Words(PageTexts(page)))
        if (IsBlockName(word, lead)) names.push_back(word);
    return names;
}

std::string FooterOf(const std::vector<std::string>& names) {
    return names.size() == 1 ? names[0] : names.front() + "  thru  " + names.back();
}

// Templates T101, T102, ..., each at a position of its own (P101, ...) on
// units of types of its own (Type 101-1, ...), as many as typesOf says.
class ManyTemplates : public TemplateCount {
protected:
    void BeforeShown() override {
        for (int t = 1; t <= templates_; ++t) {
            const std::string n = std::to_string(100 + t);
            AddName(TemplateList, "T" + n);
            AddName(PositionList, "P" + n);
            for (int k = 1; k <= TypesOf(t); ++k) {
                const int16_t type = AddName(InstrumentTypeList, "Type " + n + "-" + std::to_string(k));
                AddItem({{PositionCategory, t}, {TypeCategory, type}, {TemplateCategory, t}});
            }
        }
    }
    virtual int TypesOf(int) const { return 2; }
    int templates_ = 40;
};

TEST_F(ManyTemplates, BlocksAreNotSplitAndEachFooterNamesItsPagesFirstAndLast) {
    pf::script::QueuePrintDialogAnswer({});
    Count(1, ReportToPrinter);
    const auto& pages = PrintedPages();
    ASSERT_GT(pages.size(), 1u);
    int next = 101;
    for (const auto& page : pages) {
        const std::vector<std::string> words = Words(PageTexts(page));
        const std::vector<std::string> names = Names(page, 'T');
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) {
            EXPECT_EQ(name, "T" + std::to_string(next++));
            // The whole block on its page: the name, two type lines, the total.
            const auto at = std::find(words.begin(), words.end(), name);
            ASSERT_LT(at + 9, words.end()) << name;
            EXPECT_EQ(*(at + 1), "Type " + name.substr(1) + "-1");
            EXPECT_EQ(*(at + 7), "Total:");
        }
        EXPECT_EQ(Footer(page), FooterOf(names));
    }
    EXPECT_EQ(next, 141);
}

TEST_F(ManyTemplates, PrintedHeadingKeepsRoomBelowItAndFootersNameThePositions) {
    pf::script::QueuePrintDialogAnswer({});
    Start(TemplateCategory, 2, ReportToPrinter);
    ListOK();
    ListOK();
    const auto& pages = PrintedPages();
    ASSERT_GT(pages.size(), 1u);
    const int pixel = 2;  // the test printer's pixel in whole twips
    const int line = PInfo(KindReport, SlotBodyRows, AttrLineHt);
    const int footer = PInfo(KindReport, SlotRightFooter, AttrLineHt);
    int headings = 0;
    for (size_t k = 0; k < pages.size(); ++k) {
        const std::vector<Printed> texts = PageTexts(pages[k]);
        for (size_t i = 0; i + 1 < texts.size(); ++i) {
            if (!IsBlockName(texts[i].text, 'P')) continue;
            ++headings;
            EXPECT_GE(gPrintB - footer - pixel - texts[i].y - line, 108 * pixel) << texts[i].text;
        }
        // The positions of the page's blocks: template T1nn stands at P1nn.
        std::vector<std::string> positions = Names(pages[k], 'T');
        for (std::string& name : positions) name[0] = 'P';
        if (!positions.empty()) {
            EXPECT_EQ(Footer(pages[k]), FooterOf(positions)) << "page " << k + 1;
        }
    }
    EXPECT_EQ(headings, 40);
}

// T101 of two types, then T102 of more types than a page holds.
class HugeTemplate : public ManyTemplates {
protected:
    HugeTemplate() { templates_ = 2; }
    int TypesOf(int t) const override { return t == 1 ? 2 : 150; }
};

TEST_F(HugeTemplate, BlockTallerThanAPageStartsWhereItStandsAndGoesOnOverThePages) {
    pf::script::QueuePrintDialogAnswer({});
    Count(1, ReportToPrinter);
    const auto& pages = PrintedPages();
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(Names(pages[0], 'T'), (std::vector<std::string>{"T101", "T102"}));
    const int footer = PInfo(KindReport, SlotRightFooter, AttrLineHt);
    int typeLines = 0;
    for (size_t k = 0; k < pages.size(); ++k) {
        const std::vector<Printed> texts = PageTexts(pages[k]);
        for (const Printed& t : texts) {
            if (t.text.rfind("Type 102-", 0) != 0) continue;
            ++typeLines;
            EXPECT_LE(t.y, gPrintB - footer) << t.text << " below the body of page " << k + 1;
        }
        if (k > 0) {
            EXPECT_EQ(Footer(pages[k]), "T102");
        }
    }
    EXPECT_EQ(typeLines, 150);
    EXPECT_EQ(Footer(pages[0]), "T101  thru  T102");
}

}  // namespace

}  // namespace count_templates_test
