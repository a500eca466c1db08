// tests/phrases/list_fonts_test.cpp: the font of the name chooser and of
// List Maintenance, chosen from their context menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/line_heights.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/input.h"
#include "state/code_numbers.h"

#include "maintenance_fixture.h"

namespace list_fonts_test {

namespace {

constexpr int FontFlags = 0x12001;  // screen fonts, sizes limited, existing fonts only

class ListFonts : public Maintenance {
protected:
    void SetUp() override {
        Maintenance::SetUp();
        for (int slot : {int(WindowChooseName), MaintenanceWnd::WindowNumber}) {
            WindowFontName(slot) = "Arial";
            WindowFontAttr(slot, FontAttrSize) = 10;
        }
        DocDirty(DocSettings) = 0;
    }
    static ChooseNameWnd& Chooser() {
        gSC = ColorList;
        ChooseRequester = RequesterView;
        ChooseNameWnd::ShowChooser();
        pf::user::Paint(TheChooseNameWnd());
        return TheChooseNameWnd();
    }
    // A right click in the window and its one item chosen.
    static void FontFromContextMenu(pf::Form& w) {
        pf::script::QueuePopupChoice("ContextFontSizeItem");
        pf::user::ClickAt(w, pf::vbRightButton, 0, 1000, 2000);
        EXPECT_EQ(pf::script::PopupMenus(), std::vector<std::string>{"ContextMenu"});
    }
    static pf::DialogAsked Asked() {
        EXPECT_EQ(pf::script::Dialogs().size(), 1u);
        return pf::script::Dialogs().empty() ? pf::DialogAsked{} : pf::script::Dialogs().back();
    }
};

TEST_F(ListFonts, TheChoosersRightClickSetsItsFontToAWholeSize) {
    Names(ColorList, {"R02", "R33"});
    ChooseNameWnd& w = Chooser();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Font("Courier New", 10.5, true, true));
    FontFromContextMenu(w);
    const pf::DialogAsked asked = Asked();
    EXPECT_EQ(asked.settings.fontName, "Arial");
    EXPECT_EQ(asked.settings.fontSize, 10);
    EXPECT_EQ(asked.settings.min, 1);
    EXPECT_EQ(asked.settings.max, 100);
    EXPECT_EQ(asked.settings.flags, FontFlags);
    // Halves go to the even neighbour; bold and italic are not taken.
    EXPECT_EQ(WindowFontName(WindowChooseName), "Courier New");
    EXPECT_EQ(WindowFontAttr(WindowChooseName, FontAttrSize), 10);
    EXPECT_EQ(WindowFontAttr(WindowChooseName, FontAttrLineHeight), Init::HappyHeight("Courier New", 10));
    EXPECT_EQ(DocDirty(DocSettings), -1);
    for (const pf::FontSpec& font : {w.Font(), w.ChooseTxt.Font(), w.ChooseFromBox.Font()}) {
        EXPECT_EQ(font.face, "Courier New");
        EXPECT_EQ(font.points, 10);
    }
    EXPECT_FALSE(w.Font().bold);
    EXPECT_FALSE(w.Font().italic);
}

TEST_F(ListFonts, ACancelChangesNothing) {
    Names(PositionList, {"FOH", "Pipe 1"});
    MaintenanceWnd& w = Open(PositionList);
    const std::vector<int32_t> drawn = ListPixels(w);
    const int16_t height = WindowFontAttr(MaintenanceWnd::WindowNumber, FontAttrLineHeight);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    FontFromContextMenu(w);
    pf::DoEvents();
    EXPECT_EQ(WindowFontName(MaintenanceWnd::WindowNumber), "Arial");
    EXPECT_EQ(WindowFontAttr(MaintenanceWnd::WindowNumber, FontAttrSize), 10);
    EXPECT_EQ(WindowFontAttr(MaintenanceWnd::WindowNumber, FontAttrLineHeight), height);
    EXPECT_EQ(DocDirty(DocSettings), 0);
    EXPECT_TRUE(ListPixels(w) == drawn);
}

TEST_F(ListFonts, ListMaintenanceTakesTheFaceAtItsOwnSizeAndStartsItsListAgain) {
    std::vector<std::string> names;
    for (int n = 1; n <= 40; ++n) names.push_back("P" + std::to_string(100 + n));
    Names(PositionList, names);
    MaintenanceWnd& w = Open(PositionList);
    w.MaintListScrollBar.SetValue(10);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Font("Courier New", 24));
    FontFromContextMenu(w);
    const pf::DialogAsked asked = Asked();
    EXPECT_EQ(asked.settings.min, 10);
    EXPECT_EQ(asked.settings.max, 10);
    EXPECT_EQ(asked.settings.flags, FontFlags);
    EXPECT_EQ(WindowFontName(MaintenanceWnd::WindowNumber), "Courier New");
    EXPECT_EQ(WindowFontAttr(MaintenanceWnd::WindowNumber, FontAttrSize), 10);
    const int height = Init::HappyHeight("Courier New", 10);
    EXPECT_EQ(WindowFontAttr(MaintenanceWnd::WindowNumber, FontAttrLineHeight), height);
    EXPECT_EQ(w.MaintEditField.Font().face, "Courier New");
    EXPECT_EQ(DocDirty(DocSettings), -1);
    pf::user::Paint(w);
    EXPECT_EQ(w.MaintListScrollBar.Value(), 0);
    const int pitch = height + 2 * pf::ScreenTwipsPerPixelY(), rows = 4275 / pitch;
    EXPECT_EQ(Lists::MaintVisibleRows(), rows);
    // The last row shown has its divider, in the new pitch.
    const int divider = Lists::MaintListTop + pf::ScreenTwipsPerPixelY() + (rows - 1) * pitch + height +
                        pf::ScreenTwipsPerPixelY();
    EXPECT_EQ(w.Surface().ReadPixel(3000, divider), 0xC0C0C0);
}

}  // namespace

}  // namespace list_fonts_test
