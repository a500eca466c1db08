// checks/ReportsWnd.cpp: the Reports window.
#include "checks/ReportsWnd.h"

#include <algorithm>

#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/window_placements.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/output_state.h"
#include "state/settings_state.h"

namespace {

constexpr int InsideWidth = 6780, InsideHeight = 3510;
constexpr int ReportTextTop = 15, ReportTextWidth = 6735, ReportTextHeight = 3450;
constexpr int BothScrollBars = 3;
// What the window's height loses to its caption, beside the frame allowance.
constexpr int CaptionAllowance = 270;

// The window's own font is the text box's, so that a width measured on the
// window counts characters of the box.
void TakeReportFont(pf::Form& window) {
    window.Surface().SetFontFace(ReportWindowFace);
    window.Surface().SetFontPoints(ReportPoints);
}

}  // namespace

ReportsWnd::ReportsWnd() : Form("ReportsWnd", InsideWidth, InsideHeight) {
    SetCaption("Reports");
    SetMinButton(true);
    SetMaxButton(true);
    SetFont(pf::FontSpec{ReportWindowFace, ReportPoints});
    ReportTxt.Move(0, ReportTextTop, ReportTextWidth, ReportTextHeight);
    ReportTxt.SetMultiLine(true);
    // No wrapping: the columns of a table stay in line.
    ReportTxt.SetScrollBars(BothScrollBars);
    ReportTxt.SetFont(pf::FontSpec{ReportWindowFace, ReportPoints});
}

ReportsWnd& TheReportsWnd() { return OneWindow<ReportsWnd>(); }

ReportsWnd& ReportsWnd::ShowEmpty() {
    ReportsWnd& w = TheReportsWnd();
    // Shown also when open: one left behind another window comes forward.
    w.Show(pf::vbModeless);
    w.ReportTxt.SetText("");
    return w;
}

ReportsWnd& ReportsWnd::Reopen() {
    ReportsWnd& w = TheReportsWnd();
    if (w.Loaded()) w.Unload();
    w.Show(pf::vbModeless);
    return w;
}

int ReportsWnd::FrameAllowance() {
    const double tx = pf::ScreenTwipsPerPixelX();
    const int frames = pf::CInt(pf::GetSystemMetrics(pf::SM_CXFRAME) * 2 * tx);
    return pf::CInt(frames + 2 * tx);
}

void ReportsWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ReportsWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    // Its size too once one is stored: a first opening keeps the built size.
    trap(2, [this] { Init::RestoreWindowPlace(WindowNumber, *this, WindowPlace(WindowNumber, PlaceWidth) > 0); });
    trap(3, [this] {
        OutputForm = this;
        qw::SetTwips();
    });
    // A report's widths are measured before the window first paints.
    trap(4, [this] { TakeReportFont(*this); });
}

void ReportsWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "ReportsWnd");
    trap(1, [this] {
        OutputForm = this;
        qw::SetTwips();
    });
    trap(2, [this] { TakeReportFont(*this); });
}

void ReportsWnd::Form_Resize() {
    IgnoreErrors([this] {
        if (WindowState() == pf::vbMinimized) return;
        const int m = FrameAllowance();
        if (Height() <= m + CaptionAllowance) return;
        // Never below the inside, where it would hide its own scroll bar.
        ReportTxt.SetHeight(std::min(Height() - (m + CaptionAllowance), ScaleHeight() - ReportTextTop));
        if (Width() > m) ReportTxt.SetWidth(Width() - m);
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
