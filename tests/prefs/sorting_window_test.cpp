// tests/prefs/sorting_window_test.cpp: the Sorting Order window as Setup >
// Sorting... opens it: the lists it starts from, the drags between them,
// switching sort orders, Restore Default and OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/one_window.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/key_codes.h"
#include "prefs/SortingWnd.h"
#include "prefs/sort_lists.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"

namespace sorting_window_test {

namespace {

using Codes = std::vector<int16_t>;

Codes ListOf(int row) {
    Codes codes;
    for (int e = 1; e <= RowList(row, 0); ++e) codes.push_back(RowList(row, e));
    return codes;
}
Codes Keys() { return ListOf(0); }
Codes Others() { return ListOf(1); }
// Every category 0 to 20 but the keys, ascending.
Codes OthersOf(const Codes& keys) {
    Codes others;
    for (int16_t c = 0; c <= 20; ++c)
        if (std::find(keys.begin(), keys.end(), c) == keys.end()) others.push_back(c);
    return others;
}
void SetKeys(int order, const Codes& keys) {
    SortOrders(order, 0) = int16_t(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) SortOrders(order, int(k + 1)) = keys[k];
}
Codes StoredKeys(int order) {
    Codes keys;
    for (int e = 1; e <= SortOrders(order, 0); ++e) keys.push_back(SortOrders(order, e));
    return keys;
}

// The middle of line n of a list (SortKeysList or SortOthersList), the list at its top.
int LineX(int16_t list) { return list == SortKeysList ? Sort::KeysLeft + 300 : Sort::OthersLeft + 300; }
int LineY(int line) {
    const int pitch = Sort::SortLineHeight() + 15;
    return Sort::SortListsTop + (line - 1) * pitch + pitch / 2;
}

void Drag(SortingWnd& w, int16_t fromList, int fromLine, int16_t toList, int toLine) {
    pf::user::MouseDown(w, pf::vbLeftButton, 0, LineX(fromList), LineY(fromLine));
    pf::user::MouseMove(w, pf::vbLeftButton, 0, LineX(toList), (LineY(fromLine) + LineY(toLine)) / 2);
    pf::user::MouseMove(w, pf::vbLeftButton, 0, LineX(toList), LineY(toLine));
    pf::user::MouseUp(w, pf::vbLeftButton, 0, LineX(toList), LineY(toLine));
}

constexpr int Custom = 19;
const Codes PositionKeys{PositionCategory, UnitCategory, TypeCategory};

class SortingWindow : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        SetKeys(0, PositionKeys);
        SetKeys(Custom, {PositionCategory, ChannelCategory});
    }
    void TearDown() override {
        ReleaseWindow<SortingWnd>();
        MainWindowShown::TearDown();
    }
    // Setup > Sorting..., the user's steps inside the window, then its OK.
    static void Sorting(const std::function<void(SortingWnd&)>& steps) {
        pf::script::QueueModal([&](pf::Form& f) {
            auto& w = dynamic_cast<SortingWnd&>(f);
            pf::user::Paint(w);
            steps(w);
            if (w.Visible()) pf::user::Click(w.SortOKBtn);
        });
        pf::user::ChooseMenu(TheDisplayWnd().SortingItem);
    }
};

TEST_F(SortingWindow, OpensOnPositionWithItsKeysLeftAndTheOthersAscendingRight) {
    gSortBy = 5;
    Sorting([](SortingWnd& w) {
        EXPECT_EQ(gSortBy, 0);
        EXPECT_EQ(Keys(), PositionKeys);
        EXPECT_EQ(Others(), OthersOf(PositionKeys));
        EXPECT_TRUE(w.Sort109Item[0].Checked());
        EXPECT_EQ(SpecialsOnHold, -1);
        EXPECT_EQ(WindowOpen(WindowSorting), -1);
    });
    EXPECT_EQ(SpecialsOnHold, 0);
    EXPECT_EQ(WindowOpen(WindowSorting), 0);
    EXPECT_EQ(StoredKeys(0), PositionKeys);
}

struct DragCase {
    const char* name;
    int order;
    int16_t fromList;
    int fromLine;
    int16_t toList;
    int toLine;
    Codes keys;
    int16_t othersLast;  // the category the others end with, -1 when they stay ascending
};

class SortingDrag : public SortingWindow, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SortingDrag, MovesTheCategoryByTheDropRules) {
    const DragCase& c = GetParam();
    Sorting([&](SortingWnd& w) {
        if (c.order != 0) pf::user::ChooseMenu(w.Sort109Item[c.order]);
        pf::user::Paint(w);
        Drag(w, c.fromList, c.fromLine, c.toList, c.toLine);
        EXPECT_EQ(Keys(), c.keys);
        Codes others = Others();
        if (c.othersLast >= 0) {
            EXPECT_EQ(others.back(), c.othersLast);
        }
        std::sort(others.begin(), others.end());
        EXPECT_EQ(others, OthersOf(c.keys));
    });
    EXPECT_EQ(StoredKeys(c.order), c.keys);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SortingDrag,
    ::testing::Values(
        DragCase{"FirstKeyCannotBeDragged", 0, SortKeysList, 1, SortOthersList, 1, PositionKeys, -1},
        DragCase{"ReleaseOnLineOneAppends", 0, SortOthersList, 1, SortKeysList, 1, {12, 3, 13, 0}, -1},
        DragCase{"DropOnLineThreeInsertsThere", 0, SortOthersList, 2, SortKeysList, 3, {12, 3, 1, 13}, -1},
        DragCase{"BelowTheLastLineAppends", 0, SortOthersList, 1, SortKeysList, 7, {12, 3, 13, 0}, -1},
        DragCase{"DownWithinTheKeys", 0, SortKeysList, 2, SortKeysList, 3, {12, 13, 3}, -1},
        DragCase{"ToTheOthersAppendsAtTheirEnd", 0, SortKeysList, 2, SortOthersList, 1, {12, 13}, UnitCategory},
        DragCase{"WithinTheOthersNothing", 0, SortOthersList, 1, SortOthersList, 3, PositionKeys, -1},
        DragCase{"OnItsOwnLineNothing", 0, SortKeysList, 3, SortKeysList, 3, PositionKeys, -1},
        DragCase{"CustomFirstKeyMoves", Custom, SortKeysList, 1, SortOthersList, 2, {1}, PositionCategory}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SortingWindow, CustomMayLoseEveryKeyAndOkStoresNone) {
    Sorting([](SortingWnd& w) {
        pf::user::ChooseMenu(w.Sort109Item[Custom]);
        pf::user::Paint(w);
        Drag(w, SortKeysList, 1, SortOthersList, 1);
        Drag(w, SortKeysList, 1, SortOthersList, 1);
        EXPECT_TRUE(Keys().empty());
    });
    EXPECT_EQ(SortOrders(Custom, 0), 0);
}

TEST_F(SortingWindow, SwitchingSortOrdersStoresTheListLeftAndMarksLayoutsAndSettings) {
    DocDirty(DocLayouts) = DocDirty(DocSettings) = 0;
    Sorting([](SortingWnd& w) {
        Drag(w, SortOthersList, 1, SortKeysList, 6);
        pf::user::ChooseMenu(w.Sort109Item[Custom]);
        EXPECT_EQ(StoredKeys(0), (Codes{12, 3, 13, 0}));
        EXPECT_EQ(DocDirty(DocLayouts), -1);
        EXPECT_EQ(DocDirty(DocSettings), -1);
        EXPECT_EQ(gSortBy, Custom);
        EXPECT_EQ(Keys(), (Codes{12, 1}));
        EXPECT_TRUE(w.Sort109Item[Custom].Checked());
        EXPECT_FALSE(w.Sort109Item[0].Checked());
    });
}

TEST_F(SortingWindow, RestoreDefaultShowsTheFactoryKeysAndStoresThemOnlyAtOk) {
    SetKeys(3, {ChannelCategory});
    Sorting([](SortingWnd& w) {
        pf::user::ChooseMenu(w.Sort109Item[3]);
        pf::user::Click(w.SortRestoreBtn);
        const Codes factory{PurposeCategory, PositionCategory, UnitCategory, TypeCategory};
        EXPECT_EQ(Keys(), factory);
        EXPECT_EQ(Others(), OthersOf(factory));
        EXPECT_EQ(StoredKeys(3), (Codes{ChannelCategory}));
    });
    EXPECT_EQ(StoredKeys(3), (Codes{PurposeCategory, PositionCategory, UnitCategory, TypeCategory}));
}

TEST_F(SortingWindow, APressOnTheFieldOpensTheSortOrderMenu) {
    Sorting([](SortingWnd& w) {
        pf::script::QueuePopupChoice("Sort109Item", 2);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, 6579, 674);
        EXPECT_EQ(gSortBy, 2);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, 6580, 500);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, 5000, 675);
        EXPECT_EQ(pf::script::PopupMenus(), (std::vector<std::string>{"SortedByMenu109"}));
    });
}

TEST_F(SortingWindow, OnlyOkClosesIt) {
    Sorting([](SortingWnd& w) {
        pf::user::Key(w, pf::vbKeyEscape);
        pf::user::CloseBox(w);
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(SpecialsOnHold, -1);
    });
    EXPECT_EQ(SpecialsOnHold, 0);
}

}  // namespace

}  // namespace sorting_window_test
