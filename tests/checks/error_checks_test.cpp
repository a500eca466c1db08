// tests/checks/error_checks_test.cpp: the error-checking run and checks 1 to
// 24: the repairs made before checking, the headings written only over
// findings, missing values, color-frame details, similar names and unit
// numbering, on every destination.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/error_checks.h"
#include "checks/error_checks_values.h"
#include "checks/error_findings.h"
#include "error_check_fixture.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"

namespace error_checks_test {

namespace {

constexpr const char* CapacityMessage = "Your circuit capacity entry was impossible\r\nand has been lowered to 20A.";
constexpr const char* VoltageMessage = "Your voltage entry was impossible\r\nand has been lowered to 120v.";

// Unit codes: a number with its letter after it (12a), or the letter first (A12).
int16_t NumberFirst(int number, int letter = 0) { return int16_t(letter * 256 + number); }
int16_t LetterFirst(int letter, int number) { return int16_t(16384 + letter * 256 + number); }

TEST_F(ErrorChecks, NoCheckTickedWritesOnlyTheTitle) {
    Item("Pipe 1", "Wash");
    EXPECT_EQ(Found({}), "");
}

struct RepairCase {
    const char* name;
    int field;
    int16_t bad;
    const char* message;
    int16_t repaired;
};
class Repairs : public ErrorChecks, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(Repairs, ImpossibleSettingIsLoweredOnceWithItsMessage) {
    const RepairCase& c = GetParam();
    Item("Pipe 1", "Wash");
    DocDirty(DocShow) = 0;
    SystemSettings(1, c.field) = c.bad;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Found({});
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, c.message);
    EXPECT_EQ(SystemSettings(1, c.field), c.repaired);
    EXPECT_EQ(DocDirty(DocShow), -1);
    Found({});
    EXPECT_EQ(pf::script::Messages().size(), 1u) << "a second run finds nothing to repair";
}

INSTANTIATE_TEST_SUITE_P(Settings, Repairs,
                         ::testing::Values(RepairCase{"Amps150", SysCircuitAmps, 150, CapacityMessage, 20},
                                           RepairCase{"NegativeAmps", SysCircuitAmps, -1, CapacityMessage, 20},
                                           RepairCase{"Volts291", SysVoltage, 291, VoltageMessage, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both impossible in one command: each repair is told.
TEST_F(ErrorChecks, TwoImpossibleSettingsAreEachToldInOneCommand) {
    Item("Pipe 1", "Wash");
    SystemSettings(1, SysCircuitAmps) = 150;
    SystemSettings(1, SysVoltage) = 300;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    {
        const pf::CommandScope command;
        Found({});
    }
    std::vector<std::string> prompts;
    for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
    EXPECT_EQ(prompts, (std::vector<std::string>{CapacityMessage, VoltageMessage}));
    EXPECT_EQ(SystemSettings(1, SysCircuitAmps), 20);
    EXPECT_EQ(SystemSettings(1, SysVoltage), 120);
}

TEST_F(ErrorChecks, ShowWithoutItemsIsNeitherCheckedNorRepaired) {
    SystemSettings(1, SysCircuitAmps) = 150;
    Run({2}, ReportToClipboard);
    EXPECT_EQ(written_, "") << "not even the title: no page is started";
    EXPECT_EQ(SystemSettings(1, SysCircuitAmps), 150);
    EXPECT_TRUE(pf::script::Messages().empty());
}

struct MissingCase {
    const char* name;
    int check;
    const char* found;  // "" when the item has the value
};
class MissingValues : public ErrorChecks, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingValues, ItemWithoutTheValueIsListedUnderTheHeadingAndColumnHeader) {
    Item("Pipe 1", "Wash", {{ChannelCategory, 10}});
    EXPECT_EQ(Found({GetParam().check}), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, MissingValues,
    ::testing::Values(MissingCase{"Mark", 1, "\r\nMissing Mark:\r\n\tPosition\tPurpose\r\n\tPipe 1\tWash\r\n"},
                      MissingCase{"Channel", 2, ""},
                      MissingCase{"Dimmer", 3, "\r\nMissing Dimmer:\r\n\tPosition\tPurpose\r\n\tPipe 1\tWash\r\n"},
                      // Every item of system A: its stored System is 0.
                      MissingCase{"System", 7, "\r\nMissing System:\r\n\tPosition\tPurpose\r\n\tPipe 1\tWash\r\n"},
                      MissingCase{"Purpose", 12, ""}, MissingCase{"Position", 13, ""},
                      MissingCase{"Text4", 21, "\r\nMissing Text 4:\r\n\tPosition\tPurpose\r\n\tPipe 1\tWash\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorChecks, MissingValuesFollowTheVocabularyThePositionOrderAndTheLimit) {
    Item("Pipe 2", "Wash");
    Item("Pipe 1", "Spot");
    Item("Pipe 1", "Wash", {{ChannelCategory, 10}});
    CategoryNames(ChannelCategory, LongName) = "Control Channel               ";
    EXPECT_EQ(Found({2}),
              "\r\nMissing Control Channel:\r\n\tPosition\tPurpose\r\n\tPipe 2\tWash\r\n\tPipe 1\tSpot\r\n");
    // Only the items that pass the printout limit.
    CurrentLimit = 1;
    LimitKinds(1) = 0x3f;
    LimitCategory(1) = PurposeCategory;
    LimitOperator(1) = 2;  // contains
    LimitText(1) = "Spot";
    EXPECT_EQ(Found({2}), "\r\nMissing Control Channel:\r\n\tPosition\tPurpose\r\n\tPipe 1\tSpot\r\n");
}

TEST_F(ErrorChecks, ItemWithAnImpossibleSystemCountsAsSystemA) {
    Item("Pipe 1", "Wash", {{SystemCategory, 9}});
    EXPECT_NE(Found({7}).find("Missing System:"), std::string::npos);
    EXPECT_EQ(ItemTable(0, SystemCategory), 0);
}

TEST_F(ErrorChecks, FrameDetailsListTypesWithoutLabelsAndLabelsWithoutSizes) {
    auto type = [](const char* name, int16_t label, int16_t perCircuit) {
        const int16_t slot = AddName(InstrumentTypeList, name);
        TypeDetails(slot, TypeFrameLabel) = label;
        TypeDetails(slot, TypeFramesPerCircuit) = perCircuit;
    };
    type("Leko", 0, 1);
    type("Iris", 0, -1);      // frames not counted: no label needed
    type("Fresnel", 28, -1);  // its label is in use all the same
    type("Par", 3, 1);
    type("Scoop", 4, 1);
    FrameSizes(4, 0) = 650;
    Item("Pipe 1", "Wash");
    EXPECT_EQ(Found({22}),
              "\r\nMissing color frame label:\r\n\tLeko\r\n"
              "\r\nMissing color frame dimensions:\r\n\tLabel C\r\n\tLabel BB\r\n");
}

TEST_F(ErrorChecks, FrameLabelEntriesShareOnePrintedLine) {
    for (int16_t label : {3, 28})
        TypeDetails(AddName(InstrumentTypeList, label == 3 ? "Par" : "Leko"), TypeFrameLabel) = label;
    Item("Pipe 1", "Wash");
    Run({22}, ReportToPrinter);
    ASSERT_EQ(Pages().size(), 1u);
    ASSERT_NE(TextY("Missing color frame dimensions:"), -1);
    ASSERT_NE(TextY("Label C"), -1);
    EXPECT_EQ(TextY(", Label BB"), TextY("Label C"));
    EXPECT_GT(TextX(", Label BB"), TextX("Label C"));
}

struct MushCase {
    const char* name;
    const char* text;
    const char* form;
};
class NormalForms : public ::testing::TestWithParam<MushCase> {};

TEST_P(NormalForms, UpperCaseWithoutPunctuationOrBlanks) {
    EXPECT_EQ(ErrorChks::FNErrorMushStr(GetParam().text), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(Names, NormalForms,
                         ::testing::Values(MushCase{"Blank", "Leko 6x9", "LEKO6X9"},
                                           MushCase{"Hyphen", "LEKO-6X9", "LEKO6X9"},
                                           MushCase{"Parentheses", "Fresnel 6 (old)", "FRESNEL6OLD"},
                                           MushCase{"Braces", "R{02}|x~", "R02X"},
                                           MushCase{"KeptSigns", "A:B@[C]_", "A:B@[C]_"},
                                           MushCase{"OnlyPunctuation", "-", ""}, MushCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorChecks, SimilarNamesAreReportedPairByPairUnderOneHeading) {
    for (const char* name : {"Front", "Back", "Front Wash"}) AddName(PurposeList, name);
    for (const char* name : {"Leko 6x9", "LEKO-6X9"}) AddName(InstrumentTypeList, name);
    Item("Pipe 1", "Front");
    EXPECT_EQ(Found({23}), "\r\nSimilar Names:\r\n\tFront and Front Wash\r\n\tLeko 6x9 and LEKO-6X9\r\n");
}

TEST_F(ErrorChecks, NameOfPunctuationAloneIsSimilarToEveryOther) {
    for (const char* name : {"Wash", "-", "Spot"}) AddName(PurposeList, name);
    Item("Pipe 1", "Wash");
    EXPECT_EQ(Found({23}), "\r\nSimilar Names:\r\n\tWash and -\r\n\t- and Spot\r\n");
}

struct OrderCase {
    const char* name;
    std::vector<int16_t> units;
    int16_t want;
};
class UnitOrder : public ErrorChecks, public ::testing::WithParamInterface<OrderCase> {};

// The rows in the order given, as a locked position may keep them.
TEST_P(UnitOrder, RunOfOnePositionIsRegularOrNot) {
    for (int16_t unit : GetParam().units) {
        const int16_t item = Item("Pipe 1", "Wash", {{UnitCategory, unit}});
        ScratchList(item) = item;
    }
    EXPECT_EQ(ErrorChks::FNErrorChkOrder(0, int16_t(GetParam().units.size() - 1)), GetParam().want);
}

const int16_t A1 = LetterFirst(1, 1), A2 = LetterFirst(1, 2), A3 = LetterFirst(1, 3);
const int16_t B1 = LetterFirst(2, 1), B2 = LetterFirst(2, 2);

INSTANTIATE_TEST_SUITE_P(
    Units, UnitOrder,
    ::testing::Values(OrderCase{"OneTwoThree", {1, 2, 3}, 0}, OrderCase{"Striplights", {A1, A2, B1, B2}, 0},
                      OrderCase{"NumbersThenStriplight", {1, 2, A1, A2}, 0},
                      OrderCase{"StriplightThenNumber", {A1, A2, A3, 4}, 0}, OrderCase{"One", {1}, 0},
                      OrderCase{"NotFromOne", {2, 3}, -1}, OrderCase{"Gap", {1, 3}, -1},
                      OrderCase{"Repeat", {1, 2, 2}, -1}, OrderCase{"LetterAfterFirst", {NumberFirst(1, 1), 2}, -1},
                      OrderCase{"NumberThenLetterFirst", {1, A2}, -1}, OrderCase{"StriplightGap", {A1, A3}, -1},
                      OrderCase{"StriplightRepeat", {A2, A2}, -1}, OrderCase{"NoUnitNumber", {0, 1}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorChecks, UnitNumberingReportsPositionsMissingNumbersAndMixedTypes) {
    const int16_t strip = AddName(InstrumentTypeList, "Strip");
    AddName(InstrumentTypeList, "Leko");
    Item("Pipe 1", "Wash", {{UnitCategory, 1}});
    Item("Pipe 1", "Wash", {{UnitCategory, 2}});
    Item("Pipe 2", "Spot", {{UnitCategory, 2}, {TypeCategory, strip}});
    Item("Pipe 3", "Fill", {{UnitCategory, A1}, {TypeCategory, strip}});
    Item("Pipe 4", "Fill");
    EXPECT_EQ(Found({24}),
              "\r\nIrregular numbering:\r\n\tPipe 2\r\n\tPipe 4\r\n"
              "\r\nMissing unit number:\r\n\tPosition\tPurpose\r\n\tPipe 4\tFill\r\n"
              "\r\nNumbered as both striplight and regular light:\r\n\tStrip\r\n");
}

class Destinations : public ErrorChecks, public ::testing::WithParamInterface<ReportDestination> {};

TEST_P(Destinations, FindingsReachEveryDestination) {
    Item("Pipe 1", "Wash");
    SetColumns(KindReport, {{PositionCategory, 8}, {PurposeCategory, 7}});
    Run({2}, GetParam());
    std::string text;
    switch (GetParam()) {
        case ReportToWindow: text = TheReportsWnd().ReportTxt.Text(); break;
        case ReportToClipboard: text = written_; break;
        case ReportToFile: text = pf::ReadAll(Folder() + "errors.txt"); break;
        default:
            for (const std::string& t : Texts(0)) text += t + "\n";
            ASSERT_EQ(Pages().size(), 1u) << "the page ended before the document's end prints no blank page";
    }
    EXPECT_EQ(text.rfind("POSSIBLE ERRORS", 0), 0u) << text;
    EXPECT_NE(text.find("Missing Channel:"), std::string::npos) << text;
    EXPECT_NE(text.find("Pipe 1"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(All, Destinations,
                         ::testing::Values(ReportToWindow, ReportToPrinter, ReportToClipboard, ReportToFile));

TEST_F(ErrorChecks, CheckWithFindingsInTwoChecksWritesEachHeadingOnce) {
    Item("Pipe 1", "Wash");
    Item("Pipe 2", "Wash");
    const std::string text = Found({2, 3});
    EXPECT_EQ(text.find("Missing Channel:"), text.rfind("Missing Channel:"));
    EXPECT_LT(text.find("Missing Channel:"), text.find("Missing Dimmer:"));
    EXPECT_EQ(SortOrders(SortDefScratch, 1), PositionCategory);
}

TEST_F(ErrorChecks, CancelledReportRunsNoCheckAndEndsTheRun) {
    Item("Pipe 1", "Wash");
    Choose(2);
    gReportWhere = ReportToClipboard;
    MainCode::ReportsInit();
    PrintSteps(KindReport, PrintStepNextRow) = 1;
    PrintSteps(KindReport, PrintStepLastRow) = ErrorChks::LastErrorCheck;
    PrintSteps(KindReport, PrintStepDone) = 0;
    PrintCancelled = -1;
    ErrorChks::ErrorCheckingRoutine();
    EXPECT_EQ(PrintSteps(KindReport, PrintStepDone), -1);
    EXPECT_EQ(ReportText, "");
    EXPECT_NE(SortOrders(SortDefScratch, 1), PositionCategory) << "no check sorted the items";
}

}  // namespace

}  // namespace error_checks_test
