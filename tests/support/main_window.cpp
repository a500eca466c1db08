// tests/support/main_window.cpp: the main window shown on fresh tables.
#include "support/main_window.h"

#include "app/factory_defaults.h"
#include "layouts/builtin/builtin_layouts.h"
#include "worksheet/DisplayWnd.h"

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
