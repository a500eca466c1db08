// dimmers/UniverseWnd.cpp: the DMX Universes window's controls and handlers.
#include "dimmers/UniverseWnd.h"

#include <cmath>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "dimmers/dim_notes.h"
#include "dimmers/dmx_universes.h"
#include "model/dimmer_storage.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/dimmer_tables.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/popup_fields.h"

namespace {

constexpr int PortNumTops[UniverseCount] = {750, 1141, 1532, 1923, 2314, 2705, 3096, 3487, 3878, 4275};
constexpr int EndTops[UniverseCount] = {724, 1113, 1502, 1891, 2280, 2669, 3058, 3447, 3836, 4230};
constexpr int UniverseFieldHeight = 360;
constexpr int NumberWidth = 840;
// The column captions stand centred over their columns.
constexpr int CaptionTop = 360, CaptionHeight = 330;

}  // namespace

UniverseWnd& TheUniverseWnd() { return OneWindow<UniverseWnd>(); }

UniverseWnd::UniverseWnd() : Form("UniverseWnd", 6795, 5010) {
    SetCaption("DMX Universes");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});

    for (int i = 0; i < UniverseCount; ++i) {
        PortNumTxt[i].Move(i == 0 ? 420 : 435, PortNumTops[i], 660, 285);
        PortNumTxt[i].SetAlignment(pf::vbCenter);
        PortNumTxt[i].SetCaption(std::to_string(i + 1));
        const int top = 720 + 390 * i;
        ULabelTxt[i].Move(1320, top, 1215, UniverseFieldHeight);
        UnivStartEF[i].Move(i == 9 ? 2775 : 2790, top, NumberWidth, UniverseFieldHeight);
        UnivEndEF[i].Move(i == 3 ? 3690 : 3705, EndTops[i], NumberWidth, UniverseFieldHeight);
        // Tab walks a universe's three fields before the next universe's.
        ULabelTxt[i].SetTabIndex(3 * i);
        UnivStartEF[i].SetTabIndex(3 * i + 1);
        UnivEndEF[i].SetTabIndex(3 * i + 2);
    }
    Label1.Move(345, CaptionTop, 840, CaptionHeight);
    Label1.SetCaption("Univ#");
    Label2.Move(1440, CaptionTop, 975, CaptionHeight);
    Label2.SetCaption("Label");
    Label3.Move(2805, CaptionTop, 810, CaptionHeight);
    Label3.SetCaption("Start#");
    Label4.Move(3720, CaptionTop, 810, CaptionHeight);
    Label4.SetCaption("End#");
    for (pf::Label* label : {&Label1, &Label2, &Label3, &Label4}) label->SetAlignment(pf::vbCenter);
    Label5.Move(4650, 735, 1065, 330);
    Label5.SetCaption("System:");
    Label5.SetAlignment(pf::vbRightJustify);
    Label6.Move(4920, 2040, 1575, 1575);
    Label6.SetCaption("You can edit the worksheet using either the label or universe #");
    Label6.SetAlignment(pf::vbCenter);

    UniverseOKBtn.Move(4920, 3870, 1485, 360);
    UniverseOKBtn.SetCaption("OK");
    UniverseOKBtn.SetDefault(true);
    UniverseOKBtn.SetTabIndex(3 * UniverseCount);
    UniverseOKBtn.Click = [this] { UniverseOKBtn_Click(); };

    SystemMenu.SetVisible(false);
    SysItem.ForEach([](pf::Menu& item, int i) { item.SetCaption(Pops::SystemLetter(i)); });
    SysItem.Wire([this](pf::Menu& item, int i) { item.Click = [this, i] { SysItem_Click(i); }; });
}

void UniverseWnd::OpenFromSetupMenu() {
    ErrorTrap trap("DMXItem_Click", "DisplayWnd");
    if (LoadedWindow<UniverseWnd>() && TheUniverseWnd().Visible()) return;
    // The window changes the current system: the Dimmers window's boxes go
    // into the system they were typed for first.
    trap(1, [] { MainCode::SaveControlWnd(); });
    // Made anew, so that nothing typed survives an opening.
    trap(2, [] {
        if (!LoadedWindow<UniverseWnd>()) DropWindow<UniverseWnd>();
        TheUniverseWnd().Load();
    });
    trap(3, [] { DimNotes::SetDMXFields(); });
    trap(4, [] { TheUniverseWnd().Show(pf::vbModal); });
}

void UniverseWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "UniverseWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
}

void UniverseWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "UniverseWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { CurrentSystem(); });
    trap(3, [this] { CheckOneEntry(SysItem, gSysNum); });
    trap(4, [this] { Pops::DrawSystemPopUp(Surface(), SystemField, gSysNum); });
}

void UniverseWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "UniverseWnd");
    trap(1, [&] {
        MouseX = HitTestX = pf::ToInt16(pf::CInt(std::round(x)));
        MouseY = HitTestY = pf::ToInt16(pf::CInt(std::round(y)));
    });
    trap(2, [this] {
        if (SystemField.Holds(HitTestX, HitTestY)) PopupMenu(SystemMenu, SystemField.left, SystemField.top);
    });
}

void UniverseWnd::SysItem_Click(int index) {
    ErrorTrap trap("SysItem_Click", "UniverseWnd");
    trap(1, [] { DimNotes::GetDMXFields(); });
    trap(2, [&] { gSysNum = int16_t(index >= 0 && index <= LastSystem ? index : 0); });
    trap(3, [] { DimNotes::SetDMXFields(); });
    trap(4, [this] {
        Surface().Clear();
        Refresh();
    });
}

void UniverseWnd::UniverseOKBtn_Click() {
    ErrorTrap trap("UniverseOKBtn_Click", "UniverseWnd");
    bool reported = false;
    trap(1, [&] { reported = DimNotes::GetDMXFields(); });
    // The message asks the user to check the universes: the window stays,
    // showing the numbers kept, and an OK with nothing changed closes it.
    if (reported) {
        trap(4, [] { DimNotes::SetDMXFields(); });
        return;
    }
    trap(2, [] { gSysNum = SystemA; });
    trap(3, [this] { Unload(); });
}

void UniverseWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
    // The drawing primitives go on with the window in front, never this one.
    if (OutputForm == this) {
        pf::Form* active = pf::ActiveForm();
        OutputForm = active == this ? nullptr : active;
    }
}
