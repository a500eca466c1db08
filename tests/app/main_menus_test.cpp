// tests/app/main_menus_test.cpp: the main window's menu items that have a
// command are connected as the window is built, every one of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows/menu.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"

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

}  // namespace

}  // namespace main_menus_test
