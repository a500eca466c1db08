// tests/app/kept_places_test.cpp: the windows that reopen where they were
// last closed take their place (and some their size) back as they load, and
// keep it as they close.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "phrases/ChooseNameWnd.h"
#include "phrases/MaintenanceWnd.h"
#include "platform/windows/form.h"
#include "prefs/FKeyWnd.h"
#include "state/settings_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/ClipboardWnd.h"
#include "worksheet/editing/FreeSpaceWnd.h"

namespace kept_places_test {

namespace {

struct KeptWindow {
    const char* name;
    int number;
    bool withSize;
    std::function<pf::Form&()> load;
    // Closes the window the way that stores its place; null when another road
    // stores it (the main window's quit).
    std::function<void()> close;
};

class KeptPlace : public ShowTables, public ::testing::WithParamInterface<KeptWindow> {
protected:
    // Each window is loaded afresh, whatever an earlier test left loaded.
    void SetUp() override {
        ShowTables::SetUp();
        CloseAll();
    }
    void TearDown() override {
        CloseAll();
        ShowTables::TearDown();
    }
    static void CloseAll() {
        ReleaseWindow<ChooseNameWnd>();
        ReleaseWindow<AddingUnitsWnd>();
        ReleaseWindow<ClipboardWnd>();
        ReleaseWindow<MaintenanceWnd>();
        ReleaseWindow<FreeSpaceWnd>();
        ReleaseWindow<DisplayWnd>();
        if (FKeyWnd* strip = ExistingWindow<FKeyWnd>(); strip && strip->Loaded()) strip->Unload();
    }
    static void Store(int number, int top, int left, int height, int width) {
        WindowPlace(number, PlaceTop) = top;
        WindowPlace(number, PlaceLeft) = left;
        WindowPlace(number, PlaceHeight) = height;
        WindowPlace(number, PlaceWidth) = width;
    }
};

TEST_P(KeptPlace, ComesBackWhereItWasAndIsKeptOnClosing) {
    const KeptWindow& k = GetParam();
    Store(k.number, 1200, 1500, 5000, 8000);
    pf::Form& window = k.load();
    ASSERT_TRUE(window.Loaded());
    EXPECT_EQ(window.Top(), 1200);
    EXPECT_EQ(window.Left(), 1500);
    if (k.withSize) {
        EXPECT_EQ(window.Height(), 5000);
        EXPECT_EQ(window.Width(), 8000);
    }
    if (!k.close) return;
    window.Move(2400, 1800);
    const int height = window.Height(), width = window.Width();
    k.close();
    EXPECT_EQ(WindowPlace(k.number, PlaceTop), 1800);
    EXPECT_EQ(WindowPlace(k.number, PlaceLeft), 2400);
    EXPECT_EQ(WindowPlace(k.number, PlaceHeight), height);
    EXPECT_EQ(WindowPlace(k.number, PlaceWidth), width);
}

INSTANTIATE_TEST_SUITE_P(Windows, KeptPlace,
                         ::testing::Values(KeptWindow{"MainWindow", 1, true,
                                                      []() -> pf::Form& {
                                                          TheDisplayWnd().Load();
                                                          return TheDisplayWnd();
                                                      },
                                                      nullptr},
                                           KeptWindow{"NameChooser", 4, true,
                                                      []() -> pf::Form& {
                                                          TheChooseNameWnd().Load();
                                                          return TheChooseNameWnd();
                                                      },
                                                      [] { ReleaseWindow<ChooseNameWnd>(); }},
                                           KeptWindow{"AddingUnits", 10, false,
                                                      []() -> pf::Form& {
                                                          TheAddingUnitsWnd().Load();
                                                          return TheAddingUnitsWnd();
                                                      },
                                                      [] { ReleaseWindow<AddingUnitsWnd>(); }},
                                           KeptWindow{"WindowsClipboard", 14, true,
                                                      []() -> pf::Form& {
                                                          TheClipboardWnd().Load();
                                                          return TheClipboardWnd();
                                                      },
                                                      [] { ReleaseWindow<ClipboardWnd>(); }},
                                           KeptWindow{"ListMaintenance", 15, false,
                                                      []() -> pf::Form& {
                                                          TheMaintenanceWnd().Load();
                                                          return TheMaintenanceWnd();
                                                      },
                                                      [] { ReleaseWindow<MaintenanceWnd>(); }},
                                           KeptWindow{"FreeSpace", 6, false,
                                                      []() -> pf::Form& {
                                                          TheFreeSpaceWnd().Load();
                                                          return TheFreeSpaceWnd();
                                                      },
                                                      [] { ReleaseWindow<FreeSpaceWnd>(); }},
                                           KeptWindow{"FunctionKeyStrip", 23, false,
                                                      []() -> pf::Form& {
                                                          TheFKeyWnd().Load();
                                                          return TheFKeyWnd();
                                                      },
                                                      [] { TheFKeyWnd().Unload(); }}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace kept_places_test
