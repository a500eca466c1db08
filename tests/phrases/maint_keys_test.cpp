// tests/phrases/maint_keys_test.cpp: List Maintenance's arrow keys: the
// current entry moved up and down, the edited column switched, and a typed
// text committed before the entry moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows/key_codes.h"

#include "maintenance_fixture.h"

namespace maint_keys_test {

namespace {

// Across the names of the list.
constexpr int KeysNameX = 2000;

class MaintKeys : public Maintenance {
protected:
    // Entry `row` of the top rows pressed and released, as the user chooses it.
    static void ClickRow(MaintenanceWnd& w, int row) {
        pf::user::ClickAt(w, pf::vbLeftButton, 0, KeysNameX,
                          Lists::MaintListTop + (row - 1) * Lists::MaintRowPitch() + Lists::MaintRowPitch() / 2.0);
    }
    static bool AllSelected(pf::TextBox& field) {
        return field.SelStart() == 0 && field.SelLength() == int(field.Text().size());
    }
};

TEST_F(MaintKeys, UpAndDownMoveTheOneSelectedEntry) {
    Names(PurposeList, {"A", "B", "C"});
    MaintenanceWnd& w = Open(PurposeList);
    ClickRow(w, 1);
    pf::user::Key(w, pf::vbKeyUp);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(w.MaintEditField.Text(), "A");
    EXPECT_TRUE(AllSelected(w.MaintEditField));
    struct Step {
        int key, selected;
        const char* text;
    };
    for (const Step& s : {Step{pf::vbKeyDown, 2, "B"}, Step{pf::vbKeyDown, 3, "C"}, Step{pf::vbKeyDown, 3, "C"},
                          Step{pf::vbKeyUp, 2, "B"}}) {
        pf::user::Key(w, s.key);
        EXPECT_EQ(Selected(), std::vector<int>{s.selected}) << s.key;
        EXPECT_EQ(CurrentListPos, s.selected);
        EXPECT_EQ(w.MaintEditField.Text(), s.text);
        EXPECT_TRUE(AllSelected(w.MaintEditField));
    }
    EXPECT_EQ(Order(PurposeList), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(MaintKeys, WithTwoSelectedUpAndDownLeaveTheList) {
    Names(PurposeList, {"A", "B", "C"});
    MaintenanceWnd& w = Open(PurposeList);
    ClickRow(w, 1);
    GroupChoice(2) = -1;
    pf::user::Key(w, pf::vbKeyDown);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
    EXPECT_EQ(CurrentListPos, 1);
}

TEST_F(MaintKeys, DownPastTheLastRowShownScrollsOneRow) {
    std::vector<std::string> names;
    for (int n = 1; n <= 20; ++n) names.push_back("P" + std::to_string(100 + n));
    Names(PurposeList, names);
    MaintenanceWnd& w = Open(PurposeList);
    const int rows = Lists::MaintVisibleRows();
    ClickRow(w, rows);
    pf::user::Key(w, pf::vbKeyDown);
    EXPECT_EQ(w.MaintListScrollBar.Value(), 1);
    EXPECT_EQ(Selected(), std::vector<int>{rows + 1});
    pf::user::Key(w, pf::vbKeyUp);
    pf::user::Key(w, pf::vbKeyUp);
    EXPECT_EQ(w.MaintListScrollBar.Value(), 1);
    for (int k = 0; k < rows - 2; ++k) pf::user::Key(w, pf::vbKeyUp);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(w.MaintListScrollBar.Value(), 0);
}

TEST_F(MaintKeys, UpAfterTypingCommitsTheTextThenMoves) {
    const std::vector<int16_t> slots = Names(PositionList, {"A", "B", "C"});
    MaintenanceWnd& w = Open(PositionList);
    ClickRow(w, 2);
    pf::user::Type(w, "Boom");
    EXPECT_EQ(ArrowKeysNavigate, 0);
    pf::user::Key(w, pf::vbKeyUp);
    EXPECT_EQ(PhraseText(slots[1], PositionList), "Boom");
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(w.MaintEditField.Text(), "A");
    EXPECT_EQ(ArrowKeysNavigate, -1);
    // Left and Right switch the column again.
    pf::user::Key(w, pf::vbKeyRight);
    EXPECT_EQ(MaintEditColumn, EditNoteOrWatts);
}

struct ColumnCase {
    int list;
    int key;
    std::vector<int> columns;  // after each press
};

class ColumnKeys : public MaintKeys, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnKeys, LeftAndRightGoRoundTheListsColumns) {
    const ColumnCase& c = GetParam();
    Names(c.list, {"A", "B"});
    MaintenanceWnd& w = Open(c.list);
    ClickRow(w, 1);
    std::vector<int> columns;
    for (std::size_t k = 0; k < c.columns.size(); ++k) {
        pf::user::Key(w, c.key);
        columns.push_back(MaintEditColumn);
    }
    EXPECT_EQ(columns, c.columns);
}

INSTANTIATE_TEST_SUITE_P(MaintKeys, ColumnKeys,
                         ::testing::Values(ColumnCase{InstrumentTypeList, pf::vbKeyRight, {2, 3, 1}},
                                           ColumnCase{InstrumentTypeList, pf::vbKeyLeft, {3, 2, 1}},
                                           ColumnCase{PositionList, pf::vbKeyRight, {2, 1}},
                                           ColumnCase{CircuitNameList, pf::vbKeyLeft, {2, 1}},
                                           ColumnCase{ColorList, pf::vbKeyRight, {1, 1}}));

TEST_F(MaintKeys, WhileTypingLeftAndRightMoveTheCaret) {
    Names(PositionList, {"A", "B"});
    MaintenanceWnd& w = Open(PositionList);
    ClickRow(w, 1);
    pf::user::Type(w, "Boom");
    for (int key : {pf::vbKeyLeft, pf::vbKeyRight, pf::vbKeyLeft}) pf::user::Key(w, key);
    EXPECT_EQ(MaintEditColumn, EditName);
    EXPECT_EQ(w.MaintEditField.Text(), "Boom");
    EXPECT_EQ(w.MaintEditField.SelStart(), 3);
    EXPECT_EQ(PhraseText(CategoryOrderPointers(1, PositionList), PositionList), "A");
}

}  // namespace

}  // namespace maint_keys_test
