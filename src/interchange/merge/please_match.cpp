// interchange/merge/please_match.cpp: laying out and drawing the Please Match window.
#include "interchange/merge/please_match.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/widest_texts.h"
#include "draw/wrapped_text.h"
#include "interchange/merge/PleaseMatchWnd.h"
#include "model/chop_text.h"
#include "model/item_sort.h"
#include "model/numbers.h"
#include "model/value_text.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/interchange_state.h"
#include "state/output_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/column_geometry.h"

namespace PleaseMatch {
namespace {

// The window lays out and draws in the worksheet's Position sort order.
constexpr int Sort = 0;
constexpr int32_t LightGrey = 0xC0C0C0;
constexpr int32_t Black = 0;

pf::Surface& WindowSurface() {
    PleaseMatchWnd& window = ThePleaseMatchWnd();
    pf::Surface& s = window.Surface();
    s.SetFontFace(window.Font().face);
    s.SetFontPoints(window.Font().points);
    s.SetFontBold(false);
    return s;
}

int16_t Width(std::string_view text) { return pf::CInt(std::round(WindowSurface().MeasureWidth(text))); }

struct Column {
    int16_t category;
    int16_t listed;  // its place in the sort order's list, from 1
};

// The listed categories of the sort order, shown or not.
std::vector<Column> ListedColumns() {
    std::vector<Column> columns;
    const int n = std::clamp<int>(WorkColumns(Sort, 0), 0, 22);
    for (int i = 1; i <= n; ++i) {
        const int16_t category = WorkColumns(Sort, i);
        if (category >= 0 && category <= 22) columns.push_back({category, int16_t(i)});
    }
    return columns;
}

std::vector<Column> ShownColumns() {
    std::vector<Column> shown;
    for (const Column& c : ListedColumns())
        if (c.category <= LastColumnCategory && WorkColShown(Sort, c.category) == 1) shown.push_back(c);
    return shown;
}

bool IsPhrase(int16_t category) { return Interpretations(category) == InterpPhrase; }

// The marks any candidate carries; one when there is none.
int MarksUsed() {
    if (gNF < 0) return 1;
    int used = 0;
    for (int row = 0; row <= gNF; ++row) {
        const int16_t item = RowList(1, row);
        if (item >= 0) used |= ItemTable(item, MarkCategory);
    }
    return std::popcount(static_cast<unsigned>(used & AllMarkBits));
}

// A column's width at its largest value over the candidates; -1 for the
// plain interpretation, which takes the width measured before it.
int16_t NaturalWidth(const Column& c) {
    const int16_t interpretation = Interpretations(c.category);
    if (interpretation == InterpPhrase)
        return std::max<int16_t>(300, QW1::FNCatWidthGet(WindowSurface(), int16_t(c.category - FirstListCategory), 0,
                                                         WidenedColumn, c.listed));
    const std::string t = QW1::FNMakeBareStringStr(Display::FNFindHighUsed(c.category), c.category);
    switch (interpretation) {
        case InterpNumberLetter:
        case InterpPlainDimmer: return Width("(" + t + ")W");
        case InterpWatts: return Width(t + "KWW");
        case InterpMarks:
            return std::max<int16_t>(Width(std::string(std::size_t(MarksUsed()), 'W')),
                                     pf::ToInt16(LeastMarkPixels * gOutputTwipsX));
        case InterpInteger:
        case InterpTenths:
        case InterpHundredths:
        case InterpSystem: return Width(t + "-W");
        case InterpUnitCode: return Width("322BW");
        case InterpUniverseDimmer: return Width(t + "8/ ");
        default: return -1;
    }
}

// What a cell of the column shows: the record's text, a candidate's value.
std::string CellText(int16_t item, int16_t category) {
    return item == RecordRow ? QW2::TrimAll(FieldTexts(category)) : QW1::FNMakeStringStr(item, category);
}

// The width a cell needs to show its text whole: a line fits with 2 twips to
// spare within the pixel the text box keeps clear on either side.
int16_t WholeCellWidth(std::string_view text) {
    return pf::ToInt16(pf::CLng(WindowSurface().MeasureWidth(text) + 2) + 2 * gOutputTwipsX);
}

// The width the widest text of a column needs, over its heading, the record
// and every candidate: values the show's highest or list does not foretell (the
// record's, a longer letter) are shown whole too.
int16_t ShownTextsWidth(int16_t category) {
    // The heading's shortest name too.
    int16_t widest = WholeCellWidth(QW2::TrimAll(CategoryNames(category, ShortName)));
    widest = std::max(widest, WholeCellWidth(CellText(RecordRow, category)));
    for (int row = 0; row <= gNF; ++row) widest = std::max(widest, WholeCellWidth(CellText(RowList(1, row), category)));
    return widest;
}

// One twip a pass from the phrase column whose category the counter names,
// the counter going round 11 to 20, until the phrase columns fit the rest.
// Stops when a whole round takes nothing (every phrase column at 0).
void TrimPhraseColumns(const std::vector<Column>& shown, std::array<int16_t, 23>& width, int32_t rest,
                       int32_t phraseTotal) {
    int16_t counter = int16_t(FirstListCategory);
    int idle = 0;
    const int round = LastListCategory - FirstListCategory + 1;
    while (phraseTotal > rest && idle < round) {
        bool took = false;
        phraseTotal = 0;
        for (const Column& c : shown) {
            if (!IsPhrase(c.category)) continue;
            if (c.category == counter && width[std::size_t(c.category)] > 0) {
                --width[std::size_t(c.category)];
                took = true;
            }
            phraseTotal += width[std::size_t(c.category)];
        }
        idle = took ? 0 : idle + 1;
        counter = counter == LastListCategory ? int16_t(FirstListCategory) : int16_t(counter + 1);
    }
}

void GreyLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    pf::Surface& s = WindowSurface();
    s.SetPenColor(LightGrey);
    QW2::DrawLine(s, x1, y1, x2, y2, false, false);
    s.SetPenColor(Black);
}

// The grid's right edges, moved by the window's widening.
int16_t Widened(int16_t x) { return pf::ToInt16(x + ThePleaseMatchWnd().Widening()); }

void PlsHorizLine(int16_t y) { GreyLine(BodyLeft, y, Widened(BodyRight), y); }

void PlsVertLine(int16_t x) { GreyLine(x, BodyTop, x, BodyBottom); }

// Each listed column's line; one not shown has left 0, so its line falls
// outside the window.
void AllPlsVertLines() {
    for (const Column& c : ListedColumns()) PlsVertLine(pf::ToInt16(WorkColLeft(Sort, c.category) - 2 * gOutputTwipsY));
}

std::string HeaderName(int16_t category, int width) {
    pf::Surface& s = WindowSurface();
    for (const int kind : {LongName, MediumName}) {
        const std::string name = QW2::TrimAll(CategoryNames(category, kind));
        if (QW2::FNChopStr(s, name, width) == name) return name;
    }
    return QW2::FNChopStr(s, QW2::TrimAll(CategoryNames(category, ShortName)), width);
}

void DrawHeader(int16_t h) {
    pf::Surface& s = WindowSurface();
    for (const Column& c : ShownColumns()) {
        const int16_t left = WorkColLeft(Sort, c.category);
        const int16_t width = WorkColWidth(Sort, c.category);
        QW2::TextBox(s, HeaderName(c.category, width), BodyTop, left, pf::ToInt16(BodyTop + h - gOutputTwipsY),
                     pf::ToInt16(left + width), c.category < FirstListCategory ? AlignCentre : AlignLeft);
    }
}

// One row; item RecordRow is the imported record, which has no marker.
void PlsDrawRow(int16_t item, int16_t top, int16_t h) {
    pf::Surface& s = WindowSurface();
    QW2::PenNormal();
    s.SetPenColor(Black);
    const auto bottom = pf::ToInt16(top + h);
    if (item != RecordRow)
        QW2::TextBox(s, item == MatchChosenItem ? "->" : " ", top, BodyLeft, bottom, MarkerRight, AlignCentre);
    for (const Column& c : ShownColumns()) {
        const int16_t left = WorkColLeft(Sort, c.category);
        const int16_t width = WorkColWidth(Sort, c.category);
        std::string text = CellText(item, c.category);
        const bool phrase = c.category >= FirstListCategory;
        if (phrase) text = QW2::FNChopStr(s, text, width - 2 * gOutputTwipsX);
        QW2::TextBox(s, text, top, left, bottom, pf::ToInt16(left + width), phrase ? AlignLeft : AlignCentre);
    }
}

int16_t ScrollValue() { return int16_t(ThePleaseMatchWnd().UseThisScrollBar.Value()); }

}  // namespace

int16_t RowHeight() { return pf::CInt(std::round(WindowSurface().MeasureHeight("Testy"))); }

int16_t RowPitch() { return pf::ToInt16(RowHeight() + gOutputTwipsY); }

int16_t FirstRowTop() { return pf::ToInt16(BodyTop + RowHeight()); }

int16_t VisibleRows() { return pf::ToInt16((BodyBottom - BodyTop - RowHeight()) / RowPitch()); }

void PlsMatchInit() {
    PlsMatchFig();
    QW1::SortF(0, 1, 6, int16_t(gNF + 1));
}

void PlsMatchFig() {
    ErrorTrap trap("PlsMatchFig", "PleaseMatch");
    std::vector<Column> shown;
    trap(1, [&] {
        for (const Column& c : ListedColumns()) WorkColLeft(Sort, c.category) = 0;
        shown = ShownColumns();
    });
    const int32_t gap = GapPixels * gOutputTwipsX;
    const int32_t room = ColumnsRoom - gap * int32_t(shown.size());
    std::array<int16_t, 23> width{};
    int32_t fixedTotal = 0, phraseTotal = 0;
    trap(2, [&] {
        int16_t previous = 0;
        for (const Column& c : shown) {
            const int16_t natural = NaturalWidth(c);
            int16_t& w = width[std::size_t(c.category)];
            w = natural < 0 ? previous : natural;
            previous = w;
            w = std::max(w, ShownTextsWidth(c.category));
            if (natural < 0) continue;
            (IsPhrase(c.category) ? phraseTotal : fixedTotal) += w;
        }
    });
    // Columns that need more room than the design gives widen the window, as
    // far as the screen allows; past that the phrase columns share the rest.
    int32_t widening = 0;
    trap(3, [&] {
        PleaseMatchWnd& window = ThePleaseMatchWnd();
        const int32_t most = pf::ScreenWidthTwips() - (window.Width() - window.Widening());
        widening = std::clamp<int32_t>(fixedTotal + phraseTotal - room, 0, std::max<int32_t>(most, 0));
        window.Widen(pf::ToInt16(widening));
    });
    const int32_t rest = room + widening - fixedTotal;
    if (phraseTotal > 0) {
        trap(4, [&] {
            const float ratio = float(rest) / float(phraseTotal);
            phraseTotal = 0;
            for (const Column& c : shown) {
                if (!IsPhrase(c.category)) continue;
                int16_t& w = width[std::size_t(c.category)];
                w = QW2::FNRW(float(w) * ratio);
                phraseTotal += w;
            }
        });
        trap(5, [&] { TrimPhraseColumns(shown, width, rest, phraseTotal); });
    }
    trap(6, [&] {
        int32_t x = ColumnsLeft;
        for (const Column& c : shown) {
            WorkColWidth(Sort, c.category) = width[std::size_t(c.category)];
            WorkColLeft(Sort, c.category) = pf::ToInt16(x);
            x += width[std::size_t(c.category)] + gap;
        }
    });
}

void PlsMatchRefresh() {
    ErrorTrap trap("PlsMatchRefresh", "PleaseMatch");
    PleaseMatchWnd& window = ThePleaseMatchWnd();
    trap(1, [&] {
        window.UseThisScrollBar.SetMax(std::max(gNF + 1, 1));
        pf::SetScreenMousePointer(pf::vbHourglass);
    });
    trap(2, [] {
        pf::Surface& s = WindowSurface();
        QW2::FrameRect(s, FrameTop, FrameLeft, FrameBottom, Widened(FrameRight));
        QW2::EraseRect(s, BodyTop, BodyLeft, BodyBottom, Widened(BodyRight));
    });
    const int16_t h = RowHeight();
    trap(3, [] {
        QW2::PenNormal();
        WindowSurface().SetPenColor(Black);
    });
    trap(4, [&] { DrawHeader(h); });
    trap(5, [&] { PlsHorizLine(pf::ToInt16(BodyTop + h - gOutputTwipsY)); });
    trap(6, [&] {
        if (gNF == -1) return;
        const int first = ScrollValue() - 1;
        const int last = std::min(first + VisibleRows() - 1, int(gNF));
        int16_t top = FirstRowTop();
        for (int r = first; r <= last; ++r) {
            PlsDrawRow(RowList(1, r), top, h);
            if (r != first) PlsHorizLine(top);
            top = pf::ToInt16(top + RowPitch());
        }
        PlsDrawRow(RecordRow, RecordTop, h);
    });
    trap(7, [] { AllPlsVertLines(); });
    trap(8, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

int16_t FNPlsFindRow(int y) {
    ErrorTrap trap("FNPlsFindRow", "PleaseMatch");
    int16_t row = NoRow;
    trap(1, [&] {
        const int top = FirstRowTop();
        if (y < top || y >= BodyBottom) return;
        const int offset = (y - top) / RowPitch();
        const int candidate = ScrollValue() - 1 + offset;
        if (offset < VisibleRows() && candidate <= gNF) row = int16_t(candidate);
    });
    return row;
}

void PlsMatchClick(int y) {
    const int16_t row = FNPlsFindRow(y);
    if (row >= 0) MatchChosenItem = RowList(1, row);
    PlsMatchRefresh();
}

std::string FNPleaseBodyText(int x, int y) {
    ErrorTrap trap("FNPleaseBodyFind", "PleaseMatch");
    std::string text;
    trap(1, [&] {
        int16_t row = NoRow;
        if (y > RecordTop && y < RecordBottom) row = RecordRow;
        else if (y > BodyTop && y < BodyBottom) row = FNPlsFindRow(y);
        if (row == NoRow || x > Widened(BodyRight) || x < ColumnsLeft) return;
        const std::vector<Column> listed = ListedColumns();
        const auto under = std::find_if(listed.rbegin(), listed.rend(), [x](const Column& c) {
            const int16_t left = WorkColLeft(Sort, c.category);
            return left > 0 && left < x;
        });
        if (under == listed.rend() || under->category > LastFieldText) return;
        text = CellText(row == RecordRow ? RecordRow : RowList(1, row), under->category);
    });
    return text;
}

void PlsMatchMagic(int x, int y, std::string& shown) {
    ErrorTrap trap("PlsMatchMagic", "PleaseMatch");
    trap(1, [&] {
        const std::string text = FNPleaseBodyText(x, y);
        if (text == shown) return;
        QW2::TextBox(WindowSurface(), text, HoverTop, HoverLeft, HoverBottom, HoverRight, AlignLeft);
        shown = text;
    });
}

}  // namespace PleaseMatch
