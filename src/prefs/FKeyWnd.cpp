// prefs/FKeyWnd.cpp: the strip's layout, its open flag and its place.
#include "prefs/FKeyWnd.h"

#include <memory>
#include <string>

#include "core/error_trap.h"
#include "core/window_placements.h"
#include "platform/runtime/rt.h"
#include "platform/windows/application.h"
#include "prefs/function_keys.h"
#include "state/settings_state.h"
#include "state/worksheet_state.h"

namespace {

constexpr int KeyWidth = 1200;
constexpr int LabelHeight = 375;
constexpr int KeyCapTop = 480;
// Short enough to end inside the strip's 765 twips.
constexpr int KeyCapHeight = 270;

}  // namespace

FKeyWnd::FKeyWnd() : Form("FKeyWnd", 9630, 765) {
    SetCaption("Qwendolrake Function Key Assignments");
    SetBorderStyle(pf::BorderStyle::FixedToolWindow);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    // Read while typing in another window: the keys stay there.
    SetNeverActive(true);
    const pf::FontSpec labelFont{"Arial", 9};
    pf::FontSpec keyFont{"System", 9.75};
    keyFont.bold = true;
    for (int n = 2; n <= 9; ++n) {
        const int left = (n - 2) * KeyWidth;
        pf::Label& label = FTxt(n);
        label.Move(left, 0, KeyWidth, LabelHeight);
        label.SetBorderStyle(1);
        label.SetAlignment(pf::vbCenter);
        label.SetFont(labelFont);
        // Labels are the user's own text: an "&" shows as typed.
        label.SetUseMnemonic(false);
        pf::Label& cap = KeyCap(n);
        cap.Move(left, KeyCapTop, KeyWidth, KeyCapHeight);
        cap.SetAlignment(pf::vbCenter);
        cap.SetFont(keyFont);
        cap.SetCaption("F" + std::to_string(n + 3));
    }
}

FKeyWnd& TheFKeyWnd() { return OneWindow<FKeyWnd>(); }

pf::Label& FKeyWnd::FTxt(int n) {
    pf::Label* const labels[8] = {&FTxt2, &FTxt3, &FTxt4, &FTxt5, &FTxt6, &FTxt7, &FTxt8, &FTxt9};
    if (n < 2 || n > 9) pf::Raise(pf::ErrSubscript);
    return *labels[n - 2];
}

void FKeyWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "FKeyWnd");
    trap(1, [this] {
        WindowOpen(WindowFKeys) = -1;
        Init::RestoreWindowPlace(WindowFKeys, *this, false);
        // Where the user never put it, it hides nothing the user works with.
        if (!Init::WindowPlaceStored(WindowFKeys)) Init::PlaceClearOfMainWindow(*this);
    });
    // The strip is read while working in the main window: it stays over it.
    trap(2, [this] {
        if (DisplayWndForm) SetOwner(*DisplayWndForm);
    });
}

void FKeyWnd::Form_Paint() { Preferences::SetFKeyWnd(); }

void FKeyWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "FKeyWnd");
    trap(1, [this] {
        Init::SaveWindowPlace(WindowFKeys, *this);
        WindowOpen(WindowFKeys) = 0;
    });
}
