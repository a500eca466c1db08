// tests/app/command_walk_test.cpp: the program's commands walked, each with
// what it does (a window opens, a dialog or message asks, a value changes, an
// action is posted): every item of the main window's menus in worksheet and in
// page-layout mode after its menu's enabling pass, the main window's buttons
// and pop-up fields, every command button of the other windows reached as the
// user reaches them, and the deferred codes. Every window met has a handler on
// each command button and pop-up menu entry.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/AboutWnd.h"
#include "app/DetectIdleTimeWnd.h"
#include "app/wiring.h"
#include "checks/ErrorChkWnd.h"
#include "checks/ReportsWnd.h"
#include "checks/TechReportsWnd.h"
#include "core/ProgressWnd.h"
#include "core/one_window.h"
#include "counting/ColorFramesWnd.h"
#include "counting/CountingListWnd.h"
#include "counting/CountingWnd.h"
#include "dimmers/AutoAssignWnd.h"
#include "dimmers/ControlWnd.h"
#include "dimmers/DimDetailsWnd.h"
#include "dimmers/DimmerGroupsWnd.h"
#include "dimmers/PatchSysWnd.h"
#include "dimmers/SystemSetupWnd.h"
#include "dimmers/UniverseWnd.h"
#include "files/LoseThingsWnd.h"
#include "files/save_show.h"
#include "interchange/compare/CompareWnd.h"
#include "interchange/export/ExportWnd.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/merge/MatchingMethodWnd.h"
#include "interchange/merge/MergeWnd.h"
#include "interchange/merge/PleaseMatchWnd.h"
#include "layouts/LayoutDupeWnd.h"
#include "layouts/LayoutOptionsWnd.h"
#include "layouts/MarginsWnd.h"
#include "layouts/ShowTitleWnd.h"
#include "layouts/block_selection.h"
#include "layouts/page_mode.h"
#include "model/item_ids.h"
#include "model/special_queue.h"
#include "model/value_text.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/MaintenanceWnd.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/input_hold.h"
#include "platform/windows/menu.h"
#include "platform/windows/menu_find.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "prefs/FKeyWnd.h"
#include "prefs/PrefsWnd.h"
#include "prefs/ShowSetWnd.h"
#include "prefs/SortingWnd.h"
#include "prefs/captions.h"
#include "print/CheatSetupWnd.h"
#include "print/Focus2SetupWnd.h"
#include "print/GetNumHkpInfoWnd.h"
#include "print/PageNumWnd.h"
#include "print/PrintChoicesWnd.h"
#include "print/PrintingLimitsWnd.h"
#include "print/print_choices.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/FlagChooseWnd.h"
#include "worksheet/PopWnd.h"
#include "worksheet/ToolWnd.h"
#include "worksheet/WorkColorWnd.h"
#include "worksheet/WorkColumnsWnd.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/BalanceWnd.h"
#include "worksheet/editing/ClipboardWnd.h"
#include "worksheet/editing/DupeWnd.h"
#include "worksheet/editing/FreeSpaceWnd.h"
#include "worksheet/editing/IfWnd.h"
#include "worksheet/editing/MarksWnd.h"
#include "worksheet/editing/MoveWnd.h"
#include "worksheet/editing/NotesWnd.h"
#include "worksheet/editing/RenumberWnd.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/popup_fields.h"

namespace command_walk_test {

namespace {

template <class... Windows>
void ReleaseAll() {
    (ReleaseWindow<Windows>(), ...);
}

// What choosing an item does. Every part given is checked: the window opened
// (a modal one is closed by its cancel button), the common dialog asked
// (cancelled), the message shown (answered), and the state after.
struct Command {
    const char* item;
    int index = -1;
    std::string window = {};
    std::string dialog = {};
    std::string message = {};
    int answer = pf::vbOK;
    std::function<bool()> after = {};
    std::function<void()> before = {};
};

// The dialog field of a command that asks for a font: the font dialog has no title.
const std::string FontDialog = "(font)";

void PrintTo(const Command& c, std::ostream* os) {
    *os << c.item;
    if (c.index >= 0) *os << "(" << c.index << ")";
}

std::string Named(const Command& c) {
    std::string name = c.item;
    if (c.index >= 0) name += std::to_string(c.index);
    return name;
}

// The items under a menu that reach no handler: the entries without a submenu.
void UnhandledItems(const pf::Menu& menu, const std::string& window, std::vector<std::string>& out) {
    for (const pf::Menu* item : menu.Items()) {
        if (item->Caption() == "-") continue;
        if (!item->Items().empty()) UnhandledItems(*item, window, out);
        else if (!item->Click)
            out.push_back(window + "." + item->Name() + (item->Index() >= 0 ? std::to_string(item->Index()) : ""));
    }
}

// A button whose caption starts with "Cancel", the mnemonic's "&" aside.
bool CancelLike(const pf::Control& c) {
    std::string caption = c.Text();
    std::erase(caption, '&');
    return c.Kind() == pf::ControlKind::CommandButton && caption.rfind("Cancel", 0) == 0;
}

bool HasCancelButton(const pf::Form& form) {
    for (pf::Control* c : form.Controls()) {
        const auto* button = dynamic_cast<const pf::CommandButton*>(c);
        if (button && button->Cancel()) return true;
    }
    return false;
}

// The command buttons of a window, and the entries of its pop-up menus (its
// own menus, which it never shows as a bar), that reach no handler; and a
// Cancel button shown in a window where Escape presses no button.
std::vector<std::string> Unhandled(const pf::Form& form) {
    std::vector<std::string> out;
    for (const pf::Control* c : form.Controls())
        if (c->Kind() == pf::ControlKind::CommandButton && !c->Click) out.push_back(form.Name() + "." + c->Name());
    for (const pf::Control* c : form.Controls())
        if (CancelLike(*c) && c->Visible() && !HasCancelButton(form))
            out.push_back(form.Name() + "." + c->Name() + " (Escape)");
    if (form.Name() != "DisplayWnd")
        for (const pf::Menu* menu : form.Menus()) UnhandledItems(*menu, form.Name(), out);
    return out;
}

// A modal window closed as its user would: its cancel button, else its close box.
void CloseModal(pf::Form& form) {
    for (pf::Control* c : form.Controls()) {
        auto* button = dynamic_cast<pf::CommandButton*>(c);
        if (button && button->Cancel() && button->Visible() && button->Enabled()) {
            pf::user::Click(*button);
            return;
        }
    }
    // A window with no cancel button closes by its OK.
    for (pf::Control* c : form.Controls()) {
        if (c->Kind() != pf::ControlKind::CommandButton || !c->Visible() || !c->Enabled()) continue;
        std::string name = c->Name();
        for (char& ch : name) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        if (name.find("OK") != std::string::npos) {
            pf::user::Click(*c);
            return;
        }
    }
    pf::user::CloseBox(form);
}

std::set<std::string> VisibleForms() {
    std::set<std::string> out;
    for (pf::Form* f : pf::LoadedForms())
        if (f->Visible()) out.insert(f->Name());
    return out;
}

// The window that became visible since before, or null.
pf::Form* Opened(const std::set<std::string>& before) {
    for (pf::Form* f : pf::LoadedForms())
        if (f->Visible() && !before.count(f->Name())) return f;
    return nullptr;
}

std::vector<std::string> UnhandledSeen;

// A unit's Channel as the edit line shows it.
std::string Channel(int16_t item) {
    return QW1::FNMakeBareStringStr(ItemTable(item, ChannelCategory), ChannelCategory);
}

class CommandWalk : public MainWindowShown {
protected:
    CommandWalk() : MainWindowShown(StartUp::Program) {}
    void BeforeShown() override {
        for (const char* folder : {"Auto", "Layouts", "Library", "Phases", "Settings"})
            std::filesystem::create_directories(Folder() + folder);
        ListRows({AddTypedItem({{PositionCategory, "FOH"},   {UnitCategory, "1"},        {ChannelCategory, "1"},
                                {DimmerCategory, "1"},       {PurposeCategory, "Warm"},  {TypeCategory, "Leko"},
                                {WattageCategory, "575"},    {ColorCategory, "R02"},     {TemplateCategory, "Leaves"},
                                {CircuitNameCategory, "DS"}, {CircuitNumCategory, "12"}, {MarkCategory, "A"},
                                {Number1Category, "1"},      {Number2Category, "2"},     {Number3Category, "3"},
                                {Number4Category, "4"},      {Text1Category, "One"},     {Text2Category, "Two"},
                                {Text3Category, "Three"},    {Text4Category, "Four"}}),
                  AddTypedItem({{PositionCategory, "FOH"},
                                {UnitCategory, "2"},
                                {ChannelCategory, "2"},
                                {DimmerCategory, "2"},
                                {PurposeCategory, "Cool"},
                                {TypeCategory, "Leko"},
                                {WattageCategory, "575"},
                                {ColorCategory, "L201"}}),
                  AddTypedItem({{PositionCategory, "Box Boom"},
                                {UnitCategory, "1"},
                                {ChannelCategory, "3"},
                                {DimmerCategory, "3"},
                                {PurposeCategory, "Warm"},
                                {TypeCategory, "Par"},
                                {WattageCategory, "1K"},
                                {ColorCategory, "R02"}})});
        // Each unit with its own ID, as adding units gives them.
        for (int16_t item = 0; item < gTN; ++item) qw::AssignItemID(item);
    }
    void SetUp() override {
        MainWindowShown::SetUp();
        Init::ConnectMainWindow();
        Init::ConnectReportsWindow();
        Init::ConnectPrintouts();
        Init::ConnectCounting();
        Init::ConnectExports();
        // The Channel cell of the second row, current and selected.
        gChosen = 1;
        gSel(1) = ChannelBit;
        gCid = ChannelCategory;
        // What building the show posted is not the walk's.
        SpecialQueue.Fill(0);
        UnhandledSeen.clear();
        // The idle runs come when a test asks for them.
        idle_.Load();
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
    }
    void TearDown() override {
        // A job the walk starts (a count) holds the windows' input until its
        // last step, which the walk does not run.
        if (pf::WindowInputHeld()) pf::ReleaseWindowInput();
        idle_.Unload();
        ReleaseAll<AboutWnd, ErrorChkWnd, ReportsWnd, TechReportsWnd, ProgressWnd, ColorFramesWnd, CountingListWnd,
                   CountingWnd, AutoAssignWnd, ControlWnd, DimDetailsWnd, DimmerGroupsWnd, PatchSysWnd, SystemSetupWnd,
                   UniverseWnd, LoseThingsWnd, CompareWnd, ExportWnd, ImportWnd, MatchingMethodWnd, MergeWnd,
                   PleaseMatchWnd, LayoutDupeWnd, LayoutOptionsWnd, MarginsWnd, ShowTitleWnd, ChooseNameWnd,
                   MaintenanceWnd, FKeyWnd, PrefsWnd, ShowSetWnd, SortingWnd, CheatSetupWnd, Focus2SetupWnd,
                   GetNumHkpInfoWnd, PageNumWnd, PrintChoicesWnd, PrintingLimitsWnd, FlagChooseWnd, ToolWnd,
                   WorkColorWnd, WorkColumnsWnd, AddingUnitsWnd, BalanceWnd, ClipboardWnd, DupeWnd, FreeSpaceWnd, IfWnd,
                   MarksWnd, MoveWnd, NotesWnd, RenumberWnd>();
        MainWindowShown::TearDown();
    }

    // The item's menu dropped down from the bar (its enabling pass), then the
    // item chosen, with the answers its command asks for queued.
    void Walk(const Command& c) {
        DisplayWnd& w = TheDisplayWnd();
        if (c.before) c.before();
        pf::Menu* item = pf::FindMenu(w, c.item, c.index);
        ASSERT_NE(item, nullptr);
        pf::Menu* top = item;
        for (pf::Menu* parent = Parent(top); parent; parent = Parent(top)) {
            ASSERT_TRUE(top->Visible()) << top->Name();
            top = parent;
        }
        // The pop-up menus are bar menus kept hidden.
        const bool popup = top == &w.ContextMenu || top == &w.ContextLayoutMenu;
        ASSERT_TRUE(popup || top->Visible()) << top->Name();
        if (top->Click) top->Click();
        ASSERT_TRUE(item->Enabled()) << "greyed by the enabling pass";

        Act(c, [item] { pf::user::ChooseMenu(*item); });
    }

    // The command's answers queued, the user's act, then what it did: only
    // what the act itself showed counts.
    void Act(const Command& c, const std::function<void()>& act) {
        if (!c.window.empty()) {
            pf::script::QueueModal([](pf::Form& f) {
                for (const auto& name : Unhandled(f)) UnhandledSeen.push_back(name);
                CloseModal(f);
            });
        }
        if (!c.dialog.empty()) pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
        if (!c.message.empty()) pf::script::QueueMsgBoxAnswer(c.answer);
        const auto& modal = pf::script::ModalWindows();
        const auto& dialogs = pf::script::Dialogs();
        const auto& messages = pf::script::Messages();
        const size_t w0 = modal.size(), d0 = dialogs.size(), m0 = messages.size();
        const auto before = VisibleForms();
        act();

        if (!c.window.empty()) {
            pf::Form* shown = nullptr;
            for (pf::Form* f : pf::LoadedForms())
                if (f->Name() == c.window && f->Visible() && !before.count(f->Name())) shown = f;
            EXPECT_TRUE(shown || (modal.size() > w0 && modal[w0] == c.window)) << "no window " << c.window;
            if (shown) {
                for (const auto& name : Unhandled(*shown)) UnhandledSeen.push_back(name);
            }
        } else {
            EXPECT_EQ(modal.size(), w0);
        }
        if (!c.dialog.empty()) {
            ASSERT_GT(dialogs.size(), d0);
            if (c.dialog == FontDialog) EXPECT_EQ(dialogs[d0].kind, pf::DialogKind::Font);
            else EXPECT_EQ(dialogs[d0].settings.dialogTitle, c.dialog);
        } else {
            EXPECT_EQ(dialogs.size(), d0);
        }
        if (!c.message.empty()) {
            ASSERT_GT(messages.size(), m0);
            EXPECT_EQ(messages[m0].prompt.substr(0, c.message.size()), c.message);
        } else {
            EXPECT_EQ(messages.size(), m0);
        }
        if (c.after) {
            EXPECT_TRUE(c.after());
        }
    }

public:
    // The idle runs until nothing waits or the user is asked.
    void RunIdle() {
        for (int turn = 0; turn < 100 && SpecialQueue(0) > 0; ++turn) idle_.CheckNulls();
    }

protected:
    DetectIdleTimeWnd idle_;

    static pf::Menu* Parent(pf::Menu* item) {
        for (pf::Menu* m : TheDisplayWnd().Menus())
            if (pf::Menu* p = ParentUnder(*m, item)) return p;
        return nullptr;
    }
    static pf::Menu* ParentUnder(pf::Menu& menu, pf::Menu* item) {
        for (pf::Menu* c : menu.Items()) {
            if (c == item) return &menu;
            if (pf::Menu* p = ParentUnder(*c, item)) return p;
        }
        return nullptr;
    }
};

// The item checked after its command.
std::function<bool()> Checks(const char* item, int index) {
    return [item, index] { return pf::FindMenu(TheDisplayWnd(), item, index)->Checked(); };
}
std::function<bool()> Posts(int16_t code) {
    return [code] {
        for (int i = 1; i <= 10; ++i)
            if (SpecialQueue(i) == code) return true;
        return false;
    };
}

class WorksheetMode : public CommandWalk, public ::testing::WithParamInterface<Command> {};

TEST_P(WorksheetMode, EachItemReachesItsCommand) {
    Walk(GetParam());
    EXPECT_EQ(UnhandledSeen, std::vector<std::string>{});
}

const std::string MarginsWidened = "Sorry!\r\nSome of your margins were too narrow for your\r\nprinter";
const std::string SaveUntitled = "Save \"Untitled.qw3\"\r\nbefore closing?";

std::vector<Command> WorksheetCommands() {
    std::vector<Command> rows = {
        {"NewItem", -1, "", "", SaveUntitled, pf::vbCancel},
        {"OpenItem", -1, "", "Open a File"},
        {"OpenLayoutItem", -1, "", "Open a Layout File"},
        {"MergeItem", -1, "", "Open a File to Merge"},
        {"CompareItem", -1, "", "Open a File"},
        {"ImportDataItem", -1, "", "Open a File"},
        {"Qwendolrake2Item", -1, "", "Export as QW2"},
        {"DataItem", -1, "ExportWnd"},
        {"ASCIISoftPatchItem", -1, "PatchSysWnd"},
        {"SaveItem", -1, "", "Save File"},
        {"SaveAsItem", -1, "", "Save File"},
        {"SaveLayoutItem", -1, "", "Save Layout File"},
        {"SaveLayoutAsItem", -1, "", "Save File"},
        {"SaveAsLibraryItem", -1, "", "Save selected units as Library"},
        {"PrintItem", -1, "PrintChoicesWnd"},
        {"QuitItem", -1, "", "", SaveUntitled, pf::vbCancel, [] { return TheDisplayWnd().Loaded(); }},
        // Cut copies; the units of whole rows go after the question.
        {"CutItem", -1, "", "", "CAUTION!\r\n 1 item will be removed", pf::vbYes,
         [] { return gTN == 2 && pf::clipboard::GetText().find('2') != std::string::npos; },
         [] { gSel(1) = WholeRowMask; }},
        {"CopyItem", -1, "", "", "", pf::vbOK,
         [] { return Channel(1) == "2" && pf::clipboard::GetText().find('2') != std::string::npos; }},
        {"PasteItem", -1, "", "", "", pf::vbOK, [] { return Channel(1) == "9"; }, [] { pf::clipboard::SetText("9"); }},
        {"ClearItem", -1, "", "", "", pf::vbOK, [] { return Channel(1).empty(); }},
        {"SelectAllItem", -1, "", "", "", pf::vbOK, [] { return gSel(0) && gSel(1) && gSel(2); }},
        // The edit line's number stepped and written into the selected cell.
        {"RaiseItem", -1, "", "", "", pf::vbOK, [] { return Channel(1) == "8"; },
         [] { TheDisplayWnd().DisplayEditBox.SetText("7"); }},
        {"LowerItem", -1, "", "", "", pf::vbOK, [] { return Channel(1) == "6"; },
         [] { TheDisplayWnd().DisplayEditBox.SetText("7"); }},
        {"AddItemsItem", -1, "AddingUnitsWnd"},
        {"DeleteItemsItem", -1, "", "", "CAUTION!\r\n 1 item will be removed", pf::vbYes,
         [] { return gTN == 2 && gNF == 1; }, [] { gSel(1) = WholeRowMask; }},
        {"SnapshotItem", -1, "", "", "", pf::vbOK,
         [] { return pf::script::Sounds().size() == 1 && pf::script::Sounds()[0].find("camera") != std::string::npos; },
         [] {
             std::filesystem::create_directories(pf::ProgramFolder() + "Sounds");
             std::ofstream(pf::ProgramFolder() + "Sounds/camera.WAV") << "RIFF";
             SoundsOn = -1;
         }},
        {"PageSetupItem", -1, "", "", "", pf::vbOK,
         [] { return pf::script::PrintDialogs().size() == 1 && pf::script::PrintDialogs()[0].setup; },
         [] { pf::script::QueuePrintDialogAnswer({false}); }},
        {"UseLibraryItem", -1, "", "Open a Library"},
        {"SearchReplaceItem", -1, "IfWnd"},
        {"RenumberItem", -1, "RenumberWnd"},
        {"ShowClipboardItem", -1, "ClipboardWnd"},
        {"Limit1Item", 0, "", "", "", pf::vbOK, [] { return CurrentLimit == 0; }, [] { CurrentLimit = 3; }},
        {"WorksheetCountItem", -1, "ReportsWnd"},
        {"ErrorCheckingItem", -1, "ErrorChkWnd"},
        {"LoadsChannelsItem", -1, "ReportsWnd"},
        {"TechReportsItem", -1, "TechReportsWnd"},
        {"RearrangeHookupItem", -1, "MoveWnd"},
        {"AutoDimmerAssigningItem", -1, "AutoAssignWnd"},
        {"FreeSpaceItem", -1, "FreeSpaceWnd"},
        {"ColorFramesItem", -1, "ColorFramesWnd"},
        {"ControlSystemsItem", -1, "SystemSetupWnd"},
        {"DimCtrlItem", -1, "ControlWnd"},
        {"DMXItem", -1, "UniverseWnd"},
        {"STitleItem", -1, "ShowTitleWnd"},
        {"NotesMarksItem", -1, "NotesWnd"},
        {"VocabularyItem", -1, "ShowSetWnd"},
        {"NamesItem", -1, "ShowSetWnd"},
        {"NumbersItem", -1, "ShowSetWnd"},
        {"FKeysItem", -1, "ShowSetWnd"},
        {"GeneralItem", -1, "PrefsWnd"},
        {"FlipPairsItem", -1, "PrefsWnd"},
        {"DangerousItem", -1, "PrefsWnd"},
        {"ToolbarItem", -1, "ToolWnd"},
        {"SortingItem", -1, "SortingWnd"},
        {"WorksheetFlagsItem", -1, "WorkColorWnd"},
        {"WorksheetColumnsItem", -1, "WorkColumnsWnd"},
        {"QWHelpItem", -1, "", "", "", pf::vbOK, [] { return !pf::script::HelpTopics().empty(); }},
        {"AboutQWItem", -1, "AboutWnd"},
        // The worksheet's context menu.
        {"ContextAutoColumnItem", -1, "", "", "", pf::vbOK, [] { return WidenedColumn == 0; },
         [] { WidenedColumn = PurposeCategory; }},
        {"ContextColumnsItem", -1, "", "", "", pf::vbOK, Posts(ActionOpenWorkColumns)},
        {"ContextFontSizeItem", -1, "", FontDialog},
    };
    for (int k = 1; k <= 10; ++k) rows.push_back({"Limit1Item", k, "PrintingLimitsWnd"});
    for (int k = 0; k <= 9; ++k) rows.push_back({"MaintItem", k, "MaintenanceWnd"});
    // Remove All Unused takes a name no unit uses off its list.
    rows.push_back({"MaintItem", 11, "", "", "", pf::vbOK,
                    [] { return gEX(PositionCategory - FirstListCategory) == 2; },
                    [] { AddName(PositionCategory - FirstListCategory, "Unused"); }});
    for (const char* item : {"CountingInstrumentTypesItem", "CountingColorItem", "CountingTemplatesItem",
                             "CountingText1Item", "CountingText2Item", "CountingText3Item", "CountingText4Item"})
        rows.push_back({item, -1, "CountingWnd"});
    return rows;
}
INSTANTIATE_TEST_SUITE_P(Items, WorksheetMode, ::testing::ValuesIn(WorksheetCommands()),
                         [](const auto& row) { return Named(row.param); });

const std::string AskRange = "Enter the number or range you want to display:";

// The main window's own buttons, pressed in worksheet mode.
class MainButtons : public CommandWalk, public ::testing::WithParamInterface<Command> {};

TEST_P(MainButtons, EachButtonReachesItsHandler) {
    const Command& c = GetParam();
    if (c.before) c.before();
    pf::Control* button = TheDisplayWnd().FindControl(c.item);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Visible() && button->Enabled());
    Act(c, [button] { pf::user::Click(*button); });
    EXPECT_EQ(UnhandledSeen, std::vector<std::string>{});
}

std::vector<Command> MainButtonCommands() {
    const auto positionView = [] { gIT = ViewPosition; };
    const auto sortedByTypes = [] { gDIO = 5; };
    // A numbered View asks for the number or range it shows.
    const auto range = [](const char* typed) {
        return [typed] {
            gIT = ViewPosition;
            pf::script::QueueInputBoxAnswer(typed);
        };
    };
    return {
        {"WorksheetAllBtn", -1, "", "", "", pf::vbOK, [] { return gIT == ViewAll && gNF == 2; }, positionView},
        // The Standard set: three Views and three sort orders.
        {"ViewBtn11", -1, "ChooseNameWnd", "", "", pf::vbOK, [] { return gIT == ViewPosition; }},
        {"ViewBtn12", -1, "", "", AskRange, pf::vbOK, [] { return gIT == ViewChannel && gNF == 0; }, range("2")},
        {"ViewBtn13", -1, "", "", AskRange, pf::vbOK, [] { return gIT == ViewDimmer && gNF == 0; }, range("3")},
        {"ViewBtn14", -1, "", "", "", pf::vbOK, [] { return gDIO == 0; }, sortedByTypes},
        {"ViewBtn15", -1, "", "", "", pf::vbOK, [] { return gDIO == 1; }, sortedByTypes},
        {"ViewBtn16", -1, "", "", "", pf::vbOK, [] { return gDIO == 2; }, sortedByTypes},
        // "List": the name chooser of a phrase column, the Marks Editor of the Mark column.
        {"DisplayListBtn", -1, "ChooseNameWnd", "", "", pf::vbOK, {}, [] { gCid = PurposeCategory; }},
        {"DisplayLibBtn", -1, "", "Open a Library"},
    };
}
INSTANTIATE_TEST_SUITE_P(Main, MainButtons, ::testing::ValuesIn(MainButtonCommands()),
                         [](const auto& row) { return std::string(row.param.item); });

// Page-layout mode: the Channel Hookup's page, its show title selected.
class LayoutMode : public CommandWalk, public ::testing::WithParamInterface<Command> {
protected:
    void SetUp() override {
        CommandWalk::SetUp();
        Display4::SwitchToPageLayout();
        ASSERT_EQ(gWorkMode, 1);
        PInfo(gPwork, SlotShowTitle, AttrSelected) = -1;
    }
};

TEST_P(LayoutMode, EachItemReachesItsCommand) {
    Walk(GetParam());
    EXPECT_EQ(gWorkMode, 1);
    EXPECT_EQ(UnhandledSeen, std::vector<std::string>{});
}

bool HugOnBefore = false;
int16_t ColumnsBefore = 0;

std::vector<Command> LayoutCommands() {
    std::vector<Command> rows = {
        {"CloneItem", -1, "LayoutDupeWnd"},
        {"PageSetupItem", -1, "", "", "", pf::vbOK,
         [] { return pf::script::PrintDialogs().size() == 1 && pf::script::PrintDialogs()[0].setup; },
         [] { pf::script::QueuePrintDialogAnswer({false}); }},
        {"HeaderGraphicItem", -1, "", "Choose a graphics file for the header"},
        {"TimeItem", -1, "", "", "", pf::vbOK, [] { return PInfo(gPwork, SlotTime, AttrShown) != 0; }},
        {"BodyItem", 32, "", "Choose a graphics file for the body"},
        {"BodyItem", 33, "", "", "", pf::vbOK, [] { return PInfo(gPwork, SlotFixedText, AttrShown) != 0; }},
        {"LayoutFontSizeItem", -1, "", FontDialog},
        {"PaperworkItem", 0, "MarginsWnd"},
        {"PaperworkItem", 1, "LayoutOptionsWnd"},
        {"PaperworkItem", 3, "", "", "", pf::vbOK, [] { return PrefWords(PrefCompletePageView) == 1; }},
        {"PaperworkItem", 4, "", "", "", pf::vbOK, [] { return PrefWords(PrefCompletePageView) == 0; }},
    };
    // A column item adds its column to the page.
    for (int k : {0, 2, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 27, 28, 29, 30}) {
        rows.push_back({"BodyItem", k, "", "", "", pf::vbOK, [] { return PrintSeq(gPwork, 0) == ColumnsBefore + 1; },
                        [] { ColumnsBefore = PrintSeq(gPwork, 0); }});
    }
    for (int k = 0; k <= 4; ++k) rows.push_back({"GangingItem", k, "", "", "", pf::vbOK, Checks("GangingItem", k)});
    for (int k = 0; k <= 9; ++k) rows.push_back({"BoxItem", k, "", "", "", pf::vbOK, Checks("BoxItem", k)});
    // A hugging bit of the selected block toggled, its entry checked as it now stands.
    for (int k = 0; k <= 3; ++k) {
        rows.push_back({"HugItem", k, "", "", "", pf::vbOK,
                        [k] {
                            const bool on = (Layout::FNSelectedHugs() & HugBits[k]) != 0;
                            return on != HugOnBefore && Checks("HugItem", k)() == on;
                        },
                        [k] { HugOnBefore = (Layout::FNSelectedHugs() & HugBits[k]) != 0; }});
    }
    // A paperwork kind is shown and checked. The window's start fitted the
    // built-in margins of kinds 0 to 22 to the test printer without a word;
    // the Report's right margin of 0 is widened with a message as it is
    // first shown.
    for (int k = 6; k <= 32; ++k) {
        if (QW2::PaperworkKindOfEntry(k) < 0) continue;
        const bool widened = k == 31;
        rows.push_back({"PaperworkItem", k, "", "", widened ? MarginsWidened : "", pf::vbOK,
                        [k] { return gPwork == QW2::PaperworkKindOfEntry(k) && Checks("PaperworkItem", k)(); }});
    }
    return rows;
}
INSTANTIATE_TEST_SUITE_P(Items, LayoutMode, ::testing::ValuesIn(LayoutCommands()),
                         [](const auto& row) { return Named(row.param); });

// The items the walk leaves out because the enabling pass greys them with its
// show: nothing to undo, the View All (no Clone, no Balance), a number column
// current (no Show List); in page-layout mode the worksheet's own commands.
TEST_F(CommandWalk, TheEnablingPassGreysWhatCannotActInEachMode) {
    DisplayWnd& w = TheDisplayWnd();
    auto greyed = [&w] {
        std::vector<std::string> out;
        for (pf::Menu* menu : {&w.FileMenu, &w.EditMenu, &w.UtilitiesMenu, &w.SetupMenu}) menu->Click();
        for (pf::Menu* item : w.EditMenu.Items())
            if (item->Caption() != "-" && !item->Enabled()) out.push_back(item->Name());
        if (!w.WorksheetCountItem.Enabled()) out.push_back(w.WorksheetCountItem.Name());
        return out;
    };
    gIT = ViewAll;
    EXPECT_EQ(greyed(), (std::vector<std::string>{"UndoItem", "CloneItem", "BalanceItem", "ShowListItem"}));
    Display4::SwitchToPageLayout();
    ASSERT_EQ(gWorkMode, 1);
    EXPECT_EQ(greyed(), (std::vector<std::string>{"UndoItem", "RaiseItem", "LowerItem", "AddItemsItem",
                                                  "DeleteItemsItem", "BalanceItem", "SearchReplaceItem", "RenumberItem",
                                                  "SnapshotItem", "ShowListItem", "WorksheetCountItem"}));
}

// The main window's View and Sorted by fields: a press shows the field's
// pop-up menu, and the entry chosen there does what it is for.
struct PopupChoice {
    int16_t top;  // the field pressed
    const char* menu;
    const char* item;
    int index;
    std::string window = {};  // what the choice opens
    std::function<bool()> after = {};
};
void PrintTo(const PopupChoice& c, std::ostream* os) { *os << c.item << "(" << c.index << ")"; }

class PopupFields : public CommandWalk, public ::testing::WithParamInterface<PopupChoice> {};

TEST_P(PopupFields, APressShowsTheMenuAndTheChoiceActs) {
    const PopupChoice& c = GetParam();
    const auto before = VisibleForms();
    pf::script::QueuePopupChoice(c.item, c.index);
    pf::user::ClickAt(TheDisplayWnd(), pf::vbLeftButton, 0, Pops::FieldLeft + 300, c.top + 60);
    EXPECT_EQ(pf::script::PopupMenus(), std::vector<std::string>{c.menu});
    const pf::Form* opened = Opened(before);
    if (c.window.empty()) {
        EXPECT_EQ(opened, nullptr);
    } else {
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->Name(), c.window);
    }
    if (c.after) {
        EXPECT_TRUE(c.after());
    }
}

std::vector<PopupChoice> PopupChoices() {
    std::vector<PopupChoice> rows = {
        {Pops::ViewFieldTop, "ViewMenu157", "ViewMenu157Item", ViewAll - 1, "",
         [] { return gIT == ViewAll && gNF == 2; }},
        {Pops::ViewFieldTop, "ViewMenu157", "ViewMenu157Item", ViewPosition - 1, "ChooseNameWnd",
         [] { return gIT == ViewPosition; }},
        {Pops::ViewFieldTop, "ViewMenu157", "ViewMenu157Item", ViewFlagged - 1, "FlagChooseWnd",
         [] { return gIT == ViewFlagged; }},
    };
    for (int k = 0; k <= 19; ++k)
        rows.push_back({Pops::SortedByFieldTop, "SortedByMenu156", "SortedByMenu156Item", k, "",
                        [k] { return gDIO == k && ThePopWnd().SortedByMenu156Item[k].Checked(); }});
    return rows;
}
INSTANTIATE_TEST_SUITE_P(Main, PopupFields, ::testing::ValuesIn(PopupChoices()),
                         [](const auto& row) { return std::string(row.param.item) + std::to_string(row.param.index); });

// The hidden window's pop-up menus: every entry reaches its handler but the
// worksheet menu's, which is never shown.
TEST_F(CommandWalk, EveryEntryOfTheSharedPopUpMenusReachesItsHandler) {
    std::vector<std::string> unhandled;
    PopWnd& pops = ThePopWnd();
    for (const pf::Menu* menu : {&pops.ViewMenu157, &pops.SortedByMenu156, &pops.LimitsPop})
        UnhandledItems(*menu, pops.Name(), unhandled);
    EXPECT_EQ(unhandled, std::vector<std::string>{});
}

// Every deferred-action code that stands on its own, and the first code of
// each job that runs as a chain, is taken by the idle run and leaves no error;
// the codes that act on their own do what they are for. The later steps of a
// job come only from its own earlier steps, and so does code 30, an
// import-merge's turn.
struct Deferred {
    int16_t code;
    std::string window = {};
    std::function<bool()> after = {};
    std::function<void()> before = {};
};
void PrintTo(const Deferred& d, std::ostream* os) { *os << d.code; }

class DeferredCode : public CommandWalk, public ::testing::WithParamInterface<Deferred> {};

TEST_P(DeferredCode, IsTakenByTheIdleRun) {
    const Deferred& d = GetParam();
    if (d.before) d.before();
    if (!d.window.empty()) pf::script::QueueModal(CloseModal);
    QW2::PushSpecial(d.code);
    RunIdle();
    EXPECT_EQ(SpecialQueue(0), 0);
    if (!d.window.empty()) {
        EXPECT_EQ(pf::script::ModalWindows(), std::vector<std::string>{d.window});
    }
    if (d.after) {
        EXPECT_TRUE(d.after());
    }
}

std::vector<Deferred> DeferredCodes() {
    std::vector<Deferred> rows = {
        {ActionRefreshFreeSpace},
        {ActionRecomputeHighs, "", [] { return HighNums(0, DimmerCategory) == 30; },
         [] { HighNums(0, DimmerCategory) = 0; }},
        {ActionConvertV2Dimmers},
        {ActionRelabelViewButtons, "", [] { return !TheDisplayWnd().ViewBtn11.Caption().empty(); },
         [] { TheDisplayWnd().ViewBtn11.SetCaption(""); }},
        {ActionOpenWorkColumns, "WorkColumnsWnd"},
        {ActionOpenCommandLineFile},
        {ActionReplayAutomated},
        {ActionHandBackChosenName},
        {ActionResortLists},
        // A job's first code runs the whole chain of its steps.
        {ActionErrorCheckStart},
        {ActionTechReportsStart},
    };
    return rows;
}
INSTANTIATE_TEST_SUITE_P(Codes, DeferredCode, ::testing::ValuesIn(DeferredCodes()),
                         [](const auto& row) { return std::to_string(row.param.code); });

// The command buttons: each window reached as the user reaches it (a menu
// item, then the buttons that open the windows on the way, "!" after a name
// when it opens a modal window), and each button pressed there: whether its
// window closes, and what it opens, asks, shows or changes.
struct Step {
    const char* name;
    int index = -1;
    bool modal = false;
    // What the user does in the window instead of pressing the button named.
    std::function<void(pf::Form&)> act = {};
    // The press changes the window without opening another.
    bool same = false;
};
struct Press {
    std::vector<Step> path;
    Command press;  // the button, by its name, and what it does
    bool closes;
    bool layout = false;
};
void PrintTo(const Press& p, std::ostream* os) {
    for (const Step& s : p.path) *os << s.name << ">";
    *os << p.press.item;
}

class Buttons : public CommandWalk, public ::testing::WithParamInterface<Press> {
protected:
    // In window f, reached by the path's first step steps: the next step, or the press.
    void Reach(pf::Form& f, size_t step) {
        const Press& p = GetParam();
        if (step == p.path.size()) return Target(f);
        const Step& s = p.path[step];
        pf::user::Paint(f);
        if (s.same) {
            pf::user::Click(*f.FindControl(s.name, s.index));
            return Reach(f, step + 1);
        }
        if (s.act) return Open(s, step, [&f, &s] { s.act(f); });
        pf::Control* c = f.FindControl(s.name, s.index);
        ASSERT_NE(c, nullptr) << f.Name() << "." << s.name;
        Open(s, step, [c] { pf::user::Click(*c); });
    }
    // The step's window opened by act, then the rest of the path in it; a
    // modal window is closed after.
    void Open(const Step& s, size_t step, const std::function<void()>& act) {
        if (s.modal) {
            pf::script::QueueModal([this, step](pf::Form& g) {
                Reach(g, step + 1);
                if (g.Visible()) CloseModal(g);
            });
            act();
            return;
        }
        const auto before = VisibleForms();
        act();
        pf::Form* g = Opened(before);
        ASSERT_NE(g, nullptr) << "nothing opened by " << s.name;
        Reach(*g, step + 1);
    }
    void Target(pf::Form& f) {
        const Press& p = GetParam();
        reached_ = true;
        // As the window system paints it before the user sees it.
        pf::user::Paint(f);
        EXPECT_EQ(Unhandled(f), std::vector<std::string>{});
        const Command& press = p.press;
        pf::Control* c = f.FindControl(press.item);
        ASSERT_NE(c, nullptr) << f.Name() << "." << press.item;
        ASSERT_TRUE(c->Visible() && c->Enabled()) << f.Name() << "." << press.item;
        Act(press, [c] { pf::user::Click(*c); });
        EXPECT_EQ(!f.Visible(), p.closes);
    }
    bool reached_ = false;
};
Buttons* Walking = nullptr;

TEST_P(Buttons, EachButtonReachesItsHandler) {
    const Press& p = GetParam();
    Walking = this;
    if (p.layout) {
        Display4::SwitchToPageLayout();
        ASSERT_EQ(gWorkMode, 1);
    }
    if (p.press.before) p.press.before();
    // The first step: a menu item after the menus' enabling pass, or what
    // the user does on the main window.
    const Step& first = p.path[0];
    if (first.act) {
        Open(first, 0, [&first] { first.act(TheDisplayWnd()); });
    } else {
        pf::Menu* item = pf::FindMenu(TheDisplayWnd(), first.name, first.index);
        ASSERT_NE(item, nullptr);
        for (pf::Menu* m : TheDisplayWnd().Menus())
            if (m->Click) m->Click();
        Open(first, 0, [item] { pf::user::ChooseMenu(*item); });
    }
    EXPECT_TRUE(reached_);
    EXPECT_EQ(UnhandledSeen, std::vector<std::string>{});
}

bool Queued() { return SpecialQueue(0) > 0; }

// A press in the Printouts window's list: the Partial column of a kind's row.
void PartialOf(pf::Form& f, int kind) {
    auto& w = static_cast<PrintChoicesWnd&>(f);
    pf::Surface& s = w.Surface();
    s.SetFontFace("Arial");
    s.SetFontPoints(10);
    const int pitch = pf::CInt(s.MeasureHeight("Testy")) + pf::ScreenTwipsPerPixelY();
    w.PrintChoicesBar.SetValue(kind);
    const int y = PrintChoices::ListTop + pitch / 2;
    pf::user::ClickAt(w, pf::vbLeftButton, 0, 4000, y);
}

// The road's show, for the commands that read another show.
std::string RoadShow() {
    const std::string path = pf::ProgramFolder() + "other.qw3";
    std::filesystem::copy_file(std::string(QW_TEST_DATA) + "/app/road/road.qw3", path,
                               std::filesystem::copy_options::overwrite_existing);
    return path;
}
void Answers(const std::string& path) { pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path)); }

std::vector<Press> Presses() {
    const Step Export{"DataItem", -1, true}, Patch{"ASCIISoftPatchItem", -1, true}, Print{"PrintItem", -1, true},
        Adding{"AddItemsItem"}, Search{"SearchReplaceItem"}, Renumber{"RenumberItem", -1, true},
        Limits{"Limit1Item", 1, true}, Counting{"CountingColorItem", -1, true}, Errors{"ErrorCheckingItem", -1, true},
        Tech{"TechReportsItem", -1, true}, Move{"RearrangeHookupItem", -1, true},
        Auto{"AutoDimmerAssigningItem", -1, true}, Maint{"MaintItem", 1, true}, Systems{"ControlSystemsItem", -1, true},
        Dimmers{"DimCtrlItem"}, Dmx{"DMXItem", -1, true}, ShowPrefs{"VocabularyItem", -1, true},
        Names{"NamesItem", -1, true}, Prefs{"GeneralItem", -1, true}, Tool{"ToolbarItem", -1, true},
        Sorting{"SortingItem", -1, true}, Flags{"WorksheetFlagsItem"}, Columns{"WorksheetColumnsItem", -1, true},
        About{"AboutQWItem", -1, true}, Dupe{"CloneItem"}, Margins{"PaperworkItem", 0},
        Options{"PaperworkItem", 1, true};
    auto added = [](int16_t n) { return [n] { return gTN == n; }; };
    const auto purposeSearched = [] { SearchCategory = ReplaceCategory = PurposeCategory; };
    std::vector<Press> rows = {
        {{Export}, {"ExportCancelBtn", -1}, true},
        {{Export}, {"ExportOKBtn", -1, "", "Export File"}, true},
        {{Patch}, {"PatchCancelBtn", -1}, true},
        {{Patch}, {"PatchOKBtn", -1, "", "Export ASCII Patch File"}, true},
        {{Print}, {"PrintCancelBtn", -1}, true},
        {{Print}, {"PrintOKBtn", -1}, true},
        {{Print}, {"PageNumBtn", -1, "PageNumWnd"}, false},
        {{Print, {"PageNumBtn", -1, true}}, {"PageNumOKBtn", -1}, true},
        {{Adding}, {"AddingListBtn", -1, "ChooseNameWnd"}, false},
        {{Adding}, {"AddingGoBtn", -1, "", "", "", pf::vbOK, added(4)}, false},
        {{Adding}, {"AddingClearBtn", -1, "", "", "", pf::vbOK, added(4)}, false},
        {{Adding}, {"AddDisplayBtn", -1, "", "", "", pf::vbOK, added(4)}, true},
        {{Adding}, {"AddDoneBtn", -1, "", "", "", pf::vbOK, added(3)}, true},
        {{Search}, {"SRCancelBtn", -1}, true},
        {{Search}, {"SearchReplaceBtn", -1, "", "", "Success!"}, true},
        {{Search}, {"SearchOnlyBtn", -1, "", "", "Success!"}, true},
        {{Search}, {"SearchListBtn", -1, "ChooseNameWnd", "", "", pf::vbOK, {}, purposeSearched}, false},
        {{Search}, {"ReplaceListBtn", -1, "ChooseNameWnd", "", "", pf::vbOK, {}, purposeSearched}, false},
        {{Renumber}, {"RenumberCancelBtn", -1}, true},
        {{Renumber}, {"RenumberOKBtn", -1}, true},
        {{Limits}, {"LmtCancelBtn", -1}, true},
        {{Limits}, {"LmtOKBtn", -1}, true},
        {{Counting}, {"CntCancelBtn", -1, "", "", "", pf::vbOK, [] { return !Queued(); }}, true},
        {{Counting}, {"CntOKBtn", -1, "", "", "", pf::vbOK, Queued}, true},
        {{Errors}, {"ErrorCnclBtn", -1, "", "", "", pf::vbOK, [] { return !Queued(); }}, true},
        {{Errors}, {"ErrorOKBtn", -1, "", "", "", pf::vbOK, Posts(ActionErrorCheckStart)}, true},
        {{Tech}, {"CheckAllBtn", -1}, false},
        {{Tech}, {"TechCnclBtn", -1, "", "", "", pf::vbOK, [] { return !Queued(); }}, true},
        {{Tech}, {"TechOKBtn", -1, "", "", "", pf::vbOK, Posts(ActionTechReportsStart)}, true},
        {{Move}, {"MoveSortBtn", -1}, false},
        {{Move}, {"MoveOKBtn", -1, "", "", "Sorry!\r\nNothing was moved"}, true},
        {{Move}, {"MoveCancelBtn", -1}, true},
        {{Auto}, {"AutoCancelBtn", -1, "", "", "", pf::vbOK, [] { return !Queued(); }}, true},
        {{Auto}, {"AutoOKBtn", -1, "", "", "", pf::vbOK, Posts(ActionAutoAssignDimmers)}, true},
        {{Maint}, {"SortNameBtn", -1}, false},
        {{Maint}, {"AddNameBtn", -1}, false},
        {{Maint}, {"EliminateUnusedBtn", -1}, false},
        {{Maint},
         {"MaintPrintBtn", -1, "", "", "", pf::vbOK, [] { return pf::script::PrintDialogs().size() == 1; },
          [] { pf::script::QueuePrintDialogAnswer({false}); }},
         false},
        {{Maint}, {"OKNameBtn", -1}, true},
        {{Systems}, {"SysSetupOKBtn", -1}, true},
        {{Dimmers}, {"MoveUpBtn", -1}, false},
        {{Dimmers}, {"MoveDownBtn", -1}, false},
        {{Dimmers}, {"DimSortBtn", -1}, false},
        {{Dimmers}, {"DimsDeleteBtn", -1, "", "", "Are you sure you want to delete this range?", pf::vbNo}, false},
        {{Dimmers}, {"AddDetailsBtn", -1, "DimDetailsWnd"}, false},
        {{Dimmers}, {"DoneBtn", -1}, true},
        {{Dmx}, {"UniverseOKBtn", -1}, true},
        {{ShowPrefs}, {"ShowOKBtn", -1}, true},
        {{Names}, {"UsePermBtn", -1}, false},
        {{Prefs}, {"PrefOKBtn", -1}, true},
        {{Tool}, {"ToolOKBtn", -1}, true},
        {{Sorting}, {"SortRestoreBtn", -1}, false},
        {{Sorting}, {"SortOKBtn", -1}, true},
        {{Flags}, {"WorkListBtn", -1, "ChooseNameWnd"}, false},
        {{Flags}, {"OKColorBtn", -1}, true},
        {{Columns}, {"WCOkBtn", -1}, true},
        {{About}, {"AboutOKBtn", -1}, true},
        {{Dupe}, {"SelectAllBtn", -1, "", "", "", pf::vbOK, {}, {}}, false, true},
        {{Dupe}, {"LayCopyCanBtn", -1, "", "", "", pf::vbOK, {}, {}}, true, true},
        {{Dupe}, {"LayCopyOKBtn", -1, "", "", "", pf::vbOK, {}, {}}, true, true},
        {{Margins}, {"CancelBtn", -1, "", "", "", pf::vbOK, {}, {}}, true, true},
        {{Margins}, {"OKBtn", -1, "", "", "", pf::vbOK, {}, {}}, true, true},
        {{Margins}, {"UseAllBtn", -1, "", "", "", pf::vbOK, {}, {}}, true, true},
        {{Options}, {"LayOptCancelBtn", -1, "", "", "", pf::vbOK, {}, {}}, true, true},
        {{Options}, {"LayOptOKBtn", -1, "", "", "", pf::vbOK, {}, {}}, true, true},
    };
    for (const char* view : {"ViewBtn11", "ViewBtn12", "ViewBtn13", "ViewBtn14", "ViewBtn15", "ViewBtn16"})
        rows.push_back({{Tool}, {view, -1}, false});

    // The windows one step further.
    const Step Focus2{"Focus2", -1, true, [](pf::Form&f) { PartialOf(f, KindFocus); }},
        Range{"Range", -1, true, [](pf::Form&f) { PartialOf(f, KindChannel); }}, Cheats{"PCheatsBtn", -1, true},
        Chooser{"AddingListBtn"}, Details{"AddDetailsBtn"};
    for (const char* b : {"FocusLClearBtn", "FocusRClearBtn"}) rows.push_back({{Print, Focus2}, {b, -1}, false});
    for (const char* b : {"Focus2CancelBtn", "Focus2OKBtn"}) rows.push_back({{Print, Focus2}, {b, -1}, true});
    for (const char* b : {"NInfoCancelBtn", "NInfoOKBtn"}) rows.push_back({{Print, Range}, {b, -1}, true});
    for (const char* b : {"CheatsCancelBtn", "CheatsOKBtn"}) rows.push_back({{Print, Cheats}, {b, -1}, true});
    for (const char* b : {"ChooseFromCancelBtn", "ChooseFromOKBtn"}) rows.push_back({{Adding, Chooser}, {b, -1}, true});
    rows.push_back({{Adding, Chooser}, {"ChooseFromAllBtn", -1}, false});
    rows.push_back({{Adding, Chooser}, {"MaintenanceBtn", -1, "MaintenanceWnd"}, false});
    // Dimmer Details on a range of twelve dimmers.
    const auto range = [] {
        DimmerRanges(0)(1, RangeStart) = 10;
        DimmerRanges(0)(1, RangeEnd) = 120;
        gHD(0) = 1;
    };
    for (const char* b : {"LastRackBtn", "NextRackBtn"})
        rows.push_back({{Dimmers, Details}, {b, -1, "", "", "", pf::vbOK, {}, range}, false});
    rows.push_back({{Dimmers, Details},
                    {"PrintRackBtn", -1, "", "", "", pf::vbOK, [] { return pf::script::PrintDialogs().size() == 1; },
                     [range] {
                         range();
                         pf::script::QueuePrintDialogAnswer({false});
                     }},
                    false});
    rows.push_back(
        {{Dimmers, Details}, {"UseRackTBtn", -1, "", "Use a Phase Template", "", pf::vbOK, {}, range}, false});
    rows.push_back(
        {{Dimmers, Details}, {"SaveRackTBtn", -1, "", "Save Phase Template", "", pf::vbOK, {}, range}, false});

    // Reached from the worksheet as it stands: a Position View (Balance,
    // Clone) or the Mark column current (Show List).
    const auto positionView = [] {
        gIT = ViewPosition;
        ChosenIsGroup = 0;
    };
    const Step Balance{"BalanceItem", -1, true}, Clone{"CloneItem"}, Marks{"ShowListItem"};
    rows.push_back({{Balance}, {"BalanceCancelBtn", -1, "", "", "", pf::vbOK, {}, positionView}, true});
    rows.push_back({{Balance}, {"BalanceOKBtn", -1, "", "", "", pf::vbOK, {}, positionView}, true});
    rows.push_back({{Clone}, {"DupeListBtn", -1, "ChooseNameWnd", "", "", pf::vbOK, {}, positionView}, false});
    rows.push_back({{Clone}, {"DupeCancelBtn", -1, "", "", "", pf::vbOK, {}, positionView}, true});
    rows.push_back({{Clone}, {"DupeOKBtn", -1, "", "", "", pf::vbOK, {}, positionView}, true});
    const auto markCurrent = [] { gCid = MarkCategory; };
    rows.push_back({{Marks}, {"MarksCancelBtn", -1, "", "", "", pf::vbOK, {}, markCurrent}, true});
    rows.push_back({{Marks}, {"MarksOKBtn", -1, "", "", "", pf::vbOK, {}, markCurrent}, true});

    // Reached with another show chosen in the open dialog.
    const auto other = [] { Answers(RoadShow()); };
    const Step Merge{"MergeItem", -1, true}, Compare{"CompareItem", -1, true};
    for (const char* b : {"AllArrow"}) rows.push_back({{Merge}, {b, -1, "", "", "", pf::vbOK, {}, other}, false});
    for (const char* b : {"MergeCnclBtn", "MergeOKBtn"})
        rows.push_back({{Merge}, {b, -1, "", "", "", pf::vbOK, {}, other}, true});
    rows.push_back({{Compare}, {"CompareCnclBtn", -1, "", "", "", pf::vbOK, {}, other}, true});
    // OK is offered once a report is ticked; the show compared with its own
    // file finds nothing to ask about.
    const auto itself = [] {
        ASSERT_EQ(File4::FNSaveVer3File("itself.qw3", pf::ProgramFolder(), -1), -1);
        Answers(pf::ProgramFolder() + "itself.qw3");
    };
    rows.push_back({{Compare, {"ChngItemsBtn", -1, false, {}, true}},
                    {"CompareOKBtn", -1, "", "", "", pf::vbOK, {}, itself},
                    true});

    // A tab-delimited file imported, or merged by its records.
    const auto tabFile = [] {
        const std::string path = pf::ProgramFolder() + "in.txt";
        std::ofstream(path, std::ios::binary) << "A\t5\r\nB\t6\r\n";
        Answers(path);
    };
    // Importing closes the show first; it is not saved.
    const auto importFile = [tabFile] {
        tabFile();
        pf::script::QueueMsgBoxAnswer(pf::vbNo);
    };
    const Step Import{"ImportDataItem", -1, true}, TextMerge{"MergeItem", -1, true}, Methods{"ImptOKBtn", -1, true};
    for (const char* b : {"ImptScanBtn", "ImptClearAllBtn", "ImptSuggestBtn"})
        rows.push_back({{Import}, {b, -1, "", "", "", pf::vbOK, {}, importFile}, false});
    // Back to the first record once the scan has left it.
    rows.push_back({{Import, {"ImptScanBtn", -1, false, {}, true}},
                    {"ImptScanHomeBtn", -1, "", "", "", pf::vbOK, {}, importFile},
                    false});
    // Cancel imports nothing: the show's tables stay as the open left them.
    rows.push_back({{Import}, {"ImptCnclBtn", -1, "", "", "", pf::vbOK, [] { return gTN == 3; }, importFile}, true});
    // The two records added as units, the count said; the offer to automate declined.
    rows.push_back({{Import},
                    {"ImptOKBtn", -1, "", "", "NOTE!\r\n 2 items were added.", pf::vbOK,
                     [] {
                         const auto& shown = pf::script::Messages();
                         return gTN == 5 && shown.size() == 3 &&
                                shown[2].prompt.rfind("Would you like to automate", 0) == 0;
                     },
                     [importFile] {
                         importFile();
                         pf::script::QueueMsgBoxAnswer(pf::vbOK);
                         pf::script::QueueMsgBoxAnswer(pf::vbNo);
                     }},
                    true});
    for (const char* b : {"MatchCancelBtn", "MatchOKBtn"})
        rows.push_back({{TextMerge, Methods}, {b, -1, "", "", "", pf::vbOK, {}, tabFile}, true});

    // The version-2 export's warnings of what the older version cannot hold.
    const auto v2File = [] { Answers(pf::ProgramFolder() + "old.qw2"); };
    const Step V2{"Qwendolrake2Item", -1, true};
    rows.push_back({{V2},
                    {"Ver2NOSaveBtn", -1, "", "", "", pf::vbOK,
                     [] { return !std::filesystem::exists(pf::ProgramFolder() + "old.qw2"); }, v2File},
                    true});
    rows.push_back({{V2},
                    {"Ver2SaveBtn", -1, "", "", "", pf::vbOK,
                     [] { return std::filesystem::exists(pf::ProgramFolder() + "old.qw2"); }, v2File},
                    true});

    // The dimmer groups of automatic assigning, twofers by the user's groups
    // of positions chosen in the Twofer field.
    const Step Groups{"ByGroups", -1, false, [](pf::Form& f) {
                          constexpr auto field = AutoAssignWnd::TwoferField;
                          pf::script::QueuePopupChoice("TwoferItem", 2);
                          pf::user::ClickAt(f, pf::vbLeftButton, 0, field.left + 300, field.top + 60);
                          pf::user::Click(*f.FindControl("AutoOKBtn"));
                      }};
    rows.push_back({{Auto, Groups}, {"GrpCancelBtn", -1, "", "", "", pf::vbOK, [] { return !Queued(); }}, true});
    rows.push_back({{Auto, Groups}, {"GrpOKBtn", -1, "", "", "", pf::vbOK, Posts(ActionAutoAssignDimmers)}, true});

    // The flag chooser of the Flagged View, chosen in the View field.
    const Step Flagged{"FlaggedView", -1, false, [](pf::Form& main) {
                           pf::script::QueuePopupChoice("ViewMenu157Item", ViewFlagged - 1);
                           pf::user::ClickAt(main, pf::vbLeftButton, 0, Pops::FieldLeft + 300, Pops::ViewFieldTop + 60);
                       }};
    rows.push_back({{Flagged}, {"EditBtn", -1, "WorkColorWnd"}, false});

    // The Counting List, as a count of instrument types shows it.
    const Step Count{"CountingInstrumentTypesItem", -1, false, [](pf::Form&) {
                         pf::script::QueueModal([](pf::Form& f) { pf::user::Click(*f.FindControl("CntOKBtn")); });
                         pf::user::ChooseMenu(TheDisplayWnd().CountingInstrumentTypesItem);
                         Walking->RunIdle();
                     }};
    for (const char* b : {"CheckAllBtnC", "CntListSortBtn"}) rows.push_back({{Count}, {b, -1}, false});
    for (const char* b : {"CntListCnclBtn", "CntLstOKBtn"}) rows.push_back({{Count}, {b, -1}, true});
    return rows;
}
INSTANTIATE_TEST_SUITE_P(Windows, Buttons, ::testing::ValuesIn(Presses()), [](const auto& row) {
    std::string name;
    for (const Step& s : row.param.path) name += std::string(s.name) + (s.index >= 0 ? std::to_string(s.index) : "");
    return name + "_" + row.param.press.item;
});

}  // namespace

}  // namespace command_walk_test
