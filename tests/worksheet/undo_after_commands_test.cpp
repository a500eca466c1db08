// tests/worksheet/undo_after_commands_test.cpp: Edit > Undo after the commands
// that change the show. Undo gives back the change of the command that took
// its copy, and only while the show is as that command left it: a later
// command that changes the items, by whatever road, greys it; one that
// leaves them (or gives them back) keeps it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "core/common.h"
#include "dimmers/auto_assign_run.h"
#include "files/file_kinds.h"
#include "files/library_files.h"
#include "files/open_save.h"
#include "files/save_show.h"
#include "files/show_copy.h"
#include "files/show_swap.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/merge/PleaseMatchWnd.h"
#include "interchange/merge/file_merge.h"
#include "interchange/merge/import_merge.h"
#include "interchange/merge/merge_road.h"
#include "interchange/merge/please_match.h"
#include "model/item_sort.h"
#include "model/phrase_lists.h"
#include "model/special_queue.h"
#include "model/text_to_num.h"
#include "model/undo.h"
#include "model/value_text.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/choose_list.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "prefs/ShowSetWnd.h"
#include "prefs/number_formats.h"
#include "prefs/prefs_file.h"
#include "prefs/show_prefs.h"
#include "state/auto_assign_state.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/keyboard_state.h"
#include "state/main_window_state.h"
#include "state/other_show_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/DupeWnd.h"
#include "worksheet/editing/MoveWnd.h"
#include "worksheet/editing/RenumberWnd.h"
#include "worksheet/editing/edit_menu.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/refind.h"
#include "worksheet/row_list.h"
#include "worksheet/worksheet_extents.h"
#include "worksheet/worksheet_paint.h"

namespace undo_after_commands_test {

namespace {

using Strings = std::vector<std::string>;

constexpr int Units = 7;
// Screen columns.
constexpr int ChannelScreenColumn = 1, WattageColumn = 4, Number1Column = 5;

DisplayWnd& W() { return TheDisplayWnd(); }

// The show as the user has it: per unit in use, its identities and every
// stored field, read as the worksheet shows it (a list field by its slot).
Strings ShowRead() {
    Strings show;
    for (int item = 0; item < gTN; ++item) {
        std::string row = std::to_string(ItemIds(item)) + "|" + ExternalIds(item);
        for (int c = 0; c <= LastStoredCategory; ++c)
            row += "|" + (IsListCategory(c) ? std::to_string(ItemTable(item, c)) : QW1::FNMakeStringStr(item, c));
        show.push_back(row);
    }
    return show;
}

int16_t Slot(int list, const std::string& name) {
    for (int slot = 1; slot <= gHX(list); ++slot)
        if (PhraseText(slot, list) == name) return int16_t(slot);
    return 0;
}

// Seven units on Pipe, channels 1 to 7, each 575 W with Number 1 of 12;
// the worksheet is the Hanging Position View of Pipe.
class UndoAfterCommands : public MainWindowShown {
protected:
    UndoAfterCommands() : MainWindowShown(StartUp::Program) {}
    void BeforeShown() override {
        pf::MkDir(Folder() + "Settings");  // the undo copy's folder
        WindowFontName(WindowMain) = "Arial";
        WindowFontAttr(WindowMain, FontAttrSize) = 10;
        WindowFontAttr(WindowMain, FontAttrLineHeight) = Th;
        OptionBits = int16_t(OptionBits & ~ChannelInParentheses);
        const int16_t columns[] = {ChannelCategory, PositionCategory, UnitCategory, WattageCategory, Number1Category};
        for (int s : {0, 1}) {
            WorkColumns(s, 0) = 5;
            for (int k = 0; k < 5; ++k) {
                WorkColumns(s, k + 1) = columns[k];
                WorkColShown(s, columns[k]) = 1;
            }
        }
        AddName(PositionList, "FOH");
        for (int k = 0; k < Units; ++k)
            ListRow(AddTypedItem({{ChannelCategory, std::to_string(k + 1)},
                                  {PositionCategory, "Pipe"},
                                  {UnitCategory, std::to_string(k + 1)},
                                  {WattageCategory, "575"},
                                  {Number1Category, "12"}},
                                 2));
        gDIO = SortDefPosition;
        gIT = ViewPosition;
        gChosenHIX = Slot(PositionList, "Pipe");
    }
    void SetUp() override {
        MainWindowShown::SetUp();
        pitch_ = Th + pf::ScreenTwipsPerPixelY();
        FitMainWindowToBody(3000);
        DocNames(DocShow) = "Current.qw3";
        DocFolders(DocShow) = Folder();
        // Another copy of the show, its channels moved on by 100.
        for (int item = 0; item < gTN; ++item) ItemTable(item, ChannelCategory) += 1000;
        ASSERT_EQ(File4::FNSaveVer3File("Other.qw3", Folder(), -1), -1);
        for (int item = 0; item < gTN; ++item) ItemTable(item, ChannelCategory) -= 1000;
        identifier_ = FileIdentifier;
        // A library of the first two units.
        gSel(0) = gSel(1) = WholeRowMask;
        ASSERT_TRUE(File3::FNLibrarySave("two.qwb", Folder()));
        gSel(0) = gSel(1) = 0;
        // Preferences files with Number 1 in tenths and whole.
        Interpretations(Number1Category) = Preferences::FormatTenths;
        ASSERT_EQ(Preferences::FNSavePrefs("Tenths.prf", Folder()), -1);
        Interpretations(Number1Category) = Preferences::FormatWhole;
        ASSERT_EQ(Preferences::FNSavePrefs("Whole.prf", Folder()), -1);
        pf::SafeWrite(Folder() + "three.tab", "Channel\tPosition\r\n21\tPipe\r\n22\tPipe\r\n23\tPipe\r\n");
        ImportSkipFirst = -1;
        DocDirty(DocShow) = 0;
        ShowChanged = 0;
        Paint();
        W().DisplayEditBox.SetFocus();
    }
    void TearDown() override {
        ReleaseWindow<ImportWnd>();
        ReleaseWindow<DupeWnd>();
        ReleaseWindow<RenumberWnd>();
        ReleaseWindow<MoveWnd>();
        ReleaseWindow<ShowSetWnd>();
        ReleaseWindow<MaintenanceWnd>();
        ReleaseWindow<ChooseNameWnd>();
        MainWindowShown::TearDown();
    }

    static void Paint() {
        FullRedraw = -1;
        Display::DisplayRefresh();
    }
    int RowY(int row) const { return RowsTop + (row - TopRow) * pitch_ + pitch_ / 2; }

    // ---- the commands, each as the user gives it

    // The answers to the boxes a command is to show, counted.
    static void Answer(int answer) {
        pf::script::QueueMsgBoxAnswer(answer);
        ++answers_;
    }
    static void AnswerInput(const std::string& text) {
        pf::script::QueueInputBoxAnswer(text);
        ++answers_;
    }
    // A file opened asks first whether to save a changed show: No.
    static void NoToSaving() {
        if (DocDirty(DocShow) == -1) Answer(pf::vbNo);
    }

    // A value typed into a row's cell, then Enter.
    void TypeCell(int row, int screenColumn, const std::string& text) const {
        Paint();
        if (row > gNF) return;
        ClickMainWindow(WorksheetColumnX(screenColumn), RowY(row));
        pf::user::Type(W(), text);
        pf::user::Key(W(), pf::vbKeyReturn);
    }
    // File > Import Data... of three records, their labels first.
    void ImportData() const {
        if (!Offered(W().ImportDataItem)) return;
        pf::script::QueueModal([](pf::Form& f) {
            auto& w = dynamic_cast<ImportWnd&>(f);
            pf::user::Paint(w);
            pf::user::Click(w.ImptSuggestBtn);
            if (w.ImptFirstRecBtn.Value() == pf::vbUnchecked) pf::user::Click(w.ImptFirstRecBtn);
            pf::user::Click(w.ImptOKBtn);
        });
        NoToSaving();
        Answer(pf::vbOK);  // the count of items added
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "three.tab"));
        pf::user::ChooseMenu(W().ImportDataItem);
    }
    // File > Merge of the other show, its Channels ticked: the show merge's
    // turn, then its records' turn.
    void MergeShow() const {
        {
            const pf::CommandScope command;
            FileIdentifier = identifier_;
            OtherFilePath = Folder() + "Other.qw3";
            OtherFileKind = CurrentDoc = 1;
            Merge::ShowRecordMap();
            for (int e = 0; e <= MergeCategories + LastColumnCategory; ++e) ScratchList(e) = 0;
            ScratchList(MergeCategories + ChannelCategory) = -1;
            ASSERT_TRUE(MainCode::FNMergeDo());
        }
        MergeRecords();
    }
    static void MergeRecords() {
        const pf::CommandScope command;
        ReadPos = 0;
        SkipFirstPending = 0;
        for (int row = 0; row <= 7000; ++row) ScratchTable(row, MatchedColumn) = 0;
        Merge::FNImportMerge(ImportSeparator);
    }
    // File > Merge of a tab file giving the first unit, by its ID, a Channel.
    static void MergeText(int channel) {
        if (gTN == 0) return;
        {
            const pf::CommandScope command;
            for (int f = 1; f <= MapFields; ++f) ImportMap(f, MapCategory) = NoCategory;
            ImportFieldCount = 2;
            ImportMap(1, MapCategory) = ItemIdCategory;
            ImportMap(2, MapCategory) = ChannelCategory;
            MatchByItemId = -1;
            MatchByExternalId = MatchHasPosition = MatchHasUnit = MatchHasPurpose = 0;
            for (int e = 0; e <= MergeCategories + LastColumnCategory; ++e) ScratchList(e) = 0;
            ScratchList(MergeCategories + ChannelCategory) = -1;
            FileImage = std::to_string(ItemIds(0)) + "\t" + std::to_string(channel) + "\r\n";
            FileImageLength = int32_t(FileImage.size());
            ImportSeparator = 9;
        }
        MergeRecords();
    }
    // The "L&ib" button with nothing selected: the library's two rows, twice.
    void Library() const {
        for (int row = 0; row <= gNF; ++row) gSel(row) = 0;
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "two.qwb"));
        AnswerInput("2");
        pf::user::Click(W().DisplayLibBtn);
    }
    // Utilities > Auto Dimmer Assigning's run, into added ranges.
    static void AutoAssign() {
        const pf::CommandScope command;
        AutoAssignTo = AssignAllKinds;
        AutoAssignWhat = 0;
        AutoAssignMethod = AssignAddRanges;
        AutoAssignCapacities(1) = 1200;
        AutoAssignCapacities(2) = 2400;
        Utilities::AutoDimmerAssign();
    }
    // Setup > Show Prefs > Numbers: Number 1 whole (option 0) or tenths (1).
    static void NumberFormat(int option) {
        if (!Offered(W().NumbersItem)) return;
        // Values the new format cannot hold as they are: Yes, change them.
        if (Preferences::FNShowNumsCheck(int16_t(Preferences::FormatWhole + option), Number1Category))
            Answer(pf::vbYes);
        pf::script::QueueModal([option](pf::Form& f) {
            auto& w = dynamic_cast<ShowSetWnd&>(f);
            pf::user::Paint(w);
            pf::user::Click(w.NumBut(1, option));
            pf::user::Click(w.ShowOKBtn);
        });
        pf::user::ChooseMenu(W().NumbersItem);
    }
    // File > Open of a file of the program folder (a show, a preferences file).
    void OpenFile(const std::string& name) const {
        NoToSaving();
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + name));
        pf::user::ChooseMenu(W().OpenItem);
    }
    static void NewShow() {
        NoToSaving();
        pf::user::ChooseMenu(W().NewItem);
    }
    // Whether the item is on offer once its menu drops down.
    static bool Offered(pf::Menu& item) {
        Adding::AdjustMenus();
        return item.Enabled();
    }
    // Edit > Renumber of every listed Channel from 101.
    static void Renumber() {
        gCid = ChannelCategory;
        LastClickCat = ChannelCategory;
        if (!Offered(W().RenumberItem)) return;
        pf::script::QueueModal([](pf::Form&) {
            RenumberWnd& r = TheRenumberWnd();
            pf::user::Click(r.AllUnitsBtn1[0]);
            r.Renumb1stNum.SetText("101");
            pf::user::Click(r.RenumberOKBtn);
        });
        pf::user::ChooseMenu(W().RenumberItem);
    }
    // Edit > Clone of the first row's unit to Boom.
    static void Clone() {
        if (gNF < 0) return;
        for (int row = 0; row <= gNF; ++row) gSel(row) = 0;
        gSel(0) = ChannelBit;
        if (!Offered(W().CloneItem)) return;
        pf::user::ChooseMenu(W().CloneItem);
        DupeWnd& w = TheDupeWnd();
        w.DupeWhereBox.SetText("Boom");
        Answer(pf::vbOK);
        pf::user::Click(w.DupeOKBtn);
    }
    // Utilities > Rearrange Hookup of a range of Channels.
    static void Rearrange(const char* start, const char* end, const char* moved) {
        if (!Offered(W().RearrangeHookupItem)) return;
        pf::script::QueueModal([=](pf::Form& f) {
            auto& w = dynamic_cast<MoveWnd&>(f);
            pf::user::Paint(w);
            pf::user::Click(w.MoveCatBtn[0]);
            w.MoveStart[0].SetText(start);
            w.MoveEnd[0].SetText(end);
            w.MoveNew[0].SetText(moved);
            pf::user::Click(w.MoveOKBtn);
        });
        pf::user::ChooseMenu(W().RearrangeHookupItem);
    }
    // The Hanging Position View of Pipe, its last row dragged to the top.
    void DragRow() const {
        const int16_t pipe = Slot(PositionList, "Pipe");
        if (pipe == 0) return;
        {
            const pf::CommandScope command;
            gDIO = SortDefPosition;
            gIT = ViewPosition;
            gChosenHIX = pipe;
            Display::Findem();
            QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, int16_t(gNF + 1));
        }
        Paint();
        if (gNF < 1 || gNF > 10) return;
        pf::user::MouseDown(W(), pf::vbLeftButton, 0, RowMarkerX, RowY(gNF));
        pf::user::MouseMove(W(), pf::vbLeftButton, 0, RowMarkerX, RowY(gNF / 2));
        pf::user::MouseMove(W(), pf::vbLeftButton, 0, RowMarkerX, RowY(0));
        pf::user::MouseUp(W(), pf::vbLeftButton, 0, RowMarkerX, RowY(0));
    }
    // Utilities > List Maintenance, Positions: the name FOH (or FOH Rail) renamed in place.
    static void RenameInPlace() {
        int16_t slot = Slot(PositionList, "FOH");
        const std::string name = slot ? "FOH Rail" : "FOH";
        if (!slot) slot = Slot(PositionList, "FOH Rail");
        if (!slot) return;
        int p = 1;
        while (p <= gEX(PositionList) && CategoryOrderPointers(p, PositionList) != slot) ++p;
        gSC = PositionList;
        MaintenanceWnd& w = TheMaintenanceWnd();
        w.Show();
        pf::user::Paint(w);
        w.MUpdateBtn.SetEnabled(true);
        Lists::ClearListSelection();
        GroupChoice(p) = -1;
        CurrentListPos = int16_t(p);
        MaintEditColumn = EditName;
        w.MaintEditField.SetText(name);
        pf::user::Click(w.MUpdateBtn);
        pf::user::Click(w.OKNameBtn);
    }
    // A count's show copy: the show written aside, units broken out of it
    // meanwhile, read back at the count's end.
    static void CountsShowCopy() {
        File::ShowCopy copy;
        {
            const pf::CommandScope command;
            ASSERT_TRUE(copy.Write());
            AddItem({{ChannelCategory, 990}});
            ItemTable(0, WattageCategory) = 1;
        }
        const pf::CommandScope command;
        ASSERT_TRUE(copy.ReadBack());
    }
    // A comparison's swap: the other show read in its turn, the user's read
    // back in the next.
    void ComparisonSwap() const {
        File::ShowSwap swap;
        {
            const pf::CommandScope command;
            ASSERT_TRUE(swap.SaveCurrent());
            ASSERT_EQ(swap.ReadOther("Other.qw3", Folder()), FileShow3);
        }
        const pf::CommandScope command;
        ASSERT_TRUE(swap.ReadCurrentBack());
    }
    // The worksheet sorted by Channel.
    static void SortByChannel() {
        const pf::CommandScope command;
        QW1::SortF(1, 1, QW1::MoveRowList1 | QW1::MoveSelection, int16_t(gNF + 1));
    }
    // The View: All, as the user chooses it; the worksheet found again.
    static void AllUnitsView() {
        const pf::CommandScope command;
        gIT = ViewAll;
        Display::RefindAndSort();
    }
    // Edit > Undo as the user chooses it, the menu's enabling pass first; a
    // greyed item is still reached by its shortcut.
    static void EditUndo() {
        Adding::AdjustMenus();
        if (W().UndoItem.Enabled()) {
            pf::user::ChooseMenu(W().UndoItem);
            return;
        }
        const pf::CommandScope command;
        Display::UndoItem_Click();
    }

    int pitch_ = 240;
    std::string identifier_;
    static inline int answers_ = 0;
};

// ---- roads after a typed value

struct Later;

struct LaterRoad {
    const char* name;
    std::function<void(Later&)> road;
};

struct Later : UndoAfterCommands, ::testing::WithParamInterface<LaterRoad> {
    void Run() { GetParam().road(*this); }
    using UndoAfterCommands::AutoAssign;
    using UndoAfterCommands::ComparisonSwap;
    using UndoAfterCommands::CountsShowCopy;
    using UndoAfterCommands::DragRow;
    using UndoAfterCommands::ImportData;
    using UndoAfterCommands::Library;
    using UndoAfterCommands::MergeShow;
    using UndoAfterCommands::MergeText;
    using UndoAfterCommands::NumberFormat;
    using UndoAfterCommands::OpenFile;
    using UndoAfterCommands::Rearrange;
    using UndoAfterCommands::RenameInPlace;
    using UndoAfterCommands::SortByChannel;
};

using LaterChange = Later;

// A Wattage typed, then a command that changes the show without a copy of
// its own: Undo is greyed, and Ctrl+Z leaves the show as that command left it.
TEST_P(LaterChange, EndsTheUndo) {
    TypeCell(0, WattageColumn, "900");
    ASSERT_EQ(QW1::FNMakeStringStr(RowList(1, 0), WattageCategory), "900w");
    ASSERT_TRUE(Undo::UndoOffered());
    const Strings typed = ShowRead();
    Run();
    const Strings after = ShowRead();
    ASSERT_NE(after, typed);
    Adding::AdjustMenus();
    EXPECT_FALSE(W().UndoItem.Enabled());
    EditUndo();
    EXPECT_EQ(ShowRead(), after);
}

INSTANTIATE_TEST_SUITE_P(Roads, LaterChange,
                         ::testing::Values(LaterRoad{"ImportData",
                                                     [](Later& t) {
                                                         t.ImportData();
                                                         ASSERT_EQ(gTN, Units + 3);
                                                     }},
                                           LaterRoad{"MergeShow", [](Later& t) { t.MergeShow(); }},
                                           LaterRoad{"MergeText", [](Later&) { Later::MergeText(99); }},
                                           LaterRoad{"Library",
                                                     [](Later& t) {
                                                         t.Library();
                                                         ASSERT_EQ(gTN, Units + 4);
                                                     }},
                                           LaterRoad{"AutoAssign", [](Later&) { Later::AutoAssign(); }},
                                           LaterRoad{"NumberFormat",
                                                     [](Later&) {
                                                         Later::NumberFormat(1);
                                                         ASSERT_EQ(QW1::FNMakeStringStr(0, Number1Category), "12.0");
                                                     }},
                                           LaterRoad{"PrefsFile", [](Later& t) { t.OpenFile("Tenths.prf"); }},
                                           LaterRoad{"Rearrange", [](Later&) { Later::Rearrange("1", "7", "101"); }},
                                           LaterRoad{"DragRow", [](Later& t) { t.DragRow(); }}),
                         [](const auto& row) { return std::string(row.param.name); });

using LaterKeep = Later;

// A command that leaves the items as they were, or gives them back: Undo
// still gives back the show before the typed value.
TEST_P(LaterKeep, KeepsTheUndo) {
    const Strings before = ShowRead();
    TypeCell(0, WattageColumn, "900");
    ASSERT_NE(ShowRead(), before);
    Run();
    Adding::AdjustMenus();
    EXPECT_TRUE(W().UndoItem.Enabled());
    EditUndo();
    EXPECT_EQ(ShowRead(), before);
}

INSTANTIATE_TEST_SUITE_P(Roads, LaterKeep,
                         ::testing::Values(LaterRoad{"SortByChannel", [](Later&) { Later::SortByChannel(); }},
                                           LaterRoad{"RenameInPlace", [](Later&) { Later::RenameInPlace(); }},
                                           LaterRoad{"CountsShowCopy", [](Later&) { Later::CountsShowCopy(); }},
                                           LaterRoad{"ComparisonSwap", [](Later& t) { t.ComparisonSwap(); }}),
                         [](const auto& row) { return std::string(row.param.name); });

// The format changed and Ctrl+Z: the value typed before reads as the user
// left it, never a tenth of it.
TEST_F(UndoAfterCommands, ANumberFormatChangedKeepsTwelveAfterUndo) {
    TypeCell(0, Number1Column, "12");
    TypeCell(1, WattageColumn, "900");
    NumberFormat(1);
    EditUndo();
    EXPECT_EQ(QW1::FNMakeStringStr(RowList(1, 0), Number1Category), "12.0");
    EXPECT_EQ(QW1::FNMakeStringStr(RowList(1, 1), WattageCategory), "900w");
}

// Clone into a new Position takes the View to it; Ctrl+Z takes the copies
// away, and the View goes back to the Position it was on, without asking
// about units containing the text.
TEST_F(UndoAfterCommands, UndoAfterACloneIntoAnotherPositionGoesBackToTheViewBefore) {
    ChosenText = "Pipe";
    Display::RefindAndSort();
    ASSERT_EQ(gNF + 1, Units);
    Clone();
    ASSERT_EQ(ChosenText, "Boom");
    ASSERT_EQ(gTN, 2 * Units);
    EditUndo();
    ASSERT_EQ(gTN, Units);
    for (const auto& m : pf::script::Messages()) EXPECT_EQ(m.prompt.find("Nothing found"), std::string::npos);
    EXPECT_EQ(gIT, ViewPosition);
    EXPECT_EQ(ChosenText, "Pipe");
    EXPECT_EQ(gNF + 1, Units);
}

// ---- a name chosen for a cell

struct ChosenByCase {
    const char* name;
    bool doubleClick;
};

class NameChosen : public UndoAfterCommands, public ::testing::WithParamInterface<ChosenByCase> {
protected:
    // The chooser's point over the Position list's name.
    static std::pair<int, int> NamePoint(const std::string& name) {
        const int16_t slot = Slot(PositionList, name);
        int p = 1;
        while (p <= gEX(PositionList) && CategoryOrderPointers(p, PositionList) != slot) ++p;
        const Lists::ListArea a = Lists::ChooseListArea();
        const int first = Lists::FirstShown(a, PositionList);
        const int k = (p - first) / a.perColumn, r = (p - first) % a.perColumn;
        return {a.left + k * a.columnWidth + a.columnWidth / 2, a.top + r * a.pitch + a.pitch / 2};
    }
    // The idle runs of the program's timer, one deferred action a turn, until
    // none waits: among them the hand-back of a double click's name.
    static void IdleRuns() {
        DetectIdleTimeWnd idle;
        idle.Load();
        idle.DetectIdleTimeCtrl.SetEnabled(false);
        for (int turn = 0; turn < 20 && SpecialQueue(0) > 0; ++turn) {
            const pf::CommandScope command;
            idle.CheckNulls();
        }
        EXPECT_EQ(SpecialQueue(0), 0);
    }
};

// The first unit's Position given another name through the "&List" button's
// chooser: by OK or by a double click on the name, Undo gives back the
// Position it had, and the Wattage typed before stays.
TEST_P(NameChosen, CanBeUndoneAsTheOKsCan) {
    TypeCell(0, WattageColumn, "900");
    const Strings typed = ShowRead();
    const int16_t item = RowList(1, 0);
    Paint();
    ClickMainWindow(WorksheetColumnX(2), RowY(0));
    pf::user::Click(W().DisplayListBtn);
    ChooseNameWnd& chooser = TheChooseNameWnd();
    ASSERT_TRUE(chooser.Visible());
    pf::user::Paint(chooser);
    const auto [x, y] = NamePoint("FOH");
    if (GetParam().doubleClick) {
        pf::user::DblClickAt(chooser, pf::vbLeftButton, 0, x, y);
        IdleRuns();
    } else {
        pf::user::ClickAt(chooser, pf::vbLeftButton, 0, x, y);
        pf::user::Click(chooser.ChooseFromOKBtn);
    }
    ASSERT_EQ(ItemTable(item, PositionCategory), Slot(PositionList, "FOH"));
    Adding::AdjustMenus();
    EXPECT_TRUE(W().UndoItem.Enabled());
    EditUndo();
    EXPECT_EQ(ShowRead(), typed);
}

INSTANTIATE_TEST_SUITE_P(Ways, NameChosen,
                         ::testing::Values(ChosenByCase{"OK", false}, ChosenByCase{"DoubleClick", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- random sequences

// Random sequences of the commands, with Edit > Undo between them: Undo is
// greyed and changes nothing, or the show is as the last command that took
// a copy left it and Undo gives back the show before that command.
TEST_F(UndoAfterCommands, UndoGivesBackOnlyTheLastCopysCommandOverRandomSequences) {
    const std::vector<std::function<void(std::mt19937&)>> commands = {
        [this](std::mt19937& r) {
            TypeCell(int(r() % 5), r() % 2 ? WattageColumn : Number1Column, std::to_string(1 + r() % 300));
        },
        [this](std::mt19937&) { ImportData(); },
        [this](std::mt19937&) { MergeShow(); },
        [](std::mt19937& r) { MergeText(int(100 + r() % 50)); },
        [this](std::mt19937&) {
            if (gTN < 60) Library();
        },
        [](std::mt19937&) { AutoAssign(); },
        [](std::mt19937&) { NumberFormat(Interpretations(Number1Category) == Preferences::FormatWhole ? 1 : 0); },
        [this](std::mt19937& r) { OpenFile(r() % 2 ? "Tenths.prf" : "Whole.prf"); },
        [](std::mt19937&) {
            if (gNF >= 0) Renumber();
        },
        [](std::mt19937&) {
            if (gTN < 60) Clone();
        },
        [](std::mt19937& r) {
            if (r() % 2) Rearrange("1", "99", "101");
            else Rearrange("101", "199", "1");
        },
        [this](std::mt19937&) { DragRow(); },
        [](std::mt19937&) { RenameInPlace(); },
        [](std::mt19937&) { CountsShowCopy(); },
        [](std::mt19937&) { SortByChannel(); },
        [this](std::mt19937& r) {
            if (r() % 3 == 0) NewShow();
            else OpenFile("Other.qw3");
        },
    };
    // Each sequence goes on from the show and the copy the last one left.
    Strings beforeCopy, leftByCopy;
    bool copyKnown = false;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 r(seed);
        std::vector<std::size_t> steps;
        for (int step = 0; step < 30; ++step) {
            Strings now = ShowRead();
            if (r() % 3 == 0) {
                steps.push_back(999);
                SCOPED_TRACE("Undo after commands " + ::testing::PrintToString(steps));
                AllUnitsView();
                if (Undo::UndoOffered()) {
                    ASSERT_TRUE(copyKnown);
                    ASSERT_EQ(now, leftByCopy);
                    EditUndo();
                    ASSERT_EQ(ShowRead(), beforeCopy);
                    copyKnown = false;
                } else {
                    EditUndo();
                    ASSERT_EQ(ShowRead(), now);
                }
                continue;
            }
            // A value typed most often: the copy Undo is to give back.
            const std::size_t k = r() % 3 == 0 ? 0 : r() % commands.size();
            steps.push_back(k);
            SCOPED_TRACE("commands " + ::testing::PrintToString(steps));
            const int64_t copyBefore = UndoGeneration;
            const std::size_t told = pf::script::Messages().size();
            answers_ = 0;
            commands[k](r);
            ASSERT_EQ(pf::script::Messages().size() - told, std::size_t(answers_));
            if (UndoGeneration > copyBefore && UndoKind != 0) {
                beforeCopy = std::move(now);
                leftByCopy = ShowRead();
                copyKnown = true;
            }
        }
    }
}

// ---- a cell typed while a merge waits between its records

// The units as on Pipe, each a Spot; a comma file merged by Position, Unit#,
// Purpose and Channel, its first record without a Unit# fitting every unit.
class EditDuringMerge : public UndoAfterCommands {
protected:
    void SetUp() override {
        UndoAfterCommands::SetUp();
        const int16_t spot = AddName(PurposeList, "Spot");
        for (int item = 0; item < gTN; ++item) ItemTable(item, PurposeCategory) = spot;
        idle_.Load();
        idle_.DetectIdleTimeCtrl.SetEnabled(false);
        SpecialQueue.Fill(0);
        for (int f = 1; f <= MapFields; ++f) ImportMap(f, MapCategory) = NoCategory;
        const int16_t fields[] = {PositionCategory, UnitCategory, PurposeCategory, ChannelCategory};
        ImportFieldCount = 4;
        for (int f = 0; f < 4; ++f) ImportMap(f + 1, MapCategory) = fields[f];
        MatchByItemId = MatchByExternalId = 0;
        MatchHasPosition = MatchHasUnit = MatchHasPurpose = -1;
        for (int e = 0; e <= MergeCategories + LastColumnCategory; ++e) ScratchList(e) = 0;
        ScratchList(MergeCategories + ChannelCategory) = -1;
        ImportSeparator = 44;
        ChooseRequester = RequesterImportMerge;
        CurrentDoc = OtherFileKind = DocCommaText;
        gProgressType = 1;
    }
    void TearDown() override {
        ReleaseWindow<PleaseMatchWnd>();
        UndoAfterCommands::TearDown();
    }
    // The merge begun as the File Merge window's OK begins it; its first turn
    // stops at the first record, which the user gives unit 1 in Please Match.
    void MergeMatchingTheFirst(const std::string& records) {
        {
            const pf::CommandScope command;
            Misc::WorksheetSave();
            FileImage = records;
            FileImageLength = int32_t(records.size());
            Merge::StartImportMerge(0);
        }
        pf::script::QueueModal([](pf::Form& f) {
            auto& w = static_cast<PleaseMatchWnd&>(f);
            pf::user::Paint(w);
            pf::user::ClickAt(w, pf::vbLeftButton, 0, 3000, PleaseMatch::FirstRowTop() + 3 * gOutputTwipsY);
            pf::user::Click(w.UseThisBtn);
        });
        Turn();
        ASSERT_TRUE(QW2::SpecialWaiting(ActionImportMergeStep));
    }
    // One run of the idle timer, a call of the window system's.
    void Turn() {
        const pf::CommandScope command;
        idle_.CheckNulls();
    }
    void RunQueue() {
        for (int turn = 0; turn < 20 && SpecialQueue(0) > 0; ++turn) Turn();
    }
    static std::string ChannelOfUnit(int unit) {
        for (int item = 0; item < gTN; ++item)
            if (QW1::FNMakeStringStr(item, UnitCategory) == std::to_string(unit))
                return QW1::FNMakeStringStr(item, ChannelCategory);
        return "no unit " + std::to_string(unit);
    }

    DetectIdleTimeWnd idle_;
};

// Right after Please Match's OK the user clicks a cell and types 575: the
// worksheet takes nothing until the merge ends, and Ctrl+Z after it never
// takes back the merge's later record.
TEST_F(EditDuringMerge, ACellTypedBetweenItsRecordsIsNotTakenAndUndoKeepsTheMerge) {
    MergeMatchingTheFirst("Pipe,,Spot,50\r\nPipe,3,Spot,44\r\n");
    ASSERT_EQ(ChannelOfUnit(1), "50");
    TypeCell(0, ChannelScreenColumn, "575");
    RunQueue();
    EXPECT_EQ(ChannelOfUnit(1), "50");
    EXPECT_EQ(ChannelOfUnit(3), "44");
    const Strings merged = ShowRead();
    EditUndo();
    EXPECT_EQ(ShowRead(), merged);
}

// The merge told of a Channel it could not read; "xyz" typed into a Channel
// cell before its next record is not refused untold among the merge's own.
TEST_F(EditDuringMerge, AValueTypedBetweenItsRecordsIsNotRefusedUntold) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    MergeMatchingTheFirst("Pipe,,Spot,abc\r\nPipe,3,Spot,44\r\n");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    const int32_t refused = ValuesRefused;
    TypeCell(0, ChannelScreenColumn, "xyz");
    RunQueue();
    EXPECT_EQ(ValuesRefused, refused);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(ChannelOfUnit(3), "44");
}

}  // namespace

}  // namespace undo_after_commands_test
