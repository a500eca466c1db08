// tests/counting/color_count_test.cpp: the color count in color frames: what
// a color's units add up to, the frames question and its stored answer, and
// the color's block on each destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "checks/report_fixture.h"
#include "core/text_edits.h"
#include "counting/AskFPI.h"
#include "counting/CountingWnd.h"
#include "counting/color_count.h"
#include "counting/color_count_fixture.h"
#include "counting/count_road.h"
#include "counting/count_run.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "state/counting_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "support/pdf_pages.h"
#include "support/report_end.h"

namespace color_count_test {

namespace {

constexpr const char* SizeLine = "     A size 7.50\" diameter";
// The window's period field: the shortest name field, 15, plus 3 and 25.
constexpr size_t PeriodChars = 43;

std::string Dotted(const std::string& text) { return text + std::string(PeriodChars - text.size(), '.'); }

TEST_F(ColorCount, WindowBlockHasASizeLineAndTheTotal) {
    Unit(1, "R02");
    Unit(1, "R02");
    Counted({"R02"});
    RunCount(ReportToWindow);
    EXPECT_EQ(Shown(), "COLOR COUNT\r\n\r\n\r\nR02\r\n" + Dotted(SizeLine) + "2 frames\r\n" +
                           "     Total: 2 frames\r\n" + ReportEnd);
    EXPECT_EQ(PrintSteps(KindReport, PrintStepPageNumber), 2);
}

struct BlockCase {
    const char* name;
    std::vector<std::pair<int, std::string>> units;  // type, color text
    std::vector<std::string> counted;
    std::vector<int16_t> unmarked;  // slots of the counting list
    std::string body;               // after the title
};

class ColorBlocks : public ColorCount, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ColorBlocks, CountsEachColorsFramesPerSizeAndType) {
    for (const auto& [type, text] : GetParam().units) Unit(type, text);
    Counted(GetParam().counted);
    for (int16_t slot : GetParam().unmarked) ListMarks(ColorList, slot) = 0;
    RunCount(ReportToWindow);
    EXPECT_EQ(Shown(), std::string("COLOR COUNT\r\n\r\n") + GetParam().body + ReportEnd);
}

// The block of a color with frames of label A alone.
std::string Block(const std::string& color, int frames) {
    const std::string word = frames == 1 ? " frame" : " frames";
    return "\r\n" + color + "\r\n" + Dotted(SizeLine) + std::to_string(frames) + word +
           "\r\n     Total: " + std::to_string(frames) + word + "\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Units, ColorBlocks,
    ::testing::Values(BlockCase{"OneUnitReadsFrame", {{1, "R02"}}, {"R02"}, {}, Block("R02", 1)},
                      BlockCase{"NamedTwiceCountsTwice", {{1, "R02, R02"}}, {"R02"}, {}, Block("R02", 2)},
                      BlockCase{"CombinedCountsOnlyUnderTheCombination",
                                {{1, "R02+R33"}},
                                {"R02", "R33", "R02+R33"},
                                {},
                                Block("R02+R33", 1)},
                      BlockCase{
                          "UnmarkedColorWritesNothing", {{1, "R02"}, {1, "R33"}}, {"R02", "R33"}, {1}, Block("R33", 1)},
                      // Without a frame label the type has a line of its own, after the sizes.
                      BlockCase{"TypeWithoutLabelHasItsOwnLine",
                                {{2, "R02"}, {1, "R02"}},
                                {"R02"},
                                {},
                                "\r\nR02\r\n" + Dotted(SizeLine) + "1 frame\r\n" + Dotted("     Fresnel") +
                                    "2 frames\r\n     Total: 3 frames\r\n"},
                      BlockCase{"UnitWithoutColorOrTypeCountsNothing", {{1, "R33"}, {0, "R02"}}, {"R02"}, {}, ""}),
    [](const auto& row) { return std::string(row.param.name); });

struct AnswerCase {
    const char* name;
    const char* typed;  // "-" for "Do not count this instrument type"
    int questions;      // over the type's two units
    int16_t stored;
    const char* total;  // the block's total line, "" for no block
};

class FramesAnswers : public ColorCount, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FramesAnswers, StoredAnswerDecidesTheQuestionAndTheFrames) {
    TypeDetails(1, TypeFramesPerCircuit) = 0;
    Unit(1, "R02");
    Unit(1, "R02");
    Counted({"R02"});
    Answer(GetParam().typed, GetParam().questions);
    RunCount(ReportToWindow);
    EXPECT_EQ(questions_, std::vector<std::string>(size_t(GetParam().questions),
                                                   "How many color frames per circuit are there in a Source 4? [1]"));
    EXPECT_EQ(TypeDetails(1, TypeFramesPerCircuit), GetParam().stored);
    EXPECT_EQ(ShowChanged, -1);
    const std::string text = Shown();
    const std::string total = GetParam().total;
    if (total.empty()) EXPECT_EQ(text, "COLOR COUNT\r\n\r\n" + std::string(ReportEnd));
    else EXPECT_NE(text.find(total), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Answers, FramesAnswers,
                         ::testing::Values(AnswerCase{"HalfRoundsToEven", "2.5", 1, 2, "     Total: 4 frames\r\n"},
                                           AnswerCase{"DoNotCount", "-", 1, -1, ""},
                                           AnswerCase{"ZeroAsksAgainAtTheNextUnit", "0", 2, 0, ""}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ColorCount, UnitWithoutTypeLeavesTheEmptyTypeOutWithoutAQuestion) {
    Unit(0, "R02");
    Counted({"R02"});
    RunCount(ReportToWindow);
    EXPECT_EQ(TypeDetails(0, TypeFramesPerCircuit), -1);
    EXPECT_EQ(ShowChanged, -1);
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    EXPECT_EQ(Shown(), "COLOR COUNT\r\n\r\n" + std::string(ReportEnd));
}

TEST_F(ColorCount, ClipboardAndFileLinesAreTabbed) {
    Unit(1, "R02");
    Unit(2, "R02");
    Counted({"R02"});
    const std::string lines =
        "\r\nR02\r\n"
        "A size \t7.50\" diameter\t1\t frame\r\n"
        "\tFresnel\t\t\t2\t frames\r\n"
        "\tTotal:\t\t\t3\t frames\r\n";
    RunCount(ReportToClipboard);
    Report::ReportsFinito(-1);
    EXPECT_EQ(pf::clipboard::GetText(), "COLOR COUNT\r\n\r\n" + lines);

    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "colors.txt"));
    RunCount(ReportToFile);
    // Every write of the file is a line of its own.
    EXPECT_EQ(ReportFileText,
              "COLOR COUNT\r\n\r\n\r\nR02\r\n"
              "A size \t7.50\" diameter\t1\t frame\r\n"
              "\tFresnel\t\t\t2\t frames\r\n"
              "\tTotal:\t\t\t3\t frames\r\n");
    Report::ReportsFinito(-1);
}

TEST_F(ColorCount, PrintedBlockHasItsColumns) {
    Unit(1, "R02");
    Unit(1, "R02");
    Unit(2, "R02");
    Counted({"R02"});
    RunCount(ReportToPrinter);
    const std::vector<std::string> texts = Texts(0);
    const auto at = std::find(texts.begin(), texts.end(), "R02");
    ASSERT_NE(at, texts.end());
    ASSERT_GE(texts.end() - at, 11);
    EXPECT_EQ(std::vector<std::string>(at, at + 11),
              (std::vector<std::string>{"R02", "A size ", "7.50\" diameter", "2", " frames", "Fresnel", "2", " frames",
                                        "Total:", "4", " frames"}));
    EXPECT_EQ(TextX("Total:"), TextX("Fresnel"));
    EXPECT_LT(TextX("A size "), TextX("7.50\" diameter"));
    Report::ReportsFinito(-1);
}

TEST_F(ColorCount, PrintedBlocksThatDoNotFitBeginAPageAndTheFootersNameItsColors) {
    ManyColors(60);
    RunCount(ReportToPrinter);
    ASSERT_GE(Pages().size(), 2u);
    const std::vector<std::string> first = Texts(0);
    const auto footer =
        std::find_if(first.begin(), first.end(), [](const std::string& t) { return t.rfind("L10  thru  L", 0) == 0; });
    ASSERT_NE(footer, first.end());
    const int last = std::stoi(footer->substr(footer->rfind('L') + 1));
    const std::vector<std::string> second = Texts(1);
    EXPECT_NE(std::find(second.begin(), second.end(), "L" + std::to_string(last + 1)), second.end());
    EXPECT_EQ(PrintSteps(KindReport, PrintStepPageNumber), int(Pages().size()) + 1);
    Report::ReportsFinito(-1);
}

// Counted by hanging position: the units in the Position list's order, as
// the sort by position leaves them.
class ColorPositions : public ColorCount {
protected:
    static void Positions(const std::vector<std::string>& names) {
        FillNames(PositionList, names);
        for (int slot = 1; slot <= int(names.size()); ++slot) ListMarks(PositionList, slot) = -1;
    }
    static void RunPositions(ReportDestination where) {
        RunWith(where, gEX(PositionList), [](int16_t first, int16_t last, int16_t, int16_t) {
            return MainCode1::FNCountColorPositions(first, last);
        });
    }
    // R02 at both electrics, R33 (not marked) at the box boom, R02 at the
    // unmarked balcony rail.
    void FourPositions() {
        Positions({"1st Electric", "2nd Electric", "Box Boom", "Balcony Rail"});
        Counted({"R02", "R33"});
        ListMarks(ColorList, 2) = 0;
        ListMarks(PositionList, 4) = 0;
        Unit(1, "R02", 1);
        Unit(1, "R02", 1);
        Unit(2, "R02", 2);
        Unit(1, "R33", 3);
        Unit(1, "R02", 4);
    }
};

TEST_F(ColorPositions, EachPositionListsItsOwnBlocksUnderItsHeadingWithoutAGrandTotal) {
    FourPositions();
    RunPositions(ReportToWindow);
    EXPECT_EQ(Shown(),
              "COLOR COUNT\r\n\r\n"
              "\r\n1st Electric\r\n----------------\r\n\r\n"
              "R02\r\n" +
                  Dotted(SizeLine) + "2 frames\r\n     2 frames\r\n\r\n" +
                  "\r\n2nd Electric\r\n----------------\r\n\r\n"
                  "R02\r\n" +
                  Dotted("     Fresnel") + "2 frames\r\n     2 frames\r\n\r\n" + ReportEnd);
}

TEST_F(ColorPositions, ClipboardAndFileLinesByPosition) {
    FourPositions();
    RunPositions(ReportToClipboard);
    Report::ReportsFinito(-1);
    EXPECT_EQ(pf::clipboard::GetText(),
              "COLOR COUNT\r\n\r\n"
              "\r\n\r\n1st Electric\r\n"
              "R02\r\nA size \t7.50\" diameter\t2\t frames\r\n\tTotal:\t\t\t2\t frames\r\n\r\n"
              "\r\n\r\n2nd Electric\r\n"
              "R02\r\n\tFresnel\t\t\t2\t frames\r\n\tTotal:\t\t\t2\t frames\r\n\r\n");

    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "positions.txt"));
    RunPositions(ReportToFile);
    EXPECT_EQ(ReportFileText,
              "COLOR COUNT\r\n\r\n"
              "\r\n1st Electric\r\n"
              "\r\nR02\r\nA size \t7.50\" diameter\t2\t frames\r\n\tTotal:\t\t\t2\t frames\r\n"
              "\r\n2nd Electric\r\n"
              "\r\nR02\r\n\tFresnel\t\t\t2\t frames\r\n\tTotal:\t\t\t2\t frames\r\n");
    Report::ReportsFinito(-1);
}

TEST_F(ColorPositions, PrintedSizeColumnStandsNearerItsLabelThanInThePlainCount) {
    Positions({"1st Electric"});
    Counted({"R02"});
    Unit(1, "R02", 1);
    // From the color's name, which stands at the print area's left edge.
    auto sizeFromName = [] { return TextX("7.50\" diameter") - TextX("R02"); };
    RunCount(ReportToPrinter);
    const int plain = sizeFromName();
    Report::ReportsFinito(-1);
    RunPositions(ReportToPrinter);
    const int byPosition = sizeFromName();
    EXPECT_EQ(TextX("A size ") - TextX("R02"), 360);
    Report::ReportsFinito(-1);
    // The label column is 180 twips narrower.
    EXPECT_EQ(plain - byPosition, 180);
}

// The size column holds a label's size text however long: it is printed
// whole, on one line, and ends left of the count column, which has room for
// "99,999".
TEST_F(ColorPositions, PrintedSizeTextEndsBeforeTheCountColumn) {
    Positions({"1st Electric"});
    Counted({"R02"});
    Unit(1, "R02", 1);
    FrameSizes(1, 0) = 12000;
    FrameSizes(1, 1) = 12000;
    const std::string size = "120.00\" X 120.00\"";
    RunPositions(ReportToPrinter);
    gRouteToPrinter = -1;
    qw::SetTwips();
    QW1::SetFontSizeSty(SlotBodyRows);
    ASSERT_GE(TextX(size), 0);
    const int countColumnLeft = TextX("1") + QW1::FNTextWidth("1") - QW1::FNTextWidth("99,999");
    EXPECT_LE(TextX(size) + QW1::FNTextWidth(size), countColumnLeft);
    Report::ReportsFinito(-1);
}

TEST_F(ColorPositions, FramesQuestionIsAskedOncePerTypeOverTheWholeReport) {
    Positions({"1st Electric", "2nd Electric"});
    Counted({"R02"});
    TypeDetails(1, TypeFramesPerCircuit) = 0;
    Unit(1, "R02", 1);
    Unit(1, "R02", 2);
    Answer("2", 1);
    RunPositions(ReportToWindow);
    EXPECT_EQ(questions_.size(), 1u);
    EXPECT_EQ(TypeDetails(1, TypeFramesPerCircuit), 2);
    const std::string text = Shown();
    EXPECT_NE(text.find("1st Electric\r\n----------------\r\n\r\nR02\r\n" + Dotted(SizeLine) +
                        "2 frames\r\n     2 frames\r\n\r\n\r\n2nd Electric\r\n----------------\r\n\r\nR02\r\n" +
                        Dotted(SizeLine) + "2 frames\r\n     2 frames\r\n"),
              std::string::npos)
        << text;
}

// Positions P10, P11, ... with one R02 unit each, and at P10 colors L10,
// L11, ... too, as many as the fixture says.
class ManyPositions : public ColorPositions {
protected:
    // A printed text: where, and what.
    struct Placed {
        int y = 0;
        std::string text;
    };
    static std::vector<Placed> Placements(size_t page) {
        std::vector<Placed> texts;
        for (const std::string& line : Pages()[page]) {
            int x = 0;
            Placed t;
            if (std::sscanf(line.c_str(), "Text %d,%d", &x, &t.y) != 2) continue;
            const size_t open = line.find('"');
            t.text = line.substr(open + 1, line.rfind('"') - open - 1);
            texts.push_back(t);
        }
        return texts;
    }
    void Fill(int positions, int colorsAtFirst) {
        std::vector<std::string> places, colors{"R02"};
        for (int p = 0; p < positions; ++p) places.push_back("P" + std::to_string(10 + p));
        for (int c = 0; c < colorsAtFirst; ++c) colors.push_back("L" + std::to_string(10 + c));
        Positions(places);
        Counted(colors);
        for (int c = 1; c < int(colors.size()); ++c) Unit(1, colors[size_t(c)], 1);
        for (int p = 1; p <= positions; ++p) Unit(1, "R02", p);
    }
};

bool IsPosition(const std::string& text) { return text.size() == 3 && text[0] == 'P'; }

TEST_F(ManyPositions, PrintedHeadingKeepsAnInchAndAHalfBelowItOrBeginsAPage) {
    Fill(40, 0);
    RunPositions(ReportToPrinter);
    ASSERT_GT(Pages().size(), 1u);
    const int pixel = 2;  // the test printer's pixel in whole twips
    const int line = PInfo(KindReport, SlotBodyRows, AttrLineHt);
    const int footer = PInfo(KindReport, SlotRightFooter, AttrLineHt);
    int headings = 0, atTop = 0;
    for (size_t k = 0; k < Pages().size(); ++k) {
        const std::vector<Placed> texts = Placements(k);
        bool first = true;
        for (size_t i = 0; i + 1 < texts.size(); ++i) {
            if (!IsPosition(texts[i].text)) continue;
            ++headings;
            // The heading stands 360 below where the room was measured.
            EXPECT_GE(gPrintB - footer - pixel - (texts[i].y - 360) - line, 2160) << texts[i].text;
            if (first && k > 0) {
                ++atTop;
                // Its page's predecessor ends with less than that room: the last
                // block's total line, then six pixels.
                int lastY = 0;
                for (const Placed& t : Placements(k - 1))
                    if (t.text == "Total:") lastY = t.y;
                EXPECT_LT(gPrintB - footer - pixel - (lastY + line + 6 * pixel) - line, 2160) << texts[i].text;
            }
            first = false;
        }
    }
    EXPECT_EQ(headings, 40);
    EXPECT_GT(atTop, 0);
    Report::ReportsFinito(-1);
}

TEST_F(ManyPositions, BlockMovedToANewPageKeepsItsHeadingBehindAndTheFooterNamesItsPosition) {
    Fill(2, 40);
    RunPositions(ReportToPrinter);
    ASSERT_GE(Pages().size(), 2u);
    // Each page's last text is its right-hand footer.
    const std::vector<std::string> first = Texts(0), second = Texts(1);
    EXPECT_NE(std::find(first.begin(), first.end() - 1, "P10"), first.end() - 1);
    EXPECT_EQ(std::find(second.begin(), second.end() - 1, "P10"), second.end() - 1);
    EXPECT_EQ(first.back(), "P10");
    EXPECT_EQ(second.back().rfind("P10", 0), 0u) << second.back();
    Report::ReportsFinito(-1);
}

// Two Source 4 units in R02 on the 1st Electric, a 7.5-inch round frame
// each, counted by the road.
class ColorCountRun : public CountRun {
protected:
    void SetUp() override {
        CountRun::SetUp();
        Init::ConnectCounting();
        // Measured on the main window, as it leaves itself the output once painted.
        OutputForm = &TheDisplayWnd();
    }
    void BeforeShown() override {
        FillNames(InstrumentTypeList, {"Source 4"});
        FillNames(ColorList, {"R02"});
        FillNames(PositionList, {"1st Electric"});
        FrameSizes(1, 0) = 750;
        TypeDetails(1, TypeFrameLabel) = 1;
        TypeDetails(1, TypeFramesPerCircuit) = 1;
        for (int unit = 0; unit < 2; ++unit) AddItem({{TypeCategory, 1}, {ColorCategory, 1}, {PositionCategory, 1}});
    }
};

TEST_F(ColorCountRun, CountListedInTheReportsWindowAndTheColorListPutBack) {
    Start(ColorCategory, 1, ReportToWindow);
    ListOK();
    EXPECT_EQ(Shown(), "COLOR COUNT\r\n\r\n\r\nR02\r\n" + Dotted(SizeLine) + "2 frames\r\n" +
                           "     Total: 2 frames\r\n" + ReportEnd);
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(UtilitiesEnabled());
    EXPECT_EQ(gEX(ColorList), 1);
    EXPECT_EQ(QW2::TrimAll(CategoryPhrases(1, ColorList)), "R02");
}

TEST_F(ColorCountRun, CountByPositionListsTheBlockUnderItsPosition) {
    Start(ColorCategory, 2, ReportToWindow);
    ListOK();  // the positions
    ListOK();  // the colors
    EXPECT_EQ(Shown(), "COLOR COUNT\r\n\r\n\r\n1st Electric\r\n----------------\r\n\r\nR02\r\n" + Dotted(SizeLine) +
                           "2 frames\r\n     2 frames\r\n\r\n" + ReportEnd);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(gEX(ColorList), 1);
}

TEST_F(ColorCountRun, CountingWindowOffersColorsByPositionAndInSheets) {
    gCountHow = 1;
    pf::script::QueueModal([](pf::Form&) {
        CountingWnd& w = TheCountingWnd();
        for (int i : {1, 2}) {
            EXPECT_TRUE(w.CountAllBtn[i].Enabled()) << i;
            EXPECT_TRUE(w.CountAllBtn[i].Visible()) << i;
        }
        EXPECT_EQ(w.CountAllBtn[2].Caption(), "Count Sheets");
        pf::user::Click(w.CountAllBtn[2]);
        pf::user::Click(w.CntOKBtn);
    });
    CountingWnd::Open(ColorCategory);
    EXPECT_EQ(gCountHow, 3);
    RunRoad();
    ListCancel();
    EXPECT_TRUE(Ended());
}

TEST_F(ColorCountRun, CountingWindowOpensColorsOnTheMethodUsedLast) {
    for (int how : {2, 3}) {
        gCountHow = int16_t(how);
        pf::script::QueueModal([how](pf::Form&) {
            CountingWnd& w = TheCountingWnd();
            for (int i = 0; i < 3; ++i) EXPECT_EQ(w.CountAllBtn[i].Value(), i == how - 1) << how << " " << i;
            pf::user::Click(w.CntCancelBtn);
        });
        CountingWnd::Open(ColorCategory);
        EXPECT_EQ(gCountHow, how);
    }
}

TEST_F(ColorCountRun, CancelInThePositionStepLeavesTheColorListAsItWas) {
    AddName(ColorList, "R33+R80");
    AddItem({{TypeCategory, 1}, {ColorCategory, 2}, {PositionCategory, 1}});
    // The list's slots in display order with their texts, and its highest slot.
    auto list = [] {
        std::vector<std::string> state{std::to_string(gHX(ColorList))};
        for (int p = 0; p <= gEX(ColorList); ++p) {
            const int16_t slot = CategoryOrderPointers(p, ColorList);
            state.push_back(std::to_string(slot) + " " + CategoryPhrases(slot, ColorList));
        }
        return state;
    };
    const std::vector<std::string> before = list();
    Start(ColorCategory, 2, ReportToWindow);
    ListCancel();
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(UtilitiesEnabled());
    EXPECT_EQ(list(), before);
}

TEST_F(ColorCountRun, SheetCountAsksTheFramesPerSheetOnceAndWritesTheFile) {
    const std::string path = Folder() + "sheets.txt";
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    std::vector<std::string> questions;
    pf::script::QueueModal([&questions](pf::Form& form) {
        auto& dialog = static_cast<AskFPI&>(form);
        questions.push_back(dialog.QuestionTxt.Caption() + " [" + dialog.AnswerEF.Text() + "]");
        pf::user::Click(dialog.OKBtn);
    });
    Start(ColorCategory, 3, ReportToFile);
    ListOK();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(questions, std::vector<std::string>{"How many Source 4 frames will fit on one sheet? [6]"});
    EXPECT_EQ(TypeDetails(1, TypeFramesPerSheet), 6);
    EXPECT_EQ(ReadReportFile(path), "COLOR COUNT\r\n\r\n1\t sheet  of \tR02\r\n\r\n1\t Total\r\n\r\n");
}

TEST_F(ColorCountRun, CancelledPrintedCountStillPrintsTheColorFramesPageAndEnds) {
    PrintColorFrameInfo = -1;
    const std::string pdf = Folder() + "colors.pdf";
    pf::script::PrintToPdf(pdf);
    pf::script::QueuePrintDialogAnswer({});
    Start(ColorCategory, 1, ReportToPrinter);
    ASSERT_TRUE(ListShown());
    pf::user::Click(TheCountingListWnd().CntLstOKBtn);
    idle_.CheckNulls();   // the report opened on the printer
    PrintCancelled = -1;  // "Cancel Printing" before the count's step
    RunRoad();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(gPrintItOut, 0);
    std::string text;
    for (const ReaderPage& page : PdfReaderPages(pdf)) text += page.text;
    EXPECT_NE(text.find("COLOR FRAMES"), std::string::npos) << text;
    EXPECT_NE(text.find("Source 4"), std::string::npos) << text;
    EXPECT_EQ(text.find("Total:"), std::string::npos) << text;
}

}  // namespace

}  // namespace color_count_test
