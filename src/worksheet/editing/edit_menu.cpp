// worksheet/editing/edit_menu.cpp: the Edit menu's clipboard, clearing,
// deleting, copying and undo commands.
#include "worksheet/editing/edit_menu.h"

#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/invalidate.h"
#include "model/empty_items.h"
#include "model/item_sort.h"
#include "model/undo.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_list.h"
#include "platform/runtime/files.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/clipboard_state.h"
#include "state/code_numbers.h"
#include "state/keyboard_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_selection.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/BalanceWnd.h"
#include "worksheet/editing/ClipboardWnd.h"
#include "worksheet/editing/DupeWnd.h"
#include "worksheet/editing/IfWnd.h"
#include "worksheet/editing/MarksWnd.h"
#include "worksheet/editing/RenumberWnd.h"
#include "worksheet/editing/adding_rows.h"
#include "worksheet/editing/clear_delete.h"
#include "worksheet/editing/clipboard_copy.h"
#include "worksheet/editing/clipboard_paste.h"
#include "worksheet/kept_choices.h"
#include "worksheet/refind.h"

namespace {

// The commands that change the worksheet's cells answer only the main
// window, active, in worksheet mode.
bool MainWindowReady() { return pf::ActiveFormName() == "DisplayWnd" && gWorkMode == 0; }

// The items emptied are moved behind the others and dropped; the rows are
// found again.
void DropEmptiedItems() {
    // The order matters: the sort runs over the full old item count and gathers the emptied items
    // at the end, and only then can FindTN lower the count. With items 0 to 9 of which 3 and 7
    // were emptied, the other eight fill 0 to 7 and the count becomes 8. Items have then changed
    // their numbers, so the rows are found again before the repaint.
    QW1::SortF(SortDefCompact, 1, QW1::MoveRowList1 | QW1::MoveSelection, gTN);
    ClipStuff::FindTN();
    Display::RefindAndSort();
    qw::RefreshWorksheet();
}

// The Mark column's editor, or the chooser of the current list column with
// the name preselected.
void OpenColumnEditor(const std::string& preselect) {
    // The Mark column has no phrase list, so it must be handled before the list columns' range
    // test.
    if (gCid == MarkCategory) {
        MarksWnd::Open();
        return;
    }
    if (gCid < FirstListCategory || gCid > LastListCategory) return;
    ChooseRequester = RequesterCell;
    // Lists are numbered from 0, so the first list category gives list 0.
    gSC = int16_t(gCid - FirstListCategory);
    // A list without names opens no chooser.
    if (gEX(gSC) < 1) return;
    ChooseNameWnd::ShowChooser();
    TheChooseNameWnd().SetFocus();
    Lists::SetChooseChoice(preselect);
}

}  // namespace

namespace Display {

// The handlers capture nothing and reach their windows and state through globals, so they hold no
// reference to the window passed in.
void WireEditMenus(DisplayWnd& w) {
    w.UndoItem.Click = [] { UndoItem_Click(); };
    w.CutItem.Click = [] { CutItem_Click(); };
    w.CopyItem.Click = [] { CopyItem_Click(); };
    w.PasteItem.Click = [] { PasteItem_Click(); };
    w.ClearItem.Click = [] { ClearItem_Click(); };
    w.DeleteItemsItem.Click = [] { DeleteItemsItem_Click(); };
    w.BalanceItem.Click = [] { BalanceWnd::Open(); };
    w.ShowClipboardItem.Click = [] { ShowClipboardItem_Click(); };
    w.SearchReplaceItem.Click = [] { IfWnd::Open(); };
    w.RenumberItem.Click = [] { RenumberWnd::Open(); };
    w.SnapshotItem.Click = [] { SnapshotItem_Click(); };
    w.ShowListItem.Click = [] { ShowListItem_Click(); };
}

void UndoItem_Click() {
    ErrorTrap trap("UndoItem_Click", "DisplayWnd");
    if (!Undo::UndoOffered()) return;
    // Stays false unless the restore reports -1, so a restore that does not finish leads to the
    // message below.
    bool restored = false;
    trap(2, [&] { restored = Undo::FNUndoRestore() == -1; });
    trap(3, [&] {
        if (restored) {
            FindViewAfterUndo();
            RefindAndSort();
            // The re-find leaves no cell selected; what was typed or pasted
            // into the edit line goes with the cells it was meant for.
            Display3::RefreshEditLine();
            qw::RefreshWorksheet();
        } else {
            pf::MsgBox({ClipStuff::MessageLines({"Sorry!", "Could not find undo data"}), pf::Here()},
                       pf::vbExclamation);
        }
    });
}

// The text reaches the clipboard before the question is asked, so declining leaves a finished copy
// and an unchanged worksheet.
void CutItem_Click() {
    ErrorTrap trap("CutItem_Click", "DisplayWnd");
    if (!MainWindowReady()) return;
    trap(2, [] { ClipStuff::MakeClipText(); });
    trap(3, [] { ClipStuff::TextToClip(); });
    int16_t answer = pf::vbNo;
    trap(4, [&] { answer = ClipStuff::FNDeleteQuestion(); });
    // The answer is also No, without a box, when no row is fully selected; Cut then does no more
    // than Copy.
    if (answer != pf::vbYes) return;
    // Must come before the clearing, or the copy would hold the emptied cells. The 0 passed next
    // keeps ClearSelected from saving a second one.
    trap(5, [] { Undo::UndoSave(DeleteUndo); });
    trap(6, [] { ClipStuff::ClearSelected(0); });
    trap(7, [] { DropEmptiedItems(); });
}

void CopyItem_Click() {
    IgnoreErrors([] {
        if (!MainWindowReady()) return;
        ClipStuff::MakeClipText();
        ClipStuff::TextToClip();
    });
}

void PasteItem_Click() {
    IgnoreErrors([] {
        if (!MainWindowReady()) return;
        ReadPos = 0;
        // Replaces whatever gTextHndl held. When the clipboard has no text it becomes empty, and
        // TextToQW then changes no cell.
        ClipStuff::ClipToText();
        ClipStuff::TextToQW(gTextHndl);
        // The paste itself refreshes only the edit line, so the changed cells are shown here.
        qw::RefreshWorksheet();
    });
}

void ClearItem_Click() {
    IgnoreErrors([] {
        if (!MainWindowReady()) return;
        // Passing the undo kind leaves the saving to ClearSelected, which does it only once it
        // meets a selected cell; Clear with nothing selected makes no undo copy.
        ClipStuff::ClearSelected(CellEditUndo);
        qw::RefreshWorksheet();
    });
}

void DeleteItemsItem_Click() {
    ErrorTrap trap("DeleteItemsItem_Click", "DisplayWnd");
    if (!MainWindowReady()) return;
    int16_t answer = pf::vbNo;
    trap(2, [&] { answer = ClipStuff::FNDeleteQuestion(); });
    // Set whatever the answer was; the last step puts the pointer back on both paths.
    trap(3, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    if (answer == pf::vbYes) {
        trap(4, [] { Undo::UndoSave(DeleteUndo); });
        trap(5, [] {
            // Empties the whole rows' items field by field, because ClearSelected reaches only the
            // columns of the sort order's sequence. A value left in a field outside it would keep
            // the item from counting as empty, and the compaction would not drop it.
            for (int16_t row = 0; row <= gNF; ++row) {
                const int item = RowList(1, row);
                // A negative entry in the row list stands for no item and must not be used as an
                // index into the item table.
                if (gSel(row) != WholeRowMask || item < 0) continue;
                for (int field = 0; field <= LastStoredCategory; ++field) ItemTable(item, field) = 0;
            }
        });
        // Takes care of the partly selected rows, whose items stay. The selection is still intact
        // here, and 0 says that the undo copy is already taken.
        trap(6, [] { ClipStuff::ClearSelected(0); });
        trap(7, [] { DropEmptiedItems(); });
    }
    trap(8, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void CloneItem_Click() { DupeWnd::Open(); }

void ShowClipboardItem_Click() {
    ErrorTrap trap("ShowClipboardItem_Click", "DisplayWnd");
    ClipboardWnd& w = TheClipboardWnd();
    trap(1, [&] {
        if (!w.Visible()) w.Show(pf::vbModeless);
    });
    trap(2, [&] { w.SetFocus(); });
    // Comes last because the fill does nothing while the window is hidden.
    trap(3, [] { ClipStuff::ClipToClipWnd(); });
}

void SnapshotItem_Click() {
    ErrorTrap trap("SnapshotItem_Click", "DisplayWnd");
    // Without a current row there is no item to take; row numbers run from 0 to gNF inclusive.
    if (gChosen < 0 || gChosen > gNF) return;
    trap(2, [] { Adding::DoSnapshot(RowList(1, gChosen)); });
    trap(3, [] {
        const int16_t row = Adding::FNWorkingHere();
        // Follows the snapshot so that the View's value is written over what the item left in that
        // row. A group of names has no single value to write, and a negative row means there is
        // none for it.
        if (ChosenIsGroup == 0 && row >= 0) Adding::SetAddingRowText(row, ChosenText);
    });
    trap(4, [] {
        // Only a window already on screen has its fields refreshed; the snapshot does not create
        // one.
        const AddingUnitsWnd* adding = ExistingWindow<AddingUnitsWnd>();
        if (adding && adding->Visible()) Adding::SetAddingFields(-1);
    });
    trap(5, [] {
        if (SoundsOn) Misc::PlaySoundFile(pf::ProgramFolder() + "Sounds/camera.WAV");
    });
}

void ShowListItem_Click() {
    ErrorTrap trap("ShowListItem_Click", "DisplayWnd");
    // The steps below choose their target by the active window, so without one even CellMode stays
    // unchanged.
    if (pf::ActiveForm() == nullptr) return;
    trap(1, [] { CellMode = -1; });
    trap(2, [] {
        const std::string active = pf::ActiveFormName();
        // The edit box's present text becomes the preselected name. Any window other than these
        // two gets no editor or chooser.
        if (active == "DisplayWnd") OpenColumnEditor(TheDisplayWnd().DisplayEditBox.Text());
        else if (active == "AddingUnitsWnd") TheAddingUnitsWnd().AskChooser(true);
    });
}

}  // namespace Display
