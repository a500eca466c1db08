// counting/color_page.cpp: the Color Frames page. The printed table and its
// column header take their edges from one rule, measured on the printer in
// the body font, so the header always stands over its rows.
#include "counting/color_page.h"

#include <algorithm>
#include <array>
#include <string>

#include "checks/ReportsWnd.h"
#include "core/error_trap.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "counting/color_details.h"
#include "counting/frames_per_sheet.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/report_text.h"
#include "draw/widest_texts.h"
#include "draw/wrapped_text.h"
#include "model/chop_text.h"
#include "model/footnote_text.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "print/page_notes.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"

namespace {

constexpr const char* PrintingColorInfo = "Printing Color Info";
constexpr const char* ColorFramesHeading = "Color Frames";
constexpr int ColumnCount = 5;
// The order is shared by index: Cells returns its five texts in it, and both the printed edges and
// the window's widths follow it, so moving a column means moving it in each of them.
const std::array<std::string, ColumnCount> Headings = {"Instrument Type", "Label", "Size", "Per Ckt", "Per Sheet"};
// The Reports window's fields in characters after the type's: label, size,
// per circuit, per sheet.
constexpr std::array<int, ColumnCount - 1> WindowCharWidths = {7, 19, 9, 11};
// With the two characters of room the name field is at least 17 wide; 15 is the length of the
// "Instrument Type" heading, which therefore fits over short names too.
constexpr size_t ShortestTypeChars = 15;
constexpr int TypeCharsRoom = 2;
// The window's four fields after the type's come to 7 + 19 + 9 + 11 = 46 characters; the title
// starts 16 into them and the rule covers 42.
constexpr int ColorFramesIndent = 16, ColorFramesRule = 42;
// Printed columns: the type column's room beyond its width, the gap before
// each further column, and their sum over the table.
constexpr int16_t TypeColumnRoom = 360, PageColumnGap = 180;
constexpr int TableSpacing = TypeColumnRoom + (ColumnCount - 1) * PageColumnGap;
// Kept free above the footer beyond a row's height.
constexpr int16_t RowRoom = 360;
constexpr int ShortestTypePixels = 20;

struct Edge {
    int16_t left = 0, right = 0;
};
using Edges = std::array<Edge, ColumnCount>;

int16_t Pixel() { return gOutputTwipsY; }

// The printed columns, measured in the current (body) font on the printer.
// The type column takes the widest name or its heading, then narrows until
// the table fits the print area, though never below 20 printer pixels.
Edges ColumnEdges() {
    const int16_t sixPixels = OutputPixelsX(6);
    const int labelWidth = std::max(QW1::FNTextWidth(" WWWW"), QW1::FNTextWidth("Label")) + sixPixels;
    const std::string unit = (UseMetric & MetricBit) ? " mm" : " \"";
    int widest = 0;
    // Digits can differ in width in a proportional font, so the values from "10.00" to "99.00" are
    // measured with their unit and the widest is kept; the size column then holds two of them
    // around " X ".
    for (int i = 10; i <= 99; ++i) widest = std::max<int>(widest, QW1::FNTextWidth(pf::Format(i, "##.00") + unit));
    const int sizeWidth = std::max<int>(2 * widest + QW1::FNTextWidth(" X ") + sixPixels, QW1::FNTextWidth("Size"));
    const int16_t numberWidth = QW1::FNTextWidth("99,999");
    const int perCircuitWidth = std::max(numberWidth, QW1::FNTextWidth("-Per Ckt-")) + sixPixels;
    const int perSheetWidth = std::max(numberWidth, QW1::FNTextWidth("-Per Sheet-")) + sixPixels;
    // At least the heading's width, as the window's field is at least its length.
    int typeWidth = std::max(QW1::FNMaxWidth(OutputSurface(), InstrumentTypeList, 0), QW1::FNTextWidth(Headings[0]));
    // What the type's text cannot use: the four other columns and 360 + 4 * 180 = 1080 of spacing.
    const int fixed = labelWidth + sizeWidth + perCircuitWidth + perSheetWidth + TableSpacing;
    const int narrowest = ShortestTypePixels * gOutputTwipsX;
    // With 10800 between gPrintL and gPrintR and 7000 fixed, a type width of 5000 is cut to 3800,
    // which puts the table's last edge exactly on gPrintR. The minimum is applied last, so on a
    // very narrow print area it wins and the table passes gPrintR.
    typeWidth = std::max(narrowest, std::min(typeWidth, gPrintR - gPrintL - fixed));
    Edges edges;
    // These edges include the 360 of room, which PrintedRow takes off again to find the width left
    // for the name.
    edges[0] = {gPrintL, pf::ToInt16(gPrintL + typeWidth + TypeColumnRoom)};
    const std::array<int, ColumnCount - 1> widths = {labelWidth, sizeWidth, perCircuitWidth, perSheetWidth};
    for (int c = 1; c < ColumnCount; ++c) {
        edges[c].left = pf::ToInt16(edges[c - 1].right + PageColumnGap);
        edges[c].right = pf::ToInt16(edges[c].left + widths[c - 1]);
    }
    return edges;
}

// Text written into a field of the given width filled with fill, from
// character start (1 the first); what passes the field's end is cut.
std::string Field(const std::string& text, int width, int start, char fill) {
    // A width below zero counts as zero and gives an empty field.
    std::string field(size_t(std::max(width, 0)), fill);
    const size_t at = size_t(std::max(start, 1) - 1);
    // A start past the end leaves only fill. Otherwise the text is cut to what remains, so the
    // result keeps its width: "Size" at 7 in a field of 19 has six fill characters before it and
    // nine after.
    if (at < field.size())
        field.replace(at, std::min(text.size(), field.size() - at), text.substr(0, field.size() - at));
    return field;
}

// The start counts from 1, as Field expects. "Size" in 19 gives (19 - 4) / 2 = 7; a text as wide
// as the field or wider gives 1, and Field then cuts its end.
int Centred(const std::string& text, int width) { return std::max(1, (width - int(text.size())) / 2); }

// One object serves one call of PrintColorPage, so the page number, line position and footer names
// start afresh each time. Begin has to run first: it sets the widths or edges and the y_ that
// Header and Row work from.
class ColorPage {
public:
    void Run() {
        Begin();
        trap_(10, [&] { Header(); });
        for (int position = 1; position <= gEX(InstrumentTypeList); ++position) trap_(11, [&] { Row(position); });
        trap_(12, [&] {
            if (!Printed()) return;
            // PrintFooters draws the last page's footers on the printer, so routing is cleared
            // only afterwards. SetTwips follows each change of routing to bring the twips per
            // pixel in line with the new output.
            gRouteToPrinter = -1;
            qw::SetTwips();
            qw::PrintFooters(pageFirst_, pageLast_);
            gRouteToPrinter = 0;
            qw::SetTwips();
        });
        // A position past the total, here 1 of 0, closes the progress.
        trap_(13, [] { QW1::ShowProgress(1, 0, ""); });
        // Puts back the cancel state that Begin saved, so the caller still sees a cancelled count
        // as cancelled.
        trap_(14, [&] { PrintCancelled = cancelled_; });
    }

private:
    static bool Printed() { return gReportWhere == ReportToPrinter; }
    // The frame returned is handed back at the next call, so the pointer's animation carries on
    // from where it was.
    void Watch() { watch_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch_); }

    void Begin() {
        // The count's cancel stops the count, not the page the user asked for.
        trap_(1, [&] {
            cancelled_ = PrintCancelled;
            PrintCancelled = 0;
        });
        trap_(2, [&] {
            Watch();
            gPwork = KindReport;
            qw::CalcHeights();
            PworkTitle = "COLOR FRAMES";
            ProgressStart = MillisecondOfDay();
            ProgressCaption = PrintingColorInfo;
        });
        trap_(3, [&] {
            if (Printed()) {
                // A nonzero entry means a page is already begun on the printer, so this one needs
                // a fresh sheet. The entry is set to -1 below because the new page now counts as
                // begun.
                if (PrintSteps(0, PrintStepPageStarted) != 0) {
                    pf::ThePrinter().NewPage();
                    PrintSteps(0, PrintStepPageStarted) = 0;
                }
                // Routing, twips and body font have to be set before ColumnEdges, which measures
                // with the current font and output.
                gRouteToPrinter = -1;
                qw::SetTwips();
                PrintSteps(0, PrintStepPageStarted) = -1;
                QW1::SetFontSizeSty(SlotBodyRows);
                edges_ = ColumnEdges();
            } else if (gReportWhere == ReportToWindow) {
                WindowWidths();
            }
        });
        trap_(4, [&] {
            Watch();
            if (gReportWhere != ReportToWindow) {
                // The clipboard's first page starts its text anew: the count
                // before the page stays in front of it.
                const std::string before = gReportWhere == ReportToClipboard ? ReportText : std::string();
                qw::ReportsNewPage(page_);
                if (!before.empty()) ReportText = before + ReportText;
                QW1::SetFontSizeSty(SlotBodyRows);
            } else {
                ReportsWnd& window = TheReportsWnd();
                // Shown modeless, the window does not hold up the code, and the rows can be added
                // while it is open.
                if (!window.Visible()) window.Show(pf::vbModeless);
            }
        });
        // Clipboard and file lines have no font: without an output window
        // nothing is set.
        trap_(5, [] {
            if (gRouteToPrinter != 0 || OutputForm) QW1::FixedFont();
            qw::AddToReport(std::string(CrLf) + CrLf);
        });
        trap_(6, [&] {
            h21_ = PInfo(KindReport, SlotBodyRows, AttrLineHt);
            h23_ = PInfo(KindReport, SlotRightFooter, AttrLineHt);
            // Read last, after the new page and the blank lines, so that the header starts below
            // them.
            y_ = ReportLineY;
        });
    }

    void WindowWidths() {
        // The longest trimmed name sets the field: 22 characters give a width of 24, and names
        // shorter than 15 give 17.
        size_t longest = ShortestTypeChars;
        for (int p = 1; p <= gEX(InstrumentTypeList); ++p)
            longest = std::max(
                longest,
                QW2::TrimAll(CategoryPhrases(CategoryOrderPointers(p, InstrumentTypeList), InstrumentTypeList)).size());
        widths_[0] = int(longest) + TypeCharsRoom;
        for (int c = 1; c < ColumnCount; ++c) widths_[c] = WindowCharWidths[c - 1];
    }

    void Header() {
        switch (gReportWhere) {
            case ReportToPrinter: y_ = Print2::FNPrintColorHeader(y_); break;
            case ReportToWindow: {
                std::string headings;
                // Only the Size heading is centred, as its field of 19 is far wider than the word;
                // the others start at their field's first character.
                for (int c = 0; c < ColumnCount; ++c) {
                    headings += Field(Headings[c], widths_[c], c == 2 ? Centred(Headings[c], widths_[c]) : 1, ' ');
                }
                qw::AddToReport(std::string(size_t(widths_[0] + ColorFramesIndent), ' ') + ColorFramesHeading + CrLf);
                qw::AddToReport(std::string(size_t(widths_[0]), ' ') + std::string(ColorFramesRule, '-') + CrLf);
                qw::AddToReport(headings + CrLf);
                break;
            }
            case ReportToClipboard: qw::AddTextToClip(Joined(Headings) + CrLf); break;
            case ReportToFile: qw::AddToReportFile(Joined(Headings) + CrLf); break;
            default: break;
        }
    }

    static std::string Joined(const std::array<std::string, ColumnCount>& cells) {
        std::string line = cells[0];
        for (int c = 1; c < ColumnCount; ++c) line += "\t" + cells[c];
        return line;
    }

    static std::array<std::string, ColumnCount> Cells(int16_t slot) {
        const int16_t label = TypeDetails(slot, TypeFrameLabel);
        // The range is checked before FrameSizes is read; a type without a valid label goes on
        // with a size of 0 by 0.
        const bool sized = label >= 1 && label <= LastFrameLabel;
        const int16_t w = sized ? FrameSizes(label, 0) : int16_t(0);
        const int16_t h = sized ? FrameSizes(label, 1) : int16_t(0);
        // This changes the stored table, not just the page, and has to come before the return
        // below, which reads the same entry back as text. With a dimension of 0 the earlier figure
        // stays and is shown.
        if (w != 0 && h != 0) TypeDetails(slot, TypeFramesPerSheet) = QW1::FramesPerSheetToKeep(w, h);
        return {QW2::TrimAll(CategoryPhrases(slot, InstrumentTypeList)), qw::FNNumToLtrStr(label),
                Lists::FrameSizeText(w, h), qw::FNStockNumberStr(slot, TypeFramesPerCircuit),
                qw::FNStockNumberStr(slot, TypeFramesPerSheet)};
    }

    void Row(int position) {
        Watch();
        if (gReportWhere != ReportToWindow) QW1::ShowProgress(position, gEX(InstrumentTypeList), PrintingColorInfo);
        // Position is the place in the display order; the pointer table turns it into the slot
        // under which the type's name and details are kept.
        const std::array<std::string, ColumnCount> cells = Cells(CategoryOrderPointers(position, InstrumentTypeList));
        switch (gReportWhere) {
            case ReportToPrinter: PrintedRow(cells); break;
            case ReportToWindow: {
                // Dots lead the eye from name to figures. A label "AA" in its field of 7 starts at
                // 2 and comes out as ".AA....".
                std::string line = Field(cells[0], widths_[0], 1, '.');
                for (int c = 1; c < ColumnCount; ++c)
                    line += Field(cells[c], widths_[c], Centred(cells[c], widths_[c]), '.');
                qw::AddToReport(line + CrLf);
                break;
            }
            case ReportToClipboard: qw::AddTextToClip(Joined(cells) + CrLf); break;
            case ReportToFile: qw::AddToReportFile(Joined(cells) + CrLf); break;
            default: break;
        }
    }

    void PrintedRow(const std::array<std::string, ColumnCount>& cells) {
        gRouteToPrinter = -1;
        qw::SetTwips();
        // A row needs its own height and 360 more above the footer. With gPrintB 15000, a footer
        // of 240, a pixel of 15 and a row of 240, a new page begins once y_ is above 14145.
        if (gPrintB - h23_ - Pixel() - y_ < h21_ + RowRoom) {
            // The footers come first, while the names still belong to the page being closed; both
            // are cleared below so that this row becomes the new page's first.
            qw::PrintFooters(pageFirst_, pageLast_);
            ++page_;
            qw::ReportsNewPage(page_);
            QW1::SetFontSizeSty(SlotBodyRows);
            y_ = Print2::FNPrintColorHeader(ReportLineY);
            pageFirst_.clear();
            pageLast_.clear();
        }
        if (pageFirst_.empty()) pageFirst_ = cells[0];
        pageLast_ = cells[0];
        // The body font must be current before FNEllipsisStr measures the name against the column.
        QW1::SetFontSizeSty(SlotBodyRows);
        pf::Surface& out = OutputSurface();
        const int16_t bottom = pf::ToInt16(y_ + h21_);
        const int typeWidth = edges_[0].right - edges_[0].left - TypeColumnRoom;
        QW2::TextBox(out, QW2::FNEllipsisStr(out, cells[0], typeWidth), y_, edges_[0].left, bottom, edges_[0].right,
                     AlignLeft);
        for (int c = 1; c < ColumnCount; ++c)
            QW2::TextBox(out, cells[c], y_, edges_[c].left, bottom, edges_[c].right, AlignCentre);
        // A row takes its line height and one pixel more for the dotted rule under it.
        y_ = bottom;
        out.SetPenStyle(pf::PenDotted);
        QW2::DrawLine(out, edges_[0].left, y_, edges_.back().right, y_, false, false);
        QW2::PenNormal();
        y_ = pf::ToInt16(y_ + Pixel());
    }

    ErrorTrap trap_{"PrintColorPage", "Print2"};
    // y_ is the top of the next printed line, h21_ the height of a body row and h23_ that of the
    // right footer. page_ numbers this report's own pages from 1.
    int16_t cancelled_ = 0, page_ = 1, y_ = 0, h21_ = 0, h23_ = 0;
    int16_t watch_ = WatchFirstFrame;
    Edges edges_;
    // Filled only for the Reports window, as edges_ is only for the printer.
    std::array<int, ColumnCount> widths_{};
    // An empty pageFirst_ marks a page without a named row so far.
    std::string pageFirst_, pageLast_;
};

}  // namespace

namespace Print2 {

void PrintColorPage() { ColorPage().Run(); }

int16_t FNPrintColorHeader(int16_t y) {
    ErrorTrap trap("FNPrintColorHeader", "Print2");
    Edges edges;
    trap(1, [&] {
        // The edges are measured again here in the same body font that Begin used, which keeps the
        // headings over the rows; measuring after the title font is set would shift them.
        QW1::SetFontSizeSty(SlotBodyRows);
        edges = ColumnEdges();
    });
    trap(2, [&] {
        pf::Surface& out = OutputSurface();
        y = pf::ToInt16(y + 6 * Pixel());
        QW1::SetFontSizeSty(SlotMajorTitle);
        const int16_t bottom = pf::ToInt16(y + PInfo(KindReport, SlotMajorTitle, AttrLineHt));
        // The title spans the Label column to the last one and leaves the type column bare.
        QW2::TextBox(out, ColorFramesHeading, y, edges[1].left, bottom, edges.back().right, AlignCentre);
        y = bottom;
        out.SetPenStyle(pf::PenDotted);
        QW2::DrawLine(out, edges[1].left, y, edges.back().right, y, false, false);
        QW2::PenNormal();
        y = pf::ToInt16(y + Pixel());
    });
    trap(3, [&] {
        pf::Surface& out = OutputSurface();
        QW1::SetFontSizeSty(SlotBodyRows);
        const int16_t bottom = pf::ToInt16(y + PInfo(KindReport, SlotBodyRows, AttrLineHt));
        for (int c = 0; c < ColumnCount; ++c)
            QW2::TextBox(out, Headings[c], y, edges[c].left, bottom, edges[c].right, c == 0 ? AlignLeft : AlignCentre);
        y = bottom;
        // The normal pen makes this rule solid, unlike the dotted ones under the title and the
        // rows, and it runs the table's full width.
        QW2::PenNormal();
        QW2::DrawLine(out, edges[0].left, y, edges.back().right, y, false, false);
        y = pf::ToInt16(y + Pixel());
    });
    return y;
}

}  // namespace Print2
