// tests/counting/count_types_test.cpp: the instrument type count run through
// the counting road: units per type and wattage on each destination, the
// accessories broken out, the marks, the count by position, the stock layout,
// the printed columns and footers, and the show as it was after every end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/wiring.h"
#include "counting/count_run.h"
#include "model/phrase_lists.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/dialogs.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/layout_tables.h"
#include "state/phrase_tables.h"
#include "state/show_tables.h"
#include "state/type_kinds.h"
#include "support/pdf_pages.h"
#include "support/report_end.h"
#include "support/show_builder.h"

namespace count_types_test {

namespace {

constexpr int16_t FohSlot = 1, BoomSlot = 2, PipeSlot = 3;

// The text at the start of a field of `width` fill characters.
std::string Field(const std::string& text, int width, char fill) {
    return text + std::string(std::size_t(width) - text.size(), fill);
}

// The Instrument Type list's names in display order.
std::vector<std::string> TypeNames() {
    std::vector<std::string> names;
    for (int p = 1; p <= gEX(InstrumentTypeList); ++p)
        names.push_back(PhraseText(CategoryOrderPointers(p, InstrumentTypeList), InstrumentTypeList));
    return names;
}

class TypeCount : public CountRun {
protected:
    void SetUp() override {
        CountRun::SetUp();
        Init::ConnectCounting();
        FillNames(PositionList, {"FOH", "BOOM", "PIPE"});
    }
    static int16_t Type(const std::string& name, int16_t kind = KindLight, int16_t stock = 0) {
        const int16_t slot = AddName(InstrumentTypeList, name);
        TypeDetails(slot, TypeKind) = kind;
        TypeDetails(slot, TypeStock) = stock;
        return slot;
    }
    static void Unit(int16_t type, int watts, int16_t position, int unit) {
        AddItem({{TypeCategory, type}, {WattageCategory, watts}, {PositionCategory, position}, {UnitCategory, unit}});
    }
    // The count through the Counting List's OK; by position the positions'
    // list first.
    void Count(int16_t how, int16_t where) {
        Start(TypeCategory, how, where);
        if (how == 2) ListOK();
        ListOK();
    }
    // Source 4 of 575 W: unit 1 on two rows, two rows without a unit number;
    // one of 1 kW; one Cable of kind Other.
    void MixedShow() {
        const int16_t source = Type("Source 4");
        const int16_t cable = Type("Cable", KindOther);
        for (int unit : {1, 1, 0, 0}) Unit(source, 575, FohSlot, unit);
        Unit(source, 1000, FohSlot, 2);
        Unit(cable, 0, FohSlot, 0);
    }
};

struct DestinationCase {
    const char* name;
    int16_t where;
    const char* want;
};

class TypeCountDestinations : public TypeCount, public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(TypeCountDestinations, WriteGroupsTotalsAndGrandTotals) {
    MixedShow();
    const std::string path = Folder() + "types.txt";
    if (GetParam().where == ReportToFile) pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    Count(1, GetParam().where);
    const std::string written = GetParam().where == ReportToWindow      ? Shown()
                                : GetParam().where == ReportToClipboard ? pf::clipboard::GetText()
                                                                        : ReadReportFile(path);
    EXPECT_EQ(written, GetParam().want);
    EXPECT_TRUE(Ended());
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, TypeCountDestinations,
    ::testing::Values(
        DestinationCase{"Window", ReportToWindow,
                        "INSTRUMENT TYPE COUNT\r\n\r\n3 -  Source 4 @ 575w\r\n1 -  Source 4 @ 1kw\r\n4    Total\r\n\r\n"
                        "1 -  Cable\r\n1    Total\r\n\r\n\r\nTOTAL LIGHTS:4\r\n\r\nTOTAL OTHER:1\r\n"
                        "\r\n----- End of Report -----\r\n"},
        DestinationCase{"Clipboard", ReportToClipboard,
                        "INSTRUMENT TYPE COUNT\r\n\r\n3\t Source 4 @ 575w\r\n1\t Source 4 @ 1kw\r\n\t4\tTotal\r\n\r\n"
                        "1\t Cable\r\n\t1\tTotal\r\n\r\n\r\nTOTAL LIGHTS:4\r\n\r\nTOTAL OTHER:1\r\n"},
        DestinationCase{"File", ReportToFile,
                        "INSTRUMENT TYPE COUNT\r\n\r\n3\t Source 4 @ 575w\r\n1\t Source 4 @ 1kw\r\n\t4\tTotal\r\n\r\n"
                        "1\t Cable\r\n\t1\tTotal\r\n\r\n\r\nTOTAL LIGHTS:4\r\n\r\nTOTAL OTHER: 1\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TypeCount, UnmarkedTypeWritesAndAddsNothing) {
    MixedShow();
    Start(TypeCategory, 1, ReportToWindow);
    ListMarks(InstrumentTypeList, 2) = 0;
    ListOK();
    EXPECT_EQ(Shown(), std::string("INSTRUMENT TYPE COUNT\r\n\r\n3 -  Source 4 @ 575w\r\n1 -  Source 4 @ 1kw\r\n"
                                   "4    Total\r\n\r\n\r\nTOTAL LIGHTS:4\r\n") +
                           ReportEnd);
}

// The show's items, names, display order and marks, to compare.
struct ShowState {
    ShowState() {
        for (int k = 0; k < gTN; ++k)
            for (int field = 0; field <= UnitOrderCategory; ++field) items.push_back(ItemTable(k, field));
        for (int p = 0; p <= gEX(InstrumentTypeList); ++p) {
            const int16_t slot = CategoryOrderPointers(p, InstrumentTypeList);
            names.push_back(PhraseText(slot, InstrumentTypeList));
            kinds.push_back(TypeDetails(slot, TypeKind));
        }
    }
    bool operator==(const ShowState&) const = default;
    std::vector<int16_t> items;
    std::vector<std::string> names;
    std::vector<int16_t> kinds;
};

class AccessoryCount : public TypeCount, public ::testing::WithParamInterface<bool> {};

TEST_P(AccessoryCount, CountsTheAccessoryAndPutsTheShowBack) {
    const int16_t source = Type("Source 4 w/ Iris");
    Unit(source, 575, FohSlot, 1);
    Unit(source, 575, FohSlot, 2);
    ItemTable(1, MarkCategory) = 5;
    const ShowState before;
    Start(TypeCategory, 1, ReportToWindow);
    EXPECT_EQ(TypeNames(), (std::vector<std::string>{"Source 4", "Iris for Source 4"}));
    if (GetParam()) ListCancel();
    else ListOK();
    if (!GetParam()) {
        EXPECT_EQ(Shown(), std::string("INSTRUMENT TYPE COUNT\r\n\r\n2 -  Source 4 @ 575w\r\n2    Total\r\n\r\n"
                                       "2 -  Iris for Source 4\r\n2    Total\r\n\r\n\r\nTOTAL LIGHTS:2\r\n\r\n"
                                       "TOTAL OTHER:2\r\n") +
                               ReportEnd);
    }
    EXPECT_TRUE(ShowState() == before);
    EXPECT_TRUE(Ended());
}

INSTANTIATE_TEST_SUITE_P(Ends, AccessoryCount, ::testing::Values(false, true),
                         [](const auto& row) { return std::string(row.param ? "Cancel" : "OK"); });

TEST_F(TypeCount, ByPositionHeadsEachMarkedPosition) {
    const int16_t source = Type("Source 4");
    Unit(source, 575, BoomSlot, 1);
    Unit(source, 575, FohSlot, 1);
    Unit(source, 575, PipeSlot, 1);
    Start(TypeCategory, 2, ReportToWindow);
    ListMarks(PositionList, PipeSlot) = 0;
    ListOK();
    ListOK();
    EXPECT_EQ(Shown(), std::string("INSTRUMENT TYPE COUNT\r\n\r\n\r\nFOH\r\n1 -  Source 4 @ 575w\r\n1    Total\r\n\r\n"
                                   "\r\nBOOM\r\n1 -  Source 4 @ 575w\r\n1    Total\r\n\r\n\r\nTOTAL LIGHTS:2\r\n") +
                           ReportEnd);
}

class StockCount : public TypeCount {
protected:
    // B (stock 5) before A (stock 10, 12 units in use), C (stock 3) after;
    // D has neither stock nor units.
    void StockShow() {
        Type("B", KindLight, 5);
        const int16_t a = Type("A", KindLight, 10);
        Type("C", KindLight, 3);
        Type("D");
        for (int unit = 1; unit <= 12; ++unit) Unit(a, 575, FohSlot, unit);
    }
    static std::string WindowLine(const std::string& name, const std::vector<std::string>& numbers) {
        std::string line = Field(name, 18, '.');
        for (const std::string& n : numbers) line += Field(n, 11, '.');
        return line + "\r\n";
    }
};

TEST_F(StockCount, WindowSetsStockAgainstUse) {
    StockShow();
    Count(3, ReportToWindow);
    std::string heads = Field("Type", 18, ' ');
    for (const char* head : {"In Stock", "In Use", "Remaining", "More needed"}) heads += Field(head, 11, ' ');
    EXPECT_EQ(Shown(), "INSTRUMENT TYPE COUNT\r\n\r\n" + heads + "\r\n" + std::string(62, '-') + "\r\n" +
                           WindowLine("B", {"5", "", "5", ""}) + WindowLine("A", {"10", "12", "", "2"}) +
                           WindowLine("C", {"3", "", "3", ""}) + ReportEnd);
}

TEST_F(StockCount, ClipboardHasTabbedColumns) {
    StockShow();
    Count(3, ReportToClipboard);
    EXPECT_EQ(pf::clipboard::GetText(),
              "INSTRUMENT TYPE COUNT\r\n\r\nType\tIn Stock\tIn Use\tRemaining\tMore needed\r\n\r\n"
              "B\t5\t\t5\t\r\nA\t10\t12\t\t2\r\nC\t3\t\t3\t\r\n");
}

class PrintedTypeCount : public TypeCount {
protected:
    // The texts drawn on a recorded page, in order.
    static std::vector<std::string> Texts(const std::vector<std::string>& page) {
        std::vector<std::string> texts;
        for (const std::string& line : page) {
            if (line.rfind("Text ", 0) != 0) continue;
            const std::size_t open = line.find('"');
            texts.push_back(line.substr(open + 1, line.rfind('"') - open - 1));
        }
        return texts;
    }
    static const std::string* LineOf(const std::vector<std::string>& page, const std::string& text) {
        for (const std::string& line : page)
            if (line.rfind("Text ", 0) == 0 && line.find("\"" + text + "\"") != std::string::npos) return &line;
        return nullptr;
    }
    const pf::script::PrintedDocument& Printed() {
        EXPECT_FALSE(pf::script::PrintedDocuments().empty());
        return pf::script::PrintedDocuments().back();
    }
};

TEST_F(PrintedTypeCount, EachPageFooterNamesItsFirstAndLastType) {
    for (int n = 1; n <= 90; ++n) {
        const std::string name = (n < 10 ? "T0" : "T") + std::to_string(n);
        Unit(Type(name), 575, FohSlot, 1);
    }
    pf::script::QueuePrintDialogAnswer({});
    Count(1, ReportToPrinter);
    const pf::script::PrintedDocument& doc = Printed();
    EXPECT_TRUE(doc.ended);
    ASSERT_GE(doc.pages.size(), 2u);
    std::vector<std::string> footers;
    for (const auto& page : doc.pages)
        for (const std::string& text : Texts(page))
            if (text.find("  thru  ") != std::string::npos) footers.push_back(text);
    ASSERT_EQ(footers.size(), doc.pages.size());
    EXPECT_EQ(footers.front().rfind("T01  thru  ", 0), 0u) << footers.front();
    EXPECT_NE(footers.back().find("  thru  T90"), std::string::npos) << footers.back();
    // Each page starts with the type after the last of the page before.
    for (std::size_t p = 1; p < footers.size(); ++p) {
        const int last = std::stoi(footers[p - 1].substr(footers[p - 1].rfind('T') + 1));
        const int first = std::stoi(footers[p].substr(1));
        EXPECT_EQ(first, last + 1) << footers[p - 1] << " / " << footers[p];
    }
    // The lights total sits on the last page, its words whole beside short
    // type names, the count in the total column.
    const std::vector<std::string> last = Texts(doc.pages.back());
    const auto total = std::find(last.begin(), last.end(), "TOTAL LIGHTS:");
    ASSERT_NE(total, last.end());
    EXPECT_EQ(*(total + 1), "90");
    EXPECT_TRUE(Ended());
}

TEST_F(PrintedTypeCount, PositionHeadingInTheColumnHeadersFont) {
    PFontStr(KindReport, SlotColumnHeaders) = "Courier New";
    const int16_t source = Type("Source 4");
    Unit(source, 575, FohSlot, 1);
    pf::script::QueuePrintDialogAnswer({});
    Count(2, ReportToPrinter);
    const pf::script::PrintedDocument& doc = Printed();
    ASSERT_EQ(doc.pages.size(), 1u);
    const std::string* heading = LineOf(doc.pages[0], "FOH");
    const std::string* row = LineOf(doc.pages[0], "Source 4");
    ASSERT_TRUE(heading && row);
    EXPECT_NE(heading->find("Courier"), std::string::npos) << *heading;
    EXPECT_EQ(row->find("Courier"), std::string::npos) << *row;
}

TEST_F(PrintedTypeCount, PdfReadsTheRowsAndTotals) {
    MixedShow();
    const std::string pdf = Folder() + "types.pdf";
    pf::script::PrintToPdf(pdf);
    pf::script::QueuePrintDialogAnswer({});
    Count(1, ReportToPrinter);
    const std::vector<ReaderPage> pages = PdfReaderPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    for (const char* text : {"Source 4", "575w", "1kw", "Total", "Cable", "TOTAL LIGHTS:", "TOTAL OTHER:"})
        EXPECT_NE(pages[0].text.find(text), std::string::npos) << text << "\n" << pages[0].text;
}

}  // namespace

}  // namespace count_types_test
