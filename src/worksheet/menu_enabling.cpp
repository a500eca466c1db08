// worksheet/menu_enabling.cpp: the one pass that sets the main window's menus.
#include "worksheet/menu_enabling.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/error_trap.h"
#include "model/print_limits.h"
#include "model/undo.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/adding_rows.h"

namespace {

constexpr int AutomatedShown = 10;  // the last element of the array never shows

void Enable(std::initializer_list<pf::Menu*> items, bool on) {
    for (pf::Menu* item : items) item->SetEnabled(on);
}

bool AnyRowSelected() {
    for (int r = 0; r <= gNF; ++r)
        if (gSel(r) != 0) return true;
    return false;
}

void WorksheetModeItems(DisplayWnd& w) {
    if (gWorkMode == 0) {
        Enable({&w.BalanceItem, &w.SearchReplaceItem, &w.SnapshotItem, &w.DeleteItemsItem, &w.AddItemsItem,
                &w.WorksheetCountItem},
               true);
        // A number column, or no current column at all.
        w.RenumberItem.SetEnabled(gCid < FirstListCategory && gCid != 0 && gNF >= 0);
        w.ShowListItem.SetEnabled(gNF >= 0 && (gCid == 0 || gCid >= FirstListCategory));
    } else {
        Enable({&w.BalanceItem, &w.SearchReplaceItem, &w.RenumberItem, &w.SnapshotItem, &w.ShowListItem, &w.RaiseItem,
                &w.LowerItem, &w.DeleteItemsItem, &w.AddItemsItem, &w.WorksheetCountItem},
               false);
    }
}

void ActiveMainWindowItems(DisplayWnd& w) {
    if (gWorkMode != 0) {
        Enable({&w.CloneItem, &w.SelectAllItem}, true);
        return;
    }
    w.PasteItem.SetEnabled(true);
    if (gNF < 0) {
        Enable({&w.CutItem, &w.CopyItem, &w.ClearItem, &w.SelectAllItem, &w.SearchReplaceItem, &w.BalanceItem,
                &w.RenumberItem, &w.CloneItem, &w.RaiseItem, &w.LowerItem, &w.DeleteItemsItem},
               false);
        return;
    }
    Enable({&w.SelectAllItem, &w.SearchReplaceItem}, true);
    Enable({&w.CutItem, &w.CopyItem, &w.ClearItem, &w.DeleteItemsItem}, AnyRowSelected());
    w.BalanceItem.SetEnabled(gIT == ViewPosition && ChosenIsGroup == 0);
    w.CloneItem.SetEnabled(Adding::FNCurrentCat() != -1);
    Enable({&w.RaiseItem, &w.LowerItem}, gCid >= 1 && gCid < FirstListCategory);
}

void LimitItems(DisplayWnd& w) {
    for (int n = 1; n <= LimitCount; ++n) {
        if (LimitLabel(n).empty()) LimitLabel(n) = qw::DefaultLimitLabel(n);
        w.Limit1Item[n].SetCaption(LimitLabel(n));
        w.Limit1Item[n].SetChecked(n == CurrentLimit);
    }
    w.Limit1Item[0].SetChecked(CurrentLimit == 0);
}

// The first ten files take items 0 to 9, the first in place of "None"; item 0
// is never hidden, so with no files it keeps the caption it last had.
void AutomatedItems(DisplayWnd& w) {
    for (int i = 1; i <= AutoFileCount && i <= AutomatedShown; ++i) {
        if (AutoFileList(i).empty()) continue;
        pf::Menu& item = w.AutomatedItem[i - 1];
        item.SetCaption(AutoFileList(i));
        item.SetEnabled(true);
        item.SetVisible(true);
    }
    for (int i = std::max(2, AutoFileCount + 1); i <= AutomatedShown; ++i) {
        w.AutomatedItem[i - 1].SetVisible(false);
        w.AutomatedItem[i - 1].SetEnabled(false);
    }
}

}  // namespace

namespace Adding {

void AdjustMenus() {
    ErrorTrap trap("AdjustMenus", "Adding");
    if (WindowOpen(WindowMain) != -1) return;
    DisplayWnd& w = TheDisplayWnd();
    trap(1, [&] {
        Enable({&w.OpenLayoutItem, &w.MergeItem, &w.ImportDataItem, &w.Qwendolrake2Item, &w.DataItem,
                &w.ASCIISoftPatchItem, &w.SaveItem, &w.SaveAsItem, &w.SaveLayoutItem, &w.SaveLayoutAsItem, &w.PrintItem,
                &w.PageSetupItem, &w.EditMenu, &w.UtilitiesMenu, &w.SetupMenu},
               true);
    });
    trap(2, [&] { WorksheetModeItems(w); });
    trap(3, [&] { w.UndoItem.SetEnabled(gWorkMode == 0 && Undo::UndoOffered()); });
    trap(4, [] {
        for (int slot = DocShow; slot <= DocCommaText; ++slot)
            if (DocDirty(slot) == -1) ShowChanged = -1;
    });
    bool goOn = true;
    trap(5, [&] {
        if (!w.Visible()) return;
        pf::Form* active = pf::ActiveForm();
        if (!active) {
            goOn = false;
            return;
        }
        if (active->Name() == w.Name()) ActiveMainWindowItems(w);
        Enable({&w.RearrangeHookupItem, &w.AutoDimmerAssigningItem, &w.CompareItem, &w.DataItem, &w.ASCIISoftPatchItem,
                &w.PrintItem},
               gTN != 0);
    });
    if (!goOn) return;
    trap(6, [&] { LimitItems(w); });
    trap(7, [&] { AutomatedItems(w); });
    trap(8, [&] {
        if (gWorkMode != 0) w.LayoutAttributesItem.SetEnabled(gPwork != KindDimmerInfo && gPwork != KindFootnotes);
    });
}

}  // namespace Adding
