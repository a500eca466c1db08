// tests/support/main_window.cpp: the main window shown on fresh tables.
#include "support/main_window.h"

#include "app/factory_defaults.h"
#include "layouts/builtin/builtin_layouts.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/worksheet_extents.h"

void FitMainWindowToBody(int bodyHeight) {
    int height = 3950;
    while (Display::BodyBottomFor(height) < BodyTop + bodyHeight) ++height;
    TheDisplayWnd().Move(0, 0, 9000, height);
}

int WorksheetColumnX(int screenColumn) {
    const int16_t c = WorkColumns(gDIO, screenColumn);
    return WorkColLeft(gDIO, c) + WorkColWidth(gDIO, c) / 2;
}

void ClickMainWindow(int x, int y) {
    DisplayWnd& w = TheDisplayWnd();
    pf::user::MouseMove(w, 0, 0, x, y);
    pf::user::MouseDown(w, pf::vbLeftButton, 0, x, y);
    pf::user::MouseUp(w, pf::vbLeftButton, 0, x, y);
}

void MainWindowShown::SetUp() {
    ShowTables::SetUp();
    // A main window another test left behind holds places in tables now reset.
    ReleaseWindow<DisplayWnd>();
    if (startUp_ == StartUp::FactoryLayouts) Builtin::StoreFactoryLayouts();
    if (startUp_ == StartUp::Program) {
        ASSERT_TRUE(Init2::Initialize());
    }
    BeforeShown();
    TheDisplayWnd().Show();
}

void MainWindowShown::TearDown() {
    ReleaseWindow<DisplayWnd>();
    ShowTables::TearDown();
}
