// tests/platform/pdf_merge_test.cpp: PDF documents joined page by page, as the
// printer's writers join their parts of a document.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <set>

#include "platform/drawing/pdf_merge.h"
#include "platform/drawing/printer.h"
#include "platform/scripting/printer_script.h"
#include "support/ShowTables.h"
#include "support/golden.h"
#include "support/pdf_pages.h"

namespace pdf_merge_test {

namespace {

using PdfMerge = ShowTables;

// The merged document, or nothing when the merge fails.
std::optional<std::string> Merged(const std::vector<std::string_view>& parts, const std::vector<int>& order) {
    std::string merged;
    const pf::PdfOutput keep = [&](std::string_view bytes) {
        merged.append(bytes);
        return true;
    };
    if (!pf::MergePdfParts(parts, order, keep)) return std::nullopt;
    return merged;
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A PDF checker finds no fault in the file, nor a warning.
void ExpectSoundPdf(const std::string& path) {
    const CommandReport check = QpdfCheck(path);
    EXPECT_EQ(check.status, 0) << path << ":\n" << check.text;
}

// A document of one page per text, written by the printer.
std::string PrintedPdf(const std::string& path, const std::vector<std::string>& pageTexts) {
    pf::script::PrintToPdf(path);
    pf::Printer& p = pf::ThePrinter();
    p.SetFontFace("Arial");
    for (std::size_t i = 0; i < pageTexts.size(); ++i) {
        if (i > 0) p.NewPage();
        p.SetTextPosition(0, 0);
        p.PrintText(pageTexts[i]);
    }
    p.EndDoc();
    return FileBytes(path);
}

TEST_F(PdfMerge, PagesComeInTheOrderAskedWithTheirOwnDrawingAndFonts) {
    const std::string a = PrintedPdf(Folder() + "a.pdf", {"Alpha one", "Alpha two"});
    const std::string b = PrintedPdf(Folder() + "b.pdf", {"Bravo one"});
    const std::optional<std::string> merged = Merged({a, b}, {0, 1, 0});
    ASSERT_TRUE(merged);
    const std::string path = Folder() + "merged.pdf";
    WriteFile(path, *merged);

    const std::vector<std::string> pagesA = PdfPageContents(a), pagesB = PdfPageContents(b);
    ASSERT_EQ(pagesA.size(), 2u);
    ASSERT_EQ(pagesB.size(), 1u);
    EXPECT_EQ(PdfPageContents(*merged), (std::vector<std::string>{pagesA[0], pagesB[0], pagesA[1]}));
    const std::vector<ReaderPage> want = {
        {"612 x 792", "Alpha one"}, {"612 x 792", "Bravo one"}, {"612 x 792", "Alpha two"}};
    EXPECT_EQ(PdfReaderPages(path), want);
    // The printer's files are merges of Qt's parts already, as is this one.
    ExpectSoundPdf(Folder() + "a.pdf");
    ExpectSoundPdf(Folder() + "b.pdf");
    ExpectSoundPdf(path);
    const std::optional<std::string> again = Merged({*merged}, {0, 0, 0});
    ASSERT_TRUE(again);
    EXPECT_EQ(PdfPageContents(*again), PdfPageContents(*merged));
}

TEST_F(PdfMerge, EachPartsFontSubsetsKeepATagOfTheirOwn) {
    const std::string a = PrintedPdf(Folder() + "a.pdf", {"Alpha"});
    const std::optional<std::string> merged = Merged({a, a, a}, {0, 1, 2});
    ASSERT_TRUE(merged);
    const std::regex subset(R"(/FontName /([A-Z]{6})\+)");
    std::vector<std::string> tags;
    for (auto it = std::sregex_iterator(merged->begin(), merged->end(), subset); it != std::sregex_iterator(); ++it)
        tags.push_back((*it)[1]);
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(std::set<std::string>(tags.begin(), tags.end()).size(), 3u);
    const std::string path = Folder() + "merged.pdf";
    WriteFile(path, *merged);
    ExpectSoundPdf(path);
}

TEST_F(PdfMerge, AnOrderThatDoesNotTakeEveryPageOnceOrAnUnreadablePartGivesNothing) {
    const std::string a = PrintedPdf(Folder() + "a.pdf", {"one", "two"});
    EXPECT_FALSE(Merged({a}, {0, 0, 0}));  // a third page a does not have
    EXPECT_FALSE(Merged({a}, {0}));        // its second page left out
    EXPECT_FALSE(Merged({a}, {1, 0}));     // no second part
    EXPECT_FALSE(Merged({}, {}));
    EXPECT_FALSE(Merged({"not a PDF"}, {0}));
    EXPECT_FALSE(Merged({a.substr(0, a.size() / 2)}, {0, 0}));
    EXPECT_FALSE(Merged({"startxref\n99999999\n%%EOF"}, {0}));  // a table past the end
    EXPECT_TRUE(Merged({a}, {0, 0}));
    EXPECT_FALSE(pf::MergePdfParts({a}, {0, 0}, [](std::string_view) { return false; }));  // the output fails
}

// A document by hand: objects numbered from 1, with the cross-reference table
// Qt's writer gives.
std::string HandWrittenPdf(const std::vector<std::string>& bodies) {
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        places.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(bodies.size() + 1) + "\n0000000000 65535 f \n";
    char entry[32];
    for (std::size_t place : places) {
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", place);
        pdf += entry;
    }
    pdf += "trailer\n<<\n/Size " + std::to_string(bodies.size() + 1) + "\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// References are renumbered in dictionaries and arrays, never inside strings
// or streams; the second part's objects follow the first's.
TEST_F(PdfMerge, OnlyReferencesAreRenumbered) {
    const std::string part = HandWrittenPdf({
        "<<\n/Title (see 4 0 R \\) and \\(5 0 R\\))\n>>",
        "<<\n/Type /Catalog\n/Pages 3 0 R\n>>",
        "<<\n/Type /Pages\n/Kids \n[\n4 0 R\n]\n/Count 1\n>>",
        "<<\n/Type /Page\n/Parent 3 0 R\n/Contents 5 0 R\n/Hex <3520302052>\n/Sizes [4 0 5 0 R]\n>>",
        "<<\n/Length 7\n>>\nstream\n5 0 R Q\nendstream",
    });
    const std::optional<std::string> merged = Merged({part, part}, {1, 0});
    ASSERT_TRUE(merged);
    // The first part keeps its information (1) and catalogue (2); its page and
    // stream become 3 and 4, the second part's 5 and 6; the one page tree is 7.
    EXPECT_NE(merged->find("1 0 obj\n<<\n/Title (see 4 0 R \\) and \\(5 0 R\\))\n>>"), std::string::npos);
    EXPECT_NE(merged->find("2 0 obj\n<<\n/Type /Catalog\n/Pages 7 0 R\n>>"), std::string::npos);
    EXPECT_NE(merged->find("3 0 obj\n<<\n/Type /Page\n/Parent 7 0 R\n/Contents 4 0 R\n/Hex <3520302052>\n"
                           "/Sizes [4 0 4 0 R]\n>>"),
              std::string::npos);
    EXPECT_NE(merged->find("4 0 obj\n<<\n/Length 7\n>>\nstream\n5 0 R Q\nendstream"), std::string::npos);
    EXPECT_NE(merged->find("5 0 obj\n<<\n/Type /Page\n/Parent 7 0 R\n/Contents 6 0 R"), std::string::npos);
    EXPECT_NE(merged->find("7 0 obj\n<<\n/Type /Pages\n/Kids \n[\n5 0 R\n3 0 R\n]\n/Count 2\n"), std::string::npos);
    EXPECT_NE(merged->find("trailer\n<<\n/Size 8\n/Info 1 0 R\n/Root 2 0 R\n>>"), std::string::npos);
    // The merged document reads again: its table gives every object's place.
    EXPECT_TRUE(Merged({*merged}, {0, 0}));
    const std::string path = Folder() + "merged.pdf";
    WriteFile(path, *merged);
    ExpectSoundPdf(path);
}

}  // namespace

}  // namespace pdf_merge_test
