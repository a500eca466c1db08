// app/main_menus.cpp: the main window's menu items connected to their
// commands, menu by menu.
#include "app/main_menus.h"

#include "app/AboutWnd.h"
#include "checks/ErrorChkWnd.h"
#include "checks/TechReportsWnd.h"
#include "checks/loads_channels.h"
#include "core/error_trap.h"
#include "counting/ColorFramesWnd.h"
#include "counting/CountingWnd.h"
#include "counting/worksheet_count.h"
#include "dimmers/AutoAssignWnd.h"
#include "dimmers/ControlWnd.h"
#include "dimmers/PatchSysWnd.h"
#include "dimmers/SystemSetupWnd.h"
#include "dimmers/UniverseWnd.h"
#include "files/library_files.h"
#include "files/version2_export.h"
#include "interchange/automation/replay.h"
#include "interchange/compare/CompareWnd.h"
#include "interchange/export/ExportWnd.h"
#include "interchange/import/import_road.h"
#include "interchange/merge/merge_road.h"
#include "layouts/ShowTitleWnd.h"
#include "layouts/layout_dupe.h"
#include "layouts/layout_file_commands.h"
#include "layouts/layout_menus.h"
#include "layouts/paperwork_menu.h"
#include "layouts/show_title.h"
#include "phrases/maint_commands.h"
#include "platform/windows/help.h"
#include "platform/windows/menu.h"
#include "prefs/PrefsWnd.h"
#include "prefs/ShowSetWnd.h"
#include "prefs/SortingWnd.h"
#include "prefs/program_prefs.h"
#include "prefs/show_prefs.h"
#include "print/print_choices.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/ToolWnd.h"
#include "worksheet/WorkColorWnd.h"
#include "worksheet/WorkColumnsWnd.h"
#include "worksheet/cell_selection.h"
#include "worksheet/context_menu.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/FreeSpaceWnd.h"
#include "worksheet/editing/MoveWnd.h"
#include "worksheet/editing/NotesWnd.h"
#include "worksheet/editing/edit_menu.h"
#include "worksheet/editing/notes.h"
#include "worksheet/file_commands.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/raise_lower.h"
#include "worksheet/view_stepping.h"

namespace Init {

void WireMainMenus(DisplayWnd& w) {
    // The enabling pass runs as each of these menus drops down.
    for (pf::Menu* menu : {&w.FileMenu, &w.EditMenu, &w.UtilitiesMenu, &w.SetupMenu})
        menu->Click = [] { Adding::AdjustMenus(); };

    w.NewItem.Click = [] { Display::NewShowCommand(); };
    w.OpenItem.Click = [] { Display::OpenShowCommand(); };
    w.SaveItem.Click = [] { Display::SaveShowCommand(); };
    w.SaveAsItem.Click = [] { Display::SaveShowAsCommand(); };
    w.ImportDataItem.Click = [] { Import::ImportDataCommand(); };
    w.MergeItem.Click = [] { Merge::MergeItem_Click(); };
    w.OpenLayoutItem.Click = [] { Layout::OpenLayoutCommand(); };
    w.SaveLayoutItem.Click = [] { Layout::SaveLayoutCommand(); };
    w.SaveLayoutAsItem.Click = [] { Layout::SaveLayoutAsCommand(); };
    w.SaveAsLibraryItem.Click = [] { File3::SaveAsLibraryItem_Click(); };
    w.PrintItem.Click = [] { PrintChoices::PrintItemCommand(); };
    w.ASCIISoftPatchItem.Click = [] { PatchSysWnd::OpenFromExportMenu(); };
    w.DataItem.Click = [] { ExportWnd::Open(); };
    w.AutomatedItem.ForEach([](pf::Menu& item, int k) { item.Click = [k] { Export::AutomatedItemCommand(k); }; });
    w.CompareItem.Click = [] { CompareWnd::OpenFromFileMenu(); };
    w.Qwendolrake2Item.Click = [] { Export::Qwendolrake2Item_Click(); };
    w.RecentItem.ForEach([](pf::Menu& item, int k) { item.Click = [k] { Display::OpenRecentCommand(k); }; });
    w.QuitItem.Click = [&w] { w.Unload(); };

    // Undo, Cut, Copy, Paste, Clear, Delete Items, Balance, Show Clipboard, Search & Replace,
    // Renumber, Snapshot and Show List.
    Display::WireEditMenus(w);
    w.SelectAllItem.Click = [] { Display::SelectAllCommand(); };
    w.RaiseItem.Click = [] { Display2::RaiseLowerItem(1); };
    w.LowerItem.Click = [] { Display2::RaiseLowerItem(-1); };
    w.AddItemsItem.Click = [] { AddingUnitsWnd::Open(); };
    w.UseLibraryItem.Click = [] { File3::UseLibrary(); };
    // The "L&ib" button hands the focus back to the edit line.
    w.DisplayLibBtn.Click = [&w] {
        File3::UseLibrary();
        IgnoreErrors([&w] { w.DisplayEditBox.SetFocus(); });
    };
    // In page-layout mode Clone... duplicates layouts.
    w.CloneItem.Click = [] {
        if (gWorkMode == 1) Layout::OpenLayoutDupe();
        else Display::CloneItem_Click();
    };

    w.Limit1Item.ForEach([](pf::Menu& item, int i) { item.Click = [i] { Display::ChooseLimit(i); }; });
    w.ErrorCheckingItem.Click = [] { ErrorChkWnd::OpenFromUtilitiesMenu(); };
    w.TechReportsItem.Click = [] { TechReportsWnd::OpenFromUtilitiesMenu(); };
    w.LoadsChannelsItem.Click = [] { Report::LoadsChannelsCommand(); };
    w.RearrangeHookupItem.Click = [] { MoveWnd::OpenFromUtilitiesMenu(); };
    w.FreeSpaceItem.Click = [] { FreeSpaceWnd::OpenFromUtilitiesMenu(); };

    w.AutoDimmerAssigningItem.Click = [] { AutoAssignWnd::OpenFromUtilitiesMenu(); };

    w.ControlSystemsItem.Click = [] { SystemSetupWnd::OpenFromSetupMenu(); };
    // The worksheet count reads the show as the open windows hold it.
    w.WorksheetCountItem.Click = [] {
        MainCode::SaveShowTitleWnd();
        DimNotes::NotesSync();
        Count2::WorksheetCount();
    };
    // Utilities > Counting: instrument types, colors, templates and the text
    // categories.
    w.CountingInstrumentTypesItem.Click = [] { CountingWnd::Open(TypeCategory); };
    w.CountingColorItem.Click = [] { CountingWnd::Open(ColorCategory); };
    w.CountingTemplatesItem.Click = [] { CountingWnd::Open(TemplateCategory); };
    w.CountingText1Item.Click = [] { CountingWnd::Open(Text1Category); };
    w.CountingText2Item.Click = [] { CountingWnd::Open(Text2Category); };
    w.CountingText3Item.Click = [] { CountingWnd::Open(Text3Category); };
    w.CountingText4Item.Click = [] { CountingWnd::Open(Text4Category); };

    w.DimCtrlItem.Click = [] { ControlWnd::Open(); };
    w.DMXItem.Click = [] { UniverseWnd::OpenFromSetupMenu(); };
    w.STitleItem.Click = [] { ShowTitleWnd::OpenFromSetupMenu(); };
    w.ToolbarItem.Click = [] { ToolWnd::OpenFromSetupMenu(); };
    w.NotesMarksItem.Click = [] { NotesWnd::Open(); };
    // The ten lists, and Remove All Unused; the item between is a separator.
    w.MaintItem.ForEach([](pf::Menu& item, int k) {
        if (k < PhraseListCount || k == Lists::RemoveAllUnusedItem)
            item.Click = [k] { Lists::MaintItem_Click(int16_t(k)); };
    });
    w.VocabularyItem.Click = [] { ShowSetWnd::OpenFromSetupMenu(Preferences::VocabPage); };
    w.NamesItem.Click = [] { ShowSetWnd::OpenFromSetupMenu(Preferences::NamesListPage); };
    w.NumbersItem.Click = [] { ShowSetWnd::OpenFromSetupMenu(Preferences::NumbersPage); };
    w.FKeysItem.Click = [] { ShowSetWnd::OpenFromSetupMenu(Preferences::FKeysPage); };
    w.GeneralItem.Click = [] { PrefsWnd::OpenFromSetupMenu(Preferences::GeneralPage); };
    w.FlipPairsItem.Click = [] { PrefsWnd::OpenFromSetupMenu(Preferences::FlipPairsPage); };
    w.DangerousItem.Click = [] { PrefsWnd::OpenFromSetupMenu(Preferences::DangerousPage); };
    w.SortingItem.Click = [] { SortingWnd::OpenFromSetupMenu(); };
    w.WorksheetFlagsItem.Click = [] { WorkColorWnd::OpenFromSetupMenu(); };
    w.WorksheetColumnsItem.Click = [] { WorkColumnsWnd::Open(); };

    w.ColorFramesItem.Click = [] { ColorFramesWnd::Open(); };

    w.PaperworkItem.ForEach([](pf::Menu& item, int i) { item.Click = [i] { Layout::PaperworkItemClick(i); }; });
    // Header, Body, Ganging, the block's Context Layout menu and Print Setup.
    Layout::WireLayoutMenus(w);
    // The worksheet's right-click menu.
    Display::WireContextMenus(w);

    w.QWHelpItem.Click = [] { pf::ShowHelpContents(); };
    w.AboutQWItem.Click = [] { AboutWnd::ShowModal(); };
}

}  // namespace Init
