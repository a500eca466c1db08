// worksheet/editing/FreeSpaceWnd.cpp: the Free Space window's rows, its open
// flag and its place.
#include "worksheet/editing/FreeSpaceWnd.h"

#include "core/error_trap.h"
#include "core/window_placements.h"
#include "platform/windows/screen.h"
#include "state/output_state.h"
#include "state/settings_state.h"
#include "worksheet/editing/free_space.h"

namespace {

constexpr int FigureWidth = 750, NameLeft = 975, NameWidth = 1485, FreeRowHeight = 255;
constexpr int FirstListTop = 540, ListPitch = 290;

}  // namespace

FreeSpaceWnd& TheFreeSpaceWnd() { return OneWindow<FreeSpaceWnd>(); }

FreeSpaceWnd::FreeSpaceWnd() : Form("FreeSpaceWnd", 2520, 4005) {
    SetCaption("Free Space");
    SetDialogStyle(pf::BorderStyle::FixedSingle);
    SetControlBox(true);
    SetFont(pf::FontSpec{"Arial", 9});

    FreeUnitsN.Move(0, 150, FigureWidth, FreeRowHeight);
    Label1.Move(NameLeft, 150, NameWidth, FreeRowHeight);
    Label1.SetCaption("Items");
    for (int list = 0; list <= 9; ++list) {
        const int top = FirstListTop + list * ListPitch;
        FreeQty[list].Move(0, top, FigureWidth, FreeRowHeight);
        FreeQty[list].SetAlignment(pf::vbRightJustify);
        FreeTxt[list].Move(NameLeft, top, NameWidth, FreeRowHeight);
        // The show's category names show as typed.
        FreeTxt[list].SetUseMnemonic(false);
    }
    Line1.SetPoints(0, 3510, 2520, 3510);
    TotalUnitsN.Move(0, 3615, FigureWidth, FreeRowHeight);
    Label2.Move(NameLeft, 3615, NameWidth, FreeRowHeight);
    Label2.SetCaption("Items in Use");
    for (pf::Label* number : {&FreeUnitsN, &TotalUnitsN}) number->SetAlignment(pf::vbRightJustify);
}

void FreeSpaceWnd::OpenFromUtilitiesMenu() {
    FreeSpaceWnd& w = TheFreeSpaceWnd();
    if (!w.Visible()) w.Show(pf::vbModeless);
    w.SetFocus();
}

void FreeSpaceWnd::Form_Load() {
    WindowOpen(WindowNumber) = -1;
    Init::RestoreWindowPlace(WindowNumber, *this, false);
}

void FreeSpaceWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "FreeSpaceWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { Display3::UpdateFreeSpace(); });
}

void FreeSpaceWnd::Form_Unload(int& cancel) {
    (void)cancel;
    Init::SaveWindowPlace(WindowNumber, *this);
    WindowOpen(WindowNumber) = 0;
    // The drawing primitives go on with the window in front, never this one.
    if (OutputForm == this) {
        pf::Form* active = pf::ActiveForm();
        OutputForm = active == this ? nullptr : active;
    }
}
