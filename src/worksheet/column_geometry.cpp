// worksheet/column_geometry.cpp: worksheet column widths and left edges.
#include "worksheet/column_geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "draw/widest_texts.h"
#include "model/value_text.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"

namespace {

constexpr int16_t FallbackPoints = 12;
constexpr int FirstLeftPixels = 16;
constexpr const char* ExternalIdSample = "XXXXXXXXXXXX";

struct Column {
    int16_t category;
    int16_t screenColumn;
    bool text;
};

// The shown columns of sort order s, in screen order.
std::vector<Column> ShownColumns(int s) {
    std::vector<Column> columns;
    for (int k = 1; k <= WorkColumns(s, 0); ++k) {
        const int16_t category = WorkColumns(s, k);
        if (WorkColShown(s, category) == 1)
            columns.push_back({category, static_cast<int16_t>(k), Interpretations(category) == InterpPhrase});
    }
    return columns;
}

// Marks any listed row carries, as bits of category 0.
int MarksUsed() {
    int used = 0;
    for (int row = 0; row <= gNF; ++row) {
        const int16_t item = RowList(1, row);
        if (item >= 0) used |= ItemTable(item, MarkCategory);
    }
    return used & AllMarkBits;
}

class Layout {
public:
    explicit Layout(pf::Surface& surface) : surface_(surface), pixel_(pf::CInt(surface.PixelSizeX())) {}

    int16_t Pixels(int n) const { return pf::ToInt16(int32_t{n} * pixel_); }
    int16_t Width(std::string_view text) const { return pf::CInt(surface_.MeasureWidth(text)); }

    int16_t NaturalWidth(const Column& column, int16_t previous) const {
        const int16_t interp = Interpretations(column.category);
        if (interp == InterpPhrase)
            return QW1::FNCatWidthGet(surface_, pf::ToInt16(column.category - FirstListCategory), 0, WidenedColumn,
                                      column.screenColumn);
        const std::string largest = QW1::FNMakeBareStringStr(Display::FNFindHighUsed(column.category), column.category);
        switch (interp) {
            case InterpNumberLetter:
            case InterpPlainDimmer: return Width("(" + largest + ")WWc");
            case InterpWatts: return Width(largest + "KWW");
            case InterpMarks: {
                const int marks = gNF < 0 ? 1 : std::popcount(static_cast<unsigned>(MarksUsed()));
                return std::max(Width(std::string(marks, 'W')), Pixels(LeastMarkPixels));
            }
            case InterpInteger:
            case InterpTenths:
            case InterpHundredths:
            case InterpSystem: return Width(largest + "-W");
            case InterpUnitCode: return Width("322BW");
            case InterpUniverseDimmer: return UniverseDimmerWidth();
            default: return previous;
        }
    }

private:
    int16_t UniverseDimmerWidth() const {
        int16_t width = pf::ToInt16(Pixels(15) + Width("8900"));
        for (int row = 0; row <= gNF; ++row) {
            const int16_t cell = Width(QW1::FNMakeStringStr(RowList(1, row), DimmerCategory));
            if (cell > width) width = pf::ToInt16(cell + Pixels(15));
        }
        return width;
    }

    pf::Surface& surface_;
    int16_t pixel_;
};

// The text columns narrowed or widened in proportion so that together they
// fill the room; single precision, rounded down.
int32_t ScaleTextColumns(const std::vector<Column>& columns, std::array<int16_t, 23>& width, int32_t room,
                         int32_t textTotal) {
    const float ratio = static_cast<float>(static_cast<double>(room) / textTotal);
    int32_t total = 0;
    for (const Column& c : columns) {
        if (!c.text) continue;
        width[c.category] =
            pf::ToInt16(static_cast<int64_t>(std::floor(static_cast<float>(width[c.category]) * ratio)));
        total += width[c.category];
    }
    return total;
}

// One pixel at a time from one text column in turn, from category 11 round to
// 20, until the text columns fit the room. A column never goes below zero,
// so the trimming ends once every text column is empty.
void TrimTextColumns(const std::vector<Column>& columns, std::array<int16_t, 23>& width, int32_t room,
                     int32_t textTotal, int16_t pixel) {
    int16_t turn = FirstListCategory;
    int idleTurns = 0;
    const int turnsPerRound = LastListCategory - FirstListCategory + 1;
    while (textTotal > room && idleTurns < turnsPerRound) {
        bool trimmed = false;
        for (const Column& c : columns) {
            if (!c.text || c.category != turn || width[c.category] <= 0) continue;
            width[c.category] = static_cast<int16_t>(std::max(0, width[c.category] - pixel));
            trimmed = true;
        }
        idleTurns = trimmed ? 0 : idleTurns + 1;
        textTotal = 0;
        for (const Column& c : columns)
            if (c.text) textTotal += width[c.category];
        turn = turn == LastListCategory ? static_cast<int16_t>(FirstListCategory) : static_cast<int16_t>(turn + 1);
    }
}

}  // namespace

namespace Display {

void DisFig() {
    ErrorTrap trap("DisFig", "Display");
    pf::Surface* surface = nullptr;
    trap(1, [&] {
        if (!DisplayWndForm) pf::Raise(ErrObjectNotSet, "Object variable or With block variable not set");
        surface = &DisplayWndForm->Surface();
        QW2::SetFontHere(*surface, WindowMain);
        surface->SetFontFace(WindowFontName(WindowMain));
        const int16_t points = WindowFontAttr(WindowMain, FontAttrSize);
        if (points >= 1 && points <= 2048) {
            surface->SetFontPoints(points);
        } else {
            surface->SetFontPoints(FallbackPoints);
            WindowFontAttr(WindowMain, FontAttrSize) = FallbackPoints;
        }
    });
    if (!surface) return;
    const int s = gDIO;
    Layout layout(*surface);
    const int16_t pixel = layout.Pixels(1);
    int32_t available = 0;
    trap(2, [&] {
        available = int32_t{BodyRight} - layout.Pixels(15) - layout.Pixels(10);
        if (PrefWords(4) == ExternalIdShown) available -= layout.Width(ExternalIdSample);
    });
    std::vector<Column> columns;
    trap(3, [&] {
        for (int k = 1; k <= WorkColumns(s, 0); ++k) WorkColLeft(s, WorkColumns(s, k)) = 0;
        columns = ShownColumns(s);
    });
    trap(4, [&] { available -= static_cast<int32_t>(columns.size()) * layout.Pixels(GapPixels); });
    std::array<int16_t, 23> width{};
    int32_t textTotal = 0, fixedTotal = 0;
    trap(5, [&] {
        int16_t previous = 0;
        for (const Column& c : columns) {
            width[c.category] = layout.NaturalWidth(c, previous);
            previous = width[c.category];
            if (c.text) {
                textTotal += width[c.category];
            } else if (Interpretations(c.category) >= InterpNumberLetter &&
                       Interpretations(c.category) <= InterpPlainDimmer) {
                fixedTotal += width[c.category];
            }
        }
    });
    const int32_t room = available - fixedTotal;
    // Without a text column, or with fixed columns wider than the window,
    // there is nothing to share: the columns keep their natural widths and
    // may run past the right edge.
    if (textTotal != 0 && room >= 0) {
        trap(6, [&] { textTotal = ScaleTextColumns(columns, width, room, textTotal); });
        trap(7, [&] { TrimTextColumns(columns, width, room, textTotal, pixel); });
    }
    trap(8, [&] {
        int32_t x = layout.Pixels(FirstLeftPixels);
        for (const Column& c : columns) {
            WorkColWidth(s, c.category) = width[c.category];
            WorkColLeft(s, c.category) = pf::ToInt16(x);
            x += width[c.category] + layout.Pixels(GapPixels);
        }
    });
}

int16_t FNFindHighUsed(int16_t category) {
    ErrorTrap trap("FNFindHighUsed", "Display");
    if (gNF < 0) return 100;
    int16_t result = 0;
    trap(1, [&] {
        int16_t high = 0, low = 0;
        for (int row = 0; row <= gNF; ++row) {
            const int16_t item = RowList(1, row);
            if (item < 0) continue;
            high = std::max(high, ItemTable(item, category));
            low = std::min(low, ItemTable(item, category));
        }
        result = pf::ToInt16(std::max<int32_t>(high, -int32_t{low}));
    });
    return result;
}

}  // namespace Display
