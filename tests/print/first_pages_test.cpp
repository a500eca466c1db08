// tests/print/first_pages_test.cpp: the first page of every paperwork kind the
// job prints, as drawn on the scripted printer, against a golden recording:
// how a page is painted may change, what it shows may not.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/factory_defaults.h"
#include "core/ProgressWnd.h"
#include "core/common.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "model/dimmer_storage.h"
#include "model/text_to_num.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "print/print_choices.h"
#include "print/print_job.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/golden.h"
#include "support/pdf_pages.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace first_pages_test {

namespace {

int16_t Value(const std::string& text, int category) { return QW1::FNTextToNum(text, category, 0); }

// Forty units on three positions, channels with letters, dimmers in one
// range, and a name in every list the pages print.
void MakeShow() {
    const char* lists[] = {"Wash", "Pipe", "Fresnel", "R02", "Leaves", "Circuit", "Note", "Text", "Tag", "Mark"};
    for (int list = 0; list <= 9; ++list)
        for (int n = 1; n <= 3; ++n) AddName(list, std::string(lists[list]) + " " + std::to_string(n));
    NoteTexts(FootnoteRow, 1) = "Footnote of the show";
    DimmerRanges(SystemA)(1, RangeStart) = 1;
    DimmerRanges(SystemA)(1, RangeEnd) = 96;
    DimmerRanges(SystemA)(1, RangeCapacity) = 2400;
    DimmerRanges(SystemA)(1, RangeRackSize) = 12;
    RecountRanges(SystemA);
    gSysNum = SystemA;
    CurrentDimRange = 1;
    QW2::CheckDimStorage();
    for (int i = 0; i < 40; ++i) {
        const int16_t item = AddItem({{6, SystemA}, {11, i % 3 + 1}, {12, i % 3 + 1}, {13, i % 3 + 1}});
        if (i % 5 == 0) ItemTable(item, 0) = static_cast<int16_t>(1 << (i % 4));
        ItemTable(item, 1) = Value(std::to_string(i / 2 + 1) + (i % 2 ? "A" : ""), 1);
        if (i % 7 != 0) ItemTable(item, 2) = Value(std::to_string(i * 2 + 1), 2);
        ItemTable(item, 3) = Value(std::to_string(i % 14 + 1), 3);
        ItemTable(item, 4) = Value(std::to_string(575 + (i % 3) * 175), 4);
        ItemTable(item, 5) = Value(std::to_string(i % 9 + 1), 5);
        for (int c = 7; c <= 10; ++c)
            if ((i + c) % 3 == 0) ItemTable(item, c) = Value(std::to_string(i + c), c);
        ItemTable(item, 14) = static_cast<int16_t>(i % 4);
        ItemTable(item, 16) = static_cast<int16_t>(i % 3 + 1);
        for (int c = 17; c <= 20; ++c)
            if ((i + c) % 4 == 0) ItemTable(item, c) = static_cast<int16_t>(i % 3 + 1);
    }
    QW2::SysUsed();
}

class KindFirstPage : public ShowTables, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::SetTestClock(pf::DateTime{2003, 3, 5, 12, 0, 0});
        // As the program starts: the factory layouts and every kind's printing face.
        ASSERT_TRUE(Init2::Initialize());
        MakeShow();
        TheDisplayWnd().Show();
        OutputForm = &TheDisplayWnd();
        qw::SetTwips();
        qw::CalcHeights();
        gIT = ViewAll;
        gDIO = 0;
        Misc::WorksheetSave();
    }
    void TearDown() override {
        ReleaseWindow<ProgressWnd>();
        ReleaseWindow<DisplayWnd>();
        pf::UseSystemClock();
        ShowTables::TearDown();
    }
};

// File > Print with the kind chosen All, with its items-without and non-dims
// passes; returns the document's first page as recorded.
std::string PrintFirstPage(int kind) {
    PrintChoices::BeforePrintChoices();
    WhatToPrint(kind, WhatChoice) = 1;
    WhatToPrint(kind, WhatWhole) = -1;
    WhatToPrint(kind, WhatItemsWithout) = -1;
    WhatToPrint(kind, WhatSystem) = -1;
    WhatToPrint(KindDimmer, WhatNonDims) = -1;
    // Two-column focus charts: Pipe 1 beside Pipe 2, then Pipe 3 wrapped.
    const int16_t pairs[][2] = {{1, 2}, {3, -1}};
    for (int r = 1; r <= 2; ++r) {
        FocusChartSetup(0, r) = pairs[r - 1][0];
        FocusChartSetup(1, r) = pairs[r - 1][1];
    }
    FocusChartSetup(0, 0) = FocusChartSetup(1, 0) = 2;
    pf::script::QueuePrintDialogAnswer({});
    // The factory focus charts' margins are narrower than any printer allows.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    PartialPageView = 0;
    gPrintItOut = -1;
    MainCode4::PrintoutInit();
    PrintChoices::DoPrinting();
    const auto& docs = pf::script::PrintedDocuments();
    EXPECT_EQ(docs.size(), 1u);
    if (docs.empty() || docs[0].pages.empty()) {
        ADD_FAILURE() << "kind " << kind << " printed no page";
        return {};
    }
    std::string page;
    for (const std::string& line : docs[0].pages[0]) page += line + "\n";
    return page;
}

std::string Golden(const std::string& stem, int kind) {
    const std::string name = std::string(kind < 10 ? "0" : "") + std::to_string(kind);
    return FileBytes(std::string(QW_TEST_DATA) + "/print/" + stem + name + ".txt");
}

TEST_P(KindFirstPage, DrawsAsRecorded) {
    const int kind = GetParam();
    const std::string page = PrintFirstPage(kind);
    const std::string golden = Golden("first_page_kind", kind);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(FirstDifference(page, golden), "");
}

// The same first page in the PDF file: the writer's drawing operators, fonts'
// glyph numbers and graphics states, byte for byte.
using KindFirstPdfPage = KindFirstPage;

TEST_P(KindFirstPdfPage, WritesAsRecorded) {
    const int kind = GetParam();
    const std::string path = pf::ProgramFolder() + "first_page.pdf";
    pf::script::PrintToPdf(path);
    EXPECT_EQ(FirstDifference(PrintFirstPage(kind), Golden("first_page_kind", kind)), "");
    const std::vector<std::string> pages = PdfPageContents(FileBytes(path));
    ASSERT_FALSE(pages.empty());
    const std::string golden = Golden("first_pdf_page_kind", kind);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(FirstDifference(pages[0], golden), "");
}

// The list kinds, and the two-column focus charts with their default pairs.
std::vector<int> PrintedKinds() {
    std::vector<int> kinds;
    for (int kind = 0; kind <= KindText4; ++kind) kinds.push_back(kind);
    kinds.push_back(KindFocus2);
    return kinds;
}

std::string KindName(const ::testing::TestParamInfo<int>& row) { return "Kind" + std::to_string(row.param); }

INSTANTIATE_TEST_SUITE_P(Kinds, KindFirstPage, ::testing::ValuesIn(PrintedKinds()), KindName);
// The worksheet, the hookup, the schedule and the focus charts side by side.
INSTANTIATE_TEST_SUITE_P(Kinds, KindFirstPdfPage,
                         ::testing::Values(KindWorksheet, KindChannel, KindInstrument, KindFocus2), KindName);

}  // namespace

}  // namespace first_pages_test
