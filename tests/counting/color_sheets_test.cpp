// tests/counting/color_sheets_test.cpp: the color count in gel sheets: the
// sheets a color's frames take, the frames per sheet found or asked, and the
// color's line and the total on each destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/text_edits.h"
#include "counting/color_count_fixture.h"
#include "counting/color_sheets.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/dialogs.h"
#include "support/report_end.h"

namespace color_sheets_test {

namespace {

// The window's name field: the shortest, 15, plus 3.
constexpr int NameChars = 18;

std::string Line(const std::string& sheets, const std::string& color) {
    return sheets + " of " + QW2::FieldStr(color, NameChars, ' ') + "\r\n";
}
std::string Total(const std::string& total) {
    return "\r\n" + total + QW2::FieldStr(" Total", NameChars, ' ') + "\r\n";
}

class ColorSheets : public ColorCount {
protected:
    void SetUp() override {
        ColorCount::SetUp();
        gCountHow = 3;
        gCSStr = ",";
        gACSStr = "+";
    }
    // On paper the color names' column is an inch wide.
    static void RunSheets(ReportDestination where) {
        RunWith(where, gEX(ColorList), MainCode1::FNCountColorSheets, 1440);
    }
    // R02 on one sheet, R33 on two.
    static void OneAndTwoSheets() {
        TypeDetails(1, TypeFramesPerSheet) = 1;
        Unit(1, "R02");
        Unit(1, "R33");
        Unit(1, "R33");
        Counted({"R02", "R33"});
    }
    // Where the printer wrote the text on the page, as it recorded it; -1 when it did not.
    static int RecordedY(size_t page, const std::string& text) {
        for (const std::string& line : Pages()[page]) {
            int x = 0, y = 0;
            if (std::sscanf(line.c_str(), "Text %d,%d", &x, &y) == 2 &&
                line.find("\"" + text + "\"") != std::string::npos)
                return y;
        }
        return -1;
    }
    std::string Body() {
        const std::string text = Shown();
        const std::string title = "COLOR COUNT\r\n\r\n";
        EXPECT_EQ(text.substr(0, title.size()), title);
        EXPECT_EQ(text.substr(text.size() - std::string(ReportEnd).size()), ReportEnd);
        return text.substr(title.size(), text.size() - title.size() - std::string(ReportEnd).size());
    }
};

struct SheetCase {
    const char* name;
    int16_t perSheet1, frames1;  // Source 4: frames per sheet, frames of its one unit
    int16_t perSheet2, frames2;  // Fresnel, 0 frames for no unit
    const char* sheets;          // the line's number and word
};

class SheetSums : public ColorSheets, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SheetSums, RoundUpOnceAThousandthOfASheetOver) {
    const SheetCase& c = GetParam();
    TypeDetails(1, TypeFramesPerSheet) = c.perSheet1;
    TypeDetails(1, TypeFramesPerCircuit) = c.frames1;
    Unit(1, "R02");
    if (c.frames2 != 0) {
        TypeDetails(2, TypeFramesPerSheet) = c.perSheet2;
        TypeDetails(2, TypeFramesPerCircuit) = c.frames2;
        Unit(2, "R02");
    }
    Counted({"R02"});
    RunSheets(ReportToWindow);
    const std::string number = std::string(c.sheets).substr(0, std::string(c.sheets).find(' '));
    EXPECT_EQ(Body(), Line(c.sheets, "R02") + Total(number));
    EXPECT_EQ(PrintSteps(KindReport, Count::StepSheets), std::stoi(number));
}

INSTANTIATE_TEST_SUITE_P(Sums, SheetSums,
                         ::testing::Values(SheetCase{"CutsOfTwoSizesShareSheets", 6, 10, 9, 5, "3 sheets"},
                                           SheetCase{"ExactlyWhole", 6, 12, 0, 0, "2 sheets"},
                                           SheetCase{"LessThanAThousandthOverDropped", 10000, 20004, 0, 0, "2 sheets"},
                                           SheetCase{"TwoThousandthsOver", 1000, 2002, 0, 0, "3 sheets"},
                                           SheetCase{"OneFrameOverAThousandASheet", 1000, 2001, 0, 0, "3 sheets"},
                                           // The single sheet's word keeps one more blank, so that " of" lines up.
                                           SheetCase{"NotCountedPerSheetStillTakesOne", -1, 4, 0, 0, "1 sheet "},
                                           SheetCase{"AFractionTakesOne", 6, 2, 0, 0, "1 sheet "}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ColorSheets, EachColorOfACombinationAndEachNamingCounts) {
    TypeDetails(1, TypeFramesPerSheet) = 1;
    Unit(1, "R02+R33");
    Unit(1, "R02, R02");
    Unit(1, "R80");
    Counted({"R02", "R33", "R80"});
    ListMarks(ColorList, 3) = 0;
    RunSheets(ReportToWindow);
    EXPECT_EQ(Body(), Line("3 sheets", "R02") + Line("1 sheet ", "R33") + Total("4"));
}

TEST_F(ColorSheets, NoColorWithFramesLeavesTheTotalLineOnlyWithoutItsNumber) {
    TypeDetails(0, TypeFramesPerCircuit) = 0;
    Unit(0, "R02");  // no instrument type: skipped without a question
    TypeDetails(2, TypeFramesPerCircuit) = -1;
    Unit(2, "R02");
    Counted({"R02"});
    RunSheets(ReportToWindow);
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    EXPECT_EQ(TypeDetails(0, TypeFramesPerCircuit), 0);
    EXPECT_EQ(Body(), Total(""));
}

struct PerSheetCase {
    const char* name;
    int type;
    int16_t second;     // the second dimension of label A (Source 4's)
    int16_t stored;     // the type's frames per sheet before the count
    const char* typed;  // the answer
    int questions;      // over the type's two units
    int16_t kept;
    int16_t changed;  // ShowChanged after the count
};

class SheetsAnswer : public ColorSheets, public ::testing::WithParamInterface<PerSheetCase> {};

TEST_P(SheetsAnswer, FramesPerSheetFoundFromTheLabelOrAsked) {
    const PerSheetCase& c = GetParam();
    FrameSizes(1, 1) = c.second;
    TypeDetails(c.type, TypeFramesPerSheet) = c.stored;
    Unit(c.type, "R02");
    Unit(c.type, "R02");
    Counted({"R02"});
    Answer(c.typed, c.questions);
    RunSheets(ReportToWindow);
    const std::string name = c.type == 1 ? "Source 4" : "Fresnel";
    EXPECT_EQ(questions_,
              std::vector<std::string>(size_t(c.questions), "How many " + name + " frames will fit on one sheet? [6]"));
    EXPECT_EQ(TypeDetails(c.type, TypeFramesPerSheet), c.kept);
    EXPECT_EQ(ShowChanged, c.changed);
    Shown();
}

INSTANTIATE_TEST_SUITE_P(Labels, SheetsAnswer,
                         ::testing::Values(PerSheetCase{"RoundLabelAsked", 1, 0, 0, "6", 1, 6, -1},
                                           PerSheetCase{"NoLabelAsked", 2, 0, 0, "4", 1, 4, -1},
                                           PerSheetCase{"TwoDimensionsComputedUnmarked", 1, 750, 0, "", 0, 6, 0},
                                           PerSheetCase{"StoredValueUsedAsItIs", 1, 750, 9, "", 0, 9, 0},
                                           PerSheetCase{"ZeroAskedAgainAtTheNextUnit", 2, 0, 0, "0", 2, 0, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ColorSheets, ClipboardAndFileLinesAreTabbed) {
    OneAndTwoSheets();
    RunSheets(ReportToClipboard);
    Report::ReportsFinito(-1);
    EXPECT_EQ(pf::clipboard::GetText(),
              "COLOR COUNT\r\n\r\n1\t sheet  of \tR02\r\n2\t sheets of \tR33\r\n3\t Total\r\n");

    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "sheets.txt"));
    RunSheets(ReportToFile);
    // Every write ends its line too: an empty line after each.
    EXPECT_EQ(ReportFileText,
              "COLOR COUNT\r\n\r\n1\t sheet  of \tR02\r\n\r\n2\t sheets of \tR33\r\n\r\n3\t Total\r\n\r\n");
    Report::ReportsFinito(-1);
}

TEST_F(ColorSheets, PrintedLinesHaveTheirColumnsAndARuleAboveTheTotal) {
    OneAndTwoSheets();
    RunSheets(ReportToPrinter);
    const std::vector<std::string> texts = Texts(0);
    const auto at = std::find(texts.begin(), texts.end(), " sheet of");
    ASSERT_NE(at, texts.end());
    ASSERT_GE(texts.end() - at, 8);
    EXPECT_EQ(std::vector<std::string>(at - 1, at + 7),
              (std::vector<std::string>{"1", " sheet of", "R02", "2", " sheets of", "R33", "3", " Total"}));
    EXPECT_EQ(TextX(" sheet of"), TextX(" Total"));
    EXPECT_LT(TextX(" sheets of"), TextX("R33"));
    EXPECT_EQ(TextY("R02"), TextY(" sheet of"));
    Report::ReportsFinito(-1);
}

TEST_F(ColorSheets, PrintedLineThatDoesNotFitBeginsAPageOneLineLowerAndTheFootersNameItsColors) {
    TypeDetails(1, TypeFramesPerSheet) = 1;
    ManyColors(140);
    RunSheets(ReportToPrinter);
    ASSERT_GE(Pages().size(), 2u);
    // The lines' first color on each page, and the footer (the page's last text).
    const std::vector<std::string> first = Texts(0), second = Texts(1);
    const auto footer = first.back();
    ASSERT_EQ(footer.rfind("L10  thru  L", 0), 0u) << footer;
    const std::string next = "L" + std::to_string(std::stoi(footer.substr(footer.rfind('L') + 1)) + 1);
    ASSERT_NE(std::find(second.begin(), second.end(), next), second.end()) << next;
    EXPECT_EQ(second.back().rfind(next + "  thru  ", 0), 0u) << second.back();
    const int line = PInfo(KindReport, SlotBodyRows, AttrLineHt);
    EXPECT_EQ(RecordedY(1, next) - RecordedY(0, "L10"), line);
    EXPECT_EQ(PrintSteps(KindReport, PrintStepPageNumber), int(Pages().size()) + 1);
    Report::ReportsFinito(-1);
}

}  // namespace

}  // namespace color_sheets_test
