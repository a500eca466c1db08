// layouts/layout_dupe.cpp: the Layout Duplicating window's list and its copy.
#include "layouts/layout_dupe.h"

#include <string>

#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "layouts/LayoutDupeWnd.h"
#include "layouts/layout_copy.h"
#include "layouts/layout_repair.h"
#include "model/selection.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/main_window_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"

namespace Layout {

namespace {

constexpr int16_t TitleRight = 3750, RowRuleLeft = 1410, RowRuleRight = 4545;
constexpr int16_t Chosen = -1, NotChosen = 0;
constexpr const char* ListFace = "Arial";
constexpr double ListPoints = 10;

// The row height in whole twips. Drawing and clicks measure it in the same
// font, so a click lands on the row drawn there from the first paint on.
int16_t RowHeight(pf::Surface& s) {
    // The list font stays selected on the surface afterwards; the first row RefreshDupe draws
    // relies on that.
    s.SetFontFace(ListFace);
    s.SetFontPoints(ListPoints);
    return pf::CInt(s.MeasureHeight("Testy"));
}

}  // namespace

void OpenLayoutDupe() {
    ErrorTrap trap("CloneItem_Click", "DisplayWnd");
    trap(1, [] { QW2::ClearItemOrder(); });
    trap(2, [] {
        // The titles are rebuilt at each opening, before the window is shown, because RefreshDupe
        // draws its rows from ScratchTexts.
        for (int kind = 0; kind <= LastKind; ++kind) ScratchTexts(kind) = PaperworkTitles(kind);
        // The current kind is the source of the copy, so it is marked as not available. If it is
        // also one of the focus kinds, it gets both endings, this one first.
        ScratchTexts(gPwork) += " = (N/A) =";
        ScratchTexts(KindFocus) += " (1 column)";
        ScratchTexts(KindFocus2) += " (2 column)";
    });
    trap(3, [] {
        LayoutDupeWnd& window = TheLayoutDupeWnd();
        if (!window.Visible()) window.Show(pf::vbModeless);
    });
}

void SetDupeTitle() {
    ErrorTrap trap("SetDupeTitle", "Layout");
    trap(1, [] { TheLayoutDupeWnd().LCopyPWorkTxt.SetCaption(PworkTitle); });
}

void RefreshDupe() {
    ErrorTrap trap("RefreshDupe", "Layout");
    LayoutDupeWnd& window = TheLayoutDupeWnd();
    pf::Surface& s = window.Surface();
    // With last at -1 the drawing loop has no rows until step 3 has set a range.
    int16_t h = 0, pixel = 0, first = 0, last = -1;
    trap(1, [&] {
        QW2::PenNormal();
        QW2::ListArea(s, DupeListTop, DupeListLeft, DupeListBottom, DupeListRight);
    });
    trap(2, [&] {
        h = RowHeight(s);
        pixel = pf::ToInt16(pf::ScreenTwipsPerPixelY());
    });
    trap(3, [&] {
        // A row takes its text height and one pixel for the rule, and a row that fits only in part
        // is dropped. With h 240, pixel 15 and a list 2000 twips high, 2000 / 255 gives 7 rows.
        const int rows = (DupeListBottom - DupeListTop) / (h + pixel);
        // The scroll bar counts from 1, so value 1 puts kind 0 at the top. A value outside the
        // kinds falls back to kind 0.
        first = pf::ToInt16(window.LDupeScrollBar.Value() - 1);
        if (first < 0 || first > LastKind) first = 0;
        last = pf::ToInt16(first + rows - 1 > LastKind ? LastKind : first + rows - 1);
    });
    trap(4, [&] {
        int16_t top = DupeListTop;
        for (int16_t kind = first; kind <= last; ++kind) {
            const int16_t bottom = pf::ToInt16(top + h);
            if (ScratchList(kind) == Chosen) s.SetFontBold(true);
            else if (ScratchList(kind) == NotChosen) s.SetFontBold(false);
            QW2::TextBox(s, ScratchTexts(kind), top, DupeListLeft, bottom, TitleRight, AlignLeft);
            // The mark's area is cleared on each drawing, so a check mark disappears once its row
            // is no longer chosen.
            QW2::EraseRect(s, top, DupeMarkLeft, bottom, DupeListRight);
            if (ScratchList(kind) == Chosen) {
                s.SetFontFace(CheckMarkFace);
                s.SetFontPoints(CheckMarkPoints);
                QW2::TextBox(s, CheckMarkText, top, DupeMarkLeft, bottom, DupeListRight, AlignCentre);
            }
            // The check mark has its own font. Without this reset the next row's title would be
            // drawn in it.
            s.SetFontFace(ListFace);
            s.SetFontPoints(ListPoints);
            s.DrawSegment(RowRuleLeft, bottom, RowRuleRight, bottom);
            QW2::PenNormal();
            // Steps past the rule; LayDupeClick must use the same pitch of text height plus one
            // pixel, or clicks would drift away from the rows further down.
            top = pf::ToInt16(bottom + pixel);
        }
    });
    // A chosen last row would otherwise leave bold on, and the next click would measure its row
    // height in bold.
    trap(5, [&] { s.SetFontBold(false); });
}

void LayDupeClick() {
    ErrorTrap trap("LayDupeClick", "Layout");
    LayoutDupeWnd& window = TheLayoutDupeWnd();
    int index = -1;
    trap(1, [&] {
        const int pitch = RowHeight(window.Surface()) + pf::ScreenTwipsPerPixelY();
        // Truncating toward zero: a press less than a row above the list takes the first row.
        const int row = (LastMouseY - DupeListTop) / pitch;
        // Kind at the top plus rows below it: with scroll value 4, a pitch of 255 and a press 600
        // twips below the list's top, row is 2 and index is 3 + 2 = 5.
        index = window.LDupeScrollBar.Value() - 1 + row;
    });
    if (index < 0 || index > LastKind) return;
    // A kind cannot be copied onto itself, so its row only beeps and its mark stays unchanged.
    if (index == gPwork) {
        pf::Beep();
        return;
    }
    trap(2, [&] { ScratchList(index) = ScratchList(index) != 0 ? NotChosen : Chosen; });
    trap(3, [] { RefreshDupe(); });
}

// Copies from the current kind each checked part to each chosen kind. The marks in ScratchList are
// left standing, so a further copy goes to the same kinds.
void DupeLayouts() {
    ErrorTrap trap("DupeLayouts", "Layout");
    LayoutDupeWnd& window = TheLayoutDupeWnd();
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(2, [&] {
        for (int part = PartShortHeader; part <= LastLayoutPart; ++part) {
            // The check boxes are indexed by LayoutPart value, so their order must match the enum.
            if (window.ShortHeaderBtn[part].Value() != pf::vbChecked) continue;
            for (int16_t kind = 0; kind <= LastKind; ++kind) {
                // The current kind is tested again here because its mark may have been set while
                // another kind was current.
                if (ScratchList(kind) == 0 || kind == gPwork) continue;
                // Set only when something is really copied; with no part checked or no other kind
                // chosen the layouts stay unmarked.
                DocDirty(DocLayouts) = -1;
                CopyLayoutPart(LayoutPart(part), gPwork, kind);
            }
        }
    });
    trap(3, [] {
        // Runs after all parts are in place and goes over every kind, not just the chosen ones.
        for (int16_t kind = 0; kind <= LastKind; ++kind) ValidateLayout(kind);
    });
    trap(4, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

}  // namespace Layout
