// tests/core/frmError_known_test.cpp: the error entry's plain messages for
// known errors, and how a procedure's trap reports and goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/error_trap.h"
#include "core/frmError.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/error_state.h"
#include "support/ShowTables.h"

namespace frmError_known_test {

struct KnownCase {
    const char* name;
    int32_t number;
    const char* message;
};
class KnownErrorTest : public ShowTables, public ::testing::WithParamInterface<KnownCase> {};

const char kPrinter[] =
    "Sorry! There is a problem with the printer!\r\n\r\n"
    "This error has the following causes and solutions:\r\n\r\n"
    "* You don't have a printer installed from the Windows Control Panel.\r\n"
    "\tOpen the Control Panel, double-click the Printers icon, and click Add Printer to install "
    "a printer.\r\n"
    "* Your printer isn't online.\r\n\tPhysically switch the printer online.\r\n"
    "* Your printer driver is missing or needs updating.\r\n"
    "\tContact the manufacturer for an updated driver.\r\n"
    "* Your printer is jammed or out of paper.\r\n\tPhysically correct the problem.";

TEST_P(KnownErrorTest, ShowsItsPlainMessageAndLogsNothing) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    frmError::ErrMsg("FNOpenFile", "File4", 12, GetParam().number);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    const auto& shown = pf::script::Messages()[0];
    EXPECT_EQ(shown.prompt, GetParam().message);
    EXPECT_EQ(shown.style, pf::vbOKOnly + pf::vbExclamation);
    EXPECT_EQ(shown.title, "Qwendolrake 3");
    EXPECT_NE(shown.prompt.substr(shown.prompt.size() - 1), "\n");
    EXPECT_FALSE(std::filesystem::exists(pf::ProgramFolder() + "Errors.log"));
    EXPECT_EQ(LastError.procedure, "FNOpenFile");
    EXPECT_EQ(LastError.module, "File4");
    EXPECT_EQ(LastError.line, 12);
    EXPECT_EQ(LastError.number, GetParam().number);
    EXPECT_EQ(LastError.category, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, KnownErrorTest,
    ::testing::Values(KnownCase{"OutOfMemory", 7,
                                "Sorry! Windows has run out of memory.\r\n\r\n"
                                "You probably have too many applications or documents open, or\r\n"
                                "Windows may have run out of disk space for virtual memory.\r\n\r\n"
                                "If you are getting a report in a window, the report may be too large\r\n"
                                "to fit into the window, so try printing it instead."},
                      KnownCase{"DllMemory", 48,
                                "Sorry! Windows has run out of DLL memory.\r\nPlease close some applications."},
                      KnownCase{"BadFileName", 52, "Sorry! The file name is invalid."},
                      KnownCase{"FileNotFound", 53,
                                "Sorry! The file you asked for could not be found,\r\nor the filename is invalid."},
                      KnownCase{"DeviceIO", 57,
                                "Sorry! Windows had a device I/O error,\r\n"
                                "which means it had a problem reading or writing\r\n"
                                "to your floppy disk, hard drive, or your printer.\r\n\r\n"
                                "The floppy may be bad, your printer may be turned off,\r\n"
                                "or your hard drive may be full or damaged."},
                      KnownCase{"DiskFull", 61, "Sorry! The disk is full."},
                      KnownCase{"EndMissing", 62, "Sorry! The end of the file is missing."},
                      KnownCase{"PermissionDenied", 70,
                                "Sorry! \r\nYou do not have permission to save to this drive,\r\n"
                                "or the disk is write-protected."},
                      KnownCase{"DiskNotReady", 71, "Sorry! The disk is not ready."},
                      KnownCase{"OpenOrClose", 75, "Sorry! An error occurred while trying to open or close a file."},
                      KnownCase{"PathNotFound", 76, "Sorry! The file could not be found."},
                      KnownCase{"Printer482", 482, kPrinter}, KnownCase{"Printer484", 484, kPrinter}),
    [](const auto& row) { return std::string(row.param.name); });

namespace {

// Statements 1 to 4; those in `failing` raise error 53 (known: no window).
struct Outcome {
    int16_t result = 0;
    std::vector<int> ran;
};
Outcome Procedure(const std::vector<int>& failing) {
    ErrorTrap trap("FNFourSteps", "Tests");
    Outcome run;
    for (int16_t line = 1; line <= 4; ++line) {
        trap(line, [&] {
            run.ran.push_back(line);
            for (int f : failing)
                if (f == line) pf::Raise(pf::ErrFileNotFound);
            run.result = int16_t(run.result * 10 + line);
        });
    }
    return run;
}

void NoTrapOfItsOwn() { pf::Raise(pf::ErrDiskFull); }

}  // namespace

// Each known error is a trouble of its own: two in one command are both
// told, and only the one that came again is counted.
using KnownErrors = ShowTables;

TEST_F(KnownErrors, TwoInOneCommandAreBothTold) {
    for (int k = 0; k < 3; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    {
        const pf::CommandScope command;
        for (int32_t number : {61, 71, 61}) frmError::ErrMsg("FNSave", "File4", 3, number);
    }
    ASSERT_EQ(pf::script::Messages().size(), 3u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry! The disk is full.");
    EXPECT_EQ(pf::script::Messages()[1].prompt, "Sorry! The disk is not ready.");
    EXPECT_EQ(pf::script::Messages()[2].prompt,
              "Sorry! The disk is full.\r\n\r\nThis message came 1 more time and was not shown again.");
}

struct TrapCase {
    const char* name;
    std::vector<int> failing;
    std::vector<int> ran;
    int16_t result;
    std::vector<int> reportedLines;
};
class TrapTest : public ShowTables, public ::testing::WithParamInterface<TrapCase> {};

TEST_P(TrapTest, ResumesOnceAndLeavesAtTheSecondFailure) {
    const TrapCase& c = GetParam();
    for (std::size_t k = 0; k < c.reportedLines.size(); ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    const Outcome run = Procedure(c.failing);
    EXPECT_EQ(run.ran, c.ran);
    EXPECT_EQ(run.result, c.result);
    ASSERT_EQ(pf::script::Messages().size(), c.reportedLines.size());
    if (!c.reportedLines.empty()) {
        EXPECT_EQ(LastError.line, c.reportedLines.back());
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, TrapTest,
                         ::testing::Values(TrapCase{"None", {}, {1, 2, 3, 4}, 1234, {}},
                                           TrapCase{"OnceGoesOn", {2}, {1, 2, 3, 4}, 134, {2}},
                                           TrapCase{"TwiceLeavesWithItsResult", {1, 3}, {1, 2, 3}, 2, {1, 3}},
                                           TrapCase{"TwiceInARow", {3, 4}, {1, 2, 3, 4}, 12, {3, 4}}),
                         [](const auto& row) { return std::string(row.param.name); });

using ErrorTrapTest = ShowTables;

TEST_F(ErrorTrapTest, EachCallStartsWithItsOwnResume) {
    for (int k = 0; k < 2; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Procedure({2}).result, 134);
    EXPECT_EQ(Procedure({3}).result, 124);
}

TEST_F(ErrorTrapTest, AFailureWithoutATrapIsReportedUnderTheCaller) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ErrorTrap trap("CallerBtn_Click", "CallerWnd");
    int after = 0;
    trap(7, [] { NoTrapOfItsOwn(); });
    trap(8, [&] { after = 1; });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(LastError.procedure, "CallerBtn_Click");
    EXPECT_EQ(LastError.module, "CallerWnd");
    EXPECT_EQ(LastError.line, 7);
    EXPECT_EQ(LastError.number, pf::ErrDiskFull);
    EXPECT_EQ(pf::script::Messages().at(0).prompt, "Sorry! The disk is full.");
}

TEST_F(ErrorTrapTest, ErrorNumberZeroIsNoFailure) {
    ErrorTrap trap("FNZero", "Tests");
    int after = 0;
    trap(1, [] { throw pf::RtError(0, ""); });
    trap(2, [&] { after = 1; });
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(LastError.number, 0);
}

TEST_F(ErrorTrapTest, IgnoredErrorsReachNobody) {
    IgnoreErrors([] { pf::Raise(pf::ErrFileNotFound); });
    EXPECT_TRUE(pf::script::Messages().empty());
}

}  // namespace frmError_known_test
