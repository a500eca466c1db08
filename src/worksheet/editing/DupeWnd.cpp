// worksheet/editing/DupeWnd.cpp: the Clone window.
#include "worksheet/editing/DupeWnd.h"

#include <cstdint>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "draw/invalidate.h"
#include "model/item_sort.h"
#include "model/undo.h"
#include "phrases/ChooseNameWnd.h"
#include "platform/windows/screen.h"
#include "prefs/function_keys.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/adding_rows.h"
#include "worksheet/editing/clone.h"
#include "worksheet/row_list.h"

namespace {

constexpr int DupeWndWidth = 6000, DupeWndHeight = 3510;
constexpr int CloneButtonWidth = 1455, CloneButtonHeight = 360;
constexpr int CloneBoxWidth = 3780, CloneBoxHeight = 300;

}  // namespace

DupeWnd& TheDupeWnd() { return OneWindow<DupeWnd>(); }

DupeWnd::DupeWnd() : Form("DupeWnd", DupeWndWidth, DupeWndHeight) {
    SetCaption("Clone");
    SetDialogStyle();
    SetKeyPreview(true);
    SetFont(pf::FontSpec{"Arial", 12});
    const pf::FontSpec fields{"Arial", 11.25};
    const pf::FontSpec buttons{"Arial", 9.75};
    DupeCatTxt.Move(240, 195, 4335, 375);
    DupeCatTxt.SetFont(pf::FontSpec{"Arial", 11.25, true});
    DupeCatTxt.SetUseMnemonic(false);
    DupeCatTxt.SetToolTipText("The category you are cloning to");
    DupeWhereBox.Move(240, 720, 3720, 375);
    DupeWhereBox.SetFont(fields);
    DupeWhereBox.SetToolTipText("Where you want things cloned to");
    DupeListBtn.Move(4125, 765, CloneButtonWidth, CloneButtonHeight);
    DupeListBtn.SetFont(buttons);
    DupeListBtn.SetCaption("List...");
    // Esc asks for the list; only Cancel closes the window.
    DupeListBtn.SetCancel(true);
    DupeListBtn.Click = [this] { DupeListBtn_Click(); };
    DupeSelBtn.Move(240, 1485, CloneBoxWidth, CloneBoxHeight);
    DupeSelBtn.SetFont(fields);
    DupeSelBtn.SetCaption("Only selected information");
    DupeSelBtn.SetToolTipText("Clone only selected cells on the worksheet");
    DupeFlipBtn.Move(240, 2115, CloneBoxWidth, CloneBoxHeight);
    DupeFlipBtn.SetFont(fields);
    DupeFlipBtn.SetCaption("Flip SR/SL Purposes");
    DupeFlipBtn.SetToolTipText("Flip the purposes in the new units");
    DupeCancelBtn.Move(1350, 2850, CloneButtonWidth, CloneButtonHeight);
    DupeCancelBtn.SetFont(buttons);
    DupeCancelBtn.SetCaption("&Cancel");
    DupeCancelBtn.Click = [this] { DupeCancelBtn_Click(); };
    DupeOKBtn.Move(3315, 2850, CloneButtonWidth, CloneButtonHeight);
    DupeOKBtn.SetFont(buttons);
    DupeOKBtn.SetCaption("&OK");
    DupeOKBtn.SetDefault(true);
    DupeOKBtn.Click = [this] { DupeOKBtn_Click(); };
    Line1.SetPoints(0, 1335, DupeWndWidth, 1335);
    Line2.SetPoints(0, 1950, DupeWndWidth, 1950);
    Line3.SetPoints(0, 2550, DupeWndWidth, 2550);
}

void DupeWnd::Open() {
    ErrorTrap trap("CloneItem_Click", "DisplayWnd");
    DupeWnd& window = TheDupeWnd();
    if (window.Visible()) return;
    trap(1, [&] {
        window.Load();
        const int16_t category = Adding::FNCurrentCat();
        if (category == -1) return;
        window.DupeCatTxt.SetCaption(QW2::TrimAll(CategoryNames(category, LongName)));
        bool anySelected = false;
        for (int row = 0; row <= gNF && !anySelected; ++row) anySelected = gSel(row) != 0;
        window.DupeSelBtn.SetEnabled(anySelected);
    });
    trap(2, [&] { window.Show(pf::vbModeless); });
}

// Every opening: no target, both boxes clear and enabled, no category named.
void DupeWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "DupeWnd");
    trap(1, [this] {
        WindowOpen(WindowNumber) = -1;
        Misc::CenterForm(*this);
    });
    trap(2, [this] {
        DupeCatTxt.SetCaption("");
        DupeWhereBox.SetText("");
        DupeSelBtn.SetValue(pf::vbUnchecked);
        DupeSelBtn.SetEnabled(true);
        DupeFlipBtn.SetValue(pf::vbUnchecked);
    });
}

void DupeWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "DupeWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
}

void DupeWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
}

// F5 to F12 type their text into the focused box; the key goes on.
void DupeWnd::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    int key = keyCode;
    Display4::FNFKeyPlayback(key);
}

void DupeWnd::DupeOKBtn_Click() {
    ErrorTrap trap("DupeOKBtn_Click", "DupeWnd");
    std::string target;
    bool flip = false, onlySelected = false;
    trap(1, [&] {
        target = DupeWhereBox.Text();
        flip = DupeFlipBtn.Value() == pf::vbChecked;
        onlySelected = DupeSelBtn.Value() == pf::vbChecked;
    });
    trap(2, [] { Undo::UndoSave(CloneUndo); });
    trap(3, [&] { Adding::Dupe(target, flip, onlySelected); });
    trap(4, [this] {
        ScrollToItem = -1;
        Unload();
    });
    // The rows for the View's value, which may now be the target.
    trap(5, [] {
        Display::Findem();
        QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, int16_t(gNF + 1));
        FullRedraw = -1;
        qw::RefreshWorksheet();
    });
    trap(6, [] { TheDisplayWnd().Refresh(); });
}

void DupeWnd::DupeListBtn_Click() {
    ErrorTrap trap("DupeListBtn_Click", "DupeWnd");
    trap(1, [] {
        const int16_t category = Adding::FNCurrentCat();
        if (category == -1) return;
        // Below the list categories gSC is negative: the chooser closes itself
        // as it activates, and there is nothing left to focus.
        gSC = int16_t(category - FirstListCategory);
        ChooseRequester = RequesterClone;
        ChooseNameWnd::ShowChooser();
        if (ChooseNameWnd* chooser = LoadedWindow<ChooseNameWnd>(); chooser && chooser->Visible()) chooser->SetFocus();
    });
}

void DupeWnd::DupeCancelBtn_Click() { Unload(); }

namespace Lists {

void CloneTakesName(bool deferred) {
    (void)deferred;
    ErrorTrap trap("CloneTakesName", "Lists");
    trap(1, [] {
        DupeWnd* window = LoadedWindow<DupeWnd>();
        if (window && gSC >= 0) {
            int chosen = 0;
            for (int k = 0; k <= gEX(gSC); ++k)
                if (GroupChoice(k) == -1) ++chosen;
            window->DupeWhereBox.SetText(chosen > 1 ? std::string(Adding::GroupTarget) : ChosenName);
        }
        gProgressType = 0;
    });
}

}  // namespace Lists
