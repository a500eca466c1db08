// checks/error_check_lists.cpp: the Error Checking window's check lists.
#include "checks/error_check_lists.h"

#include "checks/ErrorChkWnd.h"
#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "state/dimmer_tables.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace ErrorChks {

namespace {

struct ListPlace {
    int16_t rows;
    int16_t top, left, bottom, right;
    int16_t hitRight;  // the Other list answers 15 twips beside its box
};
constexpr ListPlace Places[2] = {{22, 1230, 315, 2955, 3660, 3660}, {13, 1230, 4380, 2955, 7710, 7725}};
constexpr int16_t ErrorCheckFontSlot = 38;
constexpr int16_t FrameDetailsRow = 22;
constexpr double NamePoints = 10;
constexpr int16_t MarkCellPixels = 20;
constexpr const char* OtherCaptions[13] = {"Similar names being used",    "Irregular unit#s",
                                           "Dimmer #s outside ranges",    "Overloaded Dimmers",
                                           "Bad or empty dimmer used",    "Dimmers in 2 channels",
                                           "Overloaded ckts, ordinary",   "Overloaded ckts, multicable",
                                           "Ckts in 2 dimmers, ordinary", "Ckts in 2 dimmers, multicable",
                                           "Empty footnotes being used",  "Multiple purposes/channel",
                                           "Multiple colors/channel"};

pf::VScrollBar& ScrollOf(ErrorChkWnd& w, int16_t list) {
    return list == MissingList ? w.ErrChkLeftScroll : w.ErrChkRightScroll;
}

int16_t RowHeight(pf::Surface& s) { return pf::CInt(s.MeasureHeight("Testy")); }

}  // namespace

bool NoDimmerRanges() {
    for (int s = 0; s < SystemCount; ++s)
        if (gHD(s) != 0) return false;
    return true;
}

bool AnyBadDimmer() {
    for (int s = 0; s < SystemCount; ++s)
        for (int k = 1; k <= gHD(s); ++k) {
            const int16_t firstSlot = DimmerRanges(s)(k, RangeFirstSlot);
            if (firstSlot == 0) continue;
            for (int j = firstSlot; j <= DimmerRanges(s)(k, RangeLastSlot); ++j)
                if (DimmerDetails(j, DetailStatus) > StatusGood) return true;
        }
    return false;
}

bool ErrorCheckAllowed(int16_t list, int16_t r) {
    if (list != OtherList) return true;
    if ((r == OutsideRangesRow || r == OverloadedRow) && NoDimmerRanges()) return false;
    if (r == BadDimmerRow && !AnyBadDimmer()) return false;
    return true;
}

std::string ErrorCheckCaption(int16_t list, int16_t r) {
    if (list == MissingList)
        return r == FrameDetailsRow ? std::string("Color frame details") : QW2::TrimAll(CategoryNames(r - 1, LongName));
    const std::string caption = OtherCaptions[r - 1];
    if ((r == OutsideRangesRow || r == OverloadedRow) && NoDimmerRanges()) return "(N/A) - " + caption;
    return caption;
}

void RefreshErrors(int16_t list) {
    ErrorTrap trap("RefreshErrors", "ErrorChks");
    ErrorChkWnd& w = TheErrorChkWnd();
    pf::Surface& s = w.Surface();
    const ListPlace& place = Places[list];
    int16_t count = 0, first = 1, last = 0, h = 0;
    trap(1, [&] { QW2::SetFontHere(s, ErrorCheckFontSlot); });
    trap(2, [&] {
        for (int r = 0; r <= 35; ++r)
            if (ScratchTable(r, list) == -1) ++count;
    });
    trap(3, [&] {
        pf::VScrollBar& bar = ScrollOf(w, list);
        bar.SetMax(place.rows);
        first = int16_t(bar.Value());
    });
    trap(4, [&] {
        QW2::PenNormal();
        QW2::ListArea(s, place.top, place.left, place.bottom, place.right);
    });
    trap(5, [&] {
        h = RowHeight(s);
        const int visible = (place.bottom - place.top) / (h + 4 * gOutputTwipsY);
        last = int16_t(first + visible < place.rows ? first + visible : place.rows);
    });
    trap(6, [&] {
        int16_t y = place.top;
        const int16_t markRight = int16_t(place.left + MarkCellPixels * gOutputTwipsX);
        for (int16_t r = first; r <= last; ++r) {
            s.SetFontFace(CheckMarkFace);
            s.SetFontPoints(CheckMarkPoints);
            QW2::TextBox(s, ScratchTable(r, list) == -1 ? CheckMarkText : "", y, place.left, int16_t(y + h), markRight,
                         AlignCentre);
            s.SetFontFace("Arial");
            s.SetFontPoints(NamePoints);
            QW2::TextBox(s, ErrorCheckCaption(list, r), y, int16_t(markRight + gOutputTwipsX), int16_t(y + h),
                         place.right, AlignLeft);
            y = int16_t(y + h + gOutputTwipsY);
        }
    });
    trap(7, [&] {
        pf::Label& status = list == MissingList ? w.LeftStatusTxt : w.RightStatusTxt;
        status.SetCaption("Error checks selected: " + pf::Str(long(count)));
    });
}

int16_t FNErrorCheckRow(int16_t list) {
    ErrorTrap trap("FNErrorCheckRow", "ErrorChks");
    int16_t row = -1;
    trap(1, [&] {
        ErrorChkWnd& w = TheErrorChkWnd();
        const ListPlace& place = Places[list];
        const int16_t h = RowHeight(w.Surface());
        const int r = (MouseY - place.top) / (h + gOutputTwipsY) + ScrollOf(w, list).Value();
        if (r >= 1 && r <= place.rows) row = int16_t(r);
    });
    return row;
}

bool InList(int16_t list, int x, int y) {
    const ListPlace& place = Places[list];
    return x >= place.left && x < place.hitRight && y >= place.top && y < place.bottom;
}

}  // namespace ErrorChks
