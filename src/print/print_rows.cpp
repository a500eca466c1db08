// print/print_rows.cpp: figuring, measuring and drawing the rows of a page.
#include "print/print_rows.h"

#include <algorithm>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "model/value_text.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "print/page_blocks.h"
#include "print/page_notes.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/page_rows_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// Twips of the bars beside an added item's band (an eighth of an inch).
constexpr int16_t AddedBarTwips = 180;
// Printer pixels of the pen that marks changes.
constexpr int ChangePenPixels = 3;
// ScratchLongs holds one value per item: above zero it is a set of change bits, one per category;
// -1 and -2 stand for the whole item instead, so they must be told apart before any bit is tested.
constexpr int32_t AddedItem = -1;
constexpr int32_t DeletedItem = -2;

// A channel's text in parentheses when the show asks for it.
std::string InParentheses(std::string text, int category) {
    // A single blank is left as it is, so an empty channel does not print as a pair of
    // parentheses.
    if (category == ChannelCategory && !text.empty() && text != " " && (OptionBits & ChannelInParentheses) != 0)
        text = "(" + text + ")";
    return text;
}

// The trimmed text of a stored value; a channel in parentheses when the
// option asks for it.
std::string BareText(int16_t value, int category) {
    return InParentheses(QW2::TrimAll(QW1::FNMakeBareStringStr(value, category)), category);
}

// Sets gSysNow before any text is made: from the item itself, or from gSysNum when there is no
// item. Without an item only the major column gets text, from the value negated back: item -12
// gives the text of 12, and the other columns come out empty.
std::string CellText(int16_t item, int16_t code, int16_t width) {
    if (item >= 0) {
        gSysNow = ItemTable(item, SystemCategory);
        if (code <= 10) return BareText(ItemTable(item, code), code);
        std::string text = QW1::FNMakeStringStr(item, code);
        // The breaks go in here, before StoreCell compares, so a repeated colour still equals the
        // text stored from the row above. They are measured in the font in hand, which FNFigureRow
        // sets beforehand.
        if (code == ColorCategory || code == ItemColorTemplate) text = Print::FNAddColorBreaksStr(text, width);
        return text;
    }
    gSysNow = gSysNum;
    if (code != gMajorTyp) return std::string();
    return BareText(pf::ToInt16(-int32_t{item}), code);
}

// Keeps a text equal to the one above out of the major column and dittoes it
// (page option 4) or prints it again in a body column.
void StoreCell(int kind, int p, int16_t code, const std::string& text) {
    // RowCellText keeps its texts from row to row, which is what makes a repeat visible. With
    // dittos off a repeat leaves the mode alone: the row that stored the text set CellFull, so the
    // cell prints in full again.
    if (!text.empty() && text == RowCellText(p)) {
        if (code == gMajorTyp) {
            CellPrintMode(kind, p) = CellNone;
        } else if (PageOpts(kind, OptDittos) == -1) {
            CellPrintMode(kind, p) = CellDitto;
        }
        return;
    }
    // An empty text is stored too, so it breaks a run of repeats: the values A, empty, A print as
    // A, nothing and A in full, not as a ditto.
    CellPrintMode(kind, p) = text.empty() ? CellNone : CellFull;
    RowCellText(p) = text;
}

// One cell of the row, its rectangle from the row's top and the sequence.
struct RowCell {
    int p = 0;
    int16_t code = 0;
    bool major = false;
    int16_t top = 0, left = 0, bottom = 0, right = 0;
};

// Visits each printed cell of the row figured last. Every position up to the
// end marker first takes its column's font, line items too, as the drawing
// leaves the font for whatever follows.
template <class Visit>
void ForEachPrintedCell(int kind, int16_t y, int16_t bodyHeight, int16_t majorHeight, int16_t xOrigin, Visit&& visit) {
    ForEachPosition(kind, [&](int p, int16_t code) {
        RowCell cell;
        cell.p = p;
        cell.code = code;
        cell.major = code == gMajorTyp;
        cell.top = y;
        cell.left = pf::ToInt16(xOrigin + ColumnStarts(kind, p));
        cell.right = pf::ToInt16(cell.left + ColumnWidths(kind, p));
        // Major and body cells share the top y but have separate heights, so a major cell can
        // reach further down than the rest of its row.
        cell.bottom = pf::ToInt16(y + (cell.major ? majorHeight : bodyHeight));
        QW1::SetFontSizeSty(cell.major ? SlotMajorTitle : SlotBodyRows);
        // The code is tested before the mode, as FNFigureRow stores no mode for codes from
        // ItemDottedLine up; the vertical lines among them are left to PrintVerticals.
        if (code >= ItemDottedLine || CellPrintMode(kind, p) == CellNone) return;
        visit(cell);
    });
}

// The bottoms a printed cell reaches, and the page's first major cell as the
// rectangle of slot 20.
void RaiseBottoms(int kind, const RowCell& cell) {
    if (cell.major) {
        PageMajorBottom = std::max(PageMajorBottom, cell.bottom);
        RecordBlock(kind, SlotMajorTitle, {cell.top, cell.left, cell.bottom, cell.right});
    }
    // Major cells raise this bottom as well, so PageBodyBottom is never above PageMajorBottom on
    // account of a cell recorded here.
    PageBodyBottom = std::max(PageBodyBottom, cell.bottom);
}

// Bit number and category are the same: bits 5 mean that categories 0 and 2 changed. The category
// must lie in 0 to 31, since a wider shift of an int32_t is undefined.
bool Changed(int32_t bits, int category) { return ((bits >> category) & 1) != 0; }

// A box of the change pen on the printer, its edges in the order top,
// bottom, left, right. The pen width is set directly: the printer takes it
// without a dot drawn first.
void ChangeBox(pf::Printer& printer, const TwipsRect& r) {
    // Only the colour is kept and put back here; the callers set the pen width before the call and
    // restore it after.
    const int32_t color = printer.PenColor();
    printer.SetPenColor(pf::vbBlack);
    QW2::DrawLine(printer, r.left, r.top, r.right, r.top, false, false);
    QW2::DrawLine(printer, r.left, r.bottom, r.right, r.bottom, false, false);
    QW2::DrawLine(printer, r.left, r.top, r.left, r.bottom, false, false);
    QW2::DrawLine(printer, r.right, r.top, r.right, r.bottom, false, false);
    printer.SetPenColor(color);
}

// The changed field's box, two output pixels outside the cell.
void MarkChangedCell(int16_t item, const RowCell& cell) {
    QW2::PenNormal();
    // Negative rows are turned away first because ScratchLongs is indexed by item. Zero means
    // unchanged; -1 and -2 must stop here too, since read as bits -1 has every one set and would
    // box each cell. Those items are marked as a whole by MarkChangedRow.
    if (item < 0 || ScratchLongs(item) <= 0 || !Print::FieldChanged(cell.code, ScratchLongs(item))) return;
    pf::Printer& printer = pf::ThePrinter();
    const int width = printer.PenWidth();
    printer.SetPenWidth(ChangePenPixels);
    TwipsRect r{cell.top, cell.left, cell.bottom, cell.right};
    QW2::InsetRect(r.top, r.left, r.bottom, r.right, -2);
    ChangeBox(printer, r);
    // The box reaches below the cell, so the bottom is raised to its edge; PreRow allows two
    // output pixels for the same purpose.
    PageBodyBottom = std::max(PageBodyBottom, r.bottom);
    printer.SetPenWidth(width);
}

// Looks at the stored texts and not at the print modes, so a row made up wholly of repeats still
// counts as having text. Position 0 of PrintSeq holds the count, capped at LastSeqPos to stay
// within the sequence.
bool RowHasText(int kind) {
    const int count = std::min<int>(PrintSeq(kind, 0), LastSeqPos);
    for (int p = 1; p <= count; ++p) {
        if (!RowCellText(p).empty()) return true;
    }
    return false;
}

// An added item's band is boxed with bars in both margins; a deleted item's
// band is crossed out.
void MarkChangedRow(int16_t item, int16_t y) {
    // The band runs from y down to PageBodyBottom, so this has to come after the row's cells have
    // raised that bottom.
    pf::Printer& printer = pf::ThePrinter();
    const int width = printer.PenWidth();
    QW2::PenNormal();
    printer.SetPenWidth(ChangePenPixels);
    if (item >= 0 && ScratchLongs(item) == AddedItem) {
        TwipsRect band{y, gPrintL, PageBodyBottom, gPrintR};
        QW2::InsetRect(band.top, band.left, band.bottom, band.right, -2);
        ChangeBox(printer, band);
        // ChangeBox has already put the old colour back, so black is set again for the two bars.
        const int32_t color = printer.PenColor();
        printer.SetPenColor(pf::vbBlack);
        QW2::DrawLine(printer, pf::ToInt16(gPrintL - AddedBarTwips), y, gPrintL, PageBodyBottom, true, true);
        QW2::DrawLine(printer, gPrintR, y, pf::ToInt16(gPrintR + AddedBarTwips), PageBodyBottom, true, true);
        printer.SetPenColor(color);
    } else if (item >= 0 && ScratchLongs(item) == DeletedItem) {
        QW2::DrawLine(printer, gPrintL, y, gPrintR, PageBodyBottom, false, false);
        QW2::DrawLine(printer, gPrintR, y, gPrintL, PageBodyBottom, false, false);
    }
    printer.SetPenWidth(width);
}

// The pen style of a unit dividing line, or -1 for none.
int DividingLineStyle(int16_t style, int16_t third) {
    // Drawing and measuring both decide by this function, so they agree on whether there is a
    // line. Style 3 gives a dotted line when third is -1 and none when it is 0.
    switch (style) {
        case 1: return pf::PenDotted;
        case 2: return pf::PenSolid;
        case 3: return third == -1 ? pf::PenDotted : -1;
        default: return -1;
    }
}

}  // namespace

namespace Print {

// The range test in the default case keeps the shift in Changed valid and leaves codes that are
// neither a column category nor one of the four combined items unmarked.
bool FieldChanged(int16_t code, int32_t bits) {
    switch (code) {
        case ItemPosUnit: return Changed(bits, PositionCategory) || Changed(bits, UnitCategory);
        case ItemTypeWatt: return Changed(bits, TypeCategory) || Changed(bits, WattageCategory);
        case ItemCktNameNum: return Changed(bits, CircuitNameCategory) || Changed(bits, CircuitNumCategory);
        case ItemColorTemplate: return Changed(bits, ColorCategory) || Changed(bits, TemplateCategory);
        default: return code >= 0 && code <= LastColumnCategory && Changed(bits, code);
    }
}

// Works in passes: the font first, as texts and heights are measured in it, then all cell texts
// and modes, then the height. Each call compares with the texts of the call before, so rows must
// be figured in printing order; figuring one item twice running would turn its repeated cells into
// dittos or blank major cells.
int16_t FNFigureRow(int16_t item) {
    ErrorTrap trap("FNFigureRow", "Print");
    const int kind = gPwork;
    int16_t height = 0;
    trap(1, [] { QW1::SetFontSizeSty(SlotBodyRows); });
    trap(2, [&] {
        ForEachPosition(kind, [&](int p, int16_t code) {
            if (code >= ItemDottedLine) return;
            StoreCell(kind, p, code, CellText(item, code, ColumnWidths(kind, p)));
        });
    });
    trap(3, [&] {
        ForEachPosition(kind, [&](int p, int16_t code) {
            // Dittos and empty cells add no height, and the major cell is left out because its
            // height is handed to the drawing separately.
            if (code >= ItemDottedLine || code == gMajorTyp || CellPrintMode(kind, p) != CellFull) return;
            height = std::max(height, qw::FNFigureBoxHt(RowCellText(p), ColumnWidths(kind, p)));
        });
    });
    trap(4, [&] {
        // A width of 100 pixels, 1500 twips at 15 twips to the pixel, gives the single letter room
        // on one line. That line is the least height, so a row of dittos or empty cells still
        // takes up space.
        const int pixel = gPrintItOut != 0 ? PixelTwipsY(pf::ThePrinter()) : pf::ScreenTwipsPerPixelY();
        height = std::max(height, qw::FNFigureBoxHt("W", pf::ToInt16(100 * pixel)));
    });
    return height;
}

std::string FNAddColorBreaksStr(std::string_view text, int16_t width) {
    ErrorTrap trap("FNAddColorBreaksStr", "Print");
    std::string accepted(text);
    trap(1, [&] {
        // An empty separator would be found everywhere and never end the search.
        const std::string& separator = gCSStr;
        // A text at most one character longer than the separator is returned unchanged.
        if (separator.empty() || accepted.size() <= separator.size() + 1) return;
        const int16_t height = qw::FNFigureBoxHt(accepted, width);
        if (height <= 0) return;
        size_t from = separator.size() - 1;
        while (from < accepted.size()) {
            const size_t at = accepted.find(separator, from);
            if (at == std::string::npos) break;
            const size_t after = at + separator.size();
            // With "+" as separator, "1+2+3" becomes "1+ 2+3" and then "1+ 2+ 3", each step being
            // measured before it is accepted.
            std::string candidate = accepted.substr(0, after) + " " + accepted.substr(after);
            // The first blank that would make the text taller ends the search: earlier blanks
            // stay, and later separators are not tried.
            if (qw::FNFigureBoxHt(candidate, width) > height) break;
            accepted = std::move(candidate);
            // Searching on from behind the separator keeps the same one from being found again and
            // given further blanks.
            from = after;
        }
    });
    return accepted;
}

void PrintRow(int16_t item, int16_t y, int16_t bodyHeight, int16_t majorHeight, int16_t xOrigin) {
    ErrorTrap trap("PrintRow", "Print");
    const int kind = gPwork;
    const bool comparing = ComparePaperwork == -1;
    trap(1, [&] {
        ForEachPrintedCell(kind, y, bodyHeight, majorHeight, xOrigin, [&](const RowCell& cell) {
            qw::CheckFoot(RowCellText(cell.p));
            // Codes up to 10, the plain stored values, are centred; the other columns are set
            // left.
            const int16_t alignment = cell.code <= 10 ? AlignCentre : AlignLeft;
            RaiseBottoms(kind, cell);
            // The option is asked again while drawing, so a cell stored as a ditto prints its full
            // text if dittos are off by then.
            const bool ditto = CellPrintMode(kind, cell.p) == CellDitto && PageOpts(kind, OptDittos) == -1;
            QW2::TextBox(OutputSurface(), ditto ? "\"" : QW2::TrimAll(RowCellText(cell.p)), cell.top, cell.left,
                         cell.bottom, cell.right, ditto ? AlignCentre : alignment);
            if (comparing && !cell.major) MarkChangedCell(item, cell);
            const int16_t box = PInfo(kind, SlotMajorTitle, AttrBox);
            if (cell.major && box != 0) {
                // BoxIt is passed only the kind of box; the rectangle goes by way of the shared
                // BoxRect, which must be set first.
                BoxRect = {cell.top, cell.left, cell.bottom, cell.right};
                QW1::BoxIt(box);
            }
        });
    });
    trap(2, [&] {
        // Comes after all cells, because the band's lower edge is the PageBodyBottom they have
        // raised.
        if (comparing && RowHasText(kind)) MarkChangedRow(item, y);
    });
}

void PrintVerticals(int16_t y1, int16_t y2, int16_t xOrigin) {
    ErrorTrap trap("PrintVerticals", "Print");
    const int kind = gPwork;
    trap(1, [] { QW2::PenNormal(); });
    trap(2, [&] {
        ForEachPosition(kind, [&](int p, int16_t code) {
            if (code < ItemDottedLine || code > ItemThickLine) return;
            // The line stands one output pixel to the right of its column's start.
            const int16_t x = pf::ToInt16(xOrigin + ColumnStarts(kind, p) + gOutputTwipsX);
            pf::Surface& surface = OutputSurface();
            if (code == ItemDottedLine) surface.SetPenStyle(pf::PenDotted);
            if (code == ItemThickLine) surface.SetPenWidth(2);
            QW2::DrawLine(surface, x, y1, x, y2, false, false);
            // The thin line uses the plain pen as it is; after a dotted or thick one the pen is
            // reset so that the next line does not inherit its style or width.
            if (code != ItemThinLine) QW2::PenNormal();
        });
    });
}

int16_t FNPrintLinesBetween(int16_t style, int16_t x1, int16_t x2, int16_t y, int16_t third) {
    ErrorTrap trap("FNPrintLinesBetween", "Print");
    const int pen = DividingLineStyle(style, third);
    int16_t below = y;
    trap(1, [] { QW2::PenNormal(); });
    trap(2, [&] {
        if (pen < 0) return;
        const int16_t lineY = pf::ToInt16(y + gOutputTwipsY);
        pf::Surface& surface = OutputSurface();
        surface.SetPenStyle(pen);
        QW2::DrawLine(surface, x1, lineY, x2, lineY, false, false);
    });
    trap(3, [] { QW2::PenNormal(); });
    // The return value comes from the measuring function, so both passes move down alike. With 15
    // twips to the pixel and y at 1000, the line lies at 1015 and 1030 is returned; without a line
    // it is 1000.
    trap(4, [&] { below = PrePrint::FNPreLinesBetween(style, x1, x2, y, third); });
    return below;
}

std::string UnusedNumberText(int16_t row, int16_t category) {
    // The control system is set before the text is made, as for a row without an item in CellText;
    // row -12 gives the text of 12.
    gSysNow = gSysNum;
    return InParentheses(QW1::FNMakeBareStringStr(pf::ToInt16(-int32_t{row}), category), category);
}

void DrawRule(int16_t left, int16_t y, bool thick) {
    pf::Surface& surface = OutputSurface();
    QW2::PenNormal();
    if (thick) surface.SetPenWidth(2);
    QW2::DrawLine(surface, left, y, gPrintR, y, false, false);
    QW2::PenNormal();
}

int16_t FNRuleBelow(int16_t y, bool thick) {
    // The same distance is left above and below the rule: at 15 twips to the pixel a thin rule
    // lies at y + 15 and y + 30 is returned, a thick one at y + 30 with y + 60 returned.
    const int16_t half = pf::ToInt16(int32_t{thick ? 2 : 1} * gOutputTwipsY);
    y = pf::ToInt16(y + half);
    DrawRule(gPrintL, y, thick);
    return pf::ToInt16(y + half);
}

}  // namespace Print

namespace PrePrint {

void PreRow(int16_t item, int16_t y, int16_t bodyHeight, int16_t majorHeight, int16_t xOrigin) {
    ErrorTrap trap("PreRow", "PrePrint");
    const int kind = gPwork;
    int16_t lastBottom = 0;
    bool printed = false;
    trap(1, [&] {
        // Goes through the same visitor as PrintRow, so the same cells raise the bottoms and the
        // same footnotes are counted; the two must stay in step, or the rows measured for a page
        // would not match those drawn.
        ForEachPrintedCell(kind, y, bodyHeight, majorHeight, xOrigin, [&](const RowCell& cell) {
            qw::CheckFoot(RowCellText(cell.p));
            RaiseBottoms(kind, cell);
            lastBottom = cell.bottom;
            printed = true;
        });
    });
    trap(2, [&] {
        if (ComparePaperwork != -1) return;
        QW2::PenNormal();
        // The room the change box takes below the row.
        if (printed && item >= 0 && ScratchLongs(item) > 0)
            PageBodyBottom = std::max(PageBodyBottom, pf::ToInt16(lastBottom + 2 * gOutputTwipsY));
    });
}

int16_t FNPreLinesBetween(int16_t style, int16_t /*x1*/, int16_t /*x2*/, int16_t y, int16_t third) {
    ErrorTrap trap("FNPreLinesBetween", "PrePrint");
    int16_t below = y;
    trap(1, [&] {
        // One pixel down to the line and one beyond it; without a line y comes back unchanged.
        if (DividingLineStyle(style, third) >= 0) below = pf::ToInt16(y + 2 * gOutputTwipsY);
    });
    return below;
}

}  // namespace PrePrint
