// tests/phrases/maint_mouse_test.cpp: List Maintenance's mouse: entries
// dragged into a new order, selections made by clicks, kinds stepped or
// chosen, the kind icon row, and the list scrolled under a drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/value_text.h"
#include "phrases/maint_mouse.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"

#include "maintenance_fixture.h"

namespace maint_mouse_test {

namespace {

constexpr int NameX = 2000;
constexpr int BeyondListX = 8500;

// The middle of the list's row k (1 the top row), twips.
double RowY(int k) { return Lists::MaintListTop + (k - 1) * Lists::MaintRowPitch() + Lists::MaintRowPitch() / 2.0; }

class MaintMouse : public Maintenance {
protected:
    // "A", "B", ...: the order they are added is their alphabetical order.
    static std::vector<std::string> Lettered(int count) {
        std::vector<std::string> names;
        for (int n = 0; n < count; ++n) names.push_back(std::string(1, char('A' + n)));
        return names;
    }
    // Pressed on row `from`, moved to the point and released there.
    static void Drag(MaintenanceWnd& w, int from, double x, double y, int shift = 0) {
        pf::user::MouseDown(w, pf::vbLeftButton, shift, NameX, RowY(from));
        pf::user::MouseMove(w, pf::vbLeftButton, shift, x, y);
        pf::user::MouseUp(w, pf::vbLeftButton, shift, x, y);
    }
    static void ClickRow(MaintenanceWnd& w, int row, int shift = 0) {
        pf::user::ClickAt(w, pf::vbLeftButton, shift, NameX, RowY(row));
    }
    // The list area shows exactly what a fresh drawing of the list shows: no
    // outline, insertion line or stale highlight left behind.
    static void ExpectDrawnAfresh(MaintenanceWnd& w) {
        const std::vector<int32_t> shown = ListPixels(w);
        Lists::ShowMaintList(gSC);
        EXPECT_TRUE(ListPixels(w) == shown) << "the list shows more than its rows";
    }
};

struct MoveCase {
    const char* name;
    std::vector<int> ctrlClicks;  // rows clicked with Ctrl before the drag
    int pressed;
    int releaseX, releaseRow;  // the middle of that row of the list
    std::vector<std::string> order;
    std::vector<int> selected;
    int current;
    bool keptCleared;
};

class Move : public MaintMouse, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Move, GathersTheSelectedEntriesWhereTheyAreDropped) {
    const MoveCase& c = GetParam();
    Names(PurposeList, Lettered(10));
    KeepAlphabetized = int16_t(KeepAlphabetized | 1 << PurposeList);
    MaintenanceWnd& w = Open(PurposeList);
    ASSERT_EQ(w.KeepAlphabetizedBtn.Value(), pf::vbChecked);
    for (int row : c.ctrlClicks) ClickRow(w, row, pf::vbCtrlMask);
    Drag(w, c.pressed, c.releaseX, RowY(c.releaseRow), c.ctrlClicks.empty() ? 0 : pf::vbCtrlMask);
    EXPECT_EQ(Order(PurposeList), c.order);
    EXPECT_EQ(Selected(), c.selected);
    EXPECT_EQ(CurrentListPos, c.current);
    EXPECT_EQ(DragActive, 0);
    EXPECT_EQ((KeepAlphabetized & 1 << PurposeList) == 0, c.keptCleared);
    EXPECT_EQ(w.KeepAlphabetizedBtn.Value() == pf::vbUnchecked, c.keptCleared);
    for (int p = 1; p <= gEX(PurposeList); ++p)
        EXPECT_EQ(CategoryReversePointers(CategoryOrderPointers(p, PurposeList), PurposeList), p);
    if (!c.keptCleared) {
        // Released outside the list: as the press left it.
        EXPECT_EQ(w.MaintEditField.Text(), "");
    } else if (c.current < 0) {
        EXPECT_EQ(w.MaintEditField.Text(), "");
        EXPECT_FALSE(w.MUpdateBtn.Enabled());
        EXPECT_FALSE(w.RemoveNameBtn.Enabled());
        EXPECT_TRUE(w.AddNameBtn.Enabled());
    } else {
        EXPECT_EQ(w.MaintEditField.Text(), PhraseText(CategoryOrderPointers(c.current, PurposeList), PurposeList));
    }
    ExpectDrawnAfresh(w);
}

const std::vector<std::string> Unmoved{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

INSTANTIATE_TEST_SUITE_P(
    MaintMouse, Move,
    ::testing::Values(
        MoveCase{"FiveOntoTwo", {}, 5, NameX, 2, {"A", "E", "B", "C", "D", "F", "G", "H", "I", "J"}, {}, -1, true},
        MoveCase{"ThreeSelectedOntoFour",
                 {2, 6},
                 9,
                 NameX,
                 4,
                 {"A", "C", "B", "F", "I", "D", "E", "G", "H", "J"},
                 {},
                 -1,
                 true},
        MoveCase{
            "BelowTheLastToTheEnd", {}, 3, NameX, 12, {"A", "B", "D", "E", "F", "G", "H", "I", "J", "C"}, {}, -1, true},
        MoveCase{"OntoTheRowBelowItself", {}, 3, NameX, 4, Unmoved, {3}, 3, true},
        MoveCase{"TheLastBelowItself", {}, 10, NameX, 12, Unmoved, {10}, 10, true},
        MoveCase{"OutsideTheList", {}, 5, BeyondListX, 2, Unmoved, {5}, -1, false}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(MaintMouse, AReleaseOnThePressedRowSelects) {
    Names(PurposeList, Lettered(10));
    MaintenanceWnd& w = Open(PurposeList);
    ClickRow(w, 3);
    ClickRow(w, 5, pf::vbCtrlMask);
    EXPECT_EQ(Selected(), (std::vector<int>{3, 5}));
    // A second Ctrl click leaves the entry selected.
    ClickRow(w, 5, pf::vbCtrlMask);
    EXPECT_EQ(Selected(), (std::vector<int>{3, 5}));
    ClickRow(w, 8, pf::vbCtrlMask);
    ClickRow(w, 4, pf::vbShiftMask);
    EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(CurrentListPos, 4);
    ClickRow(w, 2);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(w.MaintEditField.Text(), "B");
    ExpectDrawnAfresh(w);
}

TEST_F(MaintMouse, EveryClickReleasedInTheListMarksTheShowChanged) {
    Names(PurposeList, Lettered(3));
    MaintenanceWnd& w = Open(PurposeList);
    for (int row : {1, 1}) {
        ShowChanged = 0;
        ClickRow(w, row);
        EXPECT_EQ(ShowChanged, -1);
    }
    ShowChanged = 0;
    pf::user::ClickAt(w, pf::vbLeftButton, 0, BeyondListX, RowY(1));
    EXPECT_EQ(ShowChanged, 0);
}

struct ColumnCase {
    int list;
    int x;
    int16_t column;
    const char* text;
    bool addNew;
};

class ColumnPress : public MaintMouse, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnPress, TheColumnPressedGoesIntoTheEditField) {
    const ColumnCase& c = GetParam();
    const std::vector<int16_t> slots = Names(c.list, {"Boom"});
    if (c.list == PositionList) PositionNotes(slots[0]) = "stage left";
    if (c.list == InstrumentTypeList) {
        TypeDetails(slots[0], TypeDefaultWatts) = 750;
        TypeDetails(slots[0], TypeStock) = 12;
    }
    MaintenanceWnd& w = Open(c.list);
    pf::user::ClickAt(w, pf::vbLeftButton, 0, c.x, RowY(1));
    EXPECT_EQ(MaintEditColumn, c.column);
    const bool watts = c.list == InstrumentTypeList && c.column == EditNoteOrWatts;
    EXPECT_EQ(w.MaintEditField.Text(), watts ? QW1::FNMakeBareStringStr(750, WattageCategory) : c.text);
    EXPECT_EQ(w.AddNameBtn.Enabled(), c.addNew);
    EXPECT_TRUE(w.MUpdateBtn.Enabled());
}

INSTANTIATE_TEST_SUITE_P(MaintMouse, ColumnPress,
                         ::testing::Values(ColumnCase{PositionList, NameX, EditName, "Boom", true},
                                           ColumnCase{PositionList, 6000, EditNoteOrWatts, "stage left", false},
                                           ColumnCase{InstrumentTypeList, 5000, EditNoteOrWatts, "", false},
                                           ColumnCase{InstrumentTypeList, 7000, EditStock, " 12", false},
                                           ColumnCase{ColorList, 6000, EditName, "Boom", true}));

struct KindStepCase {
    int16_t before;
    int shift;
    int16_t after;
};

class KindStep : public MaintMouse, public ::testing::WithParamInterface<KindStepCase> {};

TEST_P(KindStep, AReleaseOnTheKindPictureStepsTheKind) {
    const KindStepCase& c = GetParam();
    const std::vector<int16_t> slots = Names(InstrumentTypeList, {"Leko"});
    TypeDetails(slots[0], TypeKind) = c.before;
    MaintenanceWnd& w = Open(InstrumentTypeList);
    ShowChanged = 0;
    pf::user::MouseDown(w, pf::vbLeftButton, c.shift, NameX, RowY(1));
    pf::user::MouseUp(w, pf::vbLeftButton, c.shift, 300, RowY(1));
    EXPECT_EQ(TypeDetails(slots[0], TypeKind), c.after);
    EXPECT_EQ(ListNeedsSort(InstrumentTypeList), -1);
    EXPECT_EQ(CurrentListPos, 1);
    EXPECT_EQ(ShowChanged, -1);
}

INSTANTIATE_TEST_SUITE_P(MaintMouse, KindStep,
                         ::testing::Values(KindStepCase{0, 0, 1}, KindStepCase{5, 0, 0},
                                           KindStepCase{0, pf::vbShiftMask, 5}));

TEST_F(MaintMouse, APressOnTheKindPictureOpensTheKindMenuWithTheKindTicked) {
    const std::vector<int16_t> slots = Names(InstrumentTypeList, {"Leko", "Mover"});
    TypeDetails(slots[1], TypeKind) = 1;
    MaintenanceWnd& w = Open(InstrumentTypeList);
    pf::script::QueuePopupChoice("PowerItem");
    pf::user::MouseDown(w, pf::vbLeftButton, 0, 200, RowY(2));
    EXPECT_EQ(pf::script::PopupMenus(), std::vector<std::string>{"KindMenu"});
    EXPECT_EQ(DragActive, 0);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_TRUE(w.MovingItem.Checked());
    EXPECT_FALSE(w.LightItem.Checked());
    pf::user::MouseUp(w, pf::vbLeftButton, 0, 200, RowY(2));
    EXPECT_EQ(TypeDetails(slots[1], TypeKind), 4);
    EXPECT_EQ(Order(InstrumentTypeList), (std::vector<std::string>{"Leko", "Mover"}));
}

TEST_F(MaintMouse, AKindIconJumpsToItsFirstTypeOrBeeps) {
    std::vector<std::string> names;
    for (int n = 1; n <= 30; ++n) names.push_back("Leko " + std::to_string(100 + n));
    names.push_back("Truss Motor");
    const std::vector<int16_t> slots = Names(InstrumentTypeList, names);
    TypeDetails(slots.back(), TypeKind) = 4;
    MaintenanceWnd& w = Open(InstrumentTypeList);
    w.MaintListScrollBar.SetValue(3);
    ClickRow(w, 2);
    auto icon = [&](int kind) {
        pf::user::ClickAt(w, pf::vbLeftButton, 0, MaintenanceWnd::KindIconsLeft + 330 * kind + 10,
                          MaintenanceWnd::KindIconsTop + 10);
    };
    icon(3);  // Accessory: no type has it
    EXPECT_EQ(pf::script::Sounds(), std::vector<std::string>{"beep"});
    EXPECT_EQ(w.MaintListScrollBar.Value(), 3);
    EXPECT_TRUE(Selected().empty());
    ExpectDrawnAfresh(w);
    icon(4);
    EXPECT_EQ(w.MaintListScrollBar.Value(), 30);
    EXPECT_EQ(pf::script::Sounds().size(), 1u);
}

TEST_F(MaintMouse, TheListScrollsUnderADragUntilItsLastEntryIsOnTop) {
    std::vector<std::string> names;
    for (int n = 1; n <= 40; ++n) names.push_back("P" + std::to_string(100 + n));
    Names(PurposeList, names);
    MaintenanceWnd& w = Open(PurposeList);
    pf::user::MouseDown(w, pf::vbLeftButton, 0, NameX, RowY(1));
    const double band = Lists::MaintListBottom + Lists::MaintRowPitch() / 2.0;
    pf::user::MouseMove(w, pf::vbLeftButton, 0, NameX, band);
    EXPECT_TRUE(w.DragScrollTimer.Enabled());
    for (int tick = 1; tick <= 39; ++tick) {
        Lists::MaintDragScrollTick();
        ASSERT_EQ(w.MaintListScrollBar.Value(), tick);
    }
    Lists::MaintDragScrollTick();
    EXPECT_EQ(w.MaintListScrollBar.Value(), 39);
    // Back over the list, the pointer rests: nothing scrolls.
    pf::user::MouseMove(w, pf::vbLeftButton, 0, NameX, RowY(1));
    EXPECT_FALSE(w.DragScrollTimer.Enabled());
    Lists::MaintDragScrollTick();
    EXPECT_EQ(w.MaintListScrollBar.Value(), 39);
    // Dropped on the last entry, the top row now: the first one goes before it.
    pf::user::MouseUp(w, pf::vbLeftButton, 0, NameX, RowY(1));
    EXPECT_EQ(Order(PurposeList)[38], "P101");
    EXPECT_EQ(Order(PurposeList)[39], "P140");
    ExpectDrawnAfresh(w);
}

TEST_F(MaintMouse, TheInsertionLineAndTheOutlineComeOffWhenDrawnTwice) {
    Names(PurposeList, Lettered(5));
    MaintenanceWnd& w = Open(PurposeList);
    const std::vector<int32_t> drawn = ListPixels(w);
    for (int16_t p : {int16_t(1), int16_t(3), int16_t(6)}) {
        Lists::DrawMaintDragline(p);
        EXPECT_FALSE(ListPixels(w) == drawn) << p;
        Lists::DrawMaintDragline(p);
        EXPECT_TRUE(ListPixels(w) == drawn) << p;
    }
}

TEST_F(MaintMouse, TheHitTestCountsFromTheFirstRowShown) {
    Names(PurposeList, Lettered(30));
    MaintenanceWnd& w = Open(PurposeList);
    w.MaintListScrollBar.SetValue(20);
    struct Case {
        int x, y, row;
    };
    for (const Case& c : {Case{NameX, int(RowY(1)), 21}, Case{NameX, int(RowY(10)), 30}, Case{NameX, int(RowY(11)), -2},
                          Case{149, int(RowY(1)), 0}, Case{NameX, Lists::MaintListBottom, 0}}) {
        HitTestX = int16_t(c.x);
        HitTestY = int16_t(c.y);
        EXPECT_EQ(Lists::FNMaintRow(), c.row) << c.x << "," << c.y;
    }
}

TEST_F(MaintMouse, ARightClickOpensTheContextMenu) {
    Names(PurposeList, Lettered(3));
    MaintenanceWnd& w = Open(PurposeList);
    pf::script::QueuePopupChoice("");
    pf::user::ClickAt(w, pf::vbRightButton, 0, NameX, RowY(1));
    EXPECT_EQ(pf::script::PopupMenus(), std::vector<std::string>{"ContextMenu"});
    EXPECT_TRUE(Selected().empty());
}

}  // namespace

}  // namespace maint_mouse_test
