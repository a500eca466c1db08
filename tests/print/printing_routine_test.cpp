// tests/print/printing_routine_test.cpp: the ordinary page routine, one page
// per call on the scripted printer, and printing a whole kind through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ordinary_page.h"
#include "platform/scripting/script.h"
#include "print/printing_routine.h"
#include "print_kind.h"

namespace printing_routine_test {

namespace {

class PrintingRoutine : public OrdinaryPage {
protected:
    // Single-unit rows in one group each, as the finder leaves them for the routine.
    void Rows(int count) {
        gNF = -1;
        for (int i = 0; i < count; ++i) Row(AddItem({{ChannelCat, (i + 1) * 10}, {PositionCat, pipe_}, {UnitCat, 1}}));
        PrintSteps(KindChannel, PrintStepNextRow) = 0;
        PrintSteps(KindChannel, PrintStepLastRow) = gNF;
        PrintSteps(KindChannel, PrintStepFirstPage) = -1;
        PrintSteps(KindChannel, PrintStepPageNumber) = 1;
    }
    // Rows that take exactly this many pages.
    void RowsForPages(int pages) {
        Rows(400);
        int16_t first = 0;
        for (int p = 0; p < pages; ++p) first = pf::ToInt16(Measure(first, gNF) + 1);
        gTN = 0;
        Rows(first);
    }
    static size_t PagesPrinted() {
        const auto& docs = pf::script::PrintedDocuments();
        return docs.empty() ? 0 : docs.back().pages.size();
    }
};

TEST_F(PrintingRoutine, ThreePagesEjectTheFirstTwoAndLeaveTheLastOpen) {
    RowsForPages(3);
    struct Expected {
        int16_t started, done, page;
    };
    const Expected after[] = {{0, 0, 2}, {0, 0, 3}, {-1, -1, 4}};
    int16_t next = 0;
    for (const Expected& e : after) {
        MainCode3::PrintingRoutine();
        EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), e.started);
        EXPECT_EQ(PrintSteps(KindChannel, PrintStepDone), e.done);
        EXPECT_EQ(PrintSteps(KindChannel, PrintStepPageNumber), e.page);
        EXPECT_EQ(PrintSteps(KindChannel, PrintStepFirstPage), 0);
        EXPECT_GT(PrintSteps(KindChannel, PrintStepNextRow), next);
        next = PrintSteps(KindChannel, PrintStepNextRow);
    }
    EXPECT_EQ(next, gNF + 1);
    EXPECT_EQ(PagesPrinted(), 3u);
    EXPECT_EQ(gRouteToPrinter, 0);
}

TEST_F(PrintingRoutine, TheNextKindsPageEjectsAnOpenPageFirst) {
    RowsForPages(1);
    MainCode3::PrintingRoutine();
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepDone), -1);
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), -1);
    EXPECT_EQ(PagesPrinted(), 1u);
    Rows(2);
    MainCode3::PrintingRoutine();
    EXPECT_EQ(PagesPrinted(), 2u);
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), -1);
}

TEST_F(PrintingRoutine, ThePageViewDrawsTheFirstPageOnlyAndEndsTheKind) {
    RowsForPages(3);
    gPrintItOut = 0;
    gRouteToPrinter = 0;
    MainCode3::PrintingRoutine();
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepDone), -1);
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepNextRow), gNF + 1);
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepPageNumber), 2);
    EXPECT_EQ(PagesPrinted(), 0u);
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), 0);
}

TEST_F(PrintingRoutine, ACancelledJobDrawsNothingAndEndsTheKindSilently) {
    Rows(5);
    PrintCancelled = -1;
    MainCode3::PrintingRoutine();
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepDone), -1);
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepNextRow), 0);
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepPageNumber), 1);
    EXPECT_EQ(PagesPrinted(), 0u);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(PrintingRoutine, EachKindOfTheHelperPrintsEveryItem) {
    for (int i = 1; i <= 40; ++i)
        AddItem({{0, 1}, {ChannelCat, i * 10}, {DimmerCat, i * 10}, {PositionCat, pipe_}, {UnitCat, i}});
    for (int kind : {KindMarks, KindChannel, KindDimmer, KindInstrument}) {
        SCOPED_TRACE(kind);
        PrintKind(kind);
        int units = 0;
        for (const auto& page : pf::script::PrintedDocuments().back().pages)
            for (const std::string& text : Texts(page)) units += text == "40" ? 1 : 0;
        EXPECT_GE(units, 1);
        EXPECT_EQ(PrintSteps(kind, PrintStepDone), -1);
    }
}

TEST_F(PrintingRoutine, AWholeKindPrintsToThePrinterAndAPdf) {
    for (int i = 1; i <= 150; ++i) AddItem({{ChannelCat, i * 10}, {PositionCat, pipe_}, {UnitCat, i}});
    const std::string pdf = (std::filesystem::temp_directory_path() / "qw_print_kind_test.pdf").string();
    std::filesystem::remove(pdf);
    const int pages = PrintKind(KindChannel, pdf);
    EXPECT_GE(pages, 3);
    EXPECT_TRUE(pf::script::PrintedDocuments().back().ended);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepDone), -1);
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepPageNumber), FirstPageNumber + pages);
}

}  // namespace

}  // namespace printing_routine_test
