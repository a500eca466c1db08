// checks/tech_reports_list.cpp: the Technical Reports window's list.
#include "checks/tech_reports_list.h"

#include <algorithm>
#include <string>

#include "checks/TechReportsWnd.h"
#include "checks/tech_reports.h"
#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "platform/drawing/strings.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/show_state.h"

namespace Report1 {

namespace {

// The row height in whole twips, in the list's font; drawing and clicks
// both measure it so, whatever font the fields left on the window.
int16_t RowHeight(pf::Surface& s) {
    // The height is measured only after the list's font is set, and that font stays on the surface
    // afterwards.
    QW2::SetFontHere(s, TechReportsWnd::WindowNumber);
    return pf::ToInt16(pf::CInt(s.MeasureHeight(HeightSample)));
}

}  // namespace

void TechRefresh() {
    ErrorTrap trap("TechRefresh", "Report1");
    TechReportsWnd& w = TheTechReportsWnd();
    pf::Surface& s = w.Surface();
    int count = 0;
    // With last below first, section 5 draws no rows unless section 4 has set the range.
    int16_t h = 0, first = 1, last = 0;
    trap(1, [&] { QW2::SetFontHere(s, TechReportsWnd::WindowNumber); });
    trap(2, [&] {
        // The whole list is counted, rows scrolled out of view included, because the status line
        // gives the total.
        for (int i = 0; i <= TechReportsWnd::LastChoice; ++i)
            if (ScratchList(i) == TechReportsWnd::Ticked) ++count;
    });
    trap(3, [&] {
        QW2::PenNormal();
        QW2::ListArea(s, TechReportsWnd::ListTop, TechReportsWnd::ListLeft, TechReportsWnd::ListBottom,
                      TechReportsWnd::ListRight);
    });
    trap(4, [&] {
        first = pf::ToInt16(w.TechScrollBar.Value());
        h = RowHeight(s);
        const int visible = (TechReportsWnd::ListBottom - TechReportsWnd::ListTop) / (h + 2 * gOutputTwipsY);
        // The cut at LastTechReport keeps the rows to reports that exist: first at 5 with 11
        // visible would give 16 and is held at 12.
        last = pf::ToInt16(std::min(first + visible, int{Report::LastTechReport}));
    });
    trap(5, [&] {
        int16_t y = TechReportsWnd::ListTop;
        const int16_t markRight = pf::ToInt16(TechReportsWnd::ListLeft + 20 * gOutputTwipsX);
        const int16_t nameLeft = pf::ToInt16(TechReportsWnd::ListLeft + 21 * gOutputTwipsX);
        for (int16_t report = first; report <= last; ++report) {
            const int16_t bottom = pf::ToInt16(y + h);
            s.SetFontFace(CheckMarkFace);
            s.SetFontPoints(CheckMarkPoints);
            QW2::TextBox(s, ScratchList(report) == TechReportsWnd::Ticked ? CheckMarkText : "", y,
                         TechReportsWnd::ListLeft, bottom, markRight, AlignCentre);
            // The check mark has just changed the face and size, so the list's font is set again
            // for each name.
            QW2::SetFontHere(s, TechReportsWnd::WindowNumber);
            QW2::TextBox(s, pf::LoadResString(pf::StrTechReportNames + report), y, nameLeft, bottom,
                         TechReportsWnd::ListRight, AlignLeft);
            // Rows lie h plus one gOutputTwipsY apart. FNTechCheckRow divides by the same pitch,
            // so a change here has to be made there too, or clicks pick the wrong report.
            y = pf::ToInt16(bottom + gOutputTwipsY);
        }
    });
    trap(6, [&] { w.StatusTxt.SetCaption("Reports selected: " + pf::Str(count)); });
}

int16_t FNTechCheckRow() {
    ErrorTrap trap("FNTechCheckRow", "Report1");
    int16_t row = -1;
    trap(1, [&] {
        TechReportsWnd& w = TheTechReportsWnd();
        const int pitch = RowHeight(w.Surface()) + gOutputTwipsY;
        // Whole rows below the top of the list are added to the scroll position: with a pitch of
        // 240, a click 500 below ListTop while the bar stands at 3 gives 2 + 3, report 5.
        const int found = (MouseY - TechReportsWnd::ListTop) / pitch + w.TechScrollBar.Value();
        // A click below the last report gives -1, the same answer row starts with, so callers have
        // one value for no report.
        row = pf::ToInt16(found > Report::LastTechReport || found <= 0 ? -1 : found);
    });
    return row;
}

}  // namespace Report1
