// tests/platform/printer_test.cpp: the scripted printer: geometry, recorded
// pages, PDF output and the print dialogs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/drawing/printer.h"
#include "platform/drawing/recording_surface.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "support/ShowTables.h"
#include "support/golden.h"
#include "support/pdf_pages.h"
#include "support/raised_error.h"

namespace printer_test {

namespace {

using Printing = ShowTables;

struct GeometryCase {
    const char* name;
    int orientation;
    int paper;
    int physW, physH, offX, offY;
};
class PrinterGeometry : public ShowTables, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(PrinterGeometry, PageAndDeviceMeasurementsFollowOrientationAndPaper) {
    const GeometryCase& c = GetParam();
    pf::Printer& p = pf::ThePrinter();
    p.SetPaperSize(c.paper);
    p.SetOrientation(c.orientation);
    EXPECT_EQ(p.PhysicalWidthPixels(), c.physW);
    EXPECT_EQ(p.PhysicalHeightPixels(), c.physH);
    EXPECT_EQ(p.PhysicalOffsetX(), c.offX);
    EXPECT_EQ(p.PhysicalOffsetY(), c.offY);
    EXPECT_EQ(p.PrintableWidthPixels(), c.physW - 2 * c.offX);
    EXPECT_EQ(p.PrintableHeightPixels(), c.physH - 2 * c.offY);
    EXPECT_DOUBLE_EQ(p.PageWidth(), c.physW * 2.4);
    EXPECT_DOUBLE_EQ(p.PageHeight(), c.physH * 2.4);
    EXPECT_DOUBLE_EQ(p.DrawableWidth(), (c.physW - 2 * c.offX) * 2.4);
    EXPECT_DOUBLE_EQ(p.DrawableHeight(), (c.physH - 2 * c.offY) * 2.4);
}
INSTANTIATE_TEST_SUITE_P(Papers, PrinterGeometry,
                         ::testing::Values(GeometryCase{"LetterPortrait", 1, pf::vbPRPSLetter, 5100, 6600, 100, 120},
                                           GeometryCase{"LetterLandscape", 2, pf::vbPRPSLetter, 6600, 5100, 120, 100},
                                           GeometryCase{"LegalPortrait", 1, pf::vbPRPSLegal, 5100, 8400, 100, 120}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Printing, TwipsPerPixelIsAFractionOfTheResolution) {
    EXPECT_DOUBLE_EQ(pf::ThePrinter().PixelSizeX(), 2.4);
    EXPECT_EQ(pf::ThePrinter().DotsPerInchX(), 600);
    pf::script::SetPrinterResolution(300);
    EXPECT_DOUBLE_EQ(pf::ThePrinter().PixelSizeY(), 4.8);
}

TEST_F(Printing, SettingsOutsideTheirRangeRaise380AndKeepTheOldValue) {
    pf::Printer& p = pf::ThePrinter();
    for (auto set : {+[](pf::Printer& q) { q.SetOrientation(3); }, +[](pf::Printer& q) { q.SetCopies(0); },
                     +[](pf::Printer& q) { q.SetDuplex(4); }, +[](pf::Printer& q) { q.SetPaperSize(999); }}) {
        EXPECT_EQ(RaisedError([&] { set(p); }), pf::ErrInvalidProperty);
    }
    EXPECT_EQ(p.Orientation(), 1);
    EXPECT_EQ(p.Copies(), 1);
    EXPECT_EQ(p.PaperSize(), pf::vbPRPSLetter);
}

TEST_F(Printing, RecordedPageHoldsEachOperationAtItsTwips) {
    pf::Printer& p = pf::ThePrinter();
    p.SetFontFace("Arial");
    p.SetFontPoints(9.75);
    p.SetFontBold(true);
    p.SetTextPosition(1440, 720);
    p.PrintText("Channel");
    p.SetPenWidth(2);
    p.DrawSegment(0, 1000, 11760, 1000);
    p.SetPenStyle(pf::PenDashed);
    p.SetFillPattern(pf::FillTransparent);
    p.DrawBox(100, 200, 300, 400);
    p.SetPenStyle(pf::PenSolid);
    p.SetFillColor(0xFFFFFF);
    p.SetFillPattern(pf::FillSolid);
    p.DrawBox(100, 200, 300, 400.5);
    p.DrawCircle(0, 0, 0);
    p.NewPage();
    p.SetOrigin(-720, 0);  // the error report's half-inch margin
    p.SetPenColor(255);
    p.PrintText("Page 2");
    p.EndDoc();

    const auto& docs = pf::script::PrintedDocuments();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_TRUE(docs[0].ended);
    const std::vector<std::vector<std::string>> want = {
        {"Text 1440,720 \"Channel\" Arial 9.75 bold color 0", "Line 0,1000 11760,1000 color 0 width 2",
         "Box 100,200 300,400 color 0 width 2 dash fill none", "Box 100,200 300,400.5 color 0 width 2 fill 16777215",
         "Circle 0,0 radius 0 color 0 width 2"},
        {"Text 720,0 \"Page 2\" Arial 9.75 bold color 255"}};
    EXPECT_EQ(docs[0].pages, want);
}

struct PagesCase {
    const char* name;
    const char* steps;  // d draws, n ends the page
    int pages;          // -1: no document at all
};
class PageEnds : public ShowTables, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(PageEnds, APageEndedJustBeforeTheEndLeavesNoBlankPage) {
    pf::Printer& p = pf::ThePrinter();
    for (const char* s = GetParam().steps; *s; ++s) {
        if (*s == 'd') p.PrintText("x");
        if (*s == 'n') p.NewPage();
    }
    p.EndDoc();
    const auto& docs = pf::script::PrintedDocuments();
    if (GetParam().pages < 0) {
        EXPECT_TRUE(docs.empty());
        return;
    }
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(static_cast<int>(docs[0].pages.size()), GetParam().pages);
}
INSTANTIATE_TEST_SUITE_P(Steps, PageEnds,
                         ::testing::Values(PagesCase{"OnePage", "d", 1}, PagesCase{"EndedBeforeTheEnd", "dn", 1},
                                           PagesCase{"TwoPages", "dnd", 2}, PagesCase{"BlankPageBetween", "dnnd", 3},
                                           PagesCase{"NothingDrawn", "", -1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Printing, PageNumberCountsFromOneAndStartsAgainAfterTheDocument) {
    pf::Printer& p = pf::ThePrinter();
    p.PrintText("a");
    EXPECT_EQ(p.Page(), 1);
    p.NewPage();
    EXPECT_EQ(p.Page(), 2);
    p.EndDoc();
    EXPECT_EQ(p.Page(), 1);
}

TEST_F(Printing, KillDocEndsTheDocumentAsAborted) {
    pf::Printer& p = pf::ThePrinter();
    p.PrintText("a");
    p.NewPage();
    p.PrintText("b");
    p.KillDoc();
    p.PrintText("c");
    p.EndDoc();
    const auto& docs = pf::script::PrintedDocuments();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_TRUE(docs[0].aborted);
    EXPECT_FALSE(docs[0].ended);
    EXPECT_TRUE(docs[1].ended);
    EXPECT_EQ(docs[1].pages.size(), 1u);
}

int PdfPageCount(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()));
}

// Two pages of text and a box, written to `pdf`; the page ended last is no page.
void PrintTwoPages(const std::string& pdf) {
    pf::script::PrintToPdf(pdf);
    pf::Printer& p = pf::ThePrinter();
    p.SetFontFace("Arial");
    p.SetTextPosition(0, 0);
    p.PrintText("First page");
    p.DrawBox(0, 300, 2880, 1440);
    p.NewPage();
    p.PrintText("Second page");
    p.NewPage();
    p.EndDoc();
}

TEST_F(Printing, PagesGoToThePdfFileAndTheRecordAlike) {
    const std::string pdf = Folder() + "pages.pdf";
    PrintTwoPages(pdf);
    EXPECT_EQ(PdfPageCount(pdf), 2);
    ASSERT_EQ(pf::script::PrintedDocuments().size(), 1u);
    EXPECT_EQ(pf::script::PrintedDocuments()[0].pages.size(), 2u);
}

// A job that keeps no lines writes the same PDF pages and counts them; the
// next script records lines again.
TEST_F(Printing, PagesKeptWithoutTheirLinesAreCountedAndWrittenAlike) {
    PrintTwoPages(Folder() + "recorded.pdf");
    pf::script::RecordPrintedLines(false);
    PrintTwoPages(Folder() + "counted.pdf");
    const auto& docs = pf::script::PrintedDocuments();
    ASSERT_EQ(docs.size(), 2u);
    ASSERT_EQ(docs[1].pages.size(), 2u);
    EXPECT_TRUE(docs[1].pages[0].empty());
    EXPECT_TRUE(docs[1].pages[1].empty());
    EXPECT_TRUE(docs[1].ended);
    const std::vector<std::string> recorded = PdfPageContents(FileBytes(Folder() + "recorded.pdf"));
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_FALSE(recorded[0].empty());
    EXPECT_EQ(PdfPageContents(FileBytes(Folder() + "counted.pdf")), recorded);

    pf::script::Reset();
    PrintTwoPages(Folder() + "again.pdf");
    ASSERT_EQ(pf::script::PrintedDocuments().size(), 1u);
    EXPECT_FALSE(pf::script::PrintedDocuments()[0].pages[0].empty());
}

// A PDF document's pages are painted by several writers at once: the file
// still holds every page once, in order, each at its own orientation.
TEST_F(Printing, APdfFileKeepsEveryPageInOrderAtItsOrientation) {
    const std::string pdf = Folder() + "seven.pdf";
    pf::script::PrintToPdf(pdf);
    pf::Printer& p = pf::ThePrinter();
    p.SetFontFace("Arial");
    std::vector<ReaderPage> want;
    for (int page = 1; page <= 7; ++page) {
        if (page > 1) p.NewPage();
        const bool landscape = page == 3 || page == 4;
        p.SetOrientation(landscape ? pf::vbPRORLandscape : pf::vbPRORPortrait);
        p.SetTextPosition(0, 0);
        p.PrintText("Page " + std::to_string(page));
        want.push_back({landscape ? "792 x 612" : "612 x 792", "Page " + std::to_string(page)});
    }
    p.EndDoc();
    EXPECT_EQ(PdfReaderPages(pdf), want);
}

// A writer keeps the texts it shaped for a while: a name on every page,
// among thousands of texts seen once, is drawn from the shapes kept, from the
// older ones kept or shaped again, and always reads as itself.
TEST_F(Printing, ANameAmongThousandsOfOtherTextsReadsAsItselfOnEveryPage) {
    const std::string pdf = Folder() + "many.pdf";
    pf::script::PrintToPdf(pdf);
    pf::script::RecordPrintedLines(false);
    pf::Printer& p = pf::ThePrinter();
    p.SetFontFace("Arial");
    constexpr int kPages = 12, kTexts = 1500;
    for (int page = 0; page < kPages; ++page) {
        if (page > 0) p.NewPage();
        p.SetTextPosition(0, 0);
        p.PrintText("Alpha");
        for (int i = 0; i < kTexts; ++i) {
            p.SetTextPosition(1440 * (i % 6), 300 + 60 * (i / 6));
            p.PrintText("T" + std::to_string(page * kTexts + i));
        }
    }
    p.EndDoc();
    const std::vector<ReaderPage> pages = PdfReaderPages(pdf);
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(kPages));
    for (int page = 0; page < kPages; ++page) {
        EXPECT_EQ(pages[page].text.substr(0, 6), "Alpha\n") << "page " << page + 1;
        EXPECT_NE(pages[page].text.find("T" + std::to_string(page * kTexts + kTexts - 1)), std::string::npos)
            << "page " << page + 1;
    }
}

// A cancelled document leaves no file; one whose file cannot be written
// raises at its first drawing and leaves the printer ready for the next.
TEST_F(Printing, ACancelledPdfLeavesNoFileAndAnUnwritableOneRaises) {
    const std::string pdf = Folder() + "cancelled.pdf";
    pf::script::PrintToPdf(pdf);
    pf::Printer& p = pf::ThePrinter();
    p.PrintText("a");
    p.NewPage();
    p.PrintText("b");
    p.KillDoc();
    EXPECT_FALSE(std::ifstream(pdf).good());

    pf::script::PrintToPdf(Folder() + "no such folder/out.pdf");
    EXPECT_EQ(RaisedError([&] { p.PrintText("c"); }), pf::ErrPrinter);
    PrintTwoPages(Folder() + "after.pdf");
    EXPECT_EQ(PdfPageCount(Folder() + "after.pdf"), 2);
}

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A document printed over an earlier file replaces it only once it is whole:
// while it is printed, and when it is cancelled, the earlier file stays byte
// for byte, and nothing is left beside it.
TEST_F(Printing, APdfOverAnEarlierFileReplacesItOnlyWhenFinished) {
    const std::string pdf = Folder() + "earlier.pdf";
    const std::string earlier = "%PDF-1.4 the user's earlier document\n";
    std::ofstream(pdf, std::ios::binary) << earlier;
    const std::vector<std::string> before = FolderNames(Folder());
    pf::script::PrintToPdf(pdf);
    pf::Printer& p = pf::ThePrinter();
    p.PrintText("a");
    p.NewPage();
    p.PrintText("b");
    EXPECT_EQ(FileBytes(pdf), earlier);
    p.KillDoc();
    EXPECT_EQ(FileBytes(pdf), earlier);
    EXPECT_EQ(FolderNames(Folder()), before);

    PrintTwoPages(pdf);
    EXPECT_EQ(PdfPageCount(pdf), 2);
    EXPECT_EQ(FolderNames(Folder()), before);
}

TEST_F(Printing, PrintDialogAcceptedAppliesTheChoices) {
    pf::script::QueuePrintDialogAnswer({true, pf::vbPRORLandscape, 3, 0});
    EXPECT_TRUE(pf::ShowPrintDialog());
    EXPECT_EQ(pf::ThePrinter().Orientation(), pf::vbPRORLandscape);
    EXPECT_EQ(pf::ThePrinter().Copies(), 3);
    EXPECT_EQ(pf::ThePrinter().Duplex(), pf::vbPRDPSimplex);
    ASSERT_EQ(pf::script::PrintDialogs().size(), 1u);
    EXPECT_EQ(pf::script::PrintDialogs()[0].orientation, pf::vbPRORPortrait);  // as it opened
    EXPECT_FALSE(pf::script::PrintDialogs()[0].setup);
}

TEST_F(Printing, PrintSetupDialogCancelledLeavesThePrinterAsItWas) {
    pf::script::QueuePrintDialogAnswer({false, pf::vbPRORLandscape, 3, 2});
    EXPECT_FALSE(pf::ShowPrintSetupDialog());
    EXPECT_EQ(pf::ThePrinter().Orientation(), pf::vbPRORPortrait);
    EXPECT_EQ(pf::ThePrinter().Copies(), 1);
    ASSERT_EQ(pf::script::PrintDialogs().size(), 1u);
    EXPECT_TRUE(pf::script::PrintDialogs()[0].setup);
}

TEST_F(Printing, AFollowedDefaultComesInAtTheNextDialogAndADialogsChoiceStays) {
    pf::script::SetInstalledPrinters({"Office Laser", "Booth Inkjet", "Plotter"});
    pf::ThePrinter().SetOrientation(pf::vbPRORLandscape);
    pf::FollowDefaultPrinter();
    pf::script::SetDefaultPrinter("Booth Inkjet");
    EXPECT_EQ(pf::ThePrinter().DeviceName(), "Office Laser");  // until a dialog opens
    pf::script::QueuePrintDialogAnswer({false});
    EXPECT_FALSE(pf::ShowPrintDialog());
    EXPECT_EQ(pf::ThePrinter().DeviceName(), "Booth Inkjet");
    EXPECT_EQ(pf::ThePrinter().Orientation(), pf::vbPRORLandscape);
    pf::script::PrintDialogAnswer plotter;
    plotter.printer = "Plotter";
    pf::script::QueuePrintDialogAnswer(plotter);
    EXPECT_TRUE(pf::ShowPrintDialog());
    pf::script::QueuePrintDialogAnswer({false});
    pf::ShowPrintSetupDialog();
    EXPECT_EQ(pf::ThePrinter().DeviceName(), "Plotter");
}

TEST_F(Printing, ADefaultThatCannotBeOpenedLeavesThePrinter) {
    pf::script::SetInstalledPrinters({"Office Laser"});
    pf::FollowDefaultPrinter();
    pf::script::SetDefaultPrinter("Unplugged");
    pf::script::QueuePrintDialogAnswer({false});
    EXPECT_NO_THROW(pf::ShowPrintDialog());
    EXPECT_EQ(pf::ThePrinter().DeviceName(), "Office Laser");
}

TEST_F(Printing, UnscriptedPrintDialogFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(pf::ShowPrintDialog(), "Unscripted question");
}

TEST_F(Printing, ScriptResetGivesAFreshPrinter) {
    pf::ThePrinter().SetOrientation(2);
    pf::ThePrinter().SetFontFace("Courier New");
    pf::ThePrinter().SetFontPoints(9);
    pf::ThePrinter().SetPenWidth(3);
    pf::ThePrinter().PrintText("left open");
    pf::script::Reset();
    pf::Printer& fresh = pf::ThePrinter();
    EXPECT_EQ(fresh.Orientation(), 1);
    EXPECT_EQ(fresh.FontFace(), "Arial");
    EXPECT_EQ(fresh.FontPoints(), 10);
    EXPECT_EQ(fresh.PenWidth(), 1);
    EXPECT_EQ(fresh.CurrentX(), 0);
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
}

TEST(RecordingSurface, KeepsPagesOfItsOwn) {
    pf::RecordingSurface r;
    r.SetPenColor(pf::vbButtonFace);
    r.SetPoint(15, 30, 0xFF);
    r.NewPage();
    r.SetDrawMode(pf::DrawModeInvert);
    r.DrawSegmentTo(45, 60);
    ASSERT_EQ(r.Pages().size(), 2u);
    EXPECT_EQ(r.Pages()[0], std::vector<std::string>{"Point 15,30 color 255 width 1"});
    EXPECT_EQ(r.Lines(),
              std::vector<std::string>{"Line 15,30 45,60 color " + std::to_string(pf::ResolveColor(pf::vbButtonFace)) +
                                       " width 1 mode 6"});
    EXPECT_EQ(r.ReadPixel(15, 30), -1);
}

}  // namespace

}  // namespace printer_test
