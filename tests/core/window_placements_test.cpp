// tests/core/window_placements_test.cpp: windows put back where they were,
// kept on the screen.
#include <gtest/gtest.h>

#include "core/window_placements.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "platform/windows/screen.h"
#include "state/settings_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"

namespace window_placements_test {

namespace {

class Placements : public ShowTables {
protected:
    void Store(int slot, int top, int left, int height, int width, int state = 0) {
        WindowPlace(slot, PlaceTop) = top;
        WindowPlace(slot, PlaceLeft) = left;
        WindowPlace(slot, PlaceHeight) = height;
        WindowPlace(slot, PlaceWidth) = width;
        WindowStates(slot) = int16_t(state);
    }
    pf::Form window{"TestWnd", 3000, 2000};
};

struct RestoreCase {
    int top, left, height, width;
    bool withSize;
    int wantTop, wantLeft;
    int wantHeight, wantWidth;  // -1: the screen edge decides
};

class Restore : public Placements, public ::testing::WithParamInterface<RestoreCase> {};

}  // namespace

TEST_P(Restore, PutsTheWindowOnTheScreen) {
    const RestoreCase& c = GetParam();
    window.Load();
    window.Move(100, 100, 4000, 3000);
    Store(10, c.top, c.left, c.height, c.width);
    Init::RestoreWindowPlace(10, window, c.withSize);
    EXPECT_EQ(window.Top(), c.wantTop);
    EXPECT_EQ(window.Left(), c.wantLeft);
    const int screenH = pf::ScreenHeightTwips(), screenW = pf::ScreenWidthTwips();
    EXPECT_EQ(window.Height(), c.wantHeight < 0 ? screenH - c.wantTop : c.wantHeight);
    EXPECT_EQ(window.Width(), c.wantWidth < 0 ? screenW - c.wantLeft : c.wantWidth);
}

INSTANTIATE_TEST_SUITE_P(Slots, Restore,
                         ::testing::Values(RestoreCase{600, 900, 2400, 3600, true, 600, 900, 2400, 3600},
                                           // Off the top and left edges: 360 twips in from them.
                                           RestoreCase{-50, -2000, 2400, 3600, true, 360, 360, 2400, 3600},
                                           // Larger than the screen: it ends at the screen's edges.
                                           RestoreCase{300, 450, 900000, 900000, true, 300, 450, -1, -1},
                                           // A fixed-size window keeps its size.
                                           RestoreCase{300, 450, 900000, 900000, false, 300, 450, 3000, 4000},
                                           // A slot never stored: the top left corner, the window's own size.
                                           RestoreCase{0, 0, 0, 0, true, 0, 0, 3000, 4000}));

// With the main window shown in the screen's corner, a window whose slot was
// never stored opens inside it, clear of its menu bar, not over it.
TEST_F(Placements, ANeverStoredWindowOpensBelowTheMainWindowsMenuBar) {
    pf::Form main{"MainWnd", 9000, 6000};
    pf::Menu fileMenu{&main, "FileMenu", "&File"};
    main.Move(0, 0);
    main.Show();
    DisplayWndForm = &main;
    window.Load();
    Init::RestoreWindowPlace(10, window, true);
    DisplayWndForm = nullptr;
    EXPECT_GE(window.Top(), main.Top() + main.Height() - main.ScaleHeight());
    EXPECT_GT(window.Left(), main.Left());
    main.Unload();
}

TEST_F(Placements, AMaximizedWindowComesBackMaximized) {
    window.Load();
    Store(1, 500, 500, 3000, 4000, pf::vbMaximized);
    Init::RestoreWindowPlace(1, window, true);
    EXPECT_EQ(window.WindowState(), pf::vbMaximized);
    Init::SaveWindowPlace(1, window);
    EXPECT_EQ(WindowStates(1), pf::vbMaximized);
}

TEST_F(Placements, AWindowAlreadyMaximizedIsNotMoved) {
    window.Load();
    window.SetWindowState(pf::vbMaximized);
    const int top = window.Top();
    Store(4, 1234, 1234, 3000, 4000);
    Init::RestoreWindowPlace(4, window, true);
    EXPECT_EQ(window.Top(), top);
}

TEST_F(Placements, StoringKeepsThePlaceButNotAMinimizedOne) {
    window.Load();
    window.Move(720, 1440, 5000, 3000);
    Init::SaveWindowPlace(6, window);
    EXPECT_EQ(WindowPlace(6, PlaceTop), 1440);
    EXPECT_EQ(WindowPlace(6, PlaceLeft), 720);
    EXPECT_EQ(WindowPlace(6, PlaceHeight), 3000);
    EXPECT_EQ(WindowPlace(6, PlaceWidth), 5000);
    EXPECT_EQ(WindowStates(6), 0);
    window.SetWindowState(pf::vbMinimized);
    window.Move(0, 0, 2000, 2000);
    Init::SaveWindowPlace(6, window);
    EXPECT_EQ(WindowPlace(6, PlaceTop), 1440);
    EXPECT_EQ(WindowPlace(6, PlaceWidth), 5000);
}

TEST_F(Placements, ASlotOutsideTheTableLeavesTheWindowAlone) {
    window.Load();
    window.Move(100, 200, 4000, 3000);
    Init::RestoreWindowPlace(81, window, true);
    EXPECT_EQ(window.Left(), 100);
    EXPECT_EQ(window.Top(), 200);
    EXPECT_EQ(window.Width(), 4000);
}

}  // namespace window_placements_test
