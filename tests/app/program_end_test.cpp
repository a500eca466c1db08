// tests/app/program_end_test.cpp: a test that leaves its windows to the end
// of the test program, which must release them while the window system
// stands. program_end_check.cmake runs it alone and reads what the end
// printed; in the suite it ends like any other.
#include <gtest/gtest.h>

#include <cstdio>

#include "phrases/ChooseNameWnd.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/application.h"
#include "prefs/FKeyWnd.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/AddingUnitsWnd.h"

namespace program_end_test {

namespace {

using ProgramEnd = ShowTables;

TEST_F(ProgramEnd, LeavesItsWindowsOpenForTheEnd) {
    // Made before the windows' holders exist, so it runs after their release.
    pf::AtProgramExit([] {
        const bool released = !ExistingWindow<FKeyWnd>() && !ExistingWindow<ChooseNameWnd>() &&
                              !ExistingWindow<AddingUnitsWnd>();
        std::printf("Windows released before the window system: %s\n", released ? "yes" : "no");
    });
    FKeyWnd& strip = TheFKeyWnd();
    strip.Show();
    pf::user::Paint(strip);
    TheDisplayWnd().Show();
    TheChooseNameWnd().Load();
    TheAddingUnitsWnd().Load();
    EXPECT_TRUE(strip.Visible());
}

}  // namespace

}  // namespace program_end_test
