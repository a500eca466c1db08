// tests/app/main_menus_test.cpp: the main window's menu items that have a
// command are connected as the window is built, every one of them, and no
// item of any window's menus or pop-up menus is left without a command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "checks/TechReportsWnd.h"
#include "counting/ColorFramesWnd.h"
#include "dimmers/AutoAssignWnd.h"
#include "dimmers/ControlWnd.h"
#include "dimmers/UniverseWnd.h"
#include "interchange/merge/MergeWnd.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/MaintenanceWnd.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "prefs/SortingWnd.h"
#include "print/PrintChoicesWnd.h"
#include "print/PrintingLimitsWnd.h"
#include "support/ShowTables.h"
#include "support/window_cases.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/PopWnd.h"
#include "worksheet/ToolWnd.h"
#include "worksheet/WorkColorWnd.h"
#include "worksheet/WorkColumnsWnd.h"
#include "worksheet/editing/IfWnd.h"
#include "worksheet/editing/MoveWnd.h"

namespace main_menus_test {

namespace {

using Listing = std::vector<std::string>;

// The name of each item under menu with a command, an array element with its
// index, depth first.
void Connected(const pf::Menu& menu, Listing& out) {
    for (const pf::Menu* item : menu.Items()) {
        if (item->Click) {
            std::string name = item->Name();
            if (item->Index() >= 0) name += "(" + std::to_string(item->Index()) + ")";
            out.push_back(name);
        }
        Connected(*item, out);
    }
}

// "Name(first..last)" for the elements of an item array.
void Elements(Listing& out, const std::string& name, int first, int last) {
    for (int k = first; k <= last; ++k) out.push_back(name + "(" + std::to_string(k) + ")");
}

class MenuCommands : public ShowTables {
protected:
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
};

TEST_F(MenuCommands, EveryItemWithACommandIsConnectedAsTheWindowIsBuilt) {
    Listing bar, connected;
    for (const pf::Menu* menu : TheDisplayWnd().Menus()) {
        if (menu->Click) bar.push_back(menu->Name());
        Connected(*menu, connected);
    }
    // The enabling pass runs as these drop down.
    EXPECT_EQ(bar, (Listing{"FileMenu", "EditMenu", "UtilitiesMenu", "SetupMenu"}));

    Listing want = {"NewItem",        "OpenItem",         "OpenLayoutItem", "MergeItem",         "CompareItem",
                    "ImportDataItem", "Qwendolrake2Item", "DataItem",       "ASCIISoftPatchItem"};
    Elements(want, "AutomatedItem", 0, 10);
    for (const char* name : {"SaveItem", "SaveAsItem", "SaveLayoutItem", "SaveLayoutAsItem", "SaveAsLibraryItem",
                             "PageSetupItem", "PrintItem"})
        want.push_back(name);
    Elements(want, "RecentItem", 0, 4);
    for (const char* name :
         {"QuitItem", "UndoItem", "CutItem", "CopyItem", "PasteItem", "ClearItem", "SelectAllItem", "RaiseItem",
          "LowerItem", "AddItemsItem", "DeleteItemsItem", "CloneItem", "BalanceItem", "UseLibraryItem",
          "SearchReplaceItem", "RenumberItem", "SnapshotItem", "ShowListItem", "ShowClipboardItem"})
        want.push_back(name);
    Elements(want, "Limit1Item", 0, 10);
    want.push_back("WorksheetCountItem");
    want.push_back("CountingInstrumentTypesItem");
    want.push_back("CountingColorItem");
    want.push_back("CountingTemplatesItem");
    for (const char* name : {"CountingText1Item", "CountingText2Item", "CountingText3Item", "CountingText4Item"})
        want.push_back(name);
    want.push_back("ErrorCheckingItem");
    want.push_back("LoadsChannelsItem");
    want.push_back("TechReportsItem");
    want.push_back("RearrangeHookupItem");
    want.push_back("AutoDimmerAssigningItem");
    want.push_back("FreeSpaceItem");
    Elements(want, "MaintItem", 0, 9);
    want.push_back("MaintItem(11)");
    want.push_back("ColorFramesItem");
    want.push_back("ControlSystemsItem");
    want.push_back("DimCtrlItem");
    want.push_back("DMXItem");
    want.push_back("STitleItem");
    want.push_back("NotesMarksItem");
    for (const char* name :
         {"VocabularyItem", "NamesItem", "NumbersItem", "FKeysItem", "GeneralItem", "FlipPairsItem", "DangerousItem"})
        want.push_back(name);
    for (const char* name : {"ToolbarItem", "SortingItem", "WorksheetFlagsItem", "WorksheetColumnsItem"})
        want.push_back(name);
    Elements(want, "PaperworkItem", 0, 32);
    for (const char* name :
         {"ShowTitleItem", "PaperworkTitleItem", "PageNumItem", "DateItem", "TimeItem", "HeaderGraphicItem"})
        want.push_back(name);
    Elements(want, "BodyItem", 0, 33);
    Elements(want, "GangingItem", 0, 4);
    want.push_back("QWHelpItem");
    want.push_back("AboutQWItem");
    for (const char* name : {"ContextAutoColumnItem", "ContextWidenItem", "ContextColumnsItem", "ContextFontSizeItem"})
        want.push_back(name);
    Elements(want, "HugItem", 0, 3);
    Elements(want, "BoxItem", 0, 9);
    want.push_back("LayoutFontSizeItem");
    EXPECT_EQ(connected, want);
}

// The items under menu that neither hold items of their own nor are a
// separator, and have no command; returns how many such items there are.
int WithoutCommand(const pf::Menu& menu, const std::string& window, Listing& out) {
    int items = 0;
    for (const pf::Menu* item : menu.Items()) {
        if (item->Items().empty() && item->Caption() != "-") {
            ++items;
            if (!item->Click) {
                std::string name = window + " " + item->Name();
                if (item->Index() >= 0) name += "(" + std::to_string(item->Index()) + ")";
                out.push_back(name);
            }
        }
        items += WithoutCommand(*item, window, out);
    }
    return items;
}

// Every window with a menu or a pop-up menu of its own, loaded as it is
// before it is shown.
const WindowCase WindowsWithMenus[] = {
    {"ChooseNameWnd", MakeWindow<ChooseNameWnd>},
    {"MaintenanceWnd", MakeWindow<MaintenanceWnd>},
    {"ControlWnd", MakeWindow<ControlWnd>},
    {"UniverseWnd", MakeWindow<UniverseWnd>},
    {"AutoAssignWnd", MakeWindow<AutoAssignWnd>},
    {"ToolWnd", MakeWindow<ToolWnd>},
    {"IfWnd", MakeWindow<IfWnd>},
    {"MoveWnd", MakeWindow<MoveWnd>},
    {"WorkColumnsWnd", MakeWindow<WorkColumnsWnd>},
    {"WorkColorWnd", MakeWindow<WorkColorWnd>},
    {"TechReportsWnd", MakeWindow<TechReportsWnd>},
    {"SortingWnd", MakeWindow<SortingWnd>},
    {"PrintingLimitsWnd", MakeWindow<PrintingLimitsWnd>},
    {"PrintChoicesWnd", MakeWindow<PrintChoicesWnd>},
    {"MergeWnd", MakeWindow<MergeWnd>},
    {"ColorFramesWnd", MakeWindow<ColorFramesWnd>},
};

TEST_F(MenuCommands, NoItemOfTheMainWindowOrTheSharedPopUpMenusIsLeftWithoutACommand) {
    Listing missing;
    for (const pf::Menu* menu : TheDisplayWnd().Menus()) WithoutCommand(*menu, "DisplayWnd", missing);
    for (const pf::Menu* menu : ThePopWnd().Menus()) WithoutCommand(*menu, "PopWnd", missing);
    // The worksheet menu of the pop-up window never shows: the main window's
    // painting only keeps its item's enabling.
    EXPECT_EQ(missing, (Listing{"PopWnd WorksheetAutoColumnItem"}));
}

TEST_F(MenuCommands, NoItemOfAnotherWindowsMenusIsLeftWithoutACommand) {
    for (const WindowCase& row : WindowsWithMenus) {
        std::unique_ptr<pf::Form> window = row.make();
        window->Load();
        Listing missing;
        int items = 0;
        for (const pf::Menu* menu : window->Menus()) items += WithoutCommand(*menu, row.name, missing);
        EXPECT_GT(items, 0) << row.name;
        EXPECT_EQ(missing, Listing{}) << row.name;
        window->Unload();
    }
}

}  // namespace

}  // namespace main_menus_test
