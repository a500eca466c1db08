// phrases/MaintenanceWnd.cpp: the List Maintenance window: its controls, its
// life cycle and its buttons.
#include "phrases/MaintenanceWnd.h"

#include "core/error_trap.h"
#include "core/window_placements.h"
#include "draw/drag_rect.h"
#include "model/doc_slots.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_list.h"
#include "phrases/kind_icons.h"
#include "phrases/list_fonts.h"
#include "phrases/maint_commands.h"
#include "phrases/maint_keys.h"
#include "phrases/maint_list.h"
#include "phrases/maint_mouse.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"

namespace {

constexpr int MaintButtonWidth = 1920, MaintButtonHeight = 300;
constexpr int UpperRowTop = 5497, LowerRowTop = 5850;

bool ListShown() { return gSC >= 0 && gSC < PhraseListCount; }
int Count() { return ListShown() ? gEX(gSC) : 0; }
int16_t KeptBit() { return int16_t(1 << gSC); }

}  // namespace

MaintenanceWnd& TheMaintenanceWnd() { return OneWindow<MaintenanceWnd>(); }

MaintenanceWnd::MaintenanceRoads& MaintenanceWnd::Roads() {
    static MaintenanceRoads roads;
    return roads;
}

MaintenanceWnd::MaintenanceWnd() : Form("MaintenanceWnd", 8700, 6345) {
    SetCaption("List Maintenance");
    SetDialogStyle();
    SetKeyPreview(true);
    SetFont(pf::FontSpec{"Arial", 8.25});
    const pf::FontSpec larger{"Arial", 9.75};

    MaintEditField.Move(420, 150, 5100, 360);
    MaintEditField.SetFont(larger);
    MaintEditField.Click = [] { ArrowKeysNavigate = 0; };
    MaintEditField.KeyDown = [](int& keyCode, int) {
        if (keyCode > 31) ArrowKeysNavigate = 0;
    };
    const struct {
        pf::CommandButton* button;
        int left, top;
        const char* caption;
    } buttons[] = {
        {&MUpdateBtn, 195, UpperRowTop, "&Update"},
        {&RemoveNameBtn, 2310, UpperRowTop, "&Remove"},
        {&SortNameBtn, 4405, UpperRowTop, "Alphabetize"},
        {&AddNameBtn, 195, LowerRowTop, "&Add New"},
        {&EliminateUnusedBtn, 2300, LowerRowTop, "Remove U&nused"},
        {&MaintPrintBtn, 4405, LowerRowTop, "&Print"},
        {&OKNameBtn, 6510, LowerRowTop, "&Done"},
    };
    for (const auto& b : buttons) {
        b.button->Move(b.left, b.top, MaintButtonWidth, MaintButtonHeight);
        b.button->SetCaption(b.caption);
        b.button->SetFont(larger);
    }
    KeepAlphabetizedBtn.Move(6510, 5520, 1905, 255);
    KeepAlphabetizedBtn.SetCaption("Keep Alphabetized");
    KeepAlphabetizedBtn.SetFont(pf::FontSpec{"MS Sans Serif", 8.25});
    MaintListScrollBar.Move(8190, 960, 240, 4305);

    MUpdateBtn.Click = [this] { MUpdateBtn_Click(); };
    RemoveNameBtn.Click = [this] { RemoveNameBtn_Click(); };
    SortNameBtn.Click = [this] { SortNameBtn_Click(); };
    KeepAlphabetizedBtn.Click = [this] { KeepAlphabetizedBtn_Click(); };
    AddNameBtn.Click = [this] { AddNameBtn_Click(); };
    EliminateUnusedBtn.Click = [this] { EliminateUnusedBtn_Click(); };
    MaintPrintBtn.Click = [this] { MaintPrintBtn_Click(); };
    OKNameBtn.Click = [this] { OKNameBtn_Click(); };
    MaintListScrollBar.Change = [] { Lists::ShowMaintList(gSC); };

    // Popped up over the kind pictures of the list's rows.
    KindMenu.SetVisible(false);
    pf::Menu* const kinds[KindCount] = {&LightItem, &MovingItem, &DeviceItem, &AccessoryItem, &PowerItem, &OtherItem};
    for (int kind = 0; kind < KindCount; ++kind) kinds[kind]->Click = [kind] { Lists::SetDeviceKind(int16_t(kind)); };
    ContextMenu.SetVisible(false);
    ContextFontSizeItem.Click = [this] { ContextFontSizeItem_Click(); };

    DragScrollTimer.SetInterval(Lists::DragScrollMilliseconds);
    DragScrollTimer.SetEnabled(false);
    DragScrollTimer.Tick = [] { Lists::MaintDragScrollTick(); };
}

void MaintenanceWnd::OpenFromSetupMenu(int16_t list) {
    gSC = list;
    QW1::Asortex(list, 1);
    MaintenanceWnd& w = TheMaintenanceWnd();
    if (!w.Visible()) w.Show(pf::vbModal);
}

void MaintenanceWnd::OpenFromChooser() {
    MaintOpenedFromChooser = 999;
    TheMaintenanceWnd().Show(pf::vbModal);
}

void MaintenanceWnd::RefocusEditField() {
    MaintEditField.SetSelStart(0);
    MaintEditField.SetSelLength(int(MaintEditField.Text().size()));
    MaintEditField.SetFocus();
}

void MaintenanceWnd::RedrawKindIcons() {
    if (gSC == InstrumentTypeList) Lists::DrawTypeIcons(Surface(), KindIconsTop, KindIconsLeft);
}

void MaintenanceWnd::EnableListButtons() {
    const bool any = Count() > 0;
    SortNameBtn.SetEnabled(any);
    RemoveNameBtn.SetEnabled(any);
    EliminateUnusedBtn.SetEnabled(any);
}

void MaintenanceWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "MaintenanceWnd");
    trap(1, [this] {
        WindowOpen(WindowNumber) = -1;
        Init::RestoreWindowPlace(WindowNumber, *this, false);
    });
    trap(2, [] { Lists::ClearListSelection(); });
    trap(3, [this] {
        const bool update = (PrefWords(7) & UpdateIsDefault) != 0;
        MUpdateBtn.SetDefault(update);
        AddNameBtn.SetDefault(!update);
    });
    trap(4, [this] {
        MUpdateBtn.SetEnabled(false);
        AddNameBtn.SetEnabled(true);
        RemoveNameBtn.SetEnabled(false);
    });
    trap(5, [this] {
        MaintEditField.SetText("");
        CurrentListPos = -1;
        ArrowKeysNavigate = -1;
    });
}

// The program's drawing of the list, which starts again from its first
// entry, runs as the window is shown or the program asks for it; the window
// system's own repaints show the last drawing.
void MaintenanceWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "MaintenanceWnd");
    if (pf::ActiveForm() != this) return;
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { Lists::SetMaintListScroll(gSC); });
    trap(3, [this] {
        SortNameBtn.SetEnabled(Count() > 0);
        EliminateUnusedBtn.SetEnabled(Count() > 0);
    });
    trap(4, [] { Lists::ShowMaintList(gSC); });
    // Ticking the box runs its click, which sorts a list kept alphabetized.
    trap(5, [this] {
        if (!ListShown()) return;
        KeepAlphabetizedBtn.SetValue((KeepAlphabetized & KeptBit()) != 0 ? pf::vbChecked : pf::vbUnchecked);
    });
    trap(6, [this] { RedrawKindIcons(); });
}

void MaintenanceWnd::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    Lists::MaintKeyDown(keyCode);
}

void MaintenanceWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)shift;
    Lists::MaintMouseDown(button, pf::ToInt16(pf::CInt(x)), pf::ToInt16(pf::CInt(y)));
}

void MaintenanceWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    Lists::MaintMouseMove(pf::ToInt16(pf::CInt(x)), pf::ToInt16(pf::CInt(y)));
}

void MaintenanceWnd::Form_MouseUp(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    Lists::MaintMouseUp(pf::ToInt16(pf::CInt(x)), pf::ToInt16(pf::CInt(y)));
}

// Only the face changes: the size offered is the one the slot has.
void MaintenanceWnd::ContextFontSizeItem_Click() {
    const int points = WindowFontAttr(WindowNumber, FontAttrSize);
    Lists::SetListWindowFont(*this, WindowNumber, points, points, {&MaintEditField});
}

void MaintenanceWnd::Form_Unload(int& cancel) {
    (void)cancel;
    DragScrollTimer.SetEnabled(false);
    DragActive = 0;
    Init::SaveWindowPlace(WindowNumber, *this);
    if (ListShown()) QW1::Asortex(gSC, 1);
    ArrowKeysNavigate = -1;
    WindowOpen(WindowNumber) = 0;
}

void MaintenanceWnd::AddNameBtn_Click() {
    ErrorTrap trap("AddNameBtn_Click", "MaintenanceWnd");
    trap(1, [this] {
        MaintEditColumn = EditName;
        Lists::AddName(MaintEditField.Text(), gSC);
    });
    trap(2, [] { ArrowKeysNavigate = -1; });
    trap(3, [this] {
        if (Count() > 0) EnableListButtons();
        // The entry it made current can be updated.
        MUpdateBtn.SetEnabled(CurrentListPos > 0);
    });
    trap(4, [this] { RedrawKindIcons(); });
    trap(5, [this] { RefocusEditField(); });
}

void MaintenanceWnd::MUpdateBtn_Click() {
    ErrorTrap trap("MUpdateBtn_Click", "MaintenanceWnd");
    trap(1, [] { Lists::MaintenanceReturn(); });
    trap(2, [] { ArrowKeysNavigate = -1; });
    trap(3, [this] { RefocusEditField(); });
}

void MaintenanceWnd::RemoveNameBtn_Click() {
    ErrorTrap trap("RemoveNameBtn_Click", "MaintenanceWnd");
    trap(1, [] { Lists::RemoveName(CurrentListPos, gSC); });
    trap(2, [] {
        Lists::SetMaintListScroll(gSC);
        Lists::ShowMaintList(gSC);
        ArrowKeysNavigate = -1;
    });
    trap(3, [this] {
        if (Count() == 0) EnableListButtons();
    });
    trap(4, [this] { RedrawKindIcons(); });
}

void MaintenanceWnd::EliminateUnusedBtn_Click() {
    ErrorTrap trap("EliminateUnusedBtn_Click", "MaintenanceWnd");
    trap(1, [] { qw::Unused(gSC, -1); });
    trap(2, [] {
        QW1::Asortex(gSC, 1);
        Lists::SetMaintListScroll(gSC);
        Lists::ShowMaintList(gSC);
        ArrowKeysNavigate = -1;
    });
    trap(3, [this] {
        if (Count() == 0) EnableListButtons();
    });
    trap(4, [this] {
        RedrawKindIcons();
        RefocusEditField();
    });
}

void MaintenanceWnd::SortNameBtn_Click() {
    ErrorTrap trap("SortNameBtn_Click", "MaintenanceWnd");
    trap(1, [] {
        QW1::Asortex(gSC, 0);
        QW2::MarkShowChanged();
        Lists::ShowMaintList(gSC);
    });
    trap(2, [this] { RefocusEditField(); });
}

void MaintenanceWnd::KeepAlphabetizedBtn_Click() {
    ErrorTrap trap("KeepAlphabetizedBtn_Click", "MaintenanceWnd");
    trap(1, [this] {
        if (!ListShown()) return;
        if (KeepAlphabetizedBtn.Value() != pf::vbChecked) {
            KeepAlphabetized = int16_t(KeepAlphabetized & ~KeptBit());
            return;
        }
        KeepAlphabetized = int16_t(KeepAlphabetized | KeptBit());
        QW1::Asortex(gSC, 0);
        Lists::ShowMaintList(gSC);
        RefocusEditField();
    });
}

void MaintenanceWnd::MaintPrintBtn_Click() {
    if (Roads().printList) Roads().printList(gSC);
    SetFocus();
    ArrowKeysNavigate = -1;
    RefocusEditField();
}

void MaintenanceWnd::OKNameBtn_Click() {
    ErrorTrap trap("OKNameBtn_Click", "MaintenanceWnd");
    trap(1, [this] {
        Hide();
        ArrowKeysNavigate = -1;
    });
    trap(2, [this] { Unload(); });
    trap(3, [] { Misc::ResortChangedLists(); });
    trap(4, [] {
        if (MaintOpenedFromChooser != 999) return;
        ChooseNameWnd& chooser = TheChooseNameWnd();
        if (chooser.Visible()) return;
        if (ChooseRequester == RequesterPartialPrint) {
            chooser.Show(pf::vbModal);
        } else {
            chooser.Show(pf::vbModeless);
            chooser.SetFocus();
        }
    });
    trap(5, [] { MaintOpenedFromChooser = 0; });
}
