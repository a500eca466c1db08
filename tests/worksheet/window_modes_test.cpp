// tests/worksheet/window_modes_test.cpp: the main window's caption, its
// controls in the two modes, the trash picture's place in a scrolled page,
// the Show Title window's fields, and closing the secondary windows.
#include <gtest/gtest.h>

#include <string>

#include "layouts/ShowTitleWnd.h"
#include "platform/scripting/script.h"
#include "platform/windows/controls.h"
#include "platform/windows/menu.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/adding_state.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/toolbar_buttons.h"
#include "worksheet/window_modes.h"

namespace window_modes_test {

namespace {

class WindowModes : public MainWindowShown {
protected:
    void TearDown() override {
        ReleaseWindow<AddingUnitsWnd>();
        ReleaseWindow<ShowTitleWnd>();
        MainWindowShown::TearDown();
    }
};

struct CaptionCase {
    const char* name;
    const char* docName;
    int kind;
    const char* want;
};

class DisplayCaption : public WindowModes, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(DisplayCaption, NamesTheDocument) {
    TheDisplayWnd().SetDisplayCaption(GetParam().docName, GetParam().kind);
    EXPECT_EQ(TheDisplayWnd().Caption(), GetParam().want);
    EXPECT_EQ("Qwendolrake 3: " + DocNames(0), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayCaption,
                         ::testing::Values(CaptionCase{"UntitledShow", "", 1, "Qwendolrake 3: Untitled.qw3"},
                                           CaptionCase{"UnnamedLayouts", "", 5, "Qwendolrake 3: "},
                                           CaptionCase{"NamedShow", "Hamlet.qw3", 1, "Qwendolrake 3: Hamlet.qw3"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowModes, ModesSwitchTheControlsAndMenus) {
    DisplayWnd& w = TheDisplayWnd();
    gWorkMode = 1;
    Display2::HideWorksheetControls();
    Display2::LayoutBtnBuild();
    for (pf::Control* c : Display2::WorksheetModeControls(w)) EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_TRUE(w.DisWndHScroll.Visible());
    EXPECT_EQ(w.DisWndVScroll.SmallChange(), 500);

    gWorkMode = 0;
    Display2::DisplayBtnBuild();
    Display2::HideLayoutMenus();
    for (pf::Control* c : Display2::WorksheetModeControls(w)) EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_FALSE(w.DisWndHScroll.Visible());
    EXPECT_FALSE(w.LayoutTextEF.Visible());
    EXPECT_EQ(w.ViewBtn11.Caption(), "Pos");
}

TEST_F(WindowModes, TrashStaysAtItsPlaceInTheWindowWhenThePageScrolls) {
    DisplayWnd& w = TheDisplayWnd();
    gWorkMode = 1;
    Display2::LayoutBtnBuild();
    const int px = pf::ScreenTwipsPerPixelY();
    // In the tab strip, under its rule, just left of the tabs.
    const int top = BodyBottom + 3 * px, left = BodyLeft;
    EXPECT_EQ(Display3::TrashTop(), top);
    EXPECT_EQ(Display3::TrashLeft(), left);
    // Scrolling repaints the page view, of a show without rows on a printer
    // wider in its borders than the margins.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    w.DisWndVScroll.SetValue(1000);
    w.DisWndHScroll.SetValue(500);
    // Drawing coordinates follow the page; the window shows them less the scroll.
    EXPECT_EQ(Display3::TrashTop() - w.DisWndVScroll.Value(), top);
    EXPECT_EQ(Display3::TrashLeft() - w.DisWndHScroll.Value(), left);
    EXPECT_TRUE(Display3::FNOnTrash(left + 500 + 5, 1000 + top + 5));
    EXPECT_FALSE(Display3::FNOnTrash(left + 5, top + 5));
}

TEST_F(WindowModes, ClosingSecondaryWindowsClosesTheOpenOnes) {
    Display4::UnloadSecondaryWnds();
    EXPECT_TRUE(pf::script::Messages().empty());
    TheAddingUnitsWnd().Show();
    ASSERT_TRUE(LoadedWindow<AddingUnitsWnd>());
    Display4::UnloadSecondaryWnds();
    EXPECT_FALSE(LoadedWindow<AddingUnitsWnd>());
    EXPECT_EQ(WindowOpen(WindowAddingUnits), 0);
}

TEST_F(WindowModes, LongHeaderFieldsMapCrosswise) {
    ShowTitleWnd& w = TheShowTitleWnd();
    w.Load();
    w.HeadDEF.SetText("Right first");
    w.HeadCEF.SetText("Left third");
    Display2::GetShowTitleWnd();
    EXPECT_EQ(ShowInfo(4), "Right first");
    EXPECT_EQ(ShowInfo(6), "Left third");
}

TEST_F(WindowModes, FillingKeepsFaceAndSizeWithoutOverrideButSetsTheStyles) {
    ShowTitleWnd& w = TheShowTitleWnd();
    w.Load();
    w.HeadAEF.SetFont(pf::FontSpec{"Courier New", 12, true, true});
    HeaderOverrideAttrs(5, 9) = 4;  // underline only
    HeaderOverrideAttrs(0, 0) = -1;
    ShowInfo(2) = "Lighting by";
    Display2::FillShowTitleWnd();
    const pf::FontSpec font = w.HeadAEF.Font();
    EXPECT_EQ(font.face, "Courier New");
    EXPECT_EQ(font.points, 12);
    EXPECT_FALSE(font.bold);
    EXPECT_FALSE(font.italic);
    EXPECT_TRUE(font.underline);
    EXPECT_EQ(w.HeadAEF.Text(), "Lighting by");
    EXPECT_EQ(w.TitleOrideBtn.Value(), pf::vbChecked);
    EXPECT_EQ(w.LongOrideBtn.Value(), pf::vbUnchecked);
}

}  // namespace

}  // namespace window_modes_test
