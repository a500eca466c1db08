// worksheet/PopWnd.h: the hidden window that owns the pop-up menus several
// windows share: the worksheet's View and Sorted by menus and the Limit menu,
// and a worksheet menu of its own.
// It is loaded on first use and never shown; captions and check marks last
// for the run.
#pragma once
#include "core/one_window.h"

#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class PopWnd : public pf::Form {
public:
    PopWnd();

    // Entry e stands for View e + 1.
    pf::Menu ViewMenu157{this, "ViewMenu157", "View"};
    pf::ControlArray<pf::Menu> ViewMenu157Item{&ViewMenu157, "ViewMenu157Item", 0, 22};
    // Entry e stands for sort order e.
    pf::Menu SortedByMenu156{this, "SortedByMenu156", "Sorted by"};
    pf::ControlArray<pf::Menu> SortedByMenu156Item{&SortedByMenu156, "SortedByMenu156Item", 0, 19};
    // Entry e stands for printout limit e, 0 none.
    pf::Menu LimitsPop{this, "LimitsPop", "Limit"};
    pf::ControlArray<pf::Menu> LimitsPopItem{&LimitsPop, "LimitsPopItem", 0, 10};
    // A worksheet menu that never shows; the main window's painting keeps its
    // item enabled exactly while a column is widened.
    pf::Menu WorksheetPop{this, "WorksheetPop", "Worksheet"};
    pf::Menu WorksheetAutoColumnItem{&WorksheetPop, "WorksheetAutoColumnItem", "Automatic column widths"};

    void ViewMenu157Item_Click(int entry);
    void SortedByMenu156Item_Click(int entry);
    void LimitsPopItem_Click(int entry);

private:
    void Form_Load() override;
};

// Loaded with the category captions of the moment on first use.
PopWnd& ThePopWnd();

// Checks the one entry of the menu's items (first to last) and unchecks the rest.
void CheckOneEntry(pf::ControlArray<pf::Menu>& items, int entry);
