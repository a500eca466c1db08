// tests/counting/color_count_test.cpp: the color count in color frames: what
// a color's units add up to, the frames question and its stored answer, and
// the color's block on each destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks/report_fixture.h"
#include "core/text_edits.h"
#include "counting/AskFPI.h"
#include "counting/color_count.h"
#include "counting/count_road.h"
#include "counting/count_run.h"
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

namespace {

constexpr const char* SizeLine = "     A size 7.50\" diameter";
// The window's period field: the shortest name field, 15, plus 3 and 25.
constexpr size_t PeriodChars = 43;

std::string Dotted(const std::string& text) { return text + std::string(PeriodChars - text.size(), '.'); }

class ColorCount : public ReportJob {
protected:
    void SetUp() override {
        ReportJob::SetUp();
        // Type 1, Source 4: label A, a 7.5-inch round frame, 1 per circuit.
        FillNames(InstrumentTypeList, {"Source 4", "Fresnel"});
        FrameSizes(1, 0) = 750;
        TypeDetails(1, TypeFrameLabel) = 1;
        TypeDetails(1, TypeFramesPerCircuit) = 1;
        TypeDetails(2, TypeFramesPerCircuit) = 2;
        gCountCat = ColorCategory;
        gCountHow = 1;
        ShowChanged = 0;
    }
    // A unit of the type whose color text is text, as the count finds it in
    // the saved list.
    static void Unit(int type, const std::string& text) {
        const int16_t item = AddItem({{TypeCategory, type}, {ColorCategory, 0}});
        const int16_t slot = int16_t(item + 1);
        SavedPhrases(slot) = text;
        ItemTable(item, ColorCategory) = slot;
    }
    // The counting list, every name marked.
    static void Counted(const std::vector<std::string>& names) {
        FillNames(ColorList, names);
        for (int slot = 1; slot <= int(names.size()); ++slot) ListMarks(ColorList, slot) = -1;
    }
    static void RunCount(ReportDestination where) {
        if (where == ReportToPrinter) pf::script::QueuePrintDialogAnswer({});
        Open(where);
        for (int i = 0; i < gTN; ++i) ScratchList(i) = int16_t(i);
        PrintSteps(KindReport, PrintStepPageNumber) = 1;
        PrintSteps(KindReport, Count::StepWidest) = 0;
        if (where == ReportToPrinter) {
            gRouteToPrinter = -1;
            qw::SetTwips();
        }
        EXPECT_EQ(MainCode::FNCountColorRegular(1, gEX(ColorList), 0, int16_t(gTN - 1)), gEX(ColorList) + 1);
        gRouteToPrinter = 0;
        qw::SetTwips();
    }
    static std::string Shown() {
        Report::ReportsFinito(-1);
        return TheReportsWnd().ReportTxt.Text();
    }
    // The questions asked, each answered with the text typed or, for "-", by
    // "Do not count this instrument type".
    std::vector<std::string> questions_;
    void Answer(const std::string& typed, int times) {
        for (int i = 0; i < times; ++i)
            pf::script::QueueModal([this, typed](pf::Form& form) {
                auto& dialog = static_cast<AskFPI&>(form);
                questions_.push_back(dialog.QuestionTxt.Caption() + " [" + dialog.AnswerEF.Text() + "]");
                if (typed == "-") {
                    pf::user::Click(dialog.NoCountBtn);
                    return;
                }
                dialog.AnswerEF.SetText(typed);
                pf::user::Click(dialog.OKBtn);
            });
    }
};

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
    std::vector<std::string> names;
    for (int i = 10; i < 70; ++i) {
        names.push_back("L" + std::to_string(i));
        Unit(1, names.back());
    }
    Counted(names);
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

// Two Source 4 units in R02, a 7.5-inch round frame each, counted by the road.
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
        FrameSizes(1, 0) = 750;
        TypeDetails(1, TypeFrameLabel) = 1;
        TypeDetails(1, TypeFramesPerCircuit) = 1;
        for (int unit = 0; unit < 2; ++unit) AddItem({{TypeCategory, 1}, {ColorCategory, 1}});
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
