// tests/worksheet/kept_choices_test.cpp: a limit or the View names a list name
// or a number in every show: found again by its text when the show changes or
// a slot that held a name is emptied or renumbered, or ended (a limit with a
// word, the View back to All) where the show lacks the name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/deferred_actions.h"
#include "app/settings_file.h"
#include "core/error_trap.h"
#include "files/list_compression.h"
#include "files/open_save.h"
#include "files/save_show.h"
#include "interchange/merge/merge_step.h"
#include "model/clear_show.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "model/print_limits.h"
#include "model/text_to_num.h"
#include "model/undo.h"
#include "phrases/maint_commands.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "prefs/number_formats.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/PopWnd.h"
#include "worksheet/chooser_answers.h"
#include "worksheet/color_flags.h"
#include "worksheet/editing/edit_menu.h"
#include "worksheet/file_commands.h"
#include "worksheet/kept_choices.h"
#include "worksheet/pop_special.h"
#include "worksheet/refind.h"
#include "worksheet/row_list.h"

namespace kept_choices_test {

namespace {

constexpr int16_t LimitIs = 0;

const char* const Ended =
    "This show has no Position\r\n\"Box Boom\",\r\nso \"Booms\" no longer limits\r\nthe worksheet, printouts and "
    "reports.";

// The show: positions in slots 1.., one unit per (slot, channel).
void Build(const std::vector<std::string>& positions, const std::vector<std::pair<int, int>>& units) {
    QW1::ClearSys();
    FillNames(PositionList, positions);
    for (const auto& [slot, channel] : units) AddItem({{PositionCategory, slot}, {ChannelCategory, 10 * channel}});
    DocDirty(DocShow) = 0;
    ShowChanged = 0;
}

// Two shows whose Positions stand in each other's slots, and one without Box
// Boom; the show in the tables has FOH in slot 1 and Box Boom in slot 2.
class KeptChoices : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        Save("Swapped.qw3", {"Box Boom", "FOH"}, {{2, 11}, {2, 12}, {1, 21}});
        Save("NoBoom.qw3", {"FOH"}, {{1, 11}, {1, 12}});
        Build({"FOH", "Box Boom"}, {{1, 1}, {2, 2}});
        LimitOnBoxBoom();
    }
    void Save(const char* name, const std::vector<std::string>& positions,
              const std::vector<std::pair<int, int>>& units) const {
        Build(positions, units);
        ASSERT_TRUE(File4::FNSaveVer3File(name, Folder(), -1));
    }
    // Limit 1 "Position is Box Boom" in force, as the Limits window's OK leaves it.
    static void LimitOnBoxBoom() {
        LimitKinds(1) = LimitAnyKind;
        LimitCategory(1) = PositionCategory;
        LimitOperator(1) = LimitIs;
        LimitText(1) = "Box Boom";
        LimitValue(1) = 2;
        LimitLabel(1) = "Booms";
        CurrentLimit = 1;
    }
    // The channels of the units the limit lets through.
    static std::vector<int> Limited() {
        std::vector<int> channels;
        for (int16_t item = 0; item < gTN; ++item)
            if (QW1::FNLimitOK(item)) channels.push_back(ItemTable(item, ChannelCategory) / 10);
        return channels;
    }
    static std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
};

struct RoadCase {
    const char* name;
    std::function<void(const std::string& folder)> road;
};

class ShowChanges : public KeptChoices, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(ShowChanges, TheLimitFindsItsNameInTheShowOpened) {
    GetParam().road(Folder());
    ASSERT_EQ(gTN, 3);
    EXPECT_EQ(CurrentLimit, 1);
    EXPECT_EQ(Limited(), std::vector<int>{21});
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Roads, ShowChanges,
                         ::testing::Values(RoadCase{"FileOpen",
                                                    [](const std::string& folder) {
                                                        File5::OpenMenuItem(folder + "Swapped.qw3");
                                                    }},
                                           RoadCase{"OpenOfAnAutomatedAction",
                                                    [](const std::string& folder) {
                                                        OpenFileName = "Swapped.qw3";
                                                        OpenFileFolder = folder;
                                                        ASSERT_EQ(File4::FNOpenFile(), -1);
                                                    }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(KeptChoices, TheWorksheetListsTheNamedUnitsOfTheShowOpened) {
    File5::OpenMenuItem(Folder() + "Swapped.qw3");
    ASSERT_EQ(gNF, 0);
    EXPECT_EQ(ItemTable(RowList(1, 0), ChannelCategory), 210);
}

struct EndCase {
    const char* name;
    std::function<void(const std::string& folder)> road;
};

class NameNotThere : public KeptChoices, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NameNotThere, EndsTheLimitAndSaysSo) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    GetParam().road(Folder());
    EXPECT_EQ(CurrentLimit, 0);
    ASSERT_EQ(Prompts(), std::vector<std::string>{Ended});
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbExclamation);
    EXPECT_EQ(gNF + 1, gTN) << "every unit listed";
    EXPECT_EQ(LimitText(1), "Box Boom") << "the limit is kept for a show that has the name";
}

INSTANTIATE_TEST_SUITE_P(Roads, NameNotThere,
                         ::testing::Values(EndCase{"FileOpen",
                                                   [](const std::string& folder) {
                                                       File5::OpenMenuItem(folder + "NoBoom.qw3");
                                                   }},
                                           EndCase{"FileNew", [](const std::string&) { Display::NewShowCommand(); }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(KeptChoices, ChosenAgainByThePopUpTheLimitTakesTheNamesSlot) {
    File5::OpenMenuItem(Folder() + "Swapped.qw3");
    CurrentLimit = 0;
    LimitValue(1) = 2;  // FOH's slot in this show
    ThePopWnd().LimitsPopItem_Click(1);
    EXPECT_EQ(CurrentLimit, 1);
    EXPECT_EQ(Limited(), std::vector<int>{21});
}

TEST_F(KeptChoices, ChosenByThePopUpWhereTheNameIsNotTheLimitIsToldAndNotInForce) {
    CurrentLimit = 0;
    File5::OpenMenuItem(Folder() + "NoBoom.qw3");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ThePopWnd().LimitsPopItem_Click(1);
    EXPECT_EQ(CurrentLimit, 0);
    EXPECT_EQ(Prompts(), std::vector<std::string>{Ended});
}

// A merge adds names and never moves one: its end finds every limit again.
TEST_F(KeptChoices, TheEndOfAMergeFindsTheLimitsAgain) {
    LimitValue(1) = 1;  // FOH's slot
    Merge::CancelImportMerge();
    EXPECT_EQ(CurrentLimit, 1);
    EXPECT_EQ(Limited(), std::vector<int>{2});
}

// The settings keep each limit's value as the show of the last quit stored it.
TEST_F(KeptChoices, LimitsReadFromTheSettingsTakeTheOpenShowsSlots) {
    ASSERT_EQ(Init::FNSaveOptions(Init::SettingsFileName, Folder()), -1);
    File5::OpenMenuItem(Folder() + "Swapped.qw3");
    CurrentLimit = 0;
    LimitValue(1) = 0;
    ASSERT_EQ(Init::FNGetOptions(Init::SettingsFileName, Folder()), -1);
    EXPECT_EQ(LimitValue(1), 1);  // Box Boom's slot in this show
}

TEST_F(KeptChoices, ALimitOnANumberMeansTheNumberInTheFormatOfTheShowOpened) {
    Interpretations(Number1Category) = Preferences::FormatTenths;
    Build({"FOH"}, {{1, 1}, {1, 2}});
    ItemTable(1, Number1Category) = 120;  // 12.0
    ASSERT_TRUE(File4::FNSaveVer3File("Tenths.qw3", Folder(), -1));
    Interpretations(Number1Category) = Preferences::FormatWhole;
    Build({"FOH"}, {{1, 3}});
    ItemTable(0, Number1Category) = 12;
    LimitCategory(1) = Number1Category;
    LimitText(1) = "12";
    LimitValue(1) = 12;
    File5::OpenMenuItem(Folder() + "Tenths.qw3");
    EXPECT_EQ(CurrentLimit, 1);
    EXPECT_EQ(Limited(), std::vector<int>{2});
}

// The View on several names (or one), chosen in the name chooser by their
// positions and handed back.
void ViewOnGroup(const std::vector<std::string>& names, int16_t view = ViewPosition) {
    gIT = view;
    const int list = ViewCategory(view) - FirstListCategory;
    ChosenName = names.front();
    GroupChoice.Fill(0);
    for (int p = 1; p <= gEX(list); ++p)
        for (const std::string& name : names)
            if (PhraseText(CategoryOrderPointers(p, list), list) == name) GroupChoice(p) = -1;
    Lists::BackToView();
}

void ViewOn(const std::string& name) { ViewOnGroup({name}); }

// The channels of the worksheet's rows.
std::vector<int> Rows() {
    std::vector<int> channels;
    for (int r = 0; r <= gNF; ++r) channels.push_back(ItemTable(RowList(1, r), ChannelCategory) / 10);
    return channels;
}

// Runs the waiting deferred actions as the idle runs would.
void RunQueued() {
    for (int16_t code = Display3::FNPopSpecial(); code != 0; code = Display3::FNPopSpecial()) {
        ErrorTrap trap("CheckNulls", "DetectIdleTimeWnd");
        RunDeferredAction(code, trap);
    }
}

TEST_F(KeptChoices, TheViewOnANameFindsItInTheShowOpened) {
    CurrentLimit = 0;
    ViewOn("Box Boom");
    OpenFileName = "Swapped.qw3";
    OpenFileFolder = Folder();
    ASSERT_EQ(File4::FNOpenFile(), -1);
    Display::Findem();
    EXPECT_EQ(gIT, ViewPosition);
    EXPECT_EQ(Rows(), std::vector<int>{21});
}

TEST_F(KeptChoices, TheViewOnANameTheNewShowLacksGoesBackToAll) {
    ViewOn("Box Boom");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Display::NewShowCommand();
    EXPECT_EQ(gIT, ViewAll);
    EXPECT_EQ(ChosenText, "");
}

// Three names: a group held by display positions would name others here.
TEST_F(KeptChoices, TheViewOnSeveralNamesFindsThemInTheShowOpened) {
    Save("Three.qw3", {"Pipe", "FOH", "Box Boom"}, {{1, 31}, {2, 32}, {3, 33}});
    Build({"FOH", "Box Boom"}, {{1, 1}, {2, 2}});
    CurrentLimit = 0;
    ViewOnGroup({"FOH", "Box Boom"});
    OpenFileName = "Three.qw3";
    OpenFileFolder = Folder();
    ASSERT_EQ(File4::FNOpenFile(), -1);
    Display::Findem();
    EXPECT_EQ(gIT, ViewPosition);
    EXPECT_EQ(Rows(), (std::vector<int>{32, 33}));
}

TEST_F(KeptChoices, TheViewOnSeveralNamesOneNotThereGoesBackToAll) {
    ViewOnGroup({"FOH", "Box Boom"});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    OpenFileName = "NoBoom.qw3";
    OpenFileFolder = Folder();
    ASSERT_EQ(File4::FNOpenFile(), -1);
    EXPECT_EQ(gIT, ViewAll);
}

// Remove All Unused empties Box Boom's slot, and the next name takes it.
TEST_F(KeptChoices, ANameRemovedAndItsSlotTakenEndsTheLimitAndTheView) {
    ViewOn("Box Boom");
    ItemTable(1, PositionCategory) = 1;
    qw::Unused(PositionList, -1);
    ASSERT_EQ(AddName(PositionList, "Arm"), 2);
    AddItem({{PositionCategory, 2}, {ChannelCategory, 30}});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    RunQueued();
    EXPECT_EQ(CurrentLimit, 0);
    EXPECT_EQ(Prompts(), std::vector<std::string>{Ended});
    EXPECT_EQ(gIT, ViewAll);
    EXPECT_EQ(gNF + 1, gTN) << "every unit listed";
}

// A name renamed in List Maintenance keeps its slot: the limit and the View
// on it go on meaning it, by its new name, and are found again by that name.
TEST_F(KeptChoices, ANameRenamedTheLimitAndTheViewFollowItByItsNewName) {
    ViewOn("Box Boom");
    RenamePhrase(2, PositionList, "SR Boom");
    EXPECT_EQ(LimitText(1), "SR Boom");
    EXPECT_EQ(qw::FNMakeLimitStr().find("Box Boom"), std::string::npos) << qw::FNMakeLimitStr();
    EXPECT_EQ(ChosenText, "SR Boom");
    EXPECT_EQ(ChosenShown, "SR Boom");
    Display::FindKeptChoices();
    EXPECT_EQ(CurrentLimit, 1);
    EXPECT_EQ(Limited(), std::vector<int>{2});
    EXPECT_EQ(gIT, ViewPosition);
    EXPECT_EQ(Rows(), std::vector<int>{2});
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
}

// A limit ended under All: the worksheet lists every unit at once, not the
// limited ones until the next find.
TEST_F(KeptChoices, ALimitEndedLeavesEveryUnitListedUnderAll) {
    gIT = ViewAll;
    Display::RefindAndSort();
    ASSERT_EQ(Rows(), std::vector<int>{2});
    ItemTable(1, PositionCategory) = 1;
    qw::Unused(PositionList, -1);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    RunQueued();
    EXPECT_EQ(CurrentLimit, 0);
    EXPECT_EQ(gNF + 1, gTN);
}

// "Number 1 is 12.5" kept from a show in tenths, in a show whose Number 1 is
// whole: the show cannot hold 12.5, so the limit ends as for a name the show
// lacks, and a flag on it flags no unit (not the units of 12).
TEST_F(KeptChoices, ANumberTheShowsFormatCannotHoldEndsTheLimitAndFlagsNoUnit) {
    Interpretations(Number1Category) = Preferences::FormatWhole;
    Build({"FOH"}, {{1, 1}, {1, 2}});
    ItemTable(0, Number1Category) = 12;
    ItemTable(1, Number1Category) = 13;
    ASSERT_TRUE(File4::FNSaveVer3File("Whole.qw3", Folder(), -1));
    Interpretations(Number1Category) = Preferences::FormatTenths;
    Build({"FOH"}, {{1, 5}});
    ItemTable(0, Number1Category) = 125;
    LimitCategory(1) = Number1Category;
    LimitText(1) = "12.5";
    LimitLabel(1) = "Halves";
    FlagOn(1) = -1;
    FlagKind(1) = FlagAnyKind;
    FlagCategory(1) = Number1Category;
    FlagRelation(1) = LimitIs;
    FlagText(1) = "12.5";
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File5::OpenMenuItem(Folder() + "Whole.qw3");
    EXPECT_EQ(CurrentLimit, 0);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"This show has no Num1\r\n\"12.5\",\r\nso \"Halves\" no "
                                                  "longer limits\r\nthe worksheet, printouts and reports."});
    EXPECT_EQ(gNF + 1, gTN);
    EXPECT_EQ(FlagValue(1), InvalidValue);
    EXPECT_EQ(Display::FNColorFlag(0, 1), 0) << "the unit of 12 is not flagged as 12.5";
    EXPECT_EQ(LimitText(1), "12.5") << "kept for a show that holds it";
}

// The channels of the units holding R119 or R80, in item order.
std::vector<int> UnitsOfTheGroup() {
    const int16_t category = ViewCategory(gIT);
    std::vector<int> channels;
    for (int16_t item = 0; item < gTN; ++item) {
        const std::string name = PhraseText(ItemTable(item, category), category - FirstListCategory);
        if (name == "R119" || name == "R80") channels.push_back(ItemTable(item, ChannelCategory) / 10);
    }
    return channels;
}

// Colors R02, R119, R80, L201 kept alphabetized; the View on R119 and R80.
// Whatever changes the list's order, the View lists the units of its names.
struct OrderCase {
    const char* name;
    int16_t view;
    std::function<void()> change;
};

class ListOrderChanges : public KeptChoices, public ::testing::WithParamInterface<OrderCase> {
protected:
    void SetUp() override {
        KeptChoices::SetUp();
        pf::MkDir(Folder() + "Settings");  // the undo copy's folder
        CurrentLimit = 0;
        KeepAlphabetized = int16_t(KeepAlphabetized | (1 << ColorList) | (1 << PositionList));
        QW1::ClearSys();
        const int list = ViewCategory(GetParam().view) - FirstListCategory;
        FillNames(list, {"R02", "R119", "R80", "L201"});
        QW1::Asortex(int16_t(list), 1);
        QW2::HardToSorted(int16_t(list));
        for (int slot = 1; slot <= 4; ++slot)
            AddItem({{int16_t(list + FirstListCategory), int16_t(slot)}, {ChannelCategory, int16_t(10 * slot)}});
        ViewOnGroup({"R119", "R80"}, GetParam().view);
    }
    static std::vector<int> SortedRows() {
        std::vector<int> rows = Rows();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

// "G250" typed as a listed unit's name, as a cell commit stores it.
void TypeG250() {
    const int16_t category = ViewCategory(gIT);
    Undo::UndoSave(1);
    ItemTable(RowList(1, 0), category) = QW1::FNTextToNum("G250", category, 0);
    RunQueued();
}

TEST_P(ListOrderChanges, TheGroupViewListsTheUnitsOfItsNames) {
    ASSERT_EQ(ChosenShown, "(Group)");
    ASSERT_EQ(SortedRows(), (std::vector<int>{2, 3}));
    GetParam().change();
    Display::RefindAndSort();
    EXPECT_EQ(ChosenShown, "(Group)");
    EXPECT_EQ(SortedRows(), UnitsOfTheGroup());
    EXPECT_FALSE(SortedRows().empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, ListOrderChanges,
                         ::testing::Values(OrderCase{"ColorNameAddedAndResorted", ViewColor, [] { TypeG250(); }},
                                           OrderCase{"ColorNameAddedThenUndo", ViewColor,
                                                     [] {
                                                         TypeG250();
                                                         Display::UndoItem_Click();
                                                         ASSERT_EQ(UnitsOfTheGroup(), (std::vector<int>{2, 3}));
                                                     }},
                                           OrderCase{"PositionNameAddedAndResorted", ViewPosition, [] { TypeG250(); }},
                                           OrderCase{"NameAddedAndChosenInListMaintenance", ViewColor,
                                                     [] { Lists::AddName("A1", ColorList); }},
                                           OrderCase{"ColorNameAddedBySomethingElse", ViewColor,
                                                     [] {
                                                         QW1::FNOneFifty("A1", ColorList, 0);
                                                         RunQueued();
                                                     }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(KeptChoices, SlotsRenumberedTheLimitAndTheViewFollowTheirName) {
    ViewOn("Box Boom");
    Export::DoListSwap(PositionList, {0, 2, 1});
    RunQueued();
    EXPECT_EQ(CurrentLimit, 1);
    EXPECT_EQ(LimitValue(1), 1);
    EXPECT_EQ(Limited(), std::vector<int>{2});
    EXPECT_EQ(gIT, ViewPosition);
    EXPECT_EQ(gChosenHIX, 1);
}

}  // namespace

}  // namespace kept_choices_test
