// tests/worksheet/free_space_test.cpp: the Free Space window opened from the
// Utilities menu: the room left in the item table and in each phrase list,
// and the lists' names as the show calls them at each paint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_tables.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/FreeSpaceWnd.h"

namespace free_space_test {

namespace {

class FreeSpace : public MainWindowShown {
protected:
    void TearDown() override {
        ReleaseWindow<FreeSpaceWnd>();
        MainWindowShown::TearDown();
    }
    static FreeSpaceWnd& Open() {
        pf::user::ChooseMenu(TheDisplayWnd().FreeSpaceItem);
        FreeSpaceWnd& w = TheFreeSpaceWnd();
        pf::user::Paint(w);
        return w;
    }
    static std::vector<std::string> Free(FreeSpaceWnd& w) {
        std::vector<std::string> figures;
        for (int list = 0; list < PhraseListCount; ++list) figures.push_back(w.FreeQty[list].Caption());
        return figures;
    }
};

struct RoomCase {
    const char* name;
    int16_t items;
    int16_t fullList;  // a list holding 2000 names, -1 none
    const char* free;
    const char* inUse;
};

class RoomLeft : public FreeSpace, public ::testing::WithParamInterface<RoomCase> {};

}  // namespace

TEST_P(RoomLeft, ShowsWhatTheTablesCanStillTake) {
    const RoomCase& c = GetParam();
    gTN = c.items;
    if (c.fullList >= 0) gEX(c.fullList) = MaxPhrases;
    FreeSpaceWnd& w = Open();
    EXPECT_EQ(w.FreeUnitsN.Caption(), c.free);
    EXPECT_EQ(w.TotalUnitsN.Caption(), c.inUse);
    std::vector<std::string> want(PhraseListCount, " 2000");
    if (c.fullList >= 0) want[std::size_t(c.fullList)] = " 0";
    EXPECT_EQ(Free(w), want);
}

INSTANTIATE_TEST_SUITE_P(Shows, RoomLeft,
                         ::testing::Values(RoomCase{"Empty", 0, -1, "5000", "0"},
                                           RoomCase{"OneItemLeft", 4999, -1, "1", "4999"},
                                           RoomCase{"FullTypeList", 12, 2, "4988", "12"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FreeSpace, OpensModelessFocusedWithTheListNames) {
    FreeSpaceWnd& w = Open();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(pf::ActiveFormName(), "FreeSpaceWnd");
    EXPECT_EQ(WindowOpen(FreeSpaceWnd::WindowNumber), -1);
    EXPECT_EQ(w.FreeTxt[0].Caption(), "Purpose");
    EXPECT_EQ(w.FreeTxt[2].Caption(), "Instrument Type");
    EXPECT_EQ(w.FreeTxt[9].Caption(), "Text 4");
}

TEST_F(FreeSpace, RenamedListsShowAtTheNextPaint) {
    FreeSpaceWnd& w = Open();
    CategoryNames(TypeCategory, LongName) = "  Fixture & Lamp   ";
    gTN = 3;
    pf::user::Paint(w);
    EXPECT_EQ(w.FreeTxt[2].Caption(), "Fixture & Lamp");
    EXPECT_EQ(w.FreeUnitsN.Caption(), "4997");
}

}  // namespace free_space_test
