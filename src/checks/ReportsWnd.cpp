// checks/ReportsWnd.cpp: the Reports window.
#include "checks/ReportsWnd.h"

#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/window_placements.h"
#include "draw/fonts_styles.h"
#include "platform/drawing/window_surface.h"
#include "state/output_state.h"
#include "state/settings_state.h"

namespace {

constexpr int InsideWidth = 9600, InsideHeight = 6000;
constexpr int BothScrollBars = 3;

}  // namespace

ReportsWnd::ReportsWnd() : Form("ReportsWnd", InsideWidth, InsideHeight) {
    SetCaption("Reports");
    SetMinButton(true);
    SetMaxButton(true);
    // The window's own font is the text box's, so that a width measured on
    // the window counts characters of the box.
    SetFont(pf::FontSpec{ReportWindowFace, ReportPoints});
    ReportTxt.Move(0, 0, InsideWidth, InsideHeight);
    ReportTxt.SetMultiLine(true);
    // No wrapping: the columns of a table stay in line.
    ReportTxt.SetScrollBars(BothScrollBars);
    ReportTxt.SetFont(pf::FontSpec{ReportWindowFace, ReportPoints});
}

ReportsWnd& TheReportsWnd() { return OneWindow<ReportsWnd>(); }

ReportsWnd& ReportsWnd::ShowEmpty() {
    ReportsWnd& w = TheReportsWnd();
    if (!w.Visible()) w.Show(pf::vbModeless);
    w.ReportTxt.SetText("");
    return w;
}

ReportsWnd& ReportsWnd::Reopen() {
    ReportsWnd& w = TheReportsWnd();
    if (w.Loaded()) w.Unload();
    w.Show(pf::vbModeless);
    return w;
}

void ReportsWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ReportsWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    // Its size too once one is stored: a first opening keeps the built size.
    trap(2, [this] { Init::RestoreWindowPlace(WindowNumber, *this, WindowPlace(WindowNumber, PlaceWidth) > 0); });
    trap(3, [this] {
        Surface().SetFontFace(ReportWindowFace);
        Surface().SetFontPoints(ReportPoints);
    });
}

void ReportsWnd::Form_Resize() {
    IgnoreErrors([this] {
        if (WindowState() == pf::vbMinimized) return;
        ReportTxt.Move(0, 0, ScaleWidth(), ScaleHeight());
    });
}

void ReportsWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "ReportsWnd");
    trap(1, [this] { Init::SaveWindowPlace(WindowNumber, *this); });
    trap(2, [this] {
        WindowOpen(WindowNumber) = 0;
        if (OutputForm == this) OutputForm = nullptr;
    });
}
