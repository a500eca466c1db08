// tests/core/frmError_window_test.cpp: the error window: its report in the log
// and on the clipboard, Help, printing, and the rescue on terminate.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/frmError.h"
#include "model/phrase_pruning.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "state/error_state.h"
#include "state/file_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace frmError_window_test {

namespace {

pf::Control& ControlOf(pf::Form& form, const char* name) {
    pf::Control* control = form.FindControl(name);
    if (!control) throw std::runtime_error(std::string("no control ") + name);
    return *control;
}

// The user types a description, then clicks the named button.
void Answer(const std::string& description, const char* button) {
    pf::script::QueueModal([description, button](pf::Form& form) {
        dynamic_cast<pf::TextBox&>(ControlOf(form, "txtDesc")).SetText(description);
        pf::user::Click(ControlOf(form, button));
    });
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

class ErrorWindowTest : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::SetTestClock({2026, 12, 13, 14, 5, 9});
        frmError::Roads().endProgram = [this] { ++ended_; };
    }
    void TearDown() override {
        frmError::Roads().endProgram = [] { std::_Exit(0); };
        pf::UseSystemClock();
        ShowTables::TearDown();
    }
    std::string Log() const {
        const std::string path = pf::ProgramFolder() + "Errors.log";
        return std::filesystem::exists(path) ? pf::ReadAll(path) : std::string();
    }
    int ended_ = 0;
};

TEST_F(ErrorWindowTest, ContinueAppendsTheReportToTheLog) {
    gNCStr = "No Color";
    gTN = 12;
    Answer("", "cmdContinue");
    frmError::ErrMsg("FNTextToNum", "QW1", 4, 5);
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"frmError"}));
    const std::string log = Log();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log.substr(log.size() - 4), "\r\n\r\n");  // the report's own end and one more
    const std::vector<std::string> lines = Lines(log);
    const std::string rule(70, '-');
    const std::vector<std::string> head{
        "",
        "PEMBERFOLD SOFTWARE",
        "QWENDOLRAKE BUG REPORT FORM",
        "",
        rule,
        "Error in: \tQwendolrake 3",
        "Time & Date:\tSunday Dec 13,2026 @ 14:05:09",
        "Version: \tQwendolrake 3s",
        "Time & Date: \tSun, Dec 13 2026 02:05 PM",
        "Program Path: \t" + pf::ProgramFileName(),
    };
    ASSERT_GT(lines.size(), head.size());
    for (std::size_t k = 0; k < head.size(); ++k) EXPECT_EQ(lines[k], head[k]) << "line " << k + 1;
    EXPECT_EQ(lines[10].rfind("Operating System: \t", 0), 0u) << lines[10];
    const std::vector<std::string> record{
        "Module: \tQW1",
        "Procedure: \tFNTextToNum",
        "Line Number: \t4",
        "Error Number: \t5",
        "Error Category: \t0",
        "Error Description: " + pf::ErrorDescription(5),
        rule,
        "VARIABLES:",
        rule,
        "gChosen = 0\t\t\tgPrintT = 0\t\t\tgNCStr = No Color",
        "gCid = 0\t\t\tgPrintL = 0\t\t\tgGBOStr = T:",
        "gCountCat = 0\t\t\tgPrintB = 0\t\tgACStr = w/",
        "gCountHow = 0\t\t\tgPrintR = 0\t\tgCSStr = ,",
        "gCsc = 0\t\t\tgProgressType = 0\t\tgACSStr = +",
        "gDIO = 0\t\t\tgPwork = 0\t\t\tgFootnoteStr = Note",
    };
    for (std::size_t k = 0; k < record.size(); ++k) EXPECT_EQ(lines[11 + k], record[k]) << "line " << 12 + k;
    EXPECT_NE(log.find("\r\ngIT = 23\t\t\tgRouteToPrinter = False\tgChosenHIX2 = 0\r\n"), std::string::npos);
    EXPECT_NE(log.find("\r\ngOutputTwipsX = 15\t\tgTN = 12\t\t\tgSortBy = 0\r\n"), std::string::npos);
    EXPECT_NE(log.find("\r\ngNF = -1\t\t\tgSomethingToPrint = False\r\n"), std::string::npos);
    EXPECT_NE(log.find("\r\ngEX(5) = 0\tgHX(5) = 0\r\n" + rule + "\r\ngPaperT = 0\tgMarginT = 0\r\n"),
              std::string::npos);
    EXPECT_EQ(lines[lines.size() - 3], "gPaperR = 0\tgMarginR = 0");
    EXPECT_EQ(LastError.category, 0);
    // The same report, built again, is on the clipboard.
    EXPECT_EQ(pf::clipboard::GetText(), log.substr(0, log.size() - 2));
}

TEST_F(ErrorWindowTest, TwoReportsAreSeparatedByTwoEmptyLines) {
    Answer("", "cmdContinue");
    frmError::ErrMsg("A", "M", 1, 5);
    Answer("", "cmdContinue");
    frmError::ErrMsg("B", "M", 2, 5);
    EXPECT_NE(Log().find("gMarginR = 0\r\n\r\n\r\nPEMBERFOLD SOFTWARE\r\n"), std::string::npos);
    EXPECT_EQ(pf::script::ModalWindows().size(), 2u);
}

struct DescriptionCase {
    const char* name;
    std::string typed;
    std::string block;  // "" = no User Description block
};
class DescriptionTest : public ErrorWindowTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(DescriptionTest, OnlyARealDescriptionAddsItsBlock) {
    Answer(GetParam().typed, "cmdContinue");
    frmError::ErrMsg("FNRW", "QW2", 1, 5);
    const std::string log = Log();
    const std::size_t at = log.find("User Description: ");
    if (GetParam().block.empty()) {
        EXPECT_EQ(at, std::string::npos);
    } else {
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(log.substr(at, GetParam().block.size() + 70), GetParam().block + std::string(70, '-'));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DescriptionTest,
                         ::testing::Values(DescriptionCase{"Empty", "", ""}, DescriptionCase{"OnlySpaces", "    ", ""},
                                           DescriptionCase{"OneLine", "Saving the show",
                                                           "User Description: \r\n\r\n\tSaving the show\r\n\r\n"},
                                           DescriptionCase{"TwoLines", "Saving\r\nthe show",
                                                           "User Description: \r\n\r\n\tSaving\r\n\tthe show\r\n\r\n"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ErrorWindowTest, LongDescriptionLinesAreCutToSixtyFiveCharacters) {
    const std::string word(200, 'x');
    Answer(word, "cmdContinue");
    frmError::ErrMsg("FNRW", "QW2", 1, 5);
    const std::string log = Log();
    const std::size_t start = log.find("User Description: \r\n\r\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = log.find("\r\n\r\n", start + 22);
    for (const std::string& line : Lines(log.substr(start + 22, end - start - 22))) {
        ASSERT_EQ(line.substr(0, 1), "\t");
        EXPECT_LE(line.size(), 66u);
    }
}

TEST_F(ErrorWindowTest, TheTrappedProcedureGoesOnAfterContinue) {
    Answer("", "cmdContinue");
    ErrorTrap trap("FNDemo", "Tests");
    int after = 0;
    trap(1, [] { throw std::logic_error("no number"); });
    trap(2, [&] { after = 1; });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(LastError.number, pf::ErrInternal);
    EXPECT_NE(Log().find("Error Number: \t51\r\n"), std::string::npos);
}

TEST_F(ErrorWindowTest, TheQwModuleIsReportedInCapitals) {
    Answer("", "cmdContinue");
    Answer("", "cmdContinue");
    qw::Unused(PhraseListCount, 0);  // no such list: subscript errors inside the module
    EXPECT_EQ(LastError.module, "QW");
    EXPECT_NE(Log().find("Module: \tQW\r\n"), std::string::npos);
}

TEST_F(ErrorWindowTest, HelpAndPrintLeaveTheWindowOpen) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueModal([](pf::Form& form) {
        pf::user::Click(ControlOf(form, "cmdHelp"));
        pf::user::Click(ControlOf(form, "cmdPrint"));
        EXPECT_TRUE(form.Loaded());
        pf::user::Click(ControlOf(form, "cmdContinue"));
    });
    frmError::ErrMsg("FNDemo", "Tests", 1, 5);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    const auto& help = pf::script::Messages()[0];
    EXPECT_EQ(help.title, "Error Help");
    EXPECT_EQ(help.style, pf::vbOKOnly + pf::vbInformation);
    EXPECT_EQ(help.prompt.rfind("If the cause of the error is obvious (such as a full floppy disk),\r\n", 0), 0u);
    EXPECT_NE(help.prompt.find("the file: ERROR.LOG in the:\r\n" + pf::ProgramFolder() + " directory.\r\n"),
              std::string::npos);
    const auto& printed = pf::script::PrintedDocuments();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].ended);
    ASSERT_FALSE(printed[0].pages.empty());
    // Arial 12, half an inch inside the printable area.
    EXPECT_EQ(printed[0].pages[0].at(0).rfind("Text 720,", 0), 0u);
    EXPECT_NE(printed[0].pages[0].at(0).find("\"PEMBERFOLD SOFTWARE\" Arial 12 "), std::string::npos);
}

TEST_F(ErrorWindowTest, PrintedDetailsTooLongForAPageGoOnTheNext) {
    std::string description;
    for (int k = 1; k <= 30; ++k) description += "Step " + std::to_string(k) + "\r\n";
    pf::script::QueueModal([&](pf::Form& form) {
        dynamic_cast<pf::TextBox&>(ControlOf(form, "txtDesc")).SetText(description);
        pf::user::Click(ControlOf(form, "cmdPrint"));
        pf::user::Click(ControlOf(form, "cmdContinue"));
    });
    frmError::ErrMsg("FNDemo", "Tests", 1, 5);
    const auto& printed = pf::script::PrintedDocuments();
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_EQ(printed[0].pages.size(), 2u);
    EXPECT_EQ(printed[0].pages[1].at(0).rfind("Text 720,0 ", 0), 0u) << printed[0].pages[1].at(0);
    EXPECT_NE(printed[0].pages[1].back().find("gPaperR = 0"), std::string::npos);
}

TEST_F(ErrorWindowTest, ALogThatCannotBeWrittenIsSaidAndContinueGoesOn) {
    std::filesystem::create_directory(pf::ProgramFolder() + "Errors.log");
    pf::clipboard::Clear();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Answer("", "cmdContinue");
    frmError::ErrMsg("FNDemo", "Tests", 1, 5);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Couldn't save log file...");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbExclamation);
    EXPECT_EQ(pf::script::Messages()[0].title, "Qwendolrake 3");
    EXPECT_EQ(pf::clipboard::GetText().substr(0, 23), "\r\nPEMBERFOLD SOFTWARE\r\n");
}

TEST_F(ErrorWindowTest, TerminateLogsReleasesTheLockTriesTheRescueAndEnds) {
    const std::string show = pf::ProgramFolder() + "Untitled.qw3";
    std::ofstream(show) << "show";
    pf::SetReadOnly(show, true);
    DocNames(DocShow) = "Untitled.qw3";
    DocFolders(DocShow) = pf::ProgramFolder();
    DocLocked(DocShow) = -1;
    CurrentDoc = DocLayouts;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Answer("", "cmdEnd");
    frmError::ErrMsg("FNDemo", "Tests", 1, 5);
    EXPECT_EQ(ended_, 1);
    EXPECT_NE(Log().find("PEMBERFOLD SOFTWARE"), std::string::npos);
    EXPECT_FALSE(pf::IsReadOnly(show));
    EXPECT_EQ(DocLocked(DocShow), 0);
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(SaveInProgress, 0);
    EXPECT_EQ(pf::clipboard::GetText() + "\r\n", Log());
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    // The rescue goes through the show writer, beside the show.
    const std::string rescued = pf::ProgramFolder() + "Rescued Untitled.qw3";
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Qwendolrake is now terminating - \r\n\r\nYour current show file has been saved as\r\n" + rescued +
                  "\r\n\r\nIt might be damaged, so please check it!\r\n");
    EXPECT_EQ(pf::ReadAll(rescued).substr(0, 20), "QWFORMAT V3 2/8/99\r\n");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbCritical);
}

struct OsCase {
    const char* name;
    int32_t platformId, major;
    const char* want;
};
class OSNameTest : public ::testing::TestWithParam<OsCase> {};
TEST_P(OSNameTest, NamesTheSystemByFamilyAndMajorVersion) {
    EXPECT_EQ(frmError::OSName(GetParam().platformId, GetParam().major), GetParam().want);
}
INSTANTIATE_TEST_SUITE_P(Systems, OSNameTest,
                         ::testing::Values(OsCase{"NtFive", 2, 5, "Microsoft Windows 2000"},
                                           OsCase{"NtFour", 2, 4, "Microsoft Windows NT"},
                                           OsCase{"NtSix", 2, 6, "Microsoft Windows NT"},
                                           OsCase{"Windows95Family", 1, 4, "Microsoft Windows 95/98/ME"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FormatVersion, MajorThenTwoDigitMinor) {
    EXPECT_EQ(frmError::FormatVersion(4, 10), "4.10");
    EXPECT_EQ(frmError::FormatVersion(5, 0), "5.00");
    EXPECT_EQ(frmError::FormatVersion(5, 1), "5.01");
    EXPECT_EQ(frmError::FormatVersion(0, 0), "0.00");
}

}  // namespace frmError_window_test
