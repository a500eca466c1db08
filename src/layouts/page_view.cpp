// layouts/page_view.cpp: the page of page-layout mode and its editing aids.
#include "layouts/page_view.h"

#include <algorithm>
#include <utility>

#include "core/error_trap.h"
#include "core/scoped_value.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/pictures.h"
#include "draw/widest_texts.h"
#include "layouts/layout_file_commands.h"
#include "layouts/layout_menus.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"
#include "print/kind_dispatch.h"
#include "print/page_geometry.h"
#include "print/page_notes.h"
#include "print/printout_finders.h"
#include "print/system_printing.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "worksheet/DisplayWnd.h"

namespace {

// Draws the page of the kind in gPwork on the main window and lays the editing aids over it:
// margin lines, column lock, inverted selection and the fixed text's size tag. ImageFind collects
// the kind's data, ImagePrint runs the kind's page routine with printer output off, and
// ImageRedraw refreshes the window, so changed data needs the three in that order. Inversion, tag
// and lock take their places from the drawn rectangles in PInfo, which hold only for the page as
// last drawn. Drawing uses page twips, while inversion uses window twips, which are page twips
// less the scroll bars' values.
constexpr int ClosedPadlock = 478, OpenPadlock = 480, LimitedLabel = 483;
constexpr int LockPixels = 16, LockGapPixels = 20, TagPixels = 8;
constexpr int LimitLeftPixels = 192, LimitBelowPixels = 3, LimitWidthPixels = 95, LimitHeightPixels = 16;

int16_t& Steps(int column) { return PrintSteps(gPwork, column); }

int ScrollTop() { return TheDisplayWnd().DisWndVScroll.Value(); }
int ScrollLeft() { return TheDisplayWnd().DisWndHScroll.Value(); }

// The focus-chart kinds show the page view's pairs; the show's own set-up is
// back in place when the routine returns, however it ends.
class FocusPairsShown {
public:
    // The choice is made once and kept in on_, so the destructor swaps back exactly when this
    // swapped, even if gPwork changes in between.
    FocusPairsShown() : on_(gPwork == KindFocus || gPwork == KindFocus2) {
        if (on_) std::swap(FocusChartSetup, FocusViewPairs);
    }
    ~FocusPairsShown() {
        if (on_) std::swap(FocusChartSetup, FocusViewPairs);
    }
    // A copy would run the closing swap a second time and undo the restoring.
    FocusPairsShown(const FocusPairsShown&) = delete;
    FocusPairsShown& operator=(const FocusPairsShown&) = delete;

private:
    const bool on_;
};

// The stored range of a numbered kind: its whole range in the current system.
void WholeNumberRange() {
    int16_t low = 0, high = 0;
    switch (gPwork) {
        case KindChannel: low = 1, high = HighNums(gSysNum, ChannelCategory); break;
        case KindDimmer: low = 10, high = HighNums(gSysNum, DimmerCategory); break;
        case KindCircuitNum: low = 1, high = HighNums(gSysNum, CircuitNumCategory); break;
        case KindSystem: low = 0, high = 25; break;
        default:
            // Kinds outside the numbered ones return here and keep the low and high they had.
            if (gPwork < KindNumber1 || gPwork > KindNumber4) return;
            low = 1;
            // The kinds map to categories by offset: gPwork at KindNumber1 + 2 reads the high of
            // Number1Category + 2.
            high = HighNums(gSysNum, Number1Category + (gPwork - KindNumber1));
            break;
    }
    WhatToPrint(gPwork, WhatLow) = low;
    WhatToPrint(gPwork, WhatHigh) = high;
}

// What the page view sets up before a kind's page that the print job's own
// steps set up otherwise. The nothing-to-show message stays told until the
// next find step: the paint comes back here on every repaint.
void BeforePage() {
    // The flag is given its own value; what counts is that it is put back on return, whatever
    // find() does to it.
    const ScopedValue told(NoDataTold, NoDataTold);
    switch (gPwork) {
        case KindWorksheet:
        case KindReport: Print::RoutinesOf(gPwork).find(); break;
        case KindDimmerInfo: {
            MainCode3::SetPages();
            const int16_t system = Steps(PrintStepSystem);
            // A system outside 0 to SystemCount - 1 falls back to 0, before gSysNum is used as the
            // index into gHD.
            gSysNum = system >= 0 && system < SystemCount ? system : int16_t{0};
            // Replaces the general row range that ImagePrint set in its step 3, so BeforePage has
            // to run after that step.
            Steps(PrintStepNextRow) = 1;
            Steps(PrintStepLastRow) = gHD(gSysNum);
            break;
        }
        case KindFootnotes:
            MainCode3::SetPages();
            Print::FootnoteRange(Steps(PrintStepNextRow), Steps(PrintStepLastRow));
            break;
        default: break;
    }
}

// Four dotted lines across the whole paper at the print area's edges.
void DrawMarginLines(pf::Surface& surface) {
    // The pen is still dotted on return; ImagePrint makes it solid again in its step 6.
    surface.SetPenStyle(pf::PenDotted);
    surface.SetPenColor(pf::vbBlack);
    QW2::DrawLine(surface, gPaperL, gPrintT, gPaperR, gPrintT, false, false);
    QW2::DrawLine(surface, gPaperL, gPrintB, gPaperR, gPrintB, false, false);
    QW2::DrawLine(surface, gPrintL, gPaperT, gPrintL, gPaperB, false, false);
    QW2::DrawLine(surface, gPrintR, gPaperT, gPrintR, gPaperB, false, false);
}

bool Selected(int slot) { return PInfo(gPwork, slot, AttrSelected) != 0; }

// The top of the mode tabs' strip in the window, twips: the page view ends there.
int PageAreaBottom() { return BodyBottom + 2 * pf::ScreenTwipsPerPixelY(); }

// The page drawn on the main window stays above the tab strip while this lives.
class ClippedToPageArea {
public:
    explicit ClippedToPageArea(pf::Surface& surface) : surface_(surface) {
        // The clip is in page twips, so it moves with the bars: scrolled down by 1440, it runs
        // from 1440 to 1440 + PageAreaBottom().
        const int left = ScrollLeft(), top = ScrollTop();
        surface.SetClip(left, top, left + TheDisplayWnd().Width(), top + PageAreaBottom());
    }
    ~ClippedToPageArea() { surface_.NoClip(); }
    ClippedToPageArea(const ClippedToPageArea&) = delete;
    ClippedToPageArea& operator=(const ClippedToPageArea&) = delete;

private:
    pf::Surface& surface_;
};

// Inversion works in window twips, past any clip: the block is cut at the strip.
void InvertDrawn(pf::Surface& surface, int slot) {
    const int v = ScrollTop(), h = ScrollLeft();
    const int top = PInfo(gPwork, slot, AttrDrawnTop) - v;
    // With the strip at 9000, a block from 8500 to 9700 in the window is inverted down to 9000
    // only; one starting at 9200 ends above its own top and is left out by the next test.
    const int bottom = std::min(PInfo(gPwork, slot, AttrDrawnBottom) - v, PageAreaBottom());
    if (bottom <= top) return;
    QW2::InvertArea(surface, pf::ToInt16(top), pf::ToInt16(PInfo(gPwork, slot, AttrDrawnLeft) - h), pf::ToInt16(bottom),
                    pf::ToInt16(PInfo(gPwork, slot, AttrDrawnRight) - h));
}

// Limits both ends, since a scroll value plus the window's size can pass 16 bits: 30000 + 9000
// gives 32767.
int16_t Clamped(int twips) { return static_cast<int16_t>(std::clamp(twips, -32768, 32767)); }

}  // namespace

namespace MainCode4 {

void ImagePageSetup() {
    Print::GetPageDimensions();
    Misc::SysPrintInit();
    QW1::CheckHighs();
    gSysNum = 0;
    QW2::PenNormal();
}

void ImageFind() {
    ErrorTrap trap("ImageFind", "MainCode4");
    trap(1, [] {
        // The steps below index titles, print choices and routines by gPwork, so an impossible
        // kind becomes the worksheet first.
        if (gPwork < 0 || gPwork > LastKind) gPwork = KindWorksheet;
    });
    trap(2, [] {
        PworkTitle = PaperworkTitles(gPwork);
        gPrintItOut = 0;
        gRouteToPrinter = 0;
        qw::SetTwips();
        Print::GetPageDimensions();
        QW1::CheckHighs();
    });
    trap(3, [] { WholeNumberRange(); });
    trap(4, [] {
        WhatToPrint(gPwork, WhatWhole) = -1;
        // Emptied before the find, so that no note from an earlier run is carried into this one.
        PassNote.clear();
    });
    trap(5, [] {
        const FocusPairsShown pairs;
        Print::RoutinesOf(gPwork).find();
    });
}

// The steps fail separately: a page routine that breaks off still gets its margin lines, lock and
// inversion, and the later resets still happen.
void ImagePrint() {
    ErrorTrap trap("ImagePrint", "MainCode4");
    DisplayWnd& w = TheDisplayWnd();
    // Held outside the steps until the function returns, so it covers the margin lines and the
    // lock as well as the page. InvertDrawn, which a clip does not hold, cuts its blocks itself.
    const ClippedToPageArea clip(w.Surface());
    trap(1, [&] {
        gPrintItOut = 0;
        gRouteToPrinter = 0;
        qw::SetTwips();
        OutputForm = &w;
    });
    trap(2, [] {
        qw::ClearLayoutCells();
        Print::MarginsCheck(0);
    });
    trap(3, [] {
        // General start values, all rows from 0 to gNF; BeforePage narrows them for the dimmer and
        // footnotes pages.
        Steps(PrintStepNextRow) = 0;
        Steps(PrintStepLastRow) = gNF;
        Steps(PrintStepPageNumber) = 1;
        Steps(PrintStepFirstPage) = -1;
        PworkTitle = PaperworkTitles(gPwork);
        WhatToPrint(gPwork, WhatChoice) = 1;
    });
    trap(4, [] {
        const FocusPairsShown pairs;
        BeforePage();
        Print::RoutinesOf(gPwork).page();
    });
    trap(5, [&] { DrawMarginLines(w.Surface()); });
    trap(6, [&] {
        Layout2::DrawLayLock();
        w.Surface().SetPenStyle(pf::PenSolid);
    });
    // Comes after the drawing, because it needs the rectangles the page has just stored and
    // because anything drawn later would lie over the inverted blocks.
    trap(7, [] { Layout::InvertLayout(); });
    trap(8, [] { Layout::SetLayoutMenuStates(); });
    // A step of its own, so the choice set to 1 for the page goes back to 0 even after a failure.
    trap(9, [] { WhatToPrint(gPwork, WhatChoice) = 0; });
}

void ImageRedraw() {
    Layout::SetLayoutCaption();
    TheDisplayWnd().Refresh();
}

void CopyToLayoutWnd() {
    ErrorTrap trap("CopyToLayoutWnd", "MainCode4");
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(2, [] { Print::GetPageDimensions(); });
    // The part of the page in view: the drawing origin is at the bars' values.
    trap(3, [] {
        DisplayWnd& w = TheDisplayWnd();
        const int top = ScrollTop(), left = ScrollLeft();
        // Scrolled down by 1440 in a window 9000 high, this erases 1440 to 10440, the part
        // ImagePrint then fills.
        QW2::EraseRect(w.Surface(), Clamped(top), Clamped(left), Clamped(top + w.Height()), Clamped(left + w.Width()));
    });
    trap(4, [] { ImagePrint(); });
    // Separate from the drawing, so a failed page does not leave the hourglass up.
    trap(5, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

}  // namespace MainCode4

namespace Layout {

// Inversion is its own undoing: a second call with the same selection and rectangles restores the
// screen. Code that changes the selection therefore calls this before the change and again after
// it.
void InvertLayout() {
    ErrorTrap trap("InvertLayout", "Layout");
    pf::Surface* surface = nullptr;
    trap(1, [&] { surface = &TheDisplayWnd().Surface(); });
    if (!surface) return;
    trap(2, [&] {
        for (int slot = 0; slot <= LastSlot; ++slot)
            if (PInfo(gPwork, slot, AttrShown) != 0 && Selected(slot)) InvertDrawn(*surface, slot);
    });
    trap(3, [&] {
        // Selected body rows also invert the SlotMajorTitle rectangle, without asking for that
        // slot's own AttrSelected.
        if (PInfo(gPwork, SlotBodyRows, AttrSelected) == -1) InvertDrawn(*surface, SlotMajorTitle);
    });
}

// Frames a selected block and hangs a small black square on its bottom-right corner. The square's
// rectangle is stored under slot + 1, so this suits only a block whose tag is the next slot. An
// unselected block returns early and leaves that stored rectangle as it was.
void MakeTag(int slot) {
    ErrorTrap trap("MakeTag", "Layout");
    QW2::PenNormal();
    if (PInfo(gPwork, slot, AttrSelected) != -1) return;
    const ClippedToPageArea clip(TheDisplayWnd().Surface());
    int16_t top = 0, left = 0, bottom = 0, right = 0;
    trap(1, [&] {
        top = PInfo(gPwork, slot, AttrDrawnTop);
        left = PInfo(gPwork, slot, AttrDrawnLeft);
        bottom = PInfo(gPwork, slot, AttrDrawnBottom);
        right = PInfo(gPwork, slot, AttrDrawnRight);
        // A negative inset widens the rectangle, so the frame stands around the block and the tag
        // starts at the widened corner.
        QW2::InsetRect(top, left, bottom, right, -1);
        QW2::FrameRect(TheDisplayWnd().Surface(), top, left, bottom, right);
    });
    trap(2, [&] {
        // At 15 twips a pixel the tag is 120 twips square: a corner at 3000 down and 4000 across
        // puts its far corner at 3120 and 4120.
        const int16_t tagBottom = pf::ToInt16(bottom + gOutputTwipsY * TagPixels);
        const int16_t tagRight = pf::ToInt16(right + gOutputTwipsX * TagPixels);
        pf::Surface& surface = TheDisplayWnd().Surface();
        surface.SetPenColor(pf::vbBlack);
        surface.SetFillColor(pf::vbBlack);
        QW2::DrawLine(surface, right, bottom, tagRight, tagBottom, true, true);
        // Stored as drawn edges, so that FNHitBlock finds the tag and a drag on it can size the
        // text.
        PInfo(gPwork, slot + 1, AttrDrawnTop) = bottom;
        PInfo(gPwork, slot + 1, AttrDrawnLeft) = right;
        PInfo(gPwork, slot + 1, AttrDrawnBottom) = tagBottom;
        PInfo(gPwork, slot + 1, AttrDrawnRight) = tagRight;
    });
}

void TagFixedText() { MakeTag(SlotFixedText); }

}  // namespace Layout

namespace Layout2 {

// Shared by drawing and click test, so the two agree. The top follows the column headers as last
// drawn. With gPrintL at 1440 and 15 twips a pixel, the square runs from 1140 to 1380, which
// leaves 4 pixels before the print area.
LockSquare LayLockSquare() {
    const int top = PInfo(gPwork, SlotColumnHeaders, AttrDrawnTop);
    const int left = gPrintL - LockGapPixels * pf::ScreenTwipsPerPixelX();
    return {top, left, top + LockPixels * pf::ScreenTwipsPerPixelY(), left + LockPixels * pf::ScreenTwipsPerPixelX()};
}

void DrawLayLock() {
    ErrorTrap trap("DrawLayLock", "Layout2");
    trap(1, [] {
        const LockSquare square = LayLockSquare();
        pf::Surface& surface = TheDisplayWnd().Surface();
        // These kinds get the square erased instead of a padlock.
        if (gPwork == KindWorksheet || gPwork == KindCheatSheet || gPwork == KindReport) {
            QW2::EraseRect(surface, pf::ToInt16(square.top), pf::ToInt16(square.left), pf::ToInt16(square.bottom),
                           pf::ToInt16(square.right));
            return;
        }
        const int picture = PageOpts(gPwork, OptWidthsLocked) == -1 ? ClosedPadlock : OpenPadlock;
        QW1::DrawPicture(surface, picture, pf::ToInt16(square.top), pf::ToInt16(square.left));
    });
}

bool FNCheckLayLockClick() {
    ErrorTrap trap("FNCheckLayLockClick", "Layout2");
    bool on = false;
    trap(1, [&] {
        const LockSquare s = LayLockSquare();
        // Tests the stored mouse position, in page twips; the right and bottom edges lie outside
        // the square.
        on = LastMouseX >= s.left && LastMouseX < s.right && LastMouseY >= s.top && LastMouseY < s.bottom;
    });
    return on;
}

namespace {

// Adding the scroll value keeps the label at one place in the window while the page moves:
// BodyBottom 9000, 3 pixels of 15 twips and a scroll of 1440 give 10485.
int LimitTop() { return BodyBottom + LimitBelowPixels * gOutputTwipsY + ScrollTop(); }
int LimitLeft() { return BodyLeft + LimitLeftPixels * gOutputTwipsX + ScrollLeft(); }

}  // namespace

void DrawLayoutLimit() {
    ErrorTrap trap("DrawLayoutLimit", "Layout2");
    trap(1, [] {
        if (!pf::ActiveForm() || CurrentLimit == 0) return;
        QW1::DrawPicture(TheDisplayWnd().Surface(), LimitedLabel, pf::ToInt16(LimitTop()), pf::ToInt16(LimitLeft()));
    });
}

bool FNOnLayoutLimit(int x, int y) {
    // The same corner DrawLayoutLimit uses, with the label's 95 by 16 pixels from there. Whether a
    // limit is active is not asked here; PageModePress tests CurrentLimit first.
    const int top = LimitTop(), left = LimitLeft();
    return x >= left && x < left + LimitWidthPixels * gOutputTwipsX && y >= top &&
           y < top + LimitHeightPixels * gOutputTwipsY;
}

}  // namespace Layout2
