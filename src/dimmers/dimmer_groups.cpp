// dimmers/dimmer_groups.cpp: the dimmer groups window's list drawn and pressed.
#include "dimmers/dimmer_groups.h"

#include <algorithm>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "dimmers/DimmerGroupsWnd.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/auto_assign_state.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"

namespace Utilities {

namespace {

// The rows fit in a height of 2475 twips; the scroll bar pages by 2535.
constexpr int16_t GroupRowsHeight = 2475, GroupPageHeight = 2535;
constexpr int16_t GroupLetterLeft = 3290, GroupLetterRight = 3960, GroupNameLeft = 3990, GroupNameRight = 7065;
// The rule starts 35 twips left of the letter column and ends 15 right of the name column, so it
// underlines both.
constexpr int16_t GroupRuleLeft = 3255, GroupRuleRight = 7080;
constexpr int32_t GroupRuleGrey = 0xC0C0C0;
constexpr double GroupListPoints = 9.75;

// '@' comes just before 'A' in the character set, so group 1 gives A and group 2 gives B. A number
// outside the groups gives an empty text, which leaves the letter column blank.
std::string GroupLetter(int16_t group) {
    if (group < 1 || group > DimmerGroupsWnd::GroupCount) return {};
    return std::string(1, char('@' + group));
}

// The buttons count from 0 and the groups from 1; with no button set the answer is group 1.
int16_t CurrentGroup(DimmerGroupsWnd& w) {
    int16_t group = 1;
    w.GrpBtn.ForEach([&](pf::OptionButton& button, int i) {
        if (button.Value()) group = int16_t(i + 1);
    });
    return group;
}

// The scroll bar's row, 0 when it is outside the list.
int16_t FirstRowShown(DimmerGroupsWnd& w) {
    const int v = w.GroupScrollBar.Value();
    return int16_t(v < 0 || v > int(w.Shown.size()) ? 0 : v);
}

// Row heights are measured from the surface's current font, so measuring and drawing both set it
// here to agree on where rows fall.
void SetFont(pf::Surface& s) {
    s.SetFontFace("Arial");
    s.SetFontPoints(GroupListPoints);
    s.SetFontBold(false);
}

}  // namespace

// Leaves the list font set on the surface passed in. A text height of 225 twips on a screen of 15
// twips to the pixel gives a step of 240.
int16_t FNGroupRowStep(pf::Surface& window) {
    SetFont(window);
    const int16_t h = pf::CInt(window.MeasureHeight(HeightSample));
    return pf::CInt(h + pf::ScreenTwipsPerPixelY());
}

// Whole rows only: at a step of 240, 2475 / 240 gives 10, and the part row left over is not drawn.
int16_t FNGroupRowsShown(int16_t step) { return int16_t(GroupRowsHeight / step); }
int16_t FNGroupPage(int16_t step) { return int16_t(GroupPageHeight / step); }

void GroupWndShow(DimmerGroupsWnd& w) { GroupWndShow(w, w.Surface()); }

void GroupWndShow(DimmerGroupsWnd& w, pf::Surface& s) {
    ErrorTrap trap("GroupWndShow", "Utilities");
    const int16_t count = int16_t(w.Shown.size());
    // Positions count from 0, so twelve names give a highest position of 11.
    trap(1, [&] { w.GroupScrollBar.SetMax(count - 1); });
    trap(2, [&] {
        int16_t top = DimmerGroupsWnd::ListTop, left = DimmerGroupsWnd::ListLeft;
        int16_t bottom = DimmerGroupsWnd::ListBottom, right = DimmerGroupsWnd::ListRight;
        QW2::FrameRect(s, top, left, bottom, right);
        // Moves the four edges inward by 2, so the erasing that follows clears the old rows but
        // spares the frame just drawn.
        QW2::InsetRect(top, left, bottom, right, 2);
        QW2::EraseRect(s, top, left, bottom, right);
    });
    // Comes after the erasing, so a list that has become empty shows a bare frame and no old
    // names.
    if (count == 0) return;
    trap(3, [&] {
        SetFont(s);
        const int16_t h = pf::CInt(s.MeasureHeight(HeightSample));
        const int16_t step = FNGroupRowStep(s);
        const int16_t first = int16_t(FirstRowShown(w) + 1);
        // With the bar at 4, ten rows to a view and twelve names, first is 5 and last is the
        // smaller of 14 and 12, so eight rows are drawn.
        const int16_t last = int16_t(std::min<int>(first - 1 + FNGroupRowsShown(step), count));
        int16_t top = DimmerGroupsWnd::FirstRowTop;
        for (int16_t row = first; row <= last; ++row) {
            // Rows count from 1 and Shown from 0. Shown gives the name's slot in the tables, and
            // both the group and the phrase are looked up by that slot, not by the row.
            const int16_t slot = w.Shown[std::size_t(row - 1)];
            const int16_t bottom = int16_t(top + h);
            QW2::TextBox(s, GroupLetter(DimmerGroups(slot)), top, GroupLetterLeft, bottom, GroupLetterRight,
                         AlignCentre);
            QW2::TextBox(s, QW2::TrimAll(CategoryPhrases(slot, AutoAssignGroupList)), top, GroupNameLeft, bottom,
                         GroupNameRight, AlignLeft);
            s.SetPenColor(GroupRuleGrey);
            s.DrawSegment(GroupRuleLeft, bottom, GroupRuleRight, bottom);
            // The pen is put back after each rule so that the grey does not carry over into later
            // drawing.
            s.SetPenColor(pf::vbBlack);
            QW2::PenNormal();
            top = int16_t(top + step);
        }
    });
}

// Changes only the stored groups and the anchor; nothing is drawn here, so the caller has to show
// the list again.
void FindGroupClick(DimmerGroupsWnd& w) {
    ErrorTrap trap("FindGroupClick", "Utilities");
    const int count = int(w.Shown.size());
    int16_t row = -1;
    trap(1, [&] {
        // The same step as in the drawing, so a press meets the row seen there. With the bar at 4
        // and a step of 240, a press 500 twips below the first row's top is row 4 + 2 + 1 = 7.
        const int16_t step = FNGroupRowStep(w.Surface());
        // Truncated toward zero: the band above the first row's top is the first row.
        const int r = FirstRowShown(w) + (MouseY - DimmerGroupsWnd::FirstRowTop) / step + 1;
        row = int16_t(r < 1 || r > count ? -1 : r);
    });
    trap(2, [&] {
        if (row == -1) return;
        const int16_t group = CurrentGroup(w);
        int from = row, to = row;
        if (ShiftDown != 0) {
            // Leaves this step only: a Shift press without an anchor assigns nothing, but its row
            // becomes the anchor below.
            if (w.GroupAnchor == -1) return;
            from = std::min<int>(w.GroupAnchor, row);
            to = std::max<int>(w.GroupAnchor, row);
        }
        // Every row of the run gets the group chosen by the buttons, whatever group the anchor's
        // row has.
        for (int p = from; p <= to; ++p) DimmerGroups(w.Shown[std::size_t(p - 1)]) = group;
    });
    // Also stored when the press missed the names: the anchor is then -1, and a following Shift
    // press has nothing to extend from.
    w.GroupAnchor = row;
}

}  // namespace Utilities
