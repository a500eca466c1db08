// tests/dimmers/DimmerGroupsWnd_test.cpp: the dimmer groups window opened by
// the options' OK: the names units use listed with their group letters,
// presses and Shift-presses putting names into the chosen group, and the
// ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dimmers/AutoAssignWnd.h"
#include "dimmers/DimmerGroupsWnd.h"
#include "dimmers/dimmer_groups.h"
#include "platform/drawing/recording_surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
#include "state/auto_assign_state.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"

namespace DimmerGroupsWnd_test {

namespace {

constexpr int ByGroupsOfPositions = 2;

class GroupsWindow : public MainWindowShown {
protected:
    void TearDown() override {
        ReleaseWindow<DimmerGroupsWnd>();
        ReleaseWindow<AutoAssignWnd>();
        MainWindowShown::TearDown();
    }
    // Positions named "Pos 1" ... in display order, each used by a unit.
    static void Positions(int count) {
        for (int k = 1; k <= count; ++k)
            AddItem({{PositionCategory, AddName(PositionList, "Pos " + std::to_string(k))}});
    }
    // Utilities > Auto Dimmer Assigning..., twofers By Groups of Positions, OK.
    static DimmerGroupsWnd& Open() {
        AutoAssignWhat = 1;  // Non-Dims: no capacity needed
        pf::script::QueueModal([](pf::Form& f) {
            auto& w = dynamic_cast<AutoAssignWnd&>(f);
            pf::script::QueuePopupChoice("TwoferItem", ByGroupsOfPositions);
            pf::user::MouseDown(w, pf::vbLeftButton, 0, AutoAssignWnd::TwoferField.left,
                                AutoAssignWnd::TwoferField.top);
            pf::user::Click(w.AutoOKBtn);
        });
        AutoAssignWnd::OpenFromUtilitiesMenu();
        EXPECT_TRUE(LoadedWindow<DimmerGroupsWnd>());
        return TheDimmerGroupsWnd();
    }
    static int16_t Step() { return Utilities::FNGroupRowStep(TheDimmerGroupsWnd().Surface()); }
    // A press on the k-th row shown (from 1).
    static void Press(int k, int shift = 0) {
        const int y = DimmerGroupsWnd::FirstRowTop + (k - 1) * Step() + Step() / 2;
        pf::user::ClickAt(TheDimmerGroupsWnd(), pf::vbLeftButton, shift, 4000, y);
    }
    // The group letters of the list's names in display order.
    static std::string Letters() {
        std::string letters;
        for (int p = 1; p <= gEX(PositionList); ++p) {
            const int16_t g = DimmerGroups(CategoryOrderPointers(p, PositionList));
            letters += g >= 1 && g <= 20 ? char('@' + g) : '.';
        }
        return letters;
    }
    static bool Posted() {
        for (int k = 1; k <= SpecialQueue(0); ++k)
            if (SpecialQueue(k) == ActionAutoAssignDimmers) return true;
        return false;
    }
};

}  // namespace

TEST_F(GroupsWindow, ThirtyNamesShowAPageOfRowsAndTheScrollBarRunsOverAll) {
    EXPECT_EQ(Utilities::FNGroupRowsShown(255), 9);
    EXPECT_EQ(Utilities::FNGroupPage(255), 9);
    Positions(30);
    DimmerGroupsWnd& w = Open();
    EXPECT_EQ(w.Caption(), "Making Groups for Automatic Dimmer Assigning");
    EXPECT_EQ(WindowOpen(DimmerGroupsWnd::WindowNumber), -1);
    EXPECT_EQ(gProgressType, 1);
    EXPECT_TRUE(w.GrpBtn[0].Value());
    EXPECT_EQ(w.GrpBtn[19].Caption(), "Group T");
    EXPECT_EQ(w.GroupScrollBar.Min(), 0);
    EXPECT_EQ(w.GroupScrollBar.Max(), 29);
    EXPECT_EQ(w.GroupScrollBar.Value(), 0);
    EXPECT_EQ(w.GroupScrollBar.LargeChange(), Utilities::FNGroupPage(Step()));

    pf::RecordingSurface s(15);
    Utilities::GroupWndShow(w, s);
    std::vector<std::string> names;
    int letters = 0, rules = 0;
    for (const std::string& line : s.Lines()) {
        if (line.rfind("Text ", 0) == 0 && line.find("\"Pos ") != std::string::npos)
            names.push_back(line.substr(line.find('"') + 1, line.find('"', line.find('"') + 1) - line.find('"') - 1));
        if (line.rfind("Text ", 0) == 0 && line.find("\"A\"") != std::string::npos) ++letters;
        if (line.rfind("Line 3255,", 0) == 0 && line.find("color 12632256") != std::string::npos) ++rules;
    }
    const int16_t rows = Utilities::FNGroupRowsShown(Utilities::FNGroupRowStep(s));
    ASSERT_EQ(names.size(), std::size_t(rows));
    EXPECT_EQ(names.front(), "Pos 1");
    EXPECT_EQ(names.back(), "Pos " + std::to_string(rows));
    EXPECT_EQ(letters, rows);
    EXPECT_EQ(rules, rows);
}

TEST_F(GroupsWindow, ShiftPressesRunFromTheAnchorEitherWay) {
    Positions(10);
    DimmerGroupsWnd& w = Open();
    pf::user::Click(w.GrpBtn[2]);  // Group C
    Press(3);
    EXPECT_EQ(Letters(), "AACAAAAAAA");
    Press(7, pf::vbShiftMask);
    EXPECT_EQ(Letters(), "AACCCCCAAA");
    EXPECT_EQ(w.GroupAnchor, 7);
    Press(1, pf::vbShiftMask);
    EXPECT_EQ(Letters(), "CCCCCCCAAA");
    // Scrolled, rows count from the bar's value.
    pf::user::Click(w.GrpBtn[19]);
    w.GroupScrollBar.SetValue(4);
    Press(6);
    EXPECT_EQ(Letters(), "CCCCCCCAAT");
}

TEST_F(GroupsWindow, APressBelowTheLastNameChangesNothingAndClearsTheAnchor) {
    Positions(3);
    DimmerGroupsWnd& w = Open();
    pf::user::Click(w.GrpBtn[1]);
    Press(2);
    EXPECT_EQ(w.GroupAnchor, 2);
    Press(5);
    EXPECT_EQ(Letters(), "ABA");
    EXPECT_EQ(w.GroupAnchor, -1);
    // With no anchor a Shift-press only sets it.
    Press(3, pf::vbShiftMask);
    EXPECT_EQ(Letters(), "ABA");
    EXPECT_EQ(w.GroupAnchor, 3);
    // Left of the list nothing is pressed.
    pf::user::ClickAt(w, pf::vbLeftButton, 0, DimmerGroupsWnd::PressLeft - 1, DimmerGroupsWnd::FirstRowTop + 10);
    EXPECT_EQ(Letters(), "ABA");
    EXPECT_EQ(w.GroupAnchor, 3);
}

TEST_F(GroupsWindow, TheBandBelowTheLastRowShownHitsTheNextName) {
    Positions(30);
    DimmerGroupsWnd& w = Open();
    pf::user::Click(w.GrpBtn[3]);
    const int rows = Utilities::FNGroupRowsShown(Step());
    const int y = DimmerGroupsWnd::FirstRowTop + rows * Step() + 1;
    ASSERT_LT(y, DimmerGroupsWnd::ListBottom);
    pf::user::ClickAt(w, pf::vbLeftButton, 0, 4000, y);
    EXPECT_EQ(DimmerGroups(CategoryOrderPointers(rows + 1, PositionList)), 4);
    EXPECT_EQ(w.GroupAnchor, rows + 1);
}

namespace {

enum class Way { OK, Cancel, Escape, CloseBox };
struct WayCase {
    const char* name;
    Way way;
    bool posted;
    int16_t busy;
};

class WaysOut : public GroupsWindow, public ::testing::WithParamInterface<WayCase> {};

}  // namespace

TEST_P(WaysOut, KeepEveryNameAndNoteOfTheList) {
    const WayCase& c = GetParam();
    const int16_t pipe = AddName(PositionList, "Pipe 1");
    const int16_t ladder = AddName(PositionList, "  Ladder");
    PositionNotes(ladder) = "Stage left, bolted";
    AddItem({{PositionCategory, pipe}});
    const std::string ladderText = CategoryPhrases(ladder, PositionList);
    gSC = TemplateList;
    DimmerGroupsWnd& w = Open();
    // Only the name a unit uses is offered.
    EXPECT_EQ(w.Shown, std::vector<int16_t>{pipe});
    // Another window changes the worksheet's list while the groups are made.
    gSC = ColorList;
    if (c.way == Way::OK) pf::user::Click(w.GrpOKBtn);
    if (c.way == Way::Cancel) pf::user::Click(w.GrpCancelBtn);
    if (c.way == Way::Escape) pf::user::Key(w, pf::vbKeyEscape);
    if (c.way == Way::CloseBox) pf::user::CloseBox(w);
    EXPECT_FALSE(LoadedWindow<DimmerGroupsWnd>());
    EXPECT_EQ(WindowOpen(DimmerGroupsWnd::WindowNumber), 0);
    EXPECT_EQ(Posted(), c.posted);
    EXPECT_EQ(gProgressType, c.busy);
    // Put back now, or by the run.
    EXPECT_EQ(gSC, c.posted ? ColorList : TemplateList);
    EXPECT_EQ(gEX(PositionList), 2);
    EXPECT_EQ(CategoryPhrases(ladder, PositionList), ladderText);
    EXPECT_EQ(CategoryOrderPointers(2, PositionList), ladder);
    EXPECT_EQ(PositionNotes(ladder), "Stage left, bolted");
}

INSTANTIATE_TEST_SUITE_P(Ways, WaysOut,
                         ::testing::Values(WayCase{"OKPostsTheRun", Way::OK, true, 1},
                                           WayCase{"CancelRunsNothing", Way::Cancel, false, 0},
                                           WayCase{"EscapeIsCancel", Way::Escape, false, 0},
                                           WayCase{"CloseBoxIsCancel", Way::CloseBox, false, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace DimmerGroupsWnd_test
