// interchange/compare/compare_results.cpp: a comparison's reports and
// paperwork, and the show put back.
#include "interchange/compare/compare_results.h"

#include "checks/reports_finish.h"
#include "core/error_trap.h"
#include "core/scoped_value.h"
#include "draw/widest_texts.h"
#include "files/show_snapshot.h"
#include "interchange/compare/compare_reports.h"
#include "layouts/worksheet_restore.h"
#include "platform/windows/msgbox.h"
#include "print/print_job.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// The paperwork kinds the File Compare window lists.
constexpr int FirstComparedKind = KindMarks;
constexpr int LastComparedKind = KindText4;

// Marks each chosen kind to print whole; whether there is one.
bool PrintoutsWanted() {
    bool wanted = false;
    for (int kind = FirstComparedKind; kind <= LastComparedKind; ++kind) {
        if (WhatToPrint(kind, WhatChoice) != ChoiceAll) continue;
        WhatToPrint(kind, WhatWhole) = -1;
        wanted = true;
    }
    return wanted;
}

// The table the comparison's print job runs on: the kinds chosen in the File
// Compare window alone. What File > Print left chosen (the focus charts, the
// Cheat Sheet, a partial or blank printout) is no comparison paperwork; it is
// back in File > Print's table once the job is over.
decltype(WhatToPrint) ComparedKindsOnly() {
    decltype(WhatToPrint) table = WhatToPrint;
    for (int kind = 0; kind <= LastKind; ++kind) {
        const bool compared = kind >= FirstComparedKind && kind <= LastComparedKind &&
                              table(kind, WhatChoice) == ChoiceAll;
        if (!compared) table(kind, WhatChoice) = ChoiceNone;
    }
    return table;
}

// The numbered kinds print from 1 to the highest number in use: for the
// paperwork they reach the deleted items' numbers too, and afterwards the
// show's own highest numbers and highest channels are back.
class HighestNumbersWithDeleted {
public:
    HighestNumbersWithDeleted() : highs_(HighNums), lows_(LowNums), settings_(SystemSettings) { QW1::CheckHighs(); }
    ~HighestNumbersWithDeleted() {
        HighNums = highs_;
        LowNums = lows_;
        SystemSettings = settings_;
    }
    HighestNumbersWithDeleted(const HighestNumbersWithDeleted&) = delete;
    HighestNumbersWithDeleted& operator=(const HighestNumbersWithDeleted&) = delete;

private:
    decltype(HighNums) highs_;
    decltype(LowNums) lows_;
    decltype(SystemSettings) settings_;
};

}  // namespace

namespace Compare {

bool ReportsWanted() {
    for (int part = CompareAddedItems; part <= LastCompareReport; ++part)
        if (ScratchTable(CompareChoiceRow, part) == -1) return true;
    return false;
}

void PutShowBack() {
    File::PutBackComparedShow();
    MainCode4::WorksheetRestore();
}

void ProduceResults(int16_t startCount, bool tellNextStep) {
    ErrorTrap trap("ProduceResults", "MainCode5");
    const bool reports = ReportsWanted();
    bool printouts = false;
    bool refused = false;
    bool jobRan = false;
    trap(1, [&] { printouts = PrintoutsWanted(); });
    if (reports) {
        trap(2, [&] {
            ComparePaperwork = -1;
            gPwork = KindReport;
            MainCode::ReportsInit();
            refused = PrintCancelled != 0;
        });
        if (refused) {
            trap(3, [] {
                ComparePaperwork = 0;
                PrintCancelled = 0;
            });
            printouts = false;
        } else {
            trap(4, [] { MainCode5::CompareReports(); });
            trap(5, [] { Report::ReportsFinito(-1); });
            trap(6, [] { ComparePaperwork = 0; });
        }
    }
    if (reports && printouts && tellNextStep && gPrintItOut != 0)
        trap(7, [] { pf::MsgBox("The next step is Printouts", pf::vbOKOnly + pf::vbInformation); });
    if (printouts) {
        const HighestNumbersWithDeleted highest;
        const ScopedValue<decltype(WhatToPrint)> kinds(WhatToPrint, ComparedKindsOnly());
        trap(8, [] {
            ComparePaperwork = -1;
            PartialPageView = 0;
            gPrintItOut = -1;
            MainCode4::PrintoutInit();
        });
        trap(9, [&] {
            if (gSomethingToPrint != -1) return;
            PageIndexesAllowed = -1;
            jobRan = true;
            PrintChoices::DoPrinting();
        });
    }
    // A print job removes the appended items and gives the worksheet back at
    // its end or cancellation; every other way out, a job that never started
    // or one that failed included, comes here.
    if (!jobRan || gTN > startCount) PutShowBack();
}

}  // namespace Compare
