// worksheet/worksheet_extents.cpp: the worksheet body's extents and scroll bars.
#include "worksheet/worksheet_extents.h"

#include "core/error_trap.h"
#include "draw/output_surface.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/show_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/worksheet_rows.h"

namespace {

constexpr int LeastBodyBottom = 720;
constexpr int BarTop = 721;
constexpr int HBarIndent = 3785;
constexpr int HBarRise = 970;
constexpr int EdgeRoom = 240;

DisplayWnd& Window() {
    if (!DisplayWndForm) pf::Raise(ErrObjectNotSet, "Object variable or With block variable not set");
    return dynamic_cast<DisplayWnd&>(*DisplayWndForm);
}

}  // namespace

namespace Display {

int32_t InnerHeight(int outerHeight) {
    const int captionAndMenu = pf::GetSystemMetrics(pf::SM_CXEDGE) + pf::GetSystemMetrics(pf::SM_CXSIZE) +
                               pf::GetSystemMetrics(pf::SM_CYMENU) + 2 * pf::GetSystemMetrics(pf::SM_CXFRAME);
    return outerHeight - int32_t{captionAndMenu} * pf::ScreenTwipsPerPixelY();
}

int16_t BodyBottomFor(int outerHeight) { return pf::ToInt16(InnerHeight(outerHeight) - (PixelsX(5) + EdgeRoom)); }

int16_t BodyRightFor(int outerWidth) {
    return pf::ToInt16(outerWidth - (PixelsX(2 * pf::GetSystemMetrics(pf::SM_CXFRAME)) + EdgeRoom) - PixelsX(1));
}

// Each step of the sizing routines may fail while the window changes state;
// the next step runs all the same and nothing is reported.
void SizeWorksheetArea() {
    DisplayWnd* window = nullptr;
    IgnoreErrors([&] {
        window = &Window();
        window->SetScaleLeft(0);
        window->SetScaleTop(0);
    });
    if (!window) return;
    const int state = window->WindowState();
    if (state != pf::vbNormal && state != pf::vbMaximized) return;
    IgnoreErrors([&] { BodyBottom = BodyBottomFor(window->Height()); });
    if (BodyBottom <= LeastBodyBottom) return;
    IgnoreErrors([&] { BodyRight = BodyRightFor(window->Width()); });
    IgnoreErrors([&] {
        window->DisWndVScroll.Move(BodyRight + 1, BarTop, window->DisWndVScroll.Width(),
                                   BodyBottom - LeastBodyBottom + PixelsY(2));
    });
    IgnoreErrors([&] {
        const int top = window->Height() - HBarRise - (PixelsX(pf::GetSystemMetrics(pf::SM_CYFRAME)) + PixelsY(3));
        window->DisWndHScroll.Move(BodyLeft + HBarIndent, top, BodyRight - BodyLeft - HBarIndent,
                                   window->DisWndHScroll.Height());
    });
}

void SizeLayoutArea() {
    DisplayWnd* window = nullptr;
    IgnoreErrors([&] { window = &Window(); });
    if (!window) return;
    pf::VScrollBar& vBar = window->DisWndVScroll;
    pf::HScrollBar& hBar = window->DisWndHScroll;
    int32_t inner = 0;
    IgnoreErrors([&] { inner = InnerHeight(window->Height()); });
    IgnoreErrors([&] { BodyBottom = BodyBottomFor(window->Height()); });
    IgnoreErrors([&] { BodyRight = BodyRightFor(window->Width()); });
    // The vertical bar's left edge takes the horizontal value read before
    // the maxima change it.
    IgnoreErrors([&] { vBar.Move(BodyRight + hBar.Value() + 1, vBar.Value(), vBar.Width(), BodyBottom + PixelsY(2)); });
    IgnoreErrors([&] { vBar.SetMax(pf::CInt(pf::ThePrinter().PageHeight() - window->Height() / 2.0)); });
    IgnoreErrors([&] { hBar.SetMax(pf::CInt(pf::ThePrinter().PageWidth() - window->Width() / 2.0)); });
    IgnoreErrors([&] {
        hBar.Move(BodyLeft + hBar.Value() + HBarIndent, vBar.Value() + inner - (hBar.Height() - PixelsY(1)),
                  BodyRight - BodyLeft - HBarIndent, hBar.Height());
    });
}

void ListBtnEnable() {
    ErrorTrap trap("ListBtnEnable", "Display");
    trap(1, [&] {
        const bool listColumn = gCid == MarkCategory || gCid >= FirstListCategory;
        Window().DisplayListBtn.SetEnabled(listColumn && gNF >= 0);
    });
}

}  // namespace Display
