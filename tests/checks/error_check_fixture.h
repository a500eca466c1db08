// tests/checks/error_check_fixture.h: an error-checking run on a report job:
// the checks ticked as the Error Checking window ticks them, one step run on a
// destination, and the report's text after its title.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "checks/error_checks.h"
#include "core/one_window.h"
#include "platform/scripting/script.h"
#include "platform/windows/dialogs.h"
#include "report_fixture.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"

inline constexpr const char* Title = "POSSIBLE ERRORS\r\n\r\n";

class ErrorChecks : public ReportJob {
protected:
    // Ticks check n as the Error Checking window does.
    static void Choose(int n) {
        if (n <= 22) ScratchTable(n, 0) = -1;
        else ScratchTable(n - 22, 1) = -1;
    }
    // Opens the report on the destination, runs one step with the checks
    // ticked and ends the report as the run does.
    void Run(std::initializer_list<int> checks, ReportDestination where) {
        for (int n : checks) Choose(n);
        if (where == ReportToFile) pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "errors.txt"));
        if (where == ReportToPrinter) pf::script::QueuePrintDialogAnswer({});
        gReportWhere = where;
        MainCode::ReportsInit();
        ASSERT_EQ(PrintCancelled, 0);
        PrintSteps(KindReport, PrintStepNextRow) = 1;
        PrintSteps(KindReport, PrintStepLastRow) = ErrorChks::LastErrorCheck;
        PrintSteps(KindReport, PrintStepPageNumber) = 1;
        ErrorChks::ErrorCheckingRoutine();
        written_ = ReportText;
        Report::ReportsFinito(-1);
    }
    // The report's text after the title, on the clipboard, whose lines are
    // plain: headings between line ends, the rest after a tab.
    std::string Found(std::initializer_list<int> checks) {
        // Position and Purpose are the item rows' columns.
        SetColumns(KindReport, {{PositionCategory, 8}, {PurposeCategory, 7}});
        Run(checks, ReportToClipboard);
        EXPECT_EQ(written_.rfind(Title, 0), 0u) << written_;
        return written_.substr(std::string(Title).size());
    }
    static int16_t Item(const char* position, const char* purpose,
                        std::initializer_list<std::pair<int, int>> more = {}) {
        const int16_t item = AddTypedItem({{PositionCategory, position}, {PurposeCategory, purpose}});
        for (const auto& [category, value] : more) ItemTable(item, category) = int16_t(value);
        return item;
    }
    // Only the items whose Purpose contains "Spot" pass the printout limit.
    static void LimitToSpot() {
        CurrentLimit = 1;
        LimitKinds(1) = 0x3f;
        LimitCategory(1) = PurposeCategory;
        LimitOperator(1) = 2;  // contains
        LimitText(1) = "Spot";
    }
    void TearDown() override {
        // The step draws on the main window when no window is active.
        ReleaseWindow<DisplayWnd>();
        ReportJob::TearDown();
    }
    std::string written_;
};
