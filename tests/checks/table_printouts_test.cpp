// tests/checks/table_printouts_test.cpp: the printed tables of a dimmer
// range's details and of a phrase list: their headings, words, page breaks
// and footers, and the refusals that print nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks/table_printouts.h"
#include "core/text_edits.h"
#include "model/dimmer_storage.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "report_fixture.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/show_builder.h"

namespace table_printouts_test {

namespace {

class TablePrintouts : public ReportJob {
protected:
    void SetUp() override {
        ReportJob::SetUp();
        gSysNum = 1;
        // The printouts open as these kinds: margins the test printer reaches.
        for (int kind : {int(KindDimmerInfo), int(KindInstrument)})
            for (int side = MarginTop; side <= MarginRight; ++side) Margins(kind, side) = 50;
    }
    // Range r of system B with entries for start..end.
    static void Range(int r, int start, int end) {
        DimmerRanges(1)(r, RangeStart) = int16_t(start);
        DimmerRanges(1)(r, RangeEnd) = int16_t(end);
        CurrentDimRange = int16_t(r);
        QW2::CheckDimStorage();
    }
    static int16_t Slot(int offset) { return int16_t(DimmerRanges(1)(CurrentDimRange, RangeFirstSlot) + offset); }
    static void Print() {
        pf::script::QueuePrintDialogAnswer({});
        Report1::PrintRackInfo();
    }
    static void PrintList(int list) {
        pf::script::QueuePrintDialogAnswer({});
        Report1::PrintMaintList(int16_t(list));
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The texts of page 0 from the first heading on.
    static std::vector<std::string> TableTexts(const std::string& firstHeading) {
        const std::vector<std::string> texts = Texts(0);
        const auto from = std::find(texts.begin(), texts.end(), firstHeading);
        return {from, texts.end()};
    }
};

TEST_F(TablePrintouts, DimmerDetailsPrintOneRowPerDimmerWithItsWords) {
    Range(1, 101, 104);
    DimmerDetails(Slot(0), DetailStatus) = 1;
    DimmerDetails(Slot(0), DetailMultiplexed) = -1;
    DimmerDetails(Slot(0), DetailPhase) = 2;
    DimmerDetails(Slot(1), DetailType) = 4;
    DimmerDetails(Slot(1), DetailStatus) = 2;
    DimmerDetails(Slot(2), DetailType) = 7;
    DimmerDetails(Slot(3), DetailPhase) = 3;
    Print();
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_TRUE(Has(Texts(0), "DIMMER DETAILS"));
    const std::vector<std::string> texts = TableTexts("Dim#");
    // Empty cells write nothing.
    const std::vector<std::string> want = {
        "Dim#", "Type", "Status", "Phase",  "101",  "Dimmer", "Bad Multiplexed", "B", "102", "Other", "Non-Existent",
        "103",  "Good", "104",    "Dimmer", "Good", "C"};
    ASSERT_GE(texts.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + long(want.size())), want);
    EXPECT_TRUE(Has(Texts(0), "101  thru  104"));
    EXPECT_EQ(gPwork, 0);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_TRUE(pf::script::PrintedDocuments().back().ended);
}

TEST_F(TablePrintouts, ColumnsAreCentredOnThePrintArea) {
    Range(1, 1, 1);
    Print();
    const int left = TextX("Dim#"), right = TextX("Phase");
    ASSERT_GT(left, 0);
    // The table's middle lies near the page's middle: as far from the left
    // margin to its first column as from its last column to the right one.
    const int middle = (gPrintL + gPrintR) / 2;
    EXPECT_LT(left, middle);
    EXPECT_GT(right, middle);
}

TEST_F(TablePrintouts, LongRangeGoesOnWithoutTheHeadingRowAndNamesEachPagesDimmers) {
    Range(1, 1, 150);
    Print();
    ASSERT_GE(Pages().size(), 2u);
    EXPECT_TRUE(Has(Texts(0), "Dim#"));
    EXPECT_FALSE(Has(Texts(1), "Dim#"));
    EXPECT_TRUE(Has(Texts(1), "DIMMER DETAILS"));
    const std::vector<std::string> second = Texts(1);
    const auto thru = std::find_if(second.begin(), second.end(),
                                   [](const std::string& t) { return t.find("  thru  ") != std::string::npos; });
    ASSERT_NE(thru, second.end());
    const int firstOnPage = std::stoi(*thru);
    EXPECT_GT(firstOnPage, 1);
    EXPECT_TRUE(Has(Texts(0), "1  thru  " + std::to_string(firstOnPage - 1)));
    const std::vector<std::string> last = Texts(Pages().size() - 1);
    EXPECT_NE(
        std::find_if(last.begin(), last.end(),
                     [](const std::string& t) { return t.size() > 11 && t.substr(t.size() - 11) == "  thru  150"; }),
        last.end());
}

TEST_F(TablePrintouts, RangeWithoutEntriesIsRefusedAndNothingIsErased) {
    Range(1, 1, 12);
    DimmerRanges(1)(2, RangeStart) = 20;
    CurrentDimRange = 2;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Report1::PrintRackInfo();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nYou need to enter starting and ending dimmer numbers\r\nfor this range before you can print.");
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
    EXPECT_EQ(DimmerRanges(1)(1, RangeLastSlot), 12);
    EXPECT_EQ(DimmerDetails(12, DetailNumber), 12);
}

TEST_F(TablePrintouts, CancelledPrinterDialogPrintsNothing) {
    Range(1, 1, 3);
    pf::script::QueuePrintDialogAnswer({false});
    Report1::PrintRackInfo();
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(TablePrintouts, InstrumentTypesPrintKindNameWattageAndStock) {
    SetCategoryName(InstrumentTypeList + FirstListCategory, LongName, "Fixture Type");
    const int16_t iris = AddName(InstrumentTypeList, "Iris for a Source Four");
    const int16_t leko = AddName(InstrumentTypeList, "Leko 26 degree");
    TypeDetails(iris, TypeKind) = 3;
    TypeDetails(iris, TypeStock) = -1;
    TypeDetails(leko, TypeDefaultWatts) = 1000;
    TypeDetails(leko, TypeStock) = 12;
    OrderNames(InstrumentTypeList, {leko, iris});
    PrintList(InstrumentTypeList);
    EXPECT_TRUE(Has(Texts(0), "FIXTURE TYPE") || Has(Texts(0), "Fixture Type"));
    const std::vector<std::string> texts = TableTexts("Kind");
    const std::vector<std::string> want = {
        "Kind", "Fixture Type", "Default Wattage",        "Stock Qty", "Light", "Leko 26 degree", "1kw",
        "12",   "Accessory",    "Iris for a Source Four", "N/A"};
    ASSERT_GE(texts.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + long(want.size())), want);
    EXPECT_TRUE(Has(Texts(0), "Leko 26 degree  thru  Iris for a Source Four"));
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(TablePrintouts, PositionsPrintTheirNotesAndOtherListsTheNamesAlone) {
    const int16_t pipe = AddName(PositionList, "1st Pipe");
    AddName(PositionList, "Box Boom");
    PositionNotes(pipe) = "Trimmed at 22'";
    PrintList(PositionList);
    std::vector<std::string> texts = TableTexts("Note");
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"Note", "1st Pipe", "Trimmed at 22'", "Box Boom"}));
    AddName(ColorList, "R02");
    PrintList(ColorList);
    const std::string title = QW2::TrimAll(CategoryNames(ColorList + FirstListCategory, LongName));
    texts = TableTexts(title);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1], "R02");
}

// Names narrower than their list's heading: the name column takes the
// heading's width, on every list's printout.
TEST_F(TablePrintouts, AHeadingWiderThanTheNamesIsPrintedWhole) {
    for (int list : {int(InstrumentTypeList), int(PositionList), int(ColorList)}) {
        SCOPED_TRACE(list);
        SetCategoryName(list + FirstListCategory, LongName, "Fixture Type Or Other");
        AddName(list, "R2");
        PrintList(list);
        EXPECT_TRUE(Has(Texts(0), "Fixture Type Or Other"));
    }
}

TEST_F(TablePrintouts, EmptyListIsRefusedWithoutAPrinterDialog) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Report1::PrintMaintList(TemplateList);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nNothing to print!");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
    Report1::PrintMaintList(-1);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
}

}  // namespace

}  // namespace table_printouts_test
