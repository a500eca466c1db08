// print/page_index.cpp: recording the first page of each phrase and printing the index.
#include "print/page_index.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "draw/widest_texts.h"
#include "draw/wrapped_text.h"
#include "model/chop_text.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "print/page_notes.h"
#include "print/printing_routine.h"
#include "print/special_pages.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"

namespace Print2 {
namespace {

// Leader dots after a phrase before the box cuts them.
constexpr int LeaderLength = 240;

// A phrase list can be the major just while gWhere lies in the list range; callers then subtract
// FirstListCategory to get the zero-based list number.
bool MajorIsList() { return gWhere >= FirstListCategory && gWhere <= LastListCategory; }

// The display positions still waiting to be printed, in display order.
std::vector<int> RemainingEntries(int list) {
    // An entry waits while its first page is above 0. DrawEntry sets that cell back to 0, so
    // calling this again for the next index page yields just what is left over.
    std::vector<int> entries;
    for (int p = 1; p <= gEX(list); ++p) {
        if (PageIndexFirstPage(p) > 0) entries.push_back(p);
    }
    return entries;
}

// Horizontal measures shared by the rows of the index, worked out once in PrintPageIndex.
// secondLeft is the left edge of the second column's name box.
struct IndexColumns {
    int32_t width = 0;  // the name box, which runs under the number box
    int32_t numberWidth = 0;
    int32_t secondLeft = 0;
};

// Draws one phrase with its leader and page number, then clears the recorded page; that clearing
// is what marks the entry as printed.
void DrawEntry(int list, int position, int32_t left, int32_t numberLeft, int16_t top, int16_t bottom,
               const IndexColumns& columns) {
    pf::Surface& surface = OutputSurface();
    // The position is a place in the display order; CategoryOrderPointers turns it into the slot
    // where the phrase itself is stored.
    const std::string phrase = QW2::TrimAll(CategoryPhrases(CategoryOrderPointers(position, list), list));
    const int32_t boxWidth = columns.width - OutputPixelsX(2);
    // The box cuts the leader anyway: start the cut from a few dots more than can fit,
    // so a long list does not measure every one of the 240.
    const double dotWidth = std::max(1.0, OutputSurface().MeasureWidth("."));
    // With a box of 3000 twips and dots 50 twips wide this gives 60 + 2 = 62 dots. The floor of
    // 1.0 on the dot width keeps the division sound when a dot measures nothing.
    const int fitting = static_cast<int>(boxWidth / dotWidth) + 2;
    // A phrase longer than the leader length makes the difference negative, so it is raised to 0
    // before it becomes a string length.
    const int dots = std::max(0, std::min(LeaderLength - static_cast<int>(phrase.size()), fitting));
    const std::string text = QW2::FNChopStr(surface, phrase + " " + std::string(dots, '.'), boxWidth);
    QW2::TextBox(surface, text, top, pf::ToInt16(left), bottom, pf::ToInt16(left + columns.width), AlignLeft);
    QW2::TextBox(surface, " " + std::to_string(PageIndexFirstPage(position)), top, pf::ToInt16(numberLeft), bottom,
                 pf::ToInt16(numberLeft + columns.numberWidth), AlignRight);
    // Must follow the drawing of the number above, which still reads this cell.
    PageIndexFirstPage(position) = 0;
}

// Draws the rows of one page from y; false when entries are left for another page.
bool DrawIndexPage(int list, int16_t y, int32_t rowHeight, const IndexColumns& columns) {
    // The list is taken once, before drawing starts, because DrawEntry empties the cells it was
    // built from; the indexes below stay valid for the whole page.
    const std::vector<int> entries = RemainingEntries(list);
    const int count = static_cast<int>(entries.size());
    // The first column takes the odd entry; its rows stop at the cap worked out for this page's top.
    const int rowCap = pf::CInt(double(gPrintB - y) / double(rowHeight) - 1.0);
    // With 25 entries the left column gets 13 and the right one starts at entry 13 (counting from
    // 0). With a cap of 10 the left gets entries 0 to 9 and the right starts at 10. A negative cap
    // becomes 0 and leaves the left column empty.
    const int share = std::max(0, std::min((count + 1) / 2, rowCap));
    const int32_t secondNumberLeft = columns.secondLeft + columns.width + OutputPixelsX(1);
    int printed = 0;
    for (int row = 0;; ++row) {
        const int16_t bottom = pf::ToInt16(y + rowHeight);
        const bool firstLeft = row < share;
        // The right column may run longer than the left when the cap cut the share.
        const bool secondLeft = share + row < count;
        if (firstLeft) DrawEntry(list, entries[row], gPrintL, gPrintL + columns.width, y, bottom, columns);
        if (secondLeft) DrawEntry(list, entries[share + row], columns.secondLeft, secondNumberLeft, y, bottom, columns);
        printed += (firstLeft ? 1 : 0) + (secondLeft ? 1 : 0);
        // Done when the entries are used up or when neither column has one for the next row; an
        // empty list ends here in its first round.
        if (printed >= count || (row + 1 >= share && share + row + 1 >= count)) return true;
        y = bottom;
        // The room is tested after a row is drawn, so a call with entries left prints at least one
        // row and the caller's loop moves on.
        if (y + rowHeight >= gPrintB) return false;
    }
}

}  // namespace

// Zero stands for a phrase with no page recorded, which RemainingEntries leaves out of the index.
void ClearPageIndex() { PageIndexFirstPage.Fill(0); }

// Searches the display order for the position that holds the slot, since the pages are stored by
// position and not by slot.
void SetPageIndex(int16_t slot, int16_t page) {
    ErrorTrap trap("SetPageIndex", "Print2");
    trap(1, [&] {
        if (!MajorIsList()) return;
        const int list = gWhere - FirstListCategory;
        for (int p = 1; p <= gEX(list); ++p) {
            if (CategoryOrderPointers(p, list) != slot) continue;
            // The first page recorded wins, so a group that runs on over several pages keeps the
            // page where it began.
            if (PageIndexFirstPage(p) == 0) PageIndexFirstPage(p) = page;
            return;
        }
    });
}

// Runs as numbered steps that pass their results on through the locals declared here: heading,
// column measures, then pages until DrawIndexPage reports that nothing is left.
void PrintPageIndex() {
    ErrorTrap trap("PrintPageIndex", "Print2");
    int16_t y = 0;
    int16_t headerHeight = 0;
    int list = 0;
    bool listMajor = false;
    IndexColumns columns;
    int32_t rowHeight = 0;
    trap(1, [] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        QW2::PenNormal();
    });
    trap(2, [] {
        ProgressStart = MillisecondOfDay();
        QW1::ShowProgress(0, 0, "Printing Index - Press Escape to abort");
    });
    trap(3, [] {
        qw::SetTwips();
        StartSpecialPage();
    });
    trap(4, [&] { y = pf::ToInt16(FNSpecialPageHead(0, 1) + OutputPixelsY(10)); });
    trap(5, [&] {
        // The title takes the font of whichever slot has the taller line; on a tie it is the
        // column headers' font.
        const int16_t slot = PInfo(gPwork, SlotMajorTitle, AttrLineHt) > PInfo(gPwork, SlotColumnHeaders, AttrLineHt)
                                 ? SlotMajorTitle
                                 : SlotColumnHeaders;
        headerHeight = pf::ToInt16(PInfo(gPwork, SlotColumnHeaders, AttrLineHt) + OutputPixelsY(2));
        QW1::SetFontSizeSty(slot);
        QW2::TextBox(OutputSurface(), "PAGE INDEX", y, gPrintL, pf::ToInt16(y + headerHeight), gPrintR, AlignLeft);
        // Two header heights: one for the title's box and one left blank below it.
        y = pf::ToInt16(y + 2 * headerHeight);
    });
    trap(6, [&] {
        // Without a list as major the flag stays false, so the page loop is skipped while the
        // closing step still runs.
        listMajor = MajorIsList();
        if (!listMajor) return;
        list = gWhere - FirstListCategory;
        // The body font has to be set before the next step measures the number and phrase widths
        // in it.
        QW1::SetFontSizeSty(SlotBodyRows);
    });
    trap(7, [&] {
        columns.numberWidth = QW1::FNTextWidth("9999") + OutputPixelsX(2);
        columns.width = QW1::FNMaxWidth(OutputSurface(), static_cast<int16_t>(list), 0) + columns.numberWidth;
        // Both columns, their number boxes and the gap between them stay inside the print area.
        const int32_t room = int32_t(gPrintR) - gPrintL - 2 * columns.numberWidth - OutputPixelsX(300) -
                             OutputPixelsX(1);
        // The room is shared by two equal columns: 5085 twips allow 2542 each. A print area too
        // narrow for the gap and numbers gives 0 and not a negative width.
        columns.width = std::max<int32_t>(0, std::min(columns.width, room / 2));
        columns.secondLeft = gPrintL + columns.width + columns.numberWidth + OutputPixelsX(300);
        // At least 1, because DrawIndexPage divides by the row height.
        rowHeight = std::max<int32_t>(1, PInfo(gPwork, SlotBodyRows, AttrLineHt) + OutputPixelsY(2));
    });
    trap(8, [&] {
        while (listMajor && !DrawIndexPage(list, y, rowHeight, columns)) {
            if (gPrintItOut != 0) pf::ThePrinter().NewPage();
            PrintSteps(0, PrintStepPageStarted) = 0;
            // Continuation pages carry no PAGE INDEX title, so the rows start one header height
            // below the page head.
            y = pf::ToInt16(FNSpecialPageHead(0, 1) + headerHeight);
            QW1::SetFontSizeSty(SlotBodyRows);
        }
    });
    trap(9, [] {
        if (gPrintItOut != 0) MainCode3::RouteBackToScreen();
        pf::SetScreenMousePointer(pf::vbDefault);
        // Leaves the page marked as started, the state in which PageEject will end it.
        PrintSteps(0, PrintStepPageStarted) = -1;
    });
}

void PageIndexWhenAsked() {
    if (PageIndexesAllowed != -1 || PageOpts(gPwork, OptPageIndex) != -1 || gPrintItOut == 0) return;
    // PageEject does nothing for an empty find (gNF of -1), so the row count is set to 0 first to
    // let the last page of the printout go out before the index starts.
    gNF = 0;
    qw::PageEject();
    PrintPageIndex();
}

}  // namespace Print2
