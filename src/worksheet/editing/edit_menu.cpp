// worksheet/editing/edit_menu.cpp: the Edit menu's clipboard, clearing,
// deleting and undo commands.
#include "worksheet/editing/edit_menu.h"

#include <string>

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "model/empty_items.h"
#include "model/item_sort.h"
#include "model/undo.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/clipboard_state.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/ClipboardWnd.h"
#include "worksheet/editing/clear_delete.h"
#include "worksheet/editing/clipboard_copy.h"
#include "worksheet/editing/clipboard_paste.h"
#include "worksheet/refind.h"

namespace {

// The commands that change the worksheet's cells answer only the main
// window, active, in worksheet mode.
bool MainWindowReady() { return pf::ActiveFormName() == "DisplayWnd" && gWorkMode == 0; }

// The items emptied are moved behind the others and dropped; the rows are
// found again.
void DropEmptiedItems() {
    QW1::SortF(SortDefCompact, 1, QW1::MoveRowList1 | QW1::MoveSelection, gTN);
    ClipStuff::FindTN();
    Display::RefindAndSort();
    qw::RefreshWorksheet();
}

}  // namespace

namespace Display {

void WireEditMenus(DisplayWnd& w) {
    w.UndoItem.Click = [] { UndoItem_Click(); };
    w.CutItem.Click = [] { CutItem_Click(); };
    w.CopyItem.Click = [] { CopyItem_Click(); };
    w.PasteItem.Click = [] { PasteItem_Click(); };
    w.ClearItem.Click = [] { ClearItem_Click(); };
    w.DeleteItemsItem.Click = [] { DeleteItemsItem_Click(); };
    w.ShowClipboardItem.Click = [] { ShowClipboardItem_Click(); };
}

void UndoItem_Click() {
    ErrorTrap trap("UndoItem_Click", "DisplayWnd");
    if (UndoKind == 0) return;
    bool restored = false;
    trap(2, [&] { restored = Undo::FNUndoRestore() == -1; });
    trap(3, [&] {
        if (restored) {
            RefindAndSort();
            qw::RefreshWorksheet();
        } else {
            pf::MsgBox(ClipStuff::MessageLines({"Sorry!", "Could not find undo data"}), pf::vbExclamation);
        }
    });
}

void CutItem_Click() {
    ErrorTrap trap("CutItem_Click", "DisplayWnd");
    if (!MainWindowReady()) return;
    trap(2, [] { ClipStuff::MakeClipText(); });
    trap(3, [] { ClipStuff::TextToClip(); });
    int16_t answer = pf::vbNo;
    trap(4, [&] { answer = ClipStuff::FNDeleteQuestion(); });
    if (answer != pf::vbYes) return;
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
        ClipStuff::ClipToText();
        ClipStuff::TextToQW(gTextHndl);
        qw::RefreshWorksheet();
    });
}

void ClearItem_Click() {
    IgnoreErrors([] {
        if (!MainWindowReady()) return;
        ClipStuff::ClearSelected(CellEditUndo);
        qw::RefreshWorksheet();
    });
}

void DeleteItemsItem_Click() {
    ErrorTrap trap("DeleteItemsItem_Click", "DisplayWnd");
    if (!MainWindowReady()) return;
    int16_t answer = pf::vbNo;
    trap(2, [&] { answer = ClipStuff::FNDeleteQuestion(); });
    trap(3, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    if (answer == pf::vbYes) {
        trap(4, [] { Undo::UndoSave(DeleteUndo); });
        trap(5, [] {
            for (int16_t row = 0; row <= gNF; ++row) {
                const int item = RowList(1, row);
                if (gSel(row) != WholeRowMask || item < 0) continue;
                for (int field = 0; field <= LastStoredCategory; ++field) ItemTable(item, field) = 0;
            }
        });
        trap(6, [] { ClipStuff::ClearSelected(0); });
        trap(7, [] { DropEmptiedItems(); });
    }
    trap(8, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void ShowClipboardItem_Click() {
    ErrorTrap trap("ShowClipboardItem_Click", "DisplayWnd");
    ClipboardWnd& w = TheClipboardWnd();
    trap(1, [&] {
        if (!w.Visible()) w.Show(pf::vbModeless);
    });
    trap(2, [&] { w.SetFocus(); });
    trap(3, [] { ClipStuff::ClipToClipWnd(); });
}

}  // namespace Display
