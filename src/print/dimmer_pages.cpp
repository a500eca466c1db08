// print/dimmer_pages.cpp: the dimmer information and DMX universes pages.
#include "print/dimmer_pages.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "print/page_headers.h"
#include "print/page_notes.h"
#include "print/printing_routine.h"
#include "print/special_pages.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"

namespace Print2 {
namespace {

// Every column is its measured width and a quarter inch.
constexpr int16_t ColumnRoom = 360;
// Between the universes page's system line and its table.
constexpr int16_t UniverseTableGap = 360;
// A sample, not a limit: its text, formatted as a dimmer number, sets the width of the number
// columns on both pages.
constexpr int16_t WidestDimmerValue = 29999;
// Indexed by a range's RangeType, 0 to 5, so the order matters. RangeCells checks that bound with
// a literal 5, which has to follow any change in the number of words.
constexpr const char* TypeWords[] = {"Dimmer", "Non-Dim", "Peripheral", "Fluorescent", "Other", "Mixed"};

// Falls back to system 0 when gSysNum is out of range. The page routines call it before they index
// any table by system.
void MendSystem() {
    if (gSysNum < 0 || gSysNum >= SystemCount) gSysNum = 0;
}

std::string SystemLetter() { return QW1::FNMakeBareStringStr(gSysNum, SystemCategory); }

// A count or a number of a table cell; 0 prints nothing.
std::string WholeNumber(int16_t n) { return n == 0 ? std::string() : std::to_string(n); }

struct TableTop {
    int16_t yStart = 0;  // the first line under the title
    int16_t rowHeight = 0;
    int16_t rowLimit = 0;  // the rows a page takes is one fewer
};

// The page head, the title and the body-row font; where the table may start.
TableTop PageTop(int16_t page, const char* title) {
    TableTop top;
    int16_t y = FNSpecialPageHead(page, 0);
    y = pf::ToInt16(y + 2 * PInfo(gPwork, SlotBodyRows, AttrLineHt));
    y = FNSpecialPageHeading(title, y);
    top.yStart = pf::ToInt16(y + PInfo(gPwork, SlotColumnHeaders, AttrLineHt) + OutputPixelsY(2));
    // The font stays selected after the return: the row height here, and the column widths the
    // callers measure later, depend on it.
    QW1::SetFontSizeSty(SlotBodyRows);
    top.rowHeight = QW1::FNTextHeight("Testy");
    // With 12000 twips left, rows of 225 and a pixel of 15, 12000 / 240 gives 50; less 2 the limit
    // is 48, so a page draws at most 47 rows.
    top.rowLimit = pf::ToInt16(pf::CInt(double(gPrintB - top.yStart) / (top.rowHeight + OutputPixelsY(1))) - 2);
    return top;
}

// Left and right are 0 until PlaceColumns has run, which must happen before a row is drawn.
struct Column {
    const char* heading;
    int16_t alignment;
    int16_t left = 0, right = 0;
};

// Each column its width and a quarter inch, the body rows' gap between them.
void PlaceColumns(std::vector<Column>& columns, const std::vector<int16_t>& widths) {
    // Widths needs one entry per column, in the same order. From a left margin of 720, a width of
    // 600 and a gap of 150, the first column runs from 720 to 1680 and the next starts at 1830.
    const int16_t gap = PInfo(gPwork, SlotBodyRows, AttrLineHt3Q);
    int16_t left = gPrintL;
    for (size_t c = 0; c < columns.size(); ++c) {
        columns[c].left = left;
        columns[c].right = pf::ToInt16(left + widths[c] + ColumnRoom);
        left = pf::ToInt16(columns[c].right + gap);
    }
}

// Columns, cells and alignments run in parallel, and the last two must be at least as long as
// columns. Alignments come separately because the universes page centres its rows but not every
// heading.
void DrawRow(const std::vector<Column>& columns, const std::vector<std::string>& cells, int16_t y, int16_t h,
             const std::vector<int16_t>& alignments) {
    for (size_t c = 0; c < columns.size(); ++c)
        QW2::TextBox(OutputSurface(), cells[c], y, columns[c].left, pf::ToInt16(y + h), columns[c].right,
                     alignments[c]);
}

std::vector<int16_t> Alignments(const std::vector<Column>& columns) {
    std::vector<int16_t> alignments;
    for (const Column& c : columns) alignments.push_back(c.alignment);
    return alignments;
}

std::vector<std::string> Headings(const std::vector<Column>& columns) {
    std::vector<std::string> headings;
    for (const Column& c : columns) headings.push_back(c.heading);
    return headings;
}

// The heading row from y, the line under it; returns where the first row starts.
int16_t HeadingRow(const std::vector<Column>& columns, const std::vector<int16_t>& alignments, int16_t y, int16_t h) {
    DrawRow(columns, Headings(columns), y, h, alignments);
    // With y 3000, a row height of 225 and 15 twips a pixel, the line lies at 3255 and the first
    // row starts at 3285.
    const int16_t line = pf::ToInt16(y + h + OutputPixelsY(2));
    QW2::DrawLine(OutputSurface(), columns.front().left, line, columns.back().right, line, false, false);
    return pf::ToInt16(line + OutputPixelsY(2));
}

int16_t WidestOf(std::initializer_list<std::string> texts) {
    int16_t widest = 0;
    for (const std::string& t : texts) widest = std::max(widest, QW1::FNTextWidth(t));
    return widest;
}

// The cells must keep the order of the columns in FNPrintTheDimmers. Range ends are stored at a
// tenth of the scale the dimmer formatter takes: a stored 120 is passed as 1200.
std::vector<std::string> RangeCells(int16_t range) {
    auto& ranges = DimmerRanges(gSysNum);
    const int16_t type = ranges(range, RangeType);
    return {SystemLetter(), DimmerRangeLabels(gSysNum, range), WholeNumber(ranges(range, RangeRackSize)),
            QW1::FNMakeBareStringStr(pf::ToInt16(ranges(range, RangeStart) * 10), DimmerCategory),
            QW1::FNMakeBareStringStr(pf::ToInt16(ranges(range, RangeEnd) * 10), DimmerCategory),
            // A type without a word prints an empty cell.
            type >= 0 && type <= 5 ? TypeWords[type] : "",
            QW1::FNMakeBareStringStr(ranges(range, RangeCapacity), WattageCategory)};
}

}  // namespace

// Returns the last range drawn. The caller must make sure that first is not past gHD, as the loop
// draws a row before it tests for the end.
int16_t FNPrintTheDimmers(int16_t first, int16_t page) {
    ErrorTrap trap("FNPrintTheDimmers", "Print2");
    // One before first means nothing drawn yet. It is worked out again below, once a first of 0
    // has become 1.
    int16_t drawn = pf::ToInt16(first - 1);
    TableTop top;
    std::vector<Column> columns{{"System", AlignCentre}, {"Label", AlignLeft}, {"Rack Size", AlignCentre},
                                {"Start#", AlignRight},  {"End#", AlignRight}, {"Type", AlignCentre},
                                {"Capacity", AlignRight}};
    const std::vector<int16_t> alignments = Alignments(columns);
    int16_t y = 0, lastBottom = 0;
    trap(1, [&] {
        MendSystem();
        if (first == 0) first = 1;
        drawn = pf::ToInt16(first - 1);
        top = PageTop(page, "DIMMER INFORMATION:");
    });
    trap(2, [&] {
        const std::string widest = QW1::FNMakeBareStringStr(WidestDimmerValue, DimmerCategory);
        int16_t label = QW1::FNTextWidth("Label");
        // Labels of the whole system are measured, not just this page's, so the columns stay in
        // place from page to page.
        for (int r = 1; r <= gHD(gSysNum); ++r)
            label = std::max(label, QW1::FNTextWidth(DimmerRangeLabels(gSysNum, r)));
        PlaceColumns(columns,
                     {QW1::FNTextWidth("System"), label, QW1::FNTextWidth("Rack Size"), WidestOf({widest, "Start#"}),
                      WidestOf({widest, "End#"}), QW1::FNTextWidth("Peripheral"), WidestOf({"32000W", "Capacity"})});
    });
    trap(3, [&] { y = HeadingRow(columns, alignments, top.yStart, top.rowHeight); });
    trap(4, [&] {
        int rows = 0;
        for (int16_t range = first;; ++range) {
            // The formatter is given no system, so gSysNow is set to the printed one before the
            // row's texts are made.
            gSysNow = gSysNum;
            DrawRow(columns, RangeCells(range), y, top.rowHeight, alignments);
            drawn = range;
            lastBottom = pf::ToInt16(y + top.rowHeight);
            y = pf::ToInt16(lastBottom + OutputPixelsY(2));
            ++rows;
            // With 60 ranges and a rowLimit of 48, a page from range 1 stops at 47, and one from
            // 48 goes on to 60. Testing after the drawing gives even a very short page one row.
            if (range >= gHD(gSysNum) || rows >= top.rowLimit - 1) break;
        }
    });
    trap(5, [&] {
        // The system's note follows the last range only, so earlier pages of a long table go
        // without it.
        if (drawn != gHD(gSysNum) || SystemNotes(gSysNum).empty()) return;
        const int16_t noteTop = pf::ToInt16(lastBottom + OutputPixelsY(4));
        QW2::TextBox(OutputSurface(), SystemNotes(gSysNum), noteTop, gPrintL, pf::ToInt16(noteTop + top.rowHeight),
                     gPrintR, AlignLeft);
    });
    trap(6, [] { qw::PrintFooters("", ""); });
    trap(7, [&] {
        // The block reaches from the heading row to just below the last range; the note lies
        // outside it.
        StoreBlockRect(SlotBodyRows, TwipsRect{top.yStart, gPrintL, pf::ToInt16(lastBottom + OutputPixelsY(2)),
                                               columns.back().right});
    });
    return drawn;
}

void PrintDimmerPage() {
    ErrorTrap trap("PrintDimmerPage", "Print2");
    bool none = false;
    // A system without ranges is marked done here and gets no page, which also keeps
    // FNPrintTheDimmers from drawing a range that does not exist.
    trap(1, [&] {
        MendSystem();
        none = gHD(gSysNum) < 1;
        if (none) PrintSteps(gPwork, PrintStepDone) = -1;
    });
    if (none || trap.Left()) return;
    // The total and the drawing routine's result both count ranges, so the two can be compared.
    PrintSpecialPageStep(trap, PrintSteps(gPwork, PrintStepLastRow), gHD(gSysNum), FNPrintTheDimmers);
}

void PrintTheUniv() {
    ErrorTrap trap("PrintTheUniv", "Print2");
    TableTop top;
    std::vector<Column> columns{{"Universe", AlignCentre}, {"Start#", AlignLeft}, {"End#", AlignCentre}};
    int16_t tableTop = 0, y = 0, lastBottom = 0;
    trap(1, [&] {
        MendSystem();
        top = PageTop(1, "DMX UNIVERSES:");
    });
    trap(2, [&] {
        QW2::TextBox(OutputSurface(), "System: " + SystemLetter(), top.yStart, gPrintL,
                     pf::ToInt16(top.yStart + top.rowHeight), gPrintR, AlignLeft);
        // The table's own top, below the system line; the block stored at the end starts here and
        // leaves that line out.
        tableTop = pf::ToInt16(top.yStart + top.rowHeight + UniverseTableGap);
    });
    trap(3, [&] {
        const int16_t widest = QW1::FNTextWidth(QW1::FNMakeBareStringStr(WidestDimmerValue, DimmerCategory));
        PlaceColumns(columns, {QW1::FNTextWidth("Universe"), widest, widest});
        y = HeadingRow(columns, Alignments(columns), tableTop, top.rowHeight);
    });
    trap(4, [&] {
        gSysNow = gSysNum;
        const std::vector<int16_t> centred(columns.size(), AlignCentre);
        auto& universes = DmxUniverses(gSysNum);
        for (int u = 1; u <= UniverseCount; ++u) {
            // The printed number counts from 1 and the table from 0, so universe 1 reads row 0.
            // Start and end are printed as stored, without the dimmer ranges' factor of ten, and a
            // 0 leaves its cell empty.
            DrawRow(columns, {std::to_string(u), WholeNumber(universes(u - 1, 0)), WholeNumber(universes(u - 1, 1))}, y,
                    top.rowHeight, centred);
            lastBottom = pf::ToInt16(y + top.rowHeight);
            y = pf::ToInt16(lastBottom + OutputPixelsY(2));
            // This page has no successor, so the list ends with the rows that fit.
            if (u >= top.rowLimit - 1) break;
        }
    });
    trap(5, [] { qw::PrintFooters("", ""); });
    trap(6, [&] {
        StoreBlockRect(SlotBodyRows,
                       TwipsRect{tableTop, gPrintL, pf::ToInt16(lastBottom + OutputPixelsY(2)), columns.back().right});
    });
}

void PrintUnivPage() {
    ErrorTrap trap("PrintUnivPage", "Print2");
    bool inUse = false;
    trap(1, [&] {
        MendSystem();
        // One universe with a start above 0 is enough to print the page; an end number alone does
        // not count.
        for (int u = 0; u < UniverseCount; ++u)
            if (DmxUniverses(gSysNum)(u, 0) > 0) inUse = true;
    });
    if (inUse) {
        trap(2, [] { StartSpecialPage(); });
        trap(3, [] { PrintTheUniv(); });
        trap(4, [] {
            if (gPrintItOut != 0) MainCode3::RouteBackToScreen();
        });
    }
    // Set outside the test, so a system with no universe in use also ends the kind, without a
    // page.
    trap(5, [] { PrintSteps(gPwork, PrintStepDone) = -1; });
}

}  // namespace Print2
