// interchange/merge/merge_choices.cpp: the File Merge window's category list
// and its choices.
#include "interchange/merge/merge_choices.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "interchange/merge/MergeWnd.h"
#include "model/ucase.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/interchange_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Merge {

namespace {

constexpr int32_t GreyRow = 0xC0C0C0;
constexpr int16_t RowCheckLeft = 315, RowCheckRight = 705, RowNameLeft = 720, RowNameRight = 3960;
constexpr const char* CheckGlyph = "a";

int16_t& Marked(int c) { return ScratchList(MergeCategories + c); }

pf::Surface& ListSurface() {
    MergeWnd& window = TheMergeWnd();
    pf::Surface& s = window.Surface();
    s.SetFontFace(window.Font().face);
    s.SetFontPoints(window.Font().points);
    s.SetFontBold(false);
    return s;
}

int16_t RowHeight() { return pf::ToInt16(pf::CInt(std::round(ListSurface().MeasureHeight("Testy")))); }

int FirstShown() {
    const int v = TheMergeWnd().MergeScrollBar.Value();
    return v < 0 || v > LastColumnCategory ? 0 : v;
}

// One line of text in its box, in the row's colour; the box erased first.
void RowText(pf::Surface& s, const std::string& text, int16_t top, int16_t left, int16_t bottom, int16_t right,
             int32_t color) {
    QW2::EraseRect(s, top, left, bottom, right);
    s.SetPenColor(color);
    s.SetTextPosition(left + pf::ScreenTwipsPerPixelX(), top);
    s.PrintText(text);
    s.SetPenColor(pf::vbBlack);
}

void DrawRow(pf::Surface& s, int c, int16_t top, int16_t h) {
    const bool available = CategoryAvailable(c);
    if (!available) Marked(c) = 0;
    const int32_t color = available ? pf::vbBlack : GreyRow;
    const auto bottom = pf::ToInt16(top + h);
    MergeWnd& window = TheMergeWnd();
    s.SetFontFace("Marlett");
    RowText(s, Marked(c) == -1 ? CheckGlyph : "", top, RowCheckLeft, bottom, RowCheckRight, color);
    s.SetFontFace(window.Font().face);
    RowText(s, QW2::TrimAll(CategoryNames(c, LongName)), top, RowNameLeft, bottom, RowNameRight, color);
    s.SetPenColor(GreyRow);
    s.DrawSegment(RowCheckLeft, bottom, RowNameRight, bottom);
    s.SetPenColor(pf::vbBlack);
}

}  // namespace

bool CategoryAvailable(int c) {
    for (int field = 1; field <= ImportFieldCount; ++field)
        if (ImportMap(field, MapCategory) == c) return true;
    return false;
}

int16_t RowPitch() { return pf::ToInt16(RowHeight() + pf::ScreenTwipsPerPixelY()); }

void MergeRefresh() {
    ErrorTrap trap("MergeRefresh", "Merge");
    int16_t top = ListTop, left = ListLeft, bottom = ListBottom, right = ListRight;
    trap(1, [&] {
        pf::Surface& s = ListSurface();
        s.SetPenStyle(pf::PenSolid);
        s.SetPenWidth(1);
        QW2::FrameRect(s, top, left, bottom, right);
        QW2::InsetRect(top, left, bottom, right, 2);
        QW2::EraseRect(s, top, left, bottom, right);
    });
    trap(2, [] {
        pf::Surface& s = ListSurface();
        const int16_t h = RowHeight();
        const int16_t pitch = RowPitch();
        const int first = FirstShown();
        const int last = std::min<int>(first + ListRoom / pitch - 1, LastColumnCategory);
        int16_t rowTop = FirstRowTop;
        for (int c = first; c <= last; ++c, rowTop = pf::ToInt16(rowTop + pitch)) DrawRow(s, c, rowTop, h);
    });
}

void MergeMouse() {
    ErrorTrap trap("MergeMouse", "Merge");
    trap(1, [] {
        bool any = false;
        for (int c = 0; c <= LastColumnCategory; ++c) any = any || Marked(c) == -1;
        for (int c = 0; c <= LastColumnCategory; ++c) Marked(c) = !any && CategoryAvailable(c) ? -1 : 0;
    });
    trap(2, [] { MergeRefresh(); });
}

void MergeClick() {
    ErrorTrap trap("MergeClick", "Merge");
    trap(1, [] {
        if (MouseDownY < FirstRowTop) return;
        const int16_t pitch = RowPitch();
        const int row = (MouseDownY - FirstRowTop) / pitch;
        if (row >= ListRoom / pitch) return;
        const int c = FirstShown() + row;
        if (c < 0 || c > LastColumnCategory) return;
        if (!CategoryAvailable(c)) {
            pf::Beep();
            Marked(c) = 0;
            return;
        }
        Marked(c) = Marked(c) == -1 ? 0 : -1;
        MergeRefresh();
    });
}

bool FNMergeGetInfo() {
    ErrorTrap trap("FNMergeGetInfo", "Merge");
    MergeWnd& window = TheMergeWnd();
    bool result = false;
    bool refused = false;
    trap(1, [] {
        for (int e = 0; e < MergeCategories; ++e) ScratchList(e) = 0;
    });
    trap(2, [&] {
        if (window.MergeAddBtn.Value() == pf::vbChecked) ScratchList(MergeAddUnmatched) = -1;
        if (window.MergeMarkBtn.Value() == pf::vbChecked) ScratchList(MergeMarkAdded) = -1;
    });
    trap(3, [&] {
        if (ScratchList(MergeMarkAdded) != -1) return;
        MergeMarkText = QW2::TrimAll(UCase(MergeMarkText));
        bool valid = false;
        for (char letter : MergeMarkText) valid = valid || MarkSymbols.substr(0, 15).find(letter) != std::string::npos;
        if (valid) return;
        refused = true;
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox("Sorry!\r\nIn order to mark added items,\r\nyou need to enter a valid mark.", pf::vbCritical);
    });
    if (refused) return false;
    trap(4, [&] {
        const std::pair<pf::CheckBox*, int> parts[] = {
            {&window.MergeCtlBtn, MergeControlInfo},       {&window.MergeColInfoBtn, MergeColorFrameInfo},
            {&window.MergeStkBtn, MergeStockQty},          {&window.MergePosNotesBtn, MergePositionNotes},
            {&window.MergeCktNotesBtn, MergeCircuitNotes}, {&window.MergeVocabBtn, MergeVocabulary},
            {&window.MergeFootsBtn, MergeFootnotes},       {&window.ColNamesBtn, MergeColumnNames}};
        for (const auto& [box, element] : parts)
            if (box->Value() == pf::vbChecked) ScratchList(element) = -1;
    });
    trap(5, [&] {
        for (int e = 0; e < MergeCategories && !result; ++e) result = ScratchList(e) == -1;
        for (int c = 0; c <= LastColumnCategory && !result; ++c) result = Marked(c) == -1;
    });
    return result;
}

}  // namespace Merge
