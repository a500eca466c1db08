// worksheet/DisplayWnd.h: the main window: its caption, the menu bar (every
// item in place; app/main_menus.h connects each to its command), the
// toolbar, the edit line and the worksheet drawn on the window, its size and
// the quit road.
#pragma once
#include <functional>
#include <string_view>
#include "core/one_window.h"

#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class DisplayWnd : public pf::Form {
public:
    DisplayWnd();
    ~DisplayWnd() override;

    // Shows the entries of RecentFiles in the File menu (hidden when empty).
    void AdjustRecentItems();
    // "Qwendolrake 3: " and the name; an empty name of a show or text file
    // (kind below 4) shows "Untitled.qw3". The name shown goes to DocNames(0).
    void SetDisplayCaption(std::string_view name, int kind);

    pf::Menu FileMenu{this, "FileMenu", "File"};
    pf::Menu NewItem{&FileMenu, "NewItem", "&New", "Ctrl+N"};
    pf::Menu OpenItem{&FileMenu, "OpenItem", "&Open...", "Ctrl+O"};
    pf::Menu OpenLayoutItem{&FileMenu, "OpenLayoutItem", "Open Layout..."};
    pf::Menu MergeDivider{&FileMenu, "MergeDivider", "-"};
    pf::Menu MergeItem{&FileMenu, "MergeItem", "&Merge..."};
    pf::Menu CompareItem{&FileMenu, "CompareItem", "&Compare..."};
    pf::Menu ImportDataItem{&FileMenu, "ImportDataItem", "&Import Data..."};
    pf::Menu ExportMenu{&FileMenu, "ExportMenu", "Export"};
    pf::Menu Qwendolrake2Item{&ExportMenu, "Qwendolrake2Item", "Qwendolrake 2..."};
    pf::Menu DataItem{&ExportMenu, "DataItem", "Data..."};
    pf::Menu ASCIISoftPatchItem{&ExportMenu, "ASCIISoftPatchItem", "ASCII Soft Patch..."};
    pf::Menu AutomatedMenu{&FileMenu, "AutomatedMenu", "Automated"};
    pf::ControlArray<pf::Menu> AutomatedItem{&AutomatedMenu, "AutomatedItem", 0, 10};
    pf::Menu SaveDivider{&FileMenu, "SaveDivider", "-"};
    pf::Menu SaveItem{&FileMenu, "SaveItem", "&Save", "Ctrl+S"};
    pf::Menu SaveAsItem{&FileMenu, "SaveAsItem", "Save As..."};
    pf::Menu SaveLayoutItem{&FileMenu, "SaveLayoutItem", "Save Layout"};
    pf::Menu SaveLayoutAsItem{&FileMenu, "SaveLayoutAsItem", "Save Layout As..."};
    pf::Menu SaveAsLibraryItem{&FileMenu, "SaveAsLibraryItem", "Save As Library..."};
    pf::Menu PrintDivider{&FileMenu, "PrintDivider", "-"};
    pf::Menu PageSetupItem{&FileMenu, "PageSetupItem", "Print Setup..."};
    pf::Menu PrintItem{&FileMenu, "PrintItem", "&Print...", "Ctrl+P"};
    pf::Menu QuitDivider{&FileMenu, "QuitDivider", "-"};
    pf::ControlArray<pf::Menu> RecentItem{&FileMenu, "RecentItem", 0, 4};
    pf::Menu RecentDivider{&FileMenu, "RecentDivider", "-"};
    pf::Menu QuitItem{&FileMenu, "QuitItem", "E&xit", "Ctrl+Q"};
    pf::Menu EditMenu{this, "EditMenu", "Edit"};
    pf::Menu UndoItem{&EditMenu, "UndoItem", "&Undo", "Ctrl+Z"};
    pf::Menu UndoDivider{&EditMenu, "UndoDivider", "-"};
    pf::Menu CutItem{&EditMenu, "CutItem", "Cut", "Ctrl+X"};
    pf::Menu CopyItem{&EditMenu, "CopyItem", "Copy", "Ctrl+C"};
    pf::Menu PasteItem{&EditMenu, "PasteItem", "Paste", "Ctrl+V"};
    pf::Menu ClearItem{&EditMenu, "ClearItem", "Clear"};
    pf::Menu SelectAllItem{&EditMenu, "SelectAllItem", "Select All"};
    pf::Menu RaiseDivider{&EditMenu, "RaiseDivider", "-"};
    pf::Menu RaiseItem{&EditMenu, "RaiseItem", "Raise#"};
    pf::Menu LowerItem{&EditMenu, "LowerItem", "Lower#"};
    pf::Menu CommandsDivider{&EditMenu, "CommandsDivider", "-"};
    pf::Menu AddItemsItem{&EditMenu, "AddItemsItem", "Add &Items...", "Ctrl+I"};
    pf::Menu DeleteItemsItem{&EditMenu, "DeleteItemsItem", "&Delete Items", "Ctrl+D"};
    pf::Menu CloneItem{&EditMenu, "CloneItem", "Clone...", "Ctrl+K"};
    pf::Menu BalanceItem{&EditMenu, "BalanceItem", "&Balance...", "Ctrl+B"};
    pf::Menu UseLibraryItem{&EditMenu, "UseLibraryItem", "Use Library..."};
    pf::Menu SearchReplaceItem{&EditMenu, "SearchReplaceItem", "&Search && Replace", "Ctrl+F"};
    pf::Menu RenumberItem{&EditMenu, "RenumberItem", "&Renumber...", "Ctrl+R"};
    pf::Menu SnapshotItem{&EditMenu, "SnapshotItem", "Snapsho&t", "Ctrl+T"};
    pf::Menu ListDivider{&EditMenu, "ListDivider", "-"};
    pf::Menu ShowListItem{&EditMenu, "ShowListItem", "Show &List", "Ctrl+L"};
    pf::Menu ShowClipboardItem{&EditMenu, "ShowClipboardItem", "Show Clipboard"};
    pf::Menu UtilitiesMenu{this, "UtilitiesMenu", "Utilities"};
    pf::Menu LimitsMenu{&UtilitiesMenu, "LimitsMenu", "&Limits"};
    pf::ControlArray<pf::Menu> Limit1Item{&LimitsMenu, "Limit1Item", 0, 10};
    pf::Menu CountDivider{&UtilitiesMenu, "CountDivider", "-"};
    pf::Menu WorksheetCountItem{&UtilitiesMenu, "WorksheetCountItem", "&Worksheet Count"};
    // The counting items take their categories' names (QW2::SetPops).
    pf::Menu CountingMenu{&UtilitiesMenu, "CountingMenu", "&Counting"};
    pf::Menu CountingInstrumentTypesItem{&CountingMenu, "CountingInstrumentTypesItem", "Instrument Types..."};
    pf::Menu CountingColorItem{&CountingMenu, "CountingColorItem", "Color..."};
    pf::Menu CountingTemplatesItem{&CountingMenu, "CountingTemplatesItem", "Templates..."};
    pf::Menu CountingText1Item{&CountingMenu, "CountingText1Item", "Text 1..."};
    pf::Menu CountingText2Item{&CountingMenu, "CountingText2Item", "Text 2..."};
    pf::Menu CountingText3Item{&CountingMenu, "CountingText3Item", "Text 3..."};
    pf::Menu CountingText4Item{&CountingMenu, "CountingText4Item", "Text 4..."};
    pf::Menu ErrorCheckingItem{&UtilitiesMenu, "ErrorCheckingItem", "&Error Checking..."};
    pf::Menu LoadsChannelsItem{&UtilitiesMenu, "LoadsChannelsItem", "&Loads && Channels Report"};
    pf::Menu TechReportsItem{&UtilitiesMenu, "TechReportsItem", "&Tech Reports..."};
    pf::Menu HookupDivider{&UtilitiesMenu, "HookupDivider", "-"};
    pf::Menu RearrangeHookupItem{&UtilitiesMenu, "RearrangeHookupItem", "&Rearrange Hookup"};
    pf::Menu AutoDimmerAssigningItem{&UtilitiesMenu, "AutoDimmerAssigningItem", "&Auto Dimmer Assigning..."};
    pf::Menu FreeSpaceDivider{&UtilitiesMenu, "FreeSpaceDivider", "-"};
    pf::Menu FreeSpaceItem{&UtilitiesMenu, "FreeSpaceItem", "Free Space"};
    pf::Menu SetupMenu{this, "SetupMenu", "Setup"};
    // Items 0 to 9 take the lists' category names (QW2::SetPops).
    pf::Menu ListMaintenanceMenu{&SetupMenu, "ListMaintenanceMenu", "List &Maintenance"};
    pf::ControlArray<pf::Menu> MaintItem{&ListMaintenanceMenu, "MaintItem", 0, 11};
    pf::Menu ColorFramesItem{&SetupMenu, "ColorFramesItem", "Color &Frames..."};
    pf::Menu SystemsDivider{&SetupMenu, "SystemsDivider", "-"};
    pf::Menu ControlSystemsItem{&SetupMenu, "ControlSystemsItem", "Control Systems..."};
    pf::Menu DimCtrlItem{&SetupMenu, "DimCtrlItem", "Dimmers..."};
    pf::Menu DMXItem{&SetupMenu, "DMXItem", "DMX Universes..."};
    pf::Menu TitleDivider{&SetupMenu, "TitleDivider", "-"};
    pf::Menu STitleItem{&SetupMenu, "STitleItem", "Show &Title && Page Header..."};
    pf::Menu NotesMarksItem{&SetupMenu, "NotesMarksItem", "&Notes && Marks..."};
    pf::Menu PrefsDivider{&SetupMenu, "PrefsDivider", "-"};
    pf::Menu ShowPrefsMenu{&SetupMenu, "ShowPrefsMenu", "Show Prefs"};
    pf::Menu VocabularyItem{&ShowPrefsMenu, "VocabularyItem", "Vocabulary"};
    pf::Menu NamesItem{&ShowPrefsMenu, "NamesItem", "Names"};
    pf::Menu NumbersItem{&ShowPrefsMenu, "NumbersItem", "Numbers"};
    pf::Menu FKeysItem{&ShowPrefsMenu, "FKeysItem", "FKeys"};
    pf::Menu QwendolrakePrefsMenu{&SetupMenu, "QwendolrakePrefsMenu", "Qwendolrake Prefs"};
    pf::Menu GeneralItem{&QwendolrakePrefsMenu, "GeneralItem", "General"};
    pf::Menu FlipPairsItem{&QwendolrakePrefsMenu, "FlipPairsItem", "Flip Pairs"};
    pf::Menu DangerousItem{&QwendolrakePrefsMenu, "DangerousItem", "Dangerous"};
    pf::Menu ToolbarDivider{&SetupMenu, "ToolbarDivider", "-"};
    pf::Menu ToolbarItem{&SetupMenu, "ToolbarItem", "Toolbar..."};
    pf::Menu SortingItem{&SetupMenu, "SortingItem", "Sorting..."};
    pf::Menu WorksheetDivider{&SetupMenu, "WorksheetDivider", "-"};
    pf::Menu WorksheetFlagsItem{&SetupMenu, "WorksheetFlagsItem", "Worksheet Flags && Colors..."};
    pf::Menu WorksheetColumnsItem{&SetupMenu, "WorksheetColumnsItem", "Worksheet Columns..."};
    // Page-layout mode only: the page view's commands and the paperwork kind
    // it shows (entries 6 to 32, titles renewed by QW2::SetPops).
    pf::Menu PaperworkMenu{this, "PaperworkMenu", "Paperwork"};
    pf::ControlArray<pf::Menu> PaperworkItem{&PaperworkMenu, "PaperworkItem", 0, 32};
    // Page-layout mode's menus, hidden in worksheet mode; the Body entries
    // naming categories take their names (QW2::SetPops).
    pf::Menu HeaderMenu{this, "HeaderMenu", "Header"};
    pf::Menu ShowTitleItem{&HeaderMenu, "ShowTitleItem", "Show Title"};
    pf::Menu PaperworkTitleItem{&HeaderMenu, "PaperworkTitleItem", "Paperwork Title"};
    pf::Menu PageNumItem{&HeaderMenu, "PageNumItem", "Page#"};
    pf::Menu DateItem{&HeaderMenu, "DateItem", "Date"};
    pf::Menu TimeItem{&HeaderMenu, "TimeItem", "Time"};
    pf::Menu HeaderGraphicItem{&HeaderMenu, "HeaderGraphicItem", "Graphic"};
    pf::Menu BodyMenu{this, "BodyMenu", "Body"};
    pf::ControlArray<pf::Menu> BodyItem{&BodyMenu, "BodyItem", 0, 33};
    pf::Menu GangingMenu{this, "GangingMenu", "Ganging"};
    pf::ControlArray<pf::Menu> GangingItem{&GangingMenu, "GangingItem", 0, 4};
    pf::Menu HelpMenu{this, "HelpMenu", "Help"};
    pf::Menu QWHelpItem{&HelpMenu, "QWHelpItem", "Qwendolrake Help"};
    pf::Menu AboutQWItem{&HelpMenu, "AboutQWItem", "About Qwendolrake..."};
    // Worksheet mode's pop-up menu over the titles and cells, never on the
    // menu bar (worksheet/context_menu.h).
    pf::Menu ContextMenu{this, "ContextMenu", "Context Menu"};
    pf::Menu ContextAutoColumnItem{&ContextMenu, "ContextAutoColumnItem", "Automatic column widths"};
    pf::Menu ContextWidenItem{&ContextMenu, "ContextWidenItem", "Widen this column"};
    pf::Menu ContextColumnsItem{&ContextMenu, "ContextColumnsItem", "Setup worksheet columns"};
    pf::Menu ContextFontSizeItem{&ContextMenu, "ContextFontSizeItem", "Set worksheet font && size"};
    // Page-layout mode's pop-up menu on a block, never on the menu bar; the
    // layout model sets the check marks of its Hug and Box entries.
    pf::Menu ContextLayoutMenu{this, "ContextLayoutMenu", "Context Layout"};
    pf::Menu LayoutAttributesItem{&ContextLayoutMenu, "LayoutAttributesItem", "Attributes"};
    pf::ControlArray<pf::Menu> HugItem{&LayoutAttributesItem, "HugItem", 0, 3};
    pf::Menu NoHug{&LayoutAttributesItem, "NoHug", "-"};
    pf::ControlArray<pf::Menu> BoxItem{&LayoutAttributesItem, "BoxItem", 0, 9};
    pf::Menu LayoutFontSizeItem{&ContextLayoutMenu, "LayoutFontSizeItem", "Font && Size"};

    // Worksheet mode: the toolbar strip with "All" and the six view buttons,
    // the labels beside the View and Sorted by fields (which the painting
    // draws at 1035, 360 and 1035, 1100), the edit line with its helpers.
    pf::PictureBox DisplayToolPict{this, "DisplayToolPict"};
    pf::CommandButton WorksheetAllBtn{this, "WorksheetAllBtn"};
    pf::CommandButton ViewBtn11{this, "ViewBtn11"};
    pf::CommandButton ViewBtn12{this, "ViewBtn12"};
    pf::CommandButton ViewBtn13{this, "ViewBtn13"};
    pf::CommandButton ViewBtn14{this, "ViewBtn14"};
    pf::CommandButton ViewBtn15{this, "ViewBtn15"};
    pf::CommandButton ViewBtn16{this, "ViewBtn16"};
    pf::Label Label5{this, "Label5"};
    pf::Label DisplayWhat{this, "DisplayWhat"};
    pf::TextBox DisplayEditBox{this, "DisplayEditBox"};
    pf::CheckBox DisplayAppendBtn{this, "DisplayAppendBtn"};
    pf::CommandButton DisplayListBtn{this, "DisplayListBtn"};
    pf::CommandButton DisplayLibBtn{this, "DisplayLibBtn"};
    pf::Label Label7{this, "Label7"};
    pf::Label Label2{this, "Label2"};
    pf::Label HoldTxt{this, "HoldTxt"};
    pf::Label DisplayMouseOver{this, "DisplayMouseOver"};
    // The worksheet's rows (TopRow is its value); in page-layout mode both
    // bars scroll the page.
    pf::VScrollBar DisWndVScroll{this, "DisWndVScroll"};
    pf::HScrollBar DisWndHScroll{this, "DisWndHScroll"};
    // Page-layout mode's in-place editor of a block's fixed text.
    pf::TextBox LayoutTextEF{this, "LayoutTextEF"};
    // Scrolls the rows while a dragged row is held beyond the body's top or bottom.
    // (a class key: pf::Timer() is also the clock)
    class pf::Timer DragScrollTimer {
        this, "DragScrollTimer"
    };

    // After a press on a column title or a row marker (worksheet/row_dragging.cpp):
    // with the left button and a drag armed, the outline is drawn and follows
    // the mouse until the release; otherwise the pointer and the mouse-over
    // text are brought up to date.
    void DragDisplay(int button);

private:
    void PlaceControls();
    void PaintWorksheetMode();
    void PaintPageMode();
    void DrawTabRules(int scrollLeft, int scrollTop);
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_DblClick() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
    void DisplayListBtn_Click();
    void DisplayAppendBtn_Click();
    void DisplayEditBox_Click();
    void DisWndVScroll_Change();
    void DisWndHScroll_Change();
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
};

// The one main window, made when first asked for. ReleaseWindow<DisplayWnd>()
// unloads it without the quit road, and the shared pop-up menus with it.
DisplayWnd& TheDisplayWnd();

namespace Display {

// What the windows above the worksheet do for it; app/wiring.h connects them.
struct MainWindowRoads {
    // Connects the menu items to their commands, as the window is built.
    std::function<void(DisplayWnd&)> wireMenus;
    // The settings step of the quit road: placement stored, settings file written.
    std::function<void()> saveSettingsAtQuit;
    // Shows and focuses the flag chooser.
    std::function<void()> showFlagChooser;
};
MainWindowRoads& Roads();

}  // namespace Display
