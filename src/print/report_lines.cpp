// print/report_lines.cpp: message lines, column headers and item rows of reports.
#include "print/report_lines.h"

#include <functional>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/report_text.h"
#include "draw/wrapped_text.h"
#include "model/value_text.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"

namespace {

// A heading needs this many printer pixels below it on the page.
constexpr int32_t HeadingRoomPixels = 960;

int32_t LineHeight(int slot) { return PInfo(KindReport, slot, AttrLineHt); }

// The free space below y above the footer zone.
int32_t Room(int32_t y) { return int32_t{gPrintB} - LineHeight(SlotRightFooter) - gOutputTwipsY - y; }

double PrinterPixel() { return pf::ThePrinter().PixelSizeX(); }

int16_t Twips(double value) { return pf::CInt(value); }

// The next page started: its number back, y below its headers.
void NextPage(int16_t& page, int32_t& y) {
    page = pf::ToInt16(page + 1);
    qw::ReportsNewPage(page);
    y = ReportLineY;
}

std::string MessageText(std::string_view message, int16_t textClass, const char* bodyLead) {
    if (textClass == ReportHeading) return CrLf + std::string(message) + CrLf;
    return bodyLead + std::string(message) + CrLf;
}

void PrintMessage(ErrorTrap& trap, std::string_view message, int32_t& y, int16_t& page, int16_t textClass,
                  int16_t whole, int16_t indent) {
    const int32_t ty = gOutputTwipsY;
    const int16_t lineStart = pf::ToInt16(gPrintL + indent);
    int32_t need = 0;
    const auto roomTest = [&] {
        if (Room(y) - 12 * ty >= need) return;
        NextPage(page, y);
        ReportLineX = lineStart;
    };
    trap(5, [&] {
        if (whole == -1) {
            y += 6 * ty;
            ReportLineX = lineStart;
        }
        need = textClass == ReportHeading ? HeadingRoomPixels * ty : LineHeight(textClass) + 2 * ty;
    });
    trap(6, roomTest);
    trap(7, [&] {
        if (whole == -1) y += 6 * ty;
        if (textClass == ReportHeading) {
            pf::Printer& printer = pf::ThePrinter();
            printer.SetPenStyle(pf::PenDashed);
            QW2::DrawLine(printer, gPrintL, pf::ToInt16(y), gPrintR, pf::ToInt16(y), false, false);
            QW2::PenNormal();
        }
        if (whole == -1) y += 6 * ty;
    });
    trap(8, [&] { QW1::SetFontSizeSty(textClass); });
    std::string text;
    double width = 0;
    const auto measure = [&] { width = pf::ThePrinter().MeasureWidth(text) + 2 * PrinterPixel(); };
    trap(9, [&] {
        text = ReportLineX > lineStart ? ", " + std::string(message) : std::string(message);
        measure();
    });
    trap(10, [&] {
        if (whole != 0 || ReportLineX + width <= gPrintR) return;
        y += need;
        ReportLineX = lineStart;
        roomTest();
        text = std::string(message);
        measure();
    });
    trap(11, [&] {
        const int16_t top = pf::ToInt16(y);
        const int16_t bottom = pf::ToInt16(y + LineHeight(textClass));
        const int16_t right = whole == -1 ? gPrintR : Twips(ReportLineX + width + 2 * PrinterPixel());
        QW2::TextBox(pf::ThePrinter(), text, top, ReportLineX, bottom, right, AlignLeft);
        if (whole == -1) {
            y = bottom + 2 * ty;
            ReportLineX = gPrintL;
        } else {
            ReportLineX = Twips(right + 3 * PrinterPixel());
        }
    });
    trap(12, [] { QW1::SetFontSizeSty(SlotBodyRows); });
}

// A header or row: each column's cell by the column item, the window's cell
// made to its field, on the destination; nothing at all without columns.
void WriteTableLine(ErrorTrap& trap, int32_t& y, int16_t& page, const std::function<std::string(int16_t)>& cell,
                    const std::function<std::string(const std::string&, int16_t, int)>& windowField) {
    int32_t top = y, bottom = y, rightEdge = 0;
    if (gReportWhere == ReportToPrinter) {
        trap(2, [&] {
            if (Room(y) - LineHeight(SlotMajorTitle) < 3 * gOutputTwipsY + LineHeight(SlotBodyRows)) NextPage(page, y);
        });
        trap(3, [&] {
            QW1::SetFontSizeSty(SlotBodyRows);
            top = y;
            bottom = y + LineHeight(SlotBodyRows);
            rightEdge = gPrintL - gOutputTwipsX;
        });
    }
    if (PrintSeq(KindReport, 0) <= 0) return;
    for (int i = 1; i <= PrintSeq(KindReport, 0) && !trap.Left(); ++i) {
        const int16_t item = PrintSeq(KindReport, i);
        if (item == ItemEndMarker) break;
        // Lines and extra space make no column of a report.
        if (item >= ItemDottedLine) continue;
        trap(4, [&] {
            const std::string text = cell(item);
            switch (gReportWhere) {
                case ReportToWindow: qw::AddToReport(windowField(text, item, ColumnWidths(KindReport, i))); break;
                case ReportToPrinter: {
                    const int32_t left = rightEdge + gOutputTwipsX;
                    rightEdge = left + ColumnWidths(KindReport, i);
                    QW2::TextBox(pf::ThePrinter(), text, pf::ToInt16(top), pf::ToInt16(left), pf::ToInt16(bottom),
                                 pf::ToInt16(rightEdge), AlignLeft);
                    break;
                }
                case ReportToClipboard: qw::AddTextToClip("\t" + text); break;
                case ReportToFile: qw::AddToReportFile("\t" + text); break;
                default: break;
            }
        });
    }
    trap(5, [&] {
        switch (gReportWhere) {
            case ReportToWindow: qw::AddToReport(CrLf); break;
            case ReportToPrinter: y = bottom + gOutputTwipsY; break;
            case ReportToClipboard: qw::AddTextToClip(CrLf); break;
            case ReportToFile: qw::AddToReportFile(CrLf); break;
            default: break;
        }
    });
}

int16_t& PageStarted() { return PrintSteps(0, PrintStepPageStarted); }

// A row's cell in the Reports window: the column's width and one blank.
std::string RowField(const std::string& text, int16_t, int width) { return QW2::FieldStr(text, width, ' ') + " "; }

}  // namespace

namespace qw {

int16_t FNShowErrChkMsg(std::string_view message, int16_t y, int16_t page, int16_t textClass, int16_t whole,
                        int16_t indentTwips) {
    ErrorTrap trap("FNShowErrChkMsg", "QW");
    int32_t at = y;
    trap(1, [] { PageStarted() = -1; });
    switch (gReportWhere) {
        case ReportToWindow: trap(2, [&] { AddToReport(MessageText(message, textClass, "    ")); }); break;
        case ReportToClipboard: trap(3, [&] { AddTextToClip(MessageText(message, textClass, "\t")); }); break;
        case ReportToFile: trap(4, [&] { AddToReportFile(MessageText(message, textClass, "\t")); }); break;
        case ReportToPrinter: PrintMessage(trap, message, at, page, textClass, whole, indentTwips); break;
        default: break;
    }
    trap(13, [&] { ReportLineY = pf::ToInt16(at); });
    return page;
}

int16_t FNShowErrorHeader(int16_t y, int16_t page) {
    ErrorTrap trap("FNShowErrorHeader", "QW");
    int32_t at = y;
    trap(1, [] { PageStarted() = -1; });
    const auto name = [](int16_t category) { return QW2::TrimAll(CategoryNames(category, MediumName)); };
    // A field of underscores one longer than the column; a name that fills it
    // gives way to the short name.
    WriteTableLine(trap, at, page, name, [](const std::string& text, int16_t category, int width) {
        const int length = width + 1;
        const bool fills = static_cast<int>(text.size()) >= length;
        return QW2::FieldStr(fills ? QW2::TrimAll(CategoryNames(category, ShortName)) : text, length, '_');
    });
    trap(6, [&] { ReportLineY = pf::ToInt16(at); });
    return page;
}

int16_t FNShowErrorRow(int16_t item, int16_t y, int16_t page) {
    ErrorTrap trap("FNShowErrorRow", "QW");
    int32_t at = y;
    trap(1, [&] {
        gSysNow = ItemTable(item, SystemCategory);
        PageStarted() = -1;
    });
    WriteTableLine(
        trap, at, page, [item](int16_t category) { return QW1::FNMakeStringStr(item, category); }, RowField);
    trap(6, [&] { ReportLineY = pf::ToInt16(at); });
    return page;
}

int16_t FNShowCellLine(const std::function<std::string(int16_t)>& cell, int16_t y, int16_t page) {
    ErrorTrap trap("FNShowCellLine", "QW");
    int32_t at = y;
    trap(1, [] { PageStarted() = -1; });
    WriteTableLine(trap, at, page, cell, RowField);
    trap(6, [&] { ReportLineY = pf::ToInt16(at); });
    return page;
}

}  // namespace qw
