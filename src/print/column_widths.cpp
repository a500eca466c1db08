// print/column_widths.cpp: the survey of the show's widest texts and the fit
// of a kind's columns to the body's width.
#include "print/column_widths.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/scoped_value.h"
#include "core/text_edits.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "model/value_text.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"

namespace {

// Every kind is surveyed in the Instrument Schedule's body font.
constexpr int16_t SurveyKind = KindInstrument;
// Printer pixels added to a measured text: cells of the survey, headers and
// whatever the fit measures.
constexpr int CellPixels = 6;
constexpr int HeaderPixels = 10;
// The major column is never narrower than this many printer pixels.
constexpr int MinMajorPixels = 24;
constexpr int16_t LineColumnTwips = 90;
constexpr int16_t SpaceColumnTwips = 360;
// Numbered columns keep a fixed width; list columns and the combined ones flex.
constexpr int LastFixedItem = LastNumberCategory;
constexpr int LastFlexibleItem = ItemColorTemplate;
constexpr const char* SurveyCaption = "Calculating column widths";

bool SizeUsable(int size) { return size >= 1 && size <= 2048; }

// The text's printer width rounded, plus printer pixels counted at the
// printer's own fractional twips per pixel, the sum rounded.
int16_t MeasuredWidth(std::string_view text, int pixels) {
    pf::Printer& printer = pf::ThePrinter();
    return pf::CInt(pf::CInt(printer.MeasureWidth(text)) + pixels * printer.PixelSizeX());
}

int16_t HeaderWidth(int code, int pixels) {
    return MeasuredWidth(QW2::TrimAll(CategoryNames(code, ShortName)), pixels);
}

// Whether the item has a value in the column: either part of a combined column.
bool HasValue(int item, int code) {
    switch (code) {
        case ItemPosUnit: return ItemTable(item, PositionCategory) != 0 || ItemTable(item, UnitCategory) != 0;
        case ItemTypeWatt: return ItemTable(item, TypeCategory) != 0 || ItemTable(item, WattageCategory) != 0;
        case ItemCktNameNum:
            return ItemTable(item, CircuitNameCategory) != 0 || ItemTable(item, CircuitNumCategory) != 0;
        case ItemColorTemplate: return ItemTable(item, ColorCategory) != 0 || ItemTable(item, TemplateCategory) != 0;
        default: return ItemTable(item, code) != 0;
    }
}

bool Measured(int code) {
    return (code >= 0 && code <= LastColumnCategory) || (code >= ItemPosUnit && code <= LastFlexibleItem);
}

// The printer's font from a slot of the kind; with fixSize an unusable size
// becomes 12 in the layout too.
void PrinterFontOfSlot(int kind, int slot, bool fixSize) {
    pf::Printer& printer = pf::ThePrinter();
    if (!PFontStr(kind, slot).empty()) printer.SetFontFace(PFontStr(kind, slot));
    if (SizeUsable(PInfo(kind, slot, AttrSize))) {
        printer.SetFontPoints(PInfo(kind, slot, AttrSize));
    } else if (fixSize) {
        PInfo(kind, slot, AttrSize) = DefaultPoints;
        printer.SetFontPoints(DefaultPoints);
    }
    QW1::SetOnlySty(PInfo(kind, slot, AttrStyle));
}

// The printer's font as a routine found it, given back when it ends.
struct PrinterFont {
    std::string face;
    double points = DefaultPoints;
    bool bold = false, italic = false, underline = false, strikethrough = false;
    void Keep() {
        const pf::Printer& printer = pf::ThePrinter();
        face = printer.FontFace();
        points = printer.FontPoints();
        bold = printer.FontBold();
        italic = printer.FontItalic();
        underline = printer.FontUnderline();
        strikethrough = printer.FontStrikethrough();
    }
    void Restore() const {
        pf::Printer& printer = pf::ThePrinter();
        if (!face.empty()) printer.SetFontFace(face);
        if (points >= 1 && points <= 2048) printer.SetFontPoints(points);
        printer.SetFontBold(bold);
        printer.SetFontItalic(italic);
        printer.SetFontUnderline(underline);
        printer.SetFontStrikethrough(strikethrough);
    }
};

// The positions 1.. of the kind's sequence before its end marker.
int LastColumn(int kind) {
    const int count = std::min<int>(PrintSeq(kind, 0), LastSeqPos);
    int last = 0;
    while (last < count && PrintSeq(kind, last + 1) != ItemEndMarker) ++last;
    return last;
}

bool Flexible(int code) { return code >= FirstListCategory && code <= LastFlexibleItem; }

// The widest the major column must be for the current system's dimmer range
// ends or its highest channel, 0 when neither applies.
int16_t SystemMajorWidth() {
    if (gSysNum < 0 || gSysNum >= SystemCount) return 0;
    int16_t widest = 0;
    if (gMajorTyp == DimmerCategory) {
        gSysNow = gSysNum;
        for (int range = 1; range <= gHD(gSysNum); ++range) {
            const int16_t end = pf::ToInt16(int32_t{DimmerRanges(gSysNum)(range, RangeEnd)} * 10);
            widest = std::max(widest, MeasuredWidth(QW1::FNMakeBareStringStr(end, DimmerCategory), HeaderPixels));
        }
    } else if (gMajorTyp == ChannelCategory) {
        const int16_t high = SystemSettings(gSysNum, SysHighChannel);
        widest = MeasuredWidth(QW1::FNMakeBareStringStr(high, ChannelCategory), HeaderPixels);
    }
    return widest;
}

// One measuring pass of the fit over positions 1..last.
struct FitPass {
    int32_t fixedSum = 0;
    int32_t flexibleSum = 0;
    int32_t total = 0;
};

FitPass MeasurePass(int kind, int last, int state, int16_t majorWidth, int16_t gap) {
    FitPass pass;
    MajorColumnPos = 0;
    for (int pos = 1; pos <= last; ++pos) {
        const int code = PrintSeq(kind, pos);
        int16_t width = 0;
        if (code == gMajorTyp && state != 3) {
            width = majorWidth;
            pass.fixedSum += width + gap;
            MajorColumnPos = static_cast<int16_t>(pos);
        } else if (code >= 0 && code <= LastFixedItem) {
            width = std::max(MeasuredWidth(QW1::FNMakeStringStr(WidestItems(code), code), HeaderPixels),
                             HeaderWidth(code, HeaderPixels));
            pass.fixedSum += width + gap;
        } else if (Flexible(code)) {
            if (state == 1)
                width = std::max(MeasuredWidth(QW1::FNMakeStringStr(WidestItems(code), code), HeaderPixels),
                                 HeaderWidth(code, HeaderPixels));
            else width = std::max(AverageWidths(code), HeaderWidth(code, HeaderPixels));
            pass.flexibleSum += width + gap;
        } else if (code >= ItemDottedLine && code <= ItemThickLine) {
            width = LineColumnTwips;
            pass.fixedSum += width + gap;
        } else if (code == ItemExtraSpace) {
            width = SpaceColumnTwips;
            pass.fixedSum += width + gap;
        }
        ColumnWidths(kind, pos) = width;
        pass.total += width + gap;
    }
    return pass;
}

// The flexible columns share what the fixed ones leave, in proportion; the
// major column takes part only once it is measured like the others (state 4).
int32_t ScaleFlexible(int kind, int last, int state, float ratio, int16_t gap) {
    int32_t total = 0;
    for (int pos = 1; pos <= last; ++pos) {
        const int code = PrintSeq(kind, pos);
        if (Flexible(code) && (code != gMajorTyp || state == 4)) {
            const float scaled = static_cast<float>(ColumnWidths(kind, pos)) * ratio;
            ColumnWidths(kind, pos) = pf::ToInt16(static_cast<int64_t>(std::floor(scaled)));
        }
        total += ColumnWidths(kind, pos) + gap;
    }
    return total;
}

// Brings the row to availTwips one twip at a time, from position 1 on in every
// walk: an excess comes off the flexible columns, a shortfall goes to any
// column. A column never goes below 0; when a walk can change nothing more the
// row stays as it is.
void OneTwipWalk(int kind, int last, int state, int32_t total, int16_t availTwips) {
    while (total != availTwips) {
        bool changed = false;
        for (int pos = 1; pos <= last && total != availTwips; ++pos) {
            const int code = PrintSeq(kind, pos);
            if (code == gMajorTyp && state != 4) continue;
            if (total > availTwips) {
                if (!Flexible(code) || ColumnWidths(kind, pos) <= 0) continue;
                --ColumnWidths(kind, pos);
                --total;
            } else {
                ++ColumnWidths(kind, pos);
                ++total;
            }
            changed = true;
        }
        if (!changed) return;
    }
}

void SetStarts(int kind, int last, int16_t gap) {
    int32_t x = 0;
    for (int pos = 1; pos <= last; ++pos) {
        ColumnStarts(kind, pos) = pf::ToInt16(x);
        x += ColumnWidths(kind, pos) + gap;
    }
}

bool LockedAndComplete(int kind, int last) {
    if (kind == KindCheatSheet || PageOpts(kind, OptWidthsLocked) == 0) return false;
    for (int pos = 1; pos <= last; ++pos)
        if (ColumnWidths(kind, pos) == 0) return false;
    return true;
}

}  // namespace

namespace Display3 {

void GetFigwidInfo() {
    ErrorTrap trap("GetFigwidInfo", "Display3");
    if (!OutputForm && gRouteToPrinter == 0) return;
    const ScopedValue<int16_t> kind(gPwork, SurveyKind);
    const int16_t routeBefore = gRouteToPrinter;
    PrinterFont fontBefore;
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        gRouteToPrinter = -1;
        qw::SetTwips();
        fontBefore.Keep();
        qw::CalcHeights();
    });
    trap(2, [&] { PrinterFontOfSlot(SurveyKind, SlotBodyRows, false); });
    trap(3, [&] {
        WidestItems.Fill(0);
        AverageWidths.Fill(0);
    });
    trap(4, [&] {
        for (int16_t code = 0; code <= LastFlexibleItem; ++code) {
            if (!Measured(code)) continue;
            QW1::ShowProgress(code, LastFlexibleItem, SurveyCaption);
            FNFindWidest(code, 0);
        }
    });
    trap(5, [&] { fontBefore.Restore(); });
    gRouteToPrinter = routeBefore;
    trap(6, [] { qw::SetTwips(); });
    trap(7, [] {
        pf::SetScreenMousePointer(pf::vbDefault);
        QW1::ShowProgress(LastFlexibleItem + 1, LastFlexibleItem, "");
    });
}

int16_t FNFindWidest(int16_t code, int16_t mode) {
    ErrorTrap trap("FNFindWidest", "Display3");
    if (gTN < 1 || !Measured(code)) return 0;
    int16_t widest = 0;
    int16_t widestItem = 0;
    int32_t count = 0;
    int32_t sum = 0;
    trap(1, [&] {
        // Downwards with a strict comparison: of equally wide texts the
        // highest-numbered item is kept.
        for (int item = gTN - 1; item >= 0; --item) {
            if (!HasValue(item, code)) continue;
            ++count;
            const int16_t width = MeasuredWidth(QW1::FNMakeStringStr(item, code), CellPixels);
            sum += width;
            if (width > widest) {
                widest = width;
                widestItem = static_cast<int16_t>(item);
            }
        }
    });
    int16_t result = widest;
    trap(2, [&] { result = std::max(widest, HeaderWidth(code, HeaderPixels)); });
    trap(3, [&] {
        if (mode != 0) return;
        WidestItems(code) = widestItem;
        AverageWidths(code) = code > LastFixedItem && count > 0 ? pf::ToInt16(sum / count) : 0;
    });
    return result;
}

void Figwid(int16_t availTwips) {
    ErrorTrap trap("Figwid", "Display3");
    const int kind = gPwork;
    const int16_t routeBefore = gRouteToPrinter;
    PrinterFont fontBefore;
    int last = 0;
    int16_t gap = 0;
    bool fitted = false;
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        gRouteToPrinter = -1;
        qw::SetTwips();
        fontBefore.Keep();
        qw::CalcHeights();
    });
    trap(2, [&] {
        if (PrintSeq(kind, 0) == 0) {
            fitted = true;
            return;
        }
        last = LastColumn(kind);
        gap = pf::CInt(PInfo(kind, SlotBodyRows, AttrLineHt3Q) / 2.0);
    });
    trap(3, [&] {
        if (fitted || !LockedAndComplete(kind, last)) return;
        MajorColumnPos = 0;
        for (int pos = 1; pos <= last && MajorColumnPos == 0; ++pos)
            if (PrintSeq(kind, pos) == gMajorTyp) MajorColumnPos = static_cast<int16_t>(pos);
        fitted = true;
    });
    int16_t majorWidth = 0;
    trap(4, [&] {
        if (fitted) return;
        const int count = std::min<int>(PrintSeq(kind, 0), LastSeqPos);
        for (int pos = 1; pos <= count; ++pos) ColumnStarts(kind, pos) = ColumnWidths(kind, pos) = 0;
        if (gMajorTyp < 0 || gMajorTyp > LastColumnCategory) return;
        PrinterFontOfSlot(kind, SlotMajorTitle, true);
        majorWidth = std::max(FNFindWidest(gMajorTyp, -1), SystemMajorWidth());
        majorWidth = std::max<int16_t>(majorWidth, pf::ToInt16(MinMajorPixels * gOutputTwipsX));
        majorWidth = pf::CInt(PInfo(kind, SlotMajorTitle, AttrLineHt3Q) / 2.0 + majorWidth + gap);
    });
    trap(5, [&] {
        if (fitted) return;
        PrinterFontOfSlot(kind, SlotBodyRows, true);
        // State 1 measures by the widest texts, 2 the flexible columns by their
        // averages, 3 the major column like any other; 4 scales that, 5 scales
        // a pass that fitted.
        int state = 1;
        FitPass pass;
        do {
            pass = MeasurePass(kind, last, state, majorWidth, gap);
            const int32_t remaining = availTwips - pass.fixedSum;
            if (pass.flexibleSum == 0 && remaining >= 0) break;
            if (state == 1) state = pass.total > availTwips ? 2 : 5;
            else if (state == 2) state = remaining < 0 ? 3 : 5;
            else state = 4;
        } while (state == 2 || state == 3);
        const int32_t remaining = availTwips - pass.fixedSum;
        // Nothing left to share, or fixed columns wider than the body: the
        // columns keep their measured widths and run past the right edge.
        if (pass.flexibleSum == 0 || remaining < 0 || pass.total == availTwips) return;
        const float ratio = static_cast<float>(remaining) / static_cast<float>(pass.flexibleSum);
        const int32_t total = ScaleFlexible(kind, last, state, ratio, gap);
        OneTwipWalk(kind, last, state, total, availTwips);
    });
    trap(6, [&] {
        if (last > 0) SetStarts(kind, last, gap);
    });
    trap(7, [&] { fontBefore.Restore(); });
    gRouteToPrinter = routeBefore;
    trap(8, [] {
        qw::SetTwips();
        pf::SetScreenMousePointer(pf::vbDefault);
    });
}

int16_t HalfPrintWidth() { return pf::CInt((int32_t{gPrintR} - gPrintL - 3 * gOutputTwipsX) / 2.0); }

}  // namespace Display3

namespace MainCode4 {

void ImageFigwid() {
    ErrorTrap trap("ImageFigwid", "MainCode4");
    trap(1, [] {
        if (gPwork < 0 || gPwork > KindFocus2) return;
        int16_t width = pf::ToInt16(int32_t{gPrintR} - gPrintL);
        if (gPwork == KindFocus2) width = Display3::HalfPrintWidth();
        Display3::Figwid(width);
    });
}

}  // namespace MainCode4
