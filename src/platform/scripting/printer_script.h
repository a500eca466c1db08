// platform/scripting/printer_script.h: the printer as a test sees it. While scripting
// is on, the printer is a 600 dpi letter printer that records every page
// (platform/drawing/recording_surface.h gives the line format) and, when asked, also
// writes the pages to a PDF file; no system printer is ever touched. A script
// reset gives a fresh printer: settings, font, pen and position.
#pragma once
#include <string>
#include <vector>

namespace pf::script {

struct PrintedDocument {
    std::vector<std::vector<std::string>> pages;
    bool ended = false;    // EndDoc reached
    bool aborted = false;  // KillDoc
    int copies = 1;
    int orientation = 1;
};
// Documents printed since the script was reset, the one being printed last.
const std::vector<PrintedDocument>& PrintedDocuments();

// Pages also go to this PDF file from the next document on (empty: none).
void PrintToPdf(const std::string& path);
// Whether the next documents' pages keep their drawing as text lines (on
// unless set). Off, the pages are counted but left empty, so that a long job
// written to PDF holds no copy of what it drew.
void RecordPrintedLines(bool record);
// The test printer's resolution (600 unless set).
void SetPrinterResolution(int dotsPerInch);
// The sheet the test printer reports, in device pixels as held upright, in
// place of its paper size's own (0 x 0: a printer that reports no paper).
void SetPrinterSheet(int widthPixels, int heightPixels);
// The test printer's unprintable borders in device pixels as held upright
// (unset: a sixth of an inch at the sides, a fifth at top and bottom).
void SetPrinterBorders(int left, int top, int right, int bottom);
// The installed printers' names; the first is the current one and the
// system's default (unset: one, "Qwendolrake Test Printer").
void SetInstalledPrinters(const std::vector<std::string>& names);
// The user makes another installed printer the system's default.
void SetDefaultPrinter(const std::string& name);

// An answer to the print or print-setup dialog; 0 keeps a setting as it was.
struct PrintDialogAnswer {
    bool accept = true;
    int orientation = 0;
    int copies = 0;
    int duplex = 0;
    int paperSize = 0;
    std::string printer{};  // the device chosen; "" keeps the current one
};
void QueuePrintDialogAnswer(const PrintDialogAnswer& answer);

// What a print dialog showed: the printer's settings as it opened.
struct ShownPrintDialog {
    bool setup = false;  // the print-setup dialog
    int orientation = 1;
    int copies = 1;
    int duplex = 1;
    bool accepted = false;
    std::string owner;  // the window it opened above, "" for none
};
const std::vector<ShownPrintDialog>& PrintDialogs();

}  // namespace pf::script
