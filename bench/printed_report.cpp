// bench/printed_report.cpp: a report benchmark's printed run.
#include "printed_report.h"

#include "core/ProgressWnd.h"
#include "core/one_window.h"
#include "platform/runtime/files.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"

void BenchPrintedReport(benchmark::State& state, const char* pdfName, void (*run)()) {
    // The factory report layout's margins are raised to the printer's, with a message.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    // A user's job keeps no copy of its pages: only their count is read here.
    pf::script::RecordPrintedLines(false);
    int pages = 0;
    for (auto _ : state) {
        pf::script::PrintToPdf(pf::ProgramFolder() + pdfName);
        pf::script::QueuePrintDialogAnswer({});
        run();
        const auto& docs = pf::script::PrintedDocuments();
        pages = docs.empty() ? 0 : static_cast<int>(docs.back().pages.size());
    }
    state.counters["pages"] = pages;
    ReleaseWindow<ProgressWnd>();
}
