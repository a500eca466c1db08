// tests/phrases/maintenance_test.cpp: List Maintenance: its table, its
// openers and buttons, adding and removing entries, and committing the edit
// field into an entry's name, note, default wattage or stock quantity.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/text_edits.h"
#include "model/phrase_lists.h"
#include "model/undo.h"
#include "model/value_text.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/choose_list.h"
#include "phrases/maint_commands.h"
#include "phrases/maint_list.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/input.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/real_user.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

#include "maintenance_fixture.h"

namespace maintenance_test {

// ---- the table

TEST_F(Maintenance, RowsAndPageFollowTheRowHeight) {
    ASSERT_EQ(pf::ScreenTwipsPerPixelY(), 15);
    struct Case {
        int height, visible, page;
    };
    for (const Case& c : {Case{240, 15, 17}, Case{195, 19, 21}, Case{210, 17, 19}}) {
        WindowFontAttr(MaintenanceWnd::WindowNumber, FontAttrLineHeight) = int16_t(c.height);
        EXPECT_EQ(Lists::MaintVisibleRows(), c.visible) << c.height;
        EXPECT_EQ(Lists::MaintPageRows(), c.page) << c.height;
    }
}

TEST_F(Maintenance, TheScrollBarsPageIsCutToTheList) {
    Names(ColorList, {"R01", "R02", "R03"});
    MaintenanceWnd& w = Open(ColorList);
    EXPECT_EQ(w.MaintListScrollBar.Max(), 2);
    EXPECT_EQ(w.MaintListScrollBar.LargeChange(), 2);
    EXPECT_EQ(w.MaintListScrollBar.Value(), 0);
}

TEST_F(Maintenance, InvertingTwiceLeavesTheTableAsDrawn) {
    const std::vector<int16_t> slots = Names(InstrumentTypeList, {"Leko", "Fresnel", "Par"});
    TypeDetails(slots[1], TypeStock) = 4;
    MaintenanceWnd& w = Open(InstrumentTypeList);
    GroupChoice(2) = -1;
    MaintEditColumn = EditStock;
    Lists::ShowMaintList(gSC);
    const std::vector<int32_t> drawn = ListPixels(w);
    const int rowMiddle = Lists::MaintListTop + Lists::MaintRowPitch() + Lists::MaintRowPitch() / 2;
    const int32_t stock = w.Surface().ReadPixel(8000, rowMiddle), name = w.Surface().ReadPixel(3000, rowMiddle);
    Lists::DoMaintListInverts(gSC);
    // Only the edited column of the selected row turns.
    EXPECT_EQ(w.Surface().ReadPixel(8000, rowMiddle), 0xFFFFFF ^ stock);
    EXPECT_EQ(w.Surface().ReadPixel(3000, rowMiddle), name);
    Lists::DoMaintListInverts(gSC);
    EXPECT_EQ(ListPixels(w), drawn);
}

TEST_F(Maintenance, AnEditedColumnTheListLacksBecomesTheName) {
    Names(PositionList, {"FOH"});
    Open(PositionList);
    MaintEditColumn = EditStock;
    Lists::ShowMaintList(gSC);
    EXPECT_EQ(MaintEditColumn, EditName);
}

// ---- opening and closing

TEST_F(Maintenance, TheDefaultButtonFollowsThePreference) {
    for (const int16_t word : {int16_t(0), UpdateIsDefault}) {
        PrefWords(7) = word;
        MaintenanceWnd& w = Open(ColorList);
        EXPECT_EQ(w.MUpdateBtn.Default(), word != 0);
        EXPECT_EQ(w.AddNameBtn.Default(), word == 0);
        EXPECT_FALSE(w.MUpdateBtn.Enabled());
        EXPECT_FALSE(w.RemoveNameBtn.Enabled());
        w.Unload();
    }
}

TEST_F(Maintenance, SetupMenuOpensTheListModally) {
    Names(PositionList, {"FOH", "Box Boom"});
    DisplayWnd& main = TheDisplayWnd();
    main.Show();
    std::vector<std::string> shown;
    pf::script::QueueModal([&](pf::Form& f) {
        auto& w = dynamic_cast<MaintenanceWnd&>(f);
        pf::user::Paint(w);
        EXPECT_EQ(WindowOpen(MaintenanceWnd::WindowNumber), -1);
        shown = Order(gSC);
        pf::user::Click(w.OKNameBtn);
    });
    pf::user::ChooseMenu(main.MaintItem[PositionList]);
    EXPECT_EQ(gSC, PositionList);
    EXPECT_EQ(shown, (std::vector<std::string>{"FOH", "Box Boom"}));
    EXPECT_EQ(WindowOpen(MaintenanceWnd::WindowNumber), 0);
    EXPECT_FALSE(TheChooseNameWnd().Visible());
}

TEST_F(Maintenance, RemoveAllUnusedPrunesEveryListAndSparesStock) {
    const std::vector<int16_t> types = Names(InstrumentTypeList, {"Leko", "Fresnel", "Par"});
    TypeDetails(types[2], TypeStock) = 2;
    const std::vector<int16_t> colors = Names(ColorList, {"R02", "R80"});
    Names(PurposeList, {"Wash"});
    AddItem({{TypeCategory, types[0]}, {ColorCategory, colors[1]}});
    DisplayWnd& main = TheDisplayWnd();
    main.Show();
    pf::user::ChooseMenu(main.MaintItem[Lists::RemoveAllUnusedItem]);
    EXPECT_EQ(Order(InstrumentTypeList), (std::vector<std::string>{"Leko", "Par"}));
    EXPECT_EQ(Order(ColorList), std::vector<std::string>{"R80"});
    EXPECT_EQ(gEX(PurposeList), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_TRUE(pf::script::ModalWindows().empty());
}

TEST_F(Maintenance, DoneShowsTheChooserAgainOnlyWhenItWasHidden) {
    Names(ColorList, {"R02"});
    for (const bool hidden : {false, true}) {
        gSC = ColorList;
        ChooseRequester = RequesterView;
        ChooseNameWnd::ShowChooser();
        pf::script::QueueModal([&](pf::Form& f) {
            if (hidden) TheChooseNameWnd().Hide();
            pf::user::Click(dynamic_cast<MaintenanceWnd&>(f).OKNameBtn);
        });
        pf::user::Click(TheChooseNameWnd().MaintenanceBtn);
        EXPECT_TRUE(TheChooseNameWnd().Visible()) << hidden;
        EXPECT_EQ(MaintOpenedFromChooser, 0);
        EXPECT_EQ(pf::script::ModalWindows(), std::vector<std::string>{"MaintenanceWnd"});
        ReleaseWindow<ChooseNameWnd>();
        pf::script::Reset();
    }
}

TEST_F(Maintenance, DoneShowsThePrintGroupChooserModally) {
    Names(ColorList, {"R02"});
    gSC = ColorList;
    ChooseRequester = RequesterPartialPrint;
    ChooseNameWnd::ShowChooser();
    pf::script::QueueModal([](pf::Form& f) {
        TheChooseNameWnd().Hide();
        pf::user::Click(dynamic_cast<MaintenanceWnd&>(f).OKNameBtn);
    });
    pf::script::QueueModal([](pf::Form& f) { f.Hide(); });
    pf::user::Click(TheChooseNameWnd().MaintenanceBtn);
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"MaintenanceWnd", "ChooseNameWnd"}));
}

// ---- Add New and Remove

TEST_F(Maintenance, AddNewOfAListedNameSelectsItAndAddsNothing) {
    std::vector<std::string> names;
    for (int n = 1; n <= 40; ++n) names.push_back("P" + std::to_string(100 + n));
    Names(PositionList, names);
    MaintenanceWnd& w = Open(PositionList);
    w.MaintEditField.SetText("P130");
    pf::user::Click(w.AddNameBtn);
    EXPECT_EQ(gEX(PositionList), 40);
    EXPECT_EQ(Selected(), std::vector<int>{30});
    EXPECT_EQ(CurrentListPos, 30);
    // Scrolled so that it stands in the row 2835 twips down the list.
    EXPECT_EQ(w.MaintListScrollBar.Value(), 30 - 2835 / Lists::MaintRowPitch());
    EXPECT_TRUE(w.RemoveNameBtn.Enabled());
}

TEST_F(Maintenance, AddNewOnAKeptListPlacesTheNameInOrder) {
    Names(ColorList, {"R02", "R80"});
    MaintenanceWnd& w = Open(ColorList);
    w.MaintEditField.SetText("R33");
    pf::user::Click(w.AddNameBtn);
    EXPECT_EQ(Order(ColorList), (std::vector<std::string>{"R02", "R33", "R80"}));
    EXPECT_EQ(CurrentListPos, 2);
    EXPECT_EQ(w.MaintListScrollBar.Value(), 0);
    w.MaintEditField.SetText("");
    pf::user::Click(w.AddNameBtn);
    EXPECT_EQ(gEX(ColorList), 3);
}

TEST_F(Maintenance, RemoveRefusesAUsedPhrase) {
    const std::vector<int16_t> slots = Names(PurposeList, {"Wash", "Special"});
    AddItem({{PurposeCategory, slots[1]}});
    MaintenanceWnd& w = Open(PurposeList);
    Current(w, 2, EditName, "");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(w.RemoveNameBtn);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"SORRY!\r\nThat phrase is being used"});
    EXPECT_EQ(Order(PurposeList), (std::vector<std::string>{"Wash", "Special"}));
}

TEST_F(Maintenance, RemoveAsksBeforeAStockTypeGoes) {
    const std::vector<int16_t> slots = Names(InstrumentTypeList, {"Leko", "Par"});
    TypeDetails(slots[1], TypeStock) = 3;
    MaintenanceWnd& w = Open(InstrumentTypeList);
    for (const int answer : {pf::vbNo, pf::vbYes}) {
        Current(w, 2, EditName, "");
        pf::script::QueueMsgBoxAnswer(answer);
        pf::user::Click(w.RemoveNameBtn);
    }
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    const pf::script::ShownMessage& asked = pf::script::Messages()[0];
    EXPECT_EQ(asked.prompt, "Caution!\r\nThat is a stock instrument\r\ntype.  Are you sure you\r\nwant to remove it?");
    EXPECT_EQ(asked.style, pf::vbInformation | pf::vbYesNo | pf::vbDefaultButton2);
    EXPECT_EQ(Order(InstrumentTypeList), std::vector<std::string>{"Leko"});
}

TEST_F(Maintenance, RemoveClosesTheGapAndLowersTheHighestSlotByOne) {
    const std::vector<int16_t> slots = Names(PositionList, {"A", "B", "C", "D", "E"});
    PositionNotes(slots[4]) = "over the door";
    PositionLockFlags(slots[4]) = 1;
    MaintenanceWnd& w = Open(PositionList);
    Current(w, 2, EditName, "");
    pf::user::Click(w.RemoveNameBtn);
    EXPECT_EQ(Order(PositionList), (std::vector<std::string>{"A", "C", "D", "E"}));
    EXPECT_EQ(gHX(PositionList), 5);
    // The current position now names the entry that moved up.
    pf::user::Click(w.RemoveNameBtn);
    Current(w, 3, EditName, "");
    pf::user::Click(w.RemoveNameBtn);
    EXPECT_EQ(Order(PositionList), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(gHX(PositionList), 4);
    EXPECT_EQ(QW2::TrimAll(PositionNotes(slots[4])), "");
    EXPECT_EQ(PositionLockFlags(slots[4]), 0);
    EXPECT_EQ(CategoryReversePointers(slots[3], PositionList), 2);
}

TEST_F(Maintenance, RemovingTheOnlyEntryDisablesTheListButtons) {
    Names(ColorList, {"R02"});
    MaintenanceWnd& w = Open(ColorList);
    Current(w, 1, EditName, "");
    pf::user::Click(w.RemoveNameBtn);
    EXPECT_EQ(gEX(ColorList), 0);
    EXPECT_FALSE(w.SortNameBtn.Enabled());
    EXPECT_FALSE(w.RemoveNameBtn.Enabled());
    EXPECT_FALSE(w.EliminateUnusedBtn.Enabled());
}

TEST_F(Maintenance, ARemovedTypesSlotKeepsItsKindForTheNextName) {
    const std::vector<int16_t> slots = Names(InstrumentTypeList, {"Leko", "Spot"});
    TypeDetails(slots[1], TypeKind) = 1;
    TypeDetails(slots[1], TypeDefaultWatts) = 700;
    MaintenanceWnd& w = Open(InstrumentTypeList);
    Current(w, 2, EditName, "");
    pf::user::Click(w.RemoveNameBtn);
    w.MaintEditField.SetText("Wash Mover");
    pf::user::Click(w.AddNameBtn);
    ASSERT_EQ(gHIX, slots[1]);
    EXPECT_EQ(TypeDetails(slots[1], TypeKind), 1);
    EXPECT_EQ(TypeDetails(slots[1], TypeDefaultWatts), 0);
}

TEST_F(Maintenance, AKindFromTheMenuGoesToThePressedRow) {
    const std::vector<int16_t> slots = Names(InstrumentTypeList, {"Leko", "Spot"});
    MaintenanceWnd& w = Open(InstrumentTypeList);
    ClickedRow = 2;
    pf::user::ChooseMenu(w.PowerItem);
    EXPECT_EQ(TypeDetails(slots[1], TypeKind), 4);
    EXPECT_EQ(TypeDetails(slots[0], TypeKind), 0);
    EXPECT_EQ(Order(InstrumentTypeList), (std::vector<std::string>{"Leko", "Spot"}));
}

// ---- Update

TEST_F(Maintenance, AnUpdatePastTheLastEntryChangesNothing) {
    const std::vector<int16_t> slots = Names(PositionList, {"FOH", "Pipe 1"});
    MaintenanceWnd& w = Open(PositionList);
    // The last entry removed, the current position names no entry.
    for (const int16_t column : {EditName, EditNoteOrWatts}) {
        Current(w, 2, column, "");
        if (column == EditName) pf::user::Click(w.RemoveNameBtn);
        w.MaintEditField.SetText("over the door");
        pf::user::Click(w.MUpdateBtn);
    }
    EXPECT_EQ(PhraseText(0, PositionList), "");
    EXPECT_EQ(QW2::TrimAll(PositionNotes(0)), "");
    EXPECT_EQ(Order(PositionList), std::vector<std::string>{"FOH"});
    EXPECT_EQ(QW2::TrimAll(PositionNotes(slots[0])), "");
}

struct DetailCase {
    const char* name;
    int16_t column;
    const char* typed;
    int16_t stored;  // -99: refused, the value stays
    const char* message;
};

class DetailCommit : public Maintenance, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(DetailCommit, StoresTheNumberOrRefusesIt) {
    const DetailCase& c = GetParam();
    const std::vector<int16_t> slots = Names(InstrumentTypeList, {"Leko", "Fresnel", "Par"});
    const int row = c.column == EditStock ? TypeStock : TypeDefaultWatts;
    for (int16_t s : slots) TypeDetails(s, row) = 77;
    MaintenanceWnd& w = Open(InstrumentTypeList);
    Current(w, 2, c.column, c.typed);
    if (*c.message) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(w.MUpdateBtn);
    EXPECT_EQ(TypeDetails(slots[1], row), c.stored == -99 ? 77 : c.stored);
    EXPECT_EQ(TypeDetails(slots[0], row), 77);
    EXPECT_EQ(Prompts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(w.MaintEditField.Text(), c.typed);
}

constexpr char WattageRange[] = "SORRY!\r\nDefault wattage must be\r\nbetween 0-32000.";
constexpr char StockRange[] = "SORRY!\r\nStock number must be\r\nbetween 0-32000.";

INSTANTIATE_TEST_SUITE_P(
    Maintenance, DetailCommit,
    ::testing::Values(DetailCase{"KiloCapital", EditNoteOrWatts, "1.5K", 1500, ""},
                      DetailCase{"KiloSmall", EditNoteOrWatts, "1.5k", 1500, ""},
                      DetailCase{"AsTheColumnShowsIt", EditNoteOrWatts, "2kw", 2000, ""},
                      DetailCase{"Watts", EditNoteOrWatts, "1500w", 1500, ""},
                      DetailCase{"FractionCut", EditNoteOrWatts, "750.9", 750, ""},
                      DetailCase{"EmptyWattage", EditNoteOrWatts, "", 0, ""},
                      DetailCase{"LargestWattage", EditNoteOrWatts, "32000", 32000, ""},
                      DetailCase{"WattageTooHigh", EditNoteOrWatts, "33k", -99, WattageRange},
                      DetailCase{"NegativeWattage", EditNoteOrWatts, "-5", -99, WattageRange},
                      DetailCase{"HalfDown", EditStock, "2.5", 2, ""}, DetailCase{"HalfUp", EditStock, "3.5", 4, ""},
                      DetailCase{"Blanks", EditStock, " 12 ", 12, ""},
                      DetailCase{"NotApplicable", EditStock, "N/A", 0, ""},
                      DetailCase{"NegativeStock", EditStock, "-1", -99, StockRange},
                      DetailCase{"HugeStock", EditStock, "123456789012", -99, StockRange},
                      // Past every number: refused as a number past 16 bits is.
                      DetailCase{"StockPastEveryNumber", EditStock, "1e400", -99, StockRange},
                      DetailCase{"StockBelowEveryNumber", EditStock, "-1e400", -99, StockRange},
                      DetailCase{"WattagePast16Bits", EditNoteOrWatts, "70000", -99, WattageRange},
                      DetailCase{"WattagePastEveryNumber", EditNoteOrWatts, "1e400", -99, WattageRange},
                      DetailCase{"WattageBelowEveryNumber", EditNoteOrWatts, "-1e400", -99, WattageRange},
                      DetailCase{"KilowattsPastASingle", EditNoteOrWatts, "1e39k", -99, WattageRange}),
    [](const ::testing::TestParamInfo<DetailCase>& info) { return std::string(info.param.name); });

TEST_F(Maintenance, ANumberGoesToEverySelectedRowAndANameToTheCurrentOnly) {
    const std::vector<int16_t> slots = Names(InstrumentTypeList, {"Leko", "Fresnel", "Par", "Cyc"});
    MaintenanceWnd& w = Open(InstrumentTypeList);
    Current(w, 2, EditNoteOrWatts, "1k");
    GroupChoice(1) = GroupChoice(3) = -1;
    pf::user::Click(w.MUpdateBtn);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(TypeDetails(slots[k], TypeDefaultWatts), 1000) << k;
    EXPECT_EQ(TypeDetails(slots[3], TypeDefaultWatts), 0);
    MaintEditColumn = EditName;
    w.MaintEditField.SetText("Leko 36");
    pf::user::Click(w.MUpdateBtn);
    EXPECT_EQ(Order(InstrumentTypeList), (std::vector<std::string>{"Leko", "Leko 36", "Par", "Cyc"}));
}

struct RenameCase {
    const char* name;
    const char* typed;
    const char* stored;
    const char* message;
};

class Rename : public Maintenance, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(Rename, RenamesTheCurrentEntryOrRefuses) {
    const RenameCase& c = GetParam();
    const std::vector<int16_t> slots = Names(PositionList, {"Box Boom", "FOH", "Pipe 1"});
    MaintenanceWnd& w = Open(PositionList);
    Current(w, 1, EditName, c.typed);
    if (*c.message) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(w.MUpdateBtn);
    EXPECT_EQ(CategoryPhrases(slots[0], PositionList), c.stored + std::string(80 - std::string(c.stored).size(), ' '));
    EXPECT_EQ(Prompts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Maintenance, Rename,
                         ::testing::Values(RenameCase{"NewName", "Box Boom L", "Box Boom L", ""},
                                           RenameCase{"OwnName", "Box Boom", "Box Boom", ""},
                                           RenameCase{"OtherCapitals", "box boom", "box boom", ""},
                                           RenameCase{"Blank", "   ", "Box Boom", ""},
                                           RenameCase{"PastedTab", "Box\tBoom L ", "Box Boom L", ""},
                                           RenameCase{"AnotherEntrysName", "FOH", "Box Boom",
                                                      "SORRY!\r\nThat phrase is already\r\non the list"}),
                         [](const ::testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

struct UndoCase {
    const char* name;
    pf::CommandButton MaintenanceWnd::*button;
    const char* typed;     // into the first entry's name, before the press
    const char* restored;  // the first unit's Position after Undo; nullptr: no undo offered
};

class MaintenanceUndo : public Maintenance, public ::testing::WithParamInterface<UndoCase> {};

// The undo copy, taken before the first unit moved from Box Boom to FOH, has
// that unit on Box Boom's slot: a rename keeps the slot and the copy true; a
// removal of the name, unused now, leaves the copy pointing at a free slot.
TEST_P(MaintenanceUndo, EndsTheUndoOnlyWhenANameItsUnitsUseGoes) {
    const UndoCase& c = GetParam();
    std::filesystem::create_directory(pf::ProgramFolder() + "SETTINGS");
    const std::vector<int16_t> slots = Names(PositionList, {"Box Boom", "FOH"});
    const int16_t moved = AddItem({{PositionCategory, slots[0]}});
    AddItem({{PositionCategory, slots[1]}});
    Undo::UndoSave(CellEditUndo);
    ItemTable(moved, PositionCategory) = slots[1];
    MaintenanceWnd& w = Open(PositionList);
    Current(w, 1, EditName, c.typed);
    pf::user::Click(w.*c.button);
    EXPECT_EQ(Undo::UndoOffered(), c.restored != nullptr);
    EXPECT_EQ(Undo::FNUndoRestore(), c.restored ? -1 : 0);
    EXPECT_EQ(PhraseText(ItemTable(moved, PositionCategory), PositionList), c.restored ? c.restored : "FOH");
    EXPECT_TRUE(pf::script::Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Maintenance, MaintenanceUndo,
                         ::testing::Values(UndoCase{"Update", &MaintenanceWnd::MUpdateBtn, "Box Boom L", "Box Boom L"},
                                           UndoCase{"RemoveName", &MaintenanceWnd::RemoveNameBtn, "", nullptr},
                                           UndoCase{"RemoveUnused", &MaintenanceWnd::EliminateUnusedBtn, "", nullptr}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Maintenance, ARenamedTypeIsRenamedOnEveryItemThatUsesIt) {
    const std::vector<int16_t> slots = Names(InstrumentTypeList, {"Leko", "Par"});
    std::vector<int16_t> items;
    for (int n = 0; n < 40; ++n) items.push_back(AddItem({{TypeCategory, slots[1]}}));
    MaintenanceWnd& w = Open(InstrumentTypeList);
    Current(w, 2, EditName, "Par 64");
    pf::user::Click(w.MUpdateBtn);
    for (int16_t item : items) EXPECT_EQ(QW1::FNMakeStringStr(item, TypeCategory), "Par 64") << item;
}

TEST_F(Maintenance, AfterARenameResortsTheCurrentEntryGoesWithIt) {
    const std::vector<int16_t> slots = Names(ColorList, {"R02", "R33", "R80"});
    MaintenanceWnd& w = Open(ColorList);
    Current(w, 1, EditName, "R99");
    pf::user::Click(w.MUpdateBtn);
    EXPECT_EQ(Order(ColorList), (std::vector<std::string>{"R33", "R80", "R99"}));
    EXPECT_EQ(CurrentListPos, 3);
    EXPECT_EQ(Selected(), std::vector<int>{3});
    w.MaintEditField.SetText("R98");
    pf::user::Click(w.MUpdateBtn);
    EXPECT_EQ(PhraseText(slots[0], ColorList), "R98");
    EXPECT_EQ(PhraseText(slots[1], ColorList), "R33");
}

TEST_F(Maintenance, NotesAreStoredCleanedAndCutTo40) {
    const std::vector<int16_t> slots = Names(CircuitNameList, {"A", "B"});
    MaintenanceWnd& w = Open(CircuitNameList);
    Current(w, 1, EditNoteOrWatts, "stage\tleft");
    pf::user::Click(w.MUpdateBtn);
    EXPECT_EQ(QW2::TrimAll(CircuitNotes(slots[0])), "stage left");
    const std::string long45(45, 'n');
    Current(w, 2, EditNoteOrWatts, long45);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(w.MUpdateBtn);
    EXPECT_EQ(CircuitNotes(slots[1]), std::string(40, 'n'));
    EXPECT_EQ(Prompts(), std::vector<std::string>{"SORRY!\r\n" + long45 +
                                                  "\r\nhas been shortened to the 40\r\ncharacters maximum allowed"});
}

// A message box closing over the window uncovers it: the window shows what it
// last drew, the list where the user had scrolled it.
class MaintenanceRealPath : public real::RealPath {
protected:
    void TearDown() override {
        ReleaseWindow<MaintenanceWnd>();
        real::RealPath::TearDown();
    }
};

TEST_F(MaintenanceRealPath, AMessageClosingOverTheWindowLeavesTheListAsItWas) {
    WindowFontAttr(MaintenanceWnd::WindowNumber, FontAttrLineHeight) = MaintRowHeight;
    for (int n = 1; n <= 40; ++n) QW1::FNOneFifty("P" + std::to_string(100 + n), PositionList, 2);
    gSC = PositionList;
    MaintenanceWnd& w = TheMaintenanceWnd();
    w.Show();
    pf::user::Paint(w);
    w.MaintListScrollBar.SetValue(10);
    GroupChoice(12) = -1;
    CurrentListPos = 12;
    w.MUpdateBtn.SetEnabled(true);
    MaintEditColumn = EditName;
    w.MaintEditField.SetText("P101");
    Lists::ShowMaintList(gSC);
    const int tx = pf::ScreenTwipsPerPixelX(), ty = pf::ScreenTwipsPerPixelY();
    auto pixels = [&] {
        std::vector<int32_t> all;
        for (int y = Lists::MaintListTop; y < Lists::MaintListBottom; y += ty)
            for (int x = Lists::MaintListLeft; x < Lists::MaintListRight; x += tx)
                all.push_back(w.Surface().ReadPixel(x, y));
        return all;
    };
    const std::vector<int32_t> drawn = pixels();
    std::string asked;
    real::WhenModalOpens([&] {
        asked = real::MessageBoxText();
        real::Key(pf::vbKeyReturn);
    });
    real::ClickOn(w.MUpdateBtn);
    pf::DoEvents();
    EXPECT_EQ(asked, "SORRY!\r\nThat phrase is already\r\non the list");
    EXPECT_EQ(w.MaintListScrollBar.Value(), 10);
    EXPECT_EQ(pixels(), drawn);
}

}  // namespace maintenance_test
