// print/report_output.cpp: opening a report, its pages, and its column widths
// in the Reports window.
#include "print/report_output.h"

#include <algorithm>
#include <string>

#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/report_text.h"
#include "model/value_text.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "print/choose_printer.h"
#include "print/column_widths.h"
#include "print/page_geometry.h"
#include "print/page_headers.h"
#include "print/page_notes.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/report_open_state.h"
#include "state/show_tables.h"

namespace {

constexpr int MinColumnChars = 3;
// Ask before replacing a file, no read-only box, the folder must exist.
constexpr int SaveReportFlags = pf::cdlOFNOverwritePrompt | pf::cdlOFNHideReadOnly | pf::cdlOFNPathMustExist;

int16_t& PageStarted() { return PrintSteps(0, PrintStepPageStarted); }

// The characters of the longest text an item of the show gives the column,
// read in the item's own control system as a row reads it: the window cuts a
// cell to its column's width.
int64_t LongestCell(int16_t code) {
    const int16_t system = gSysNow;
    std::size_t longest = 0;
    for (int item = 0; item < gTN; ++item) {
        gSysNow = ItemTable(item, SystemCategory);
        longest = std::max(longest, QW1::FNMakeStringStr(item, code).size());
    }
    gSysNow = system;
    return static_cast<int64_t>(longest);
}

void ToScreen() {
    gRouteToPrinter = 0;
    qw::SetTwips();
}

void ToPrinter() {
    gRouteToPrinter = -1;
    qw::SetTwips();
}

// The path chosen in "Save Report as File"; "" for Cancel. Errors while the
// dialog is up count as a Cancel and are not reported.
std::string AskReportFile() {
    try {
        pf::CommonDialog dialog;
        dialog.cancelError = true;
        dialog.dialogTitle = "Save Report as File";
        dialog.fileName.clear();
        dialog.filter = "All|*.*|Text|*.txt";
        dialog.filterIndex = 1;
        dialog.flags = SaveReportFlags;
        dialog.ShowSave();
        return dialog.fileName;
    } catch (...) {
        return std::string();
    }
}

void OpenOnWindow(ErrorTrap& trap) {
    trap(2, [] {
        ToScreen();
        OutputForm = &qw::Roads().showWindow();
        ReportText.clear();
        PrintCancelled = 0;
    });
    trap(3, [] { Print::GetPageDimensions(); });
    trap(4, [] { Display3::GetFigwidInfo(); });
    trap(5, [] { qw::ReportsWndWidths(); });
}

void OpenOnPrinter(ErrorTrap& trap) {
    int16_t accepted = 0;
    trap(6, [&] {
        pf::SetScreenMousePointer(pf::vbDefault);
        accepted = Print2::FNChoosePrinter();
    });
    if (accepted != -1) return;
    trap(7, [] {
        gPrintItOut = -1;
        Print::GetPageDimensions();
    });
    trap(8, [] { Print::MarginsCheck(gPwork); });
    trap(9, [] { Display3::GetFigwidInfo(); });
    trap(10, [] { Display3::Figwid(pf::ToInt16(gPrintR - gPrintL)); });
    trap(11, [] { PrintCancelled = 0; });
}

void OpenOnClipboard(ErrorTrap& trap) {
    trap(12, [] {
        ToScreen();
        pf::clipboard::Clear();
        ReportText.clear();
        PrintCancelled = 0;
    });
}

void OpenFile(ErrorTrap& trap) {
    trap(13, [] {
        ToScreen();
        ReportFileText.clear();
        ReportFileName = AskReportFile();
    });
    if (ReportFileName.empty()) return;
    // Made (or emptied) now, so that a path that cannot be written is told
    // once and aborts the report before anything is written to it.
    bool made = false;
    trap(14, [&] {
        pf::SafeWrite(ReportFileName, "");
        made = true;
    });
    if (!made) {
        ReportFileName.clear();
        return;
    }
    trap(15, [] { PrintCancelled = 0; });
}

void WindowPage(int16_t page) {
    ErrorTrap trap("ReportsNewPage", "QW");
    trap(1, [] {
        OutputForm = &qw::Roads().reopenWindow();
        QW1::FixedFont();
    });
    trap(2, [&] {
        if (page == 1) ReportText = PworkTitle;
        qw::AddToReport("\r\n\r\n");
    });
    trap(3, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
}

void PrinterPage(int16_t page) {
    ErrorTrap trap("ReportsNewPage", "QW");
    trap(4, [&] {
        if (page <= 1) return;
        pf::ThePrinter().NewPage();
        PageStarted() = 0;
        ToPrinter();
    });
    int16_t y = 0;
    trap(5, [&] {
        gPwork = KindReport;
        y = gPrintT;
    });
    trap(6, [&] { y = pf::ToInt16(qw::FNPrintShortHeader(page, y) + OutputPixelsY(3)); });
    trap(7, [&] {
        if (page == 1 || PageOpts(KindReport, OptLongHeaderEvery) != 0)
            y = pf::ToInt16(qw::FNPrintLongHeader(y) + OutputPixelsY(3));
    });
    trap(8, [&] { y = qw::FNShowLimitedNote(y, page); });
    trap(9, [&] { QW2::DrawLine(pf::ThePrinter(), gPrintL, y, gPrintR, y, false, false); });
    trap(10, [] { QW1::SetFontSizeSty(SlotBodyRows); });
    trap(11, [&] {
        ReportLineY = pf::ToInt16(y + OutputPixelsY(5));
        PageStarted() = -1;
    });
}

}  // namespace

namespace qw {

ReportRoads& Roads() {
    static ReportRoads roads;
    return roads;
}

void ReportsNewPage(int16_t page) {
    if (PrintCancelled != 0) return;
    switch (gReportWhere) {
        case ReportToWindow: WindowPage(page); break;
        case ReportToPrinter: PrinterPage(page); break;
        case ReportToClipboard:
            if (page == 1) {
                ErrorTrap trap("ReportsNewPage", "QW");
                trap(12, [] { ReportText = PworkTitle + CrLf + CrLf; });
            }
            break;
        case ReportToFile:
            if (page == 1) AddToReportFile(PworkTitle + CrLf + CrLf);
            break;
        default: break;
    }
}

void ReportsWndWidths() {
    ErrorTrap trap("ReportsWndWidths", "QW");
    if (gReportWhere != ReportToWindow) return;
    int16_t boxTwips = 0;
    trap(1, [&] {
        const pf::Control* box = OutputForm ? OutputForm->FindControl(ReportBoxName) : nullptr;
        if (!box) pf::Raise(ErrObjectNotSet);
        boxTwips = pf::ToInt16(box->Width());
    });
    trap(2, [&] {
        gPwork = KindReport;
        Display3::Figwid(boxTwips);
    });
    int64_t chars = 0;
    // The window's own font is its text box's fixed-pitch one, so "e" is
    // one character of the box.
    trap(3, [&] { chars = pf::IntDiv(boxTwips, QW1::FNTextWidth("e")); });
    trap(4, [&] {
        for (int i = 1; i <= PrintSeq(KindReport, 0); ++i) {
            const int16_t item = PrintSeq(KindReport, i);
            if (item == ItemEndMarker) break;
            int64_t share =
                std::max<int64_t>(pf::IntDiv(chars * ColumnWidths(KindReport, i), boxTwips), MinColumnChars);
            // The share of the window is no reason to cut what a cell shows.
            if (item < ItemDottedLine) share = std::max(share, LongestCell(item));
            ColumnWidths(KindReport, i) = pf::ToInt16(share);
        }
    });
}

}  // namespace qw

namespace MainCode {

void ReportsInit() {
    ErrorTrap trap("ReportsInit", "MainCode");
    trap(1, [] {
        PrintCancelled = -1;
        ReportNotOpened = -1;
        gPrintItOut = 0;
        PageStarted() = 0;
    });
    switch (gReportWhere) {
        case ReportToWindow: OpenOnWindow(trap); break;
        case ReportToPrinter: OpenOnPrinter(trap); break;
        case ReportToClipboard: OpenOnClipboard(trap); break;
        case ReportToFile: OpenFile(trap); break;
        default: break;
    }
    if (PrintCancelled == 0) ReportNotOpened = 0;
}

}  // namespace MainCode
