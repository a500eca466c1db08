// tests/worksheet/containing_view_test.cpp: a View chosen by part of a name
// asks about the items containing it when the user chooses it, and lists the
// same way again, without asking, at every relist of that choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "layouts/page_mode.h"
#include "model/phrase_lists.h"
#include "model/undo.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/hand_back.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/BalanceWnd.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/refind.h"
#include "worksheet/row_list.h"

namespace containing_view_test {

namespace {

constexpr char Question[] =
    "Nothing found under that exact text.\r\n\r\nDo you want to look for items\r\nCONTAINING this text?";

class ContainingView : public MainWindowShown {
protected:
    ContainingView() : MainWindowShown(StartUp::Program) {}
    void BeforeShown() override {
        pf::MkDir(Folder() + "Settings");  // the undo copy's folder
        const char* positions[] = {"Pipe 1", "Box Boom", "Pipe 2", "Box Boom", "Pipe 1"};
        for (int k = 0; k < 5; ++k)
            AddTypedItem({{PositionCategory, positions[k]},
                          {ChannelCategory, std::to_string(k + 1)},
                          {UnitCategory, std::to_string(k + 1)}},
                         2);
        gIT = ViewAll;
        Display::RefindAndSort();
    }
    void TearDown() override {
        ReleaseWindow<BalanceWnd>();
        ReleaseWindow<ChooseNameWnd>();
        MainWindowShown::TearDown();
    }
    // The Hanging Position View with the text typed into the name chooser and OK.
    static void ChooseView(const std::string& text, int answer) {
        gIT = ViewPosition;
        gSC = PositionList;
        ChooseRequester = RequesterView;
        ChooseNameWnd::ShowChooser();
        ChooseNameWnd& chooser = TheChooseNameWnd();
        chooser.ChooseFromBox.SetText(text);
        pf::script::QueueMsgBoxAnswer(answer);
        pf::user::Click(chooser.ChooseFromOKBtn);
    }
    // The listed items, in item order.
    static std::vector<int> Listed() {
        std::vector<int> items;
        for (int r = 0; r <= gNF; ++r) items.push_back(RowList(1, r));
        std::sort(items.begin(), items.end());
        return items;
    }
    // The items whose position holds the text.
    static std::vector<int> Containing(const std::string& text) {
        std::vector<int> items;
        for (int item = 0; item < gTN; ++item) {
            const int16_t slot = ItemTable(item, PositionCategory);
            if (slot > 0 && PhraseText(slot, PositionList).find(text) != std::string::npos) items.push_back(item);
        }
        return items;
    }
    static size_t Questions() {
        size_t n = 0;
        for (const auto& m : pf::script::Messages()) n += m.prompt == Question ? 1 : 0;
        return n;
    }
};

struct RelistCase {
    const char* name;
    std::function<void()> relist;
};

class Relists : public ContainingView, public ::testing::WithParamInterface<RelistCase> {};

TEST_P(Relists, KeepTheContainingRowsWithoutAsking) {
    ChooseView("Pipe", pf::vbYes);
    ASSERT_EQ(Questions(), 1u);
    ASSERT_EQ(Listed(), (std::vector<int>{0, 2, 4}));
    GetParam().relist();
    EXPECT_EQ(Questions(), 1u);
    EXPECT_EQ(gIT, ViewPosition);
    EXPECT_EQ(Listed(), Containing("Pipe"));
}

TEST_P(Relists, KeepTheListEmptyAfterNoWithoutAsking) {
    ChooseView("Pipe", pf::vbNo);
    ASSERT_EQ(Questions(), 1u);
    ASSERT_EQ(gNF, -1);
    GetParam().relist();
    EXPECT_EQ(Questions(), 1u);
    EXPECT_EQ(gNF, -1);
}

void LayoutTabAndBack() {
    Display4::SwitchToPageLayout();
    ASSERT_EQ(gWorkMode, 1);
    Layout::LeavePageLayout();
    ASSERT_EQ(gWorkMode, 0);
}

// Balance hands the View's text back at the next idle run.
void BalanceAllUnits() {
    pf::script::QueueModal([](pf::Form&) { pf::user::Click(TheBalanceWnd().BalanceOKBtn); });
    Adding::AdjustMenus();
    pf::user::ChooseMenu(TheDisplayWnd().BalanceItem);
    Lists::HandChosenNameBack(true);
}

void UndoAnEdit() {
    Undo::UndoSave(CellEditUndo);
    Adding::AdjustMenus();
    pf::user::ChooseMenu(TheDisplayWnd().UndoItem);
}

INSTANTIATE_TEST_SUITE_P(Roads, Relists,
                         ::testing::Values(RelistCase{"LayoutTabAndBack", LayoutTabAndBack},
                                           RelistCase{"Balance", BalanceAllUnits}, RelistCase{"Undo", UndoAnEdit},
                                           RelistCase{"FindAgain", [] { Display::Findem(); }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ContainingView, ChoosingTheViewAgainAsksAgain) {
    ChooseView("Pipe", pf::vbNo);
    ChooseView("Pipe", pf::vbYes);
    EXPECT_EQ(Questions(), 2u);
    EXPECT_EQ(Listed(), (std::vector<int>{0, 2, 4}));
}

TEST_F(ContainingView, AnotherTextIsAnotherChoice) {
    ChooseView("Pipe", pf::vbYes);
    ChosenText = "Boom";
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    Display::RefindAndSort();
    EXPECT_EQ(Questions(), 2u);
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3}));
}

}  // namespace

}  // namespace containing_view_test
