// tests/worksheet/main_menus_test.cpp: the main window's menu bar as built:
// every menu's items in order with their captions and shortcuts, and the
// worksheet menu item that follows a widened column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripting/user_actions.h"
#include "platform/windows/menu.h"
#include "state/worksheet_geometry_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/PopWnd.h"

namespace main_menus_test {

namespace {

using Listing = std::vector<std::string>;

// One line per item: "name caption shortcut", an array element with its
// index, a separator as "-", a submenu's items indented under it.
void List(const pf::Menu& menu, const std::string& indent, Listing& out) {
    for (const pf::Menu* item : menu.Items()) {
        if (item->Caption() == "-") {
            out.push_back(indent + "-");
            continue;
        }
        std::string line = indent + item->Name();
        if (item->Index() >= 0) line += "(" + std::to_string(item->Index()) + ")";
        line += " \"" + item->Caption() + "\"";
        if (!item->Shortcut().empty()) line += " " + item->Shortcut();
        out.push_back(line);
        List(*item, indent + "  ", out);
    }
}

Listing Items(const pf::Menu& menu) {
    Listing out;
    List(menu, "", out);
    return out;
}

// Elements first to last of an item array, each captioned.
void Elements(Listing& out, const std::string& indent, const std::string& name, int first, int last,
              const std::vector<std::string>& captions) {
    for (int k = first; k <= last; ++k)
        out.push_back(indent + name + "(" + std::to_string(k) + ") \"" + captions[size_t(k - first)] + "\"");
}

class MainMenus : public ShowTables {
protected:
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
    static DisplayWnd& W() { return TheDisplayWnd(); }
};

TEST_F(MainMenus, TheBarShowsItsFiveMenusInOrder) {
    Listing shown;
    for (const pf::Menu* menu : W().Menus())
        if (menu->Visible()) shown.push_back(menu->Name() + " \"" + menu->Caption() + "\"");
    EXPECT_EQ(shown, (Listing{"FileMenu \"File\"", "EditMenu \"Edit\"", "UtilitiesMenu \"Utilities\"",
                              "SetupMenu \"Setup\"", "HelpMenu \"Help\""}));
}

TEST_F(MainMenus, FileMenu) {
    Listing want = {"NewItem \"&New\" Ctrl+N",
                    "OpenItem \"&Open...\" Ctrl+O",
                    "OpenLayoutItem \"Open Layout...\"",
                    "-",
                    "MergeItem \"&Merge...\"",
                    "CompareItem \"&Compare...\"",
                    "ImportDataItem \"&Import Data...\"",
                    "ExportMenu \"Export\"",
                    "  Qwendolrake2Item \"Qwendolrake 2...\"",
                    "  DataItem \"Data...\"",
                    "  ASCIISoftPatchItem \"ASCII Soft Patch...\"",
                    "AutomatedMenu \"Automated\""};
    Elements(want, "  ", "AutomatedItem", 0, 10, {"None", "", "", "", "", "", "", "", "", "", ""});
    for (const char* line :
         {"-", "SaveItem \"&Save\" Ctrl+S", "SaveAsItem \"Save As...\"", "SaveLayoutItem \"Save Layout\"",
          "SaveLayoutAsItem \"Save Layout As...\"", "SaveAsLibraryItem \"Save As Library...\"", "-",
          "PageSetupItem \"Print Setup...\"", "PrintItem \"&Print...\" Ctrl+P", "-"})
        want.push_back(line);
    Elements(want, "", "RecentItem", 0, 4, {"", "", "", "", ""});
    want.push_back("-");
    want.push_back("QuitItem \"E&xit\" Ctrl+Q");
    EXPECT_EQ(Items(W().FileMenu), want);
}

TEST_F(MainMenus, EditMenu) {
    EXPECT_EQ(Items(W().EditMenu), (Listing{"UndoItem \"&Undo\" Ctrl+Z",
                                            "-",
                                            "CutItem \"Cut\" Ctrl+X",
                                            "CopyItem \"Copy\" Ctrl+C",
                                            "PasteItem \"Paste\" Ctrl+V",
                                            "ClearItem \"Clear\"",
                                            "SelectAllItem \"Select All\"",
                                            "-",
                                            "RaiseItem \"Raise#\"",
                                            "LowerItem \"Lower#\"",
                                            "-",
                                            "AddItemsItem \"Add &Items...\" Ctrl+I",
                                            "DeleteItemsItem \"&Delete Items\" Ctrl+D",
                                            "CloneItem \"Clone...\" Ctrl+K",
                                            "BalanceItem \"&Balance...\" Ctrl+B",
                                            "UseLibraryItem \"Use Library...\"",
                                            "SearchReplaceItem \"&Search && Replace\" Ctrl+F",
                                            "RenumberItem \"&Renumber...\" Ctrl+R",
                                            "SnapshotItem \"Snapsho&t\" Ctrl+T",
                                            "-",
                                            "ShowListItem \"Show &List\" Ctrl+L",
                                            "ShowClipboardItem \"Show Clipboard\""}));
}

TEST_F(MainMenus, UtilitiesMenu) {
    Listing want = {"LimitsMenu \"&Limits\""};
    Elements(want, "  ", "Limit1Item", 0, 10,
             {"None", "Limit 1", "Limit 2", "Limit 3", "Limit 4", "Limit 5", "Limit 6", "Limit 7", "Limit 8", "Limit 9",
              "Limit 10"});
    for (const char* line :
         {"-", "WorksheetCountItem \"&Worksheet Count\"", "CountingMenu \"&Counting\"",
          "  CountingInstrumentTypesItem \"Instrument Types...\"", "  CountingColorItem \"Color...\"",
          "  CountingTemplatesItem \"Templates...\"", "  CountingText1Item \"Text 1...\"",
          "  CountingText2Item \"Text 2...\"", "  CountingText3Item \"Text 3...\"", "  CountingText4Item \"Text 4...\"",
          "ErrorCheckingItem \"&Error Checking...\"", "LoadsChannelsItem \"&Loads && Channels Report\"",
          "TechReportsItem \"&Tech Reports...\"", "-", "RearrangeHookupItem \"&Rearrange Hookup\"",
          "AutoDimmerAssigningItem \"&Auto Dimmer Assigning...\"", "-", "FreeSpaceItem \"Free Space\""})
        want.push_back(line);
    EXPECT_EQ(Items(W().UtilitiesMenu), want);
}

TEST_F(MainMenus, SetupMenu) {
    Listing want = {"ListMaintenanceMenu \"List &Maintenance\""};
    Elements(want, "  ", "MaintItem", 0, 9,
             {"Purpose", "Position", "Instrument Type", "Color", "Template", "Circuit Name", "Text 1", "Text 2",
              "Text 3", "Text 4"});
    for (const char* line : {"  -",
                             "  MaintItem(11) \"Remove All Unused\" Ctrl+E",
                             "ColorFramesItem \"Color &Frames...\"",
                             "-",
                             "ControlSystemsItem \"Control Systems...\"",
                             "DimCtrlItem \"Dimmers...\"",
                             "DMXItem \"DMX Universes...\"",
                             "-",
                             "STitleItem \"Show &Title && Page Header...\"",
                             "NotesMarksItem \"&Notes && Marks...\"",
                             "-",
                             "ShowPrefsMenu \"Show Prefs\"",
                             "  VocabularyItem \"Vocabulary\"",
                             "  NamesItem \"Names\"",
                             "  NumbersItem \"Numbers\"",
                             "  FKeysItem \"FKeys\"",
                             "QwendolrakePrefsMenu \"Qwendolrake Prefs\"",
                             "  GeneralItem \"General\"",
                             "  FlipPairsItem \"Flip Pairs\"",
                             "  DangerousItem \"Dangerous\"",
                             "-",
                             "ToolbarItem \"Toolbar...\"",
                             "SortingItem \"Sorting...\"",
                             "-",
                             "WorksheetFlagsItem \"Worksheet Flags && Colors...\"",
                             "WorksheetColumnsItem \"Worksheet Columns...\""})
        want.push_back(line);
    EXPECT_EQ(Items(W().SetupMenu), want);
}

TEST_F(MainMenus, HelpMenu) {
    EXPECT_EQ(Items(W().HelpMenu),
              (Listing{"QWHelpItem \"Qwendolrake Help\"", "AboutQWItem \"About Qwendolrake...\""}));
}

TEST_F(MainMenus, AutomaticColumnWidthsIsOfferedOnlyWhileAColumnIsWidened) {
    W().Show();
    pf::Menu& item = ThePopWnd().WorksheetAutoColumnItem;
    EXPECT_EQ(item.Caption(), "Automatic column widths");
    WidenedColumn = 12;
    pf::user::Paint(W());
    EXPECT_TRUE(item.Enabled());
    WidenedColumn = 0;
    pf::user::Paint(W());
    EXPECT_FALSE(item.Enabled());
}

}  // namespace

}  // namespace main_menus_test
