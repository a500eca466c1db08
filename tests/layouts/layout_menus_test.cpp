// tests/layouts/layout_menus_test.cpp: the Header, Body, Ganging and block
// menus of page-layout mode, their enabling per kind, and File > Print Setup.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "draw/fonts_styles.h"
#include "layouts/layout_menus.h"
#include "platform/drawing/printer.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace layout_menus_test {

namespace {

constexpr int GraphicEntry = 32, ThinLineEntry = 28;
constexpr char kOnlyOne[] = "Sorry!\r\nYou can't have more than one one\r\nof this column.";

class LayoutMenus : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        DocDirty(DocLayouts) = 0;  // no layout file at the start
        gPwork = KindChannel;
        gMajorTyp = ChannelCategory;
        SetSequence(KindChannel, {ChannelCategory, DimmerCategory, ItemEndMarker});
    }
    static DisplayWnd& W() { return TheDisplayWnd(); }
    std::string MakePicture(const std::string& name) {
        const std::string path = Folder() + name;
        std::ofstream(path) << "BM";
        return path;
    }
};

TEST_F(LayoutMenus, ASecondColumnOfTheSameCategoryIsRefusedAndNothingChanges) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(W().BodyItem[DimmerCategory]);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, kOnlyOne);
    EXPECT_EQ(pf::script::Messages()[0].style & pf::vbExclamation, pf::vbExclamation);
    EXPECT_EQ(Sequence(KindChannel), (std::vector<int>{ChannelCategory, DimmerCategory, ItemEndMarker}));
    EXPECT_EQ(DocDirty(DocLayouts), 0);
}

TEST_F(LayoutMenus, LinesAreAddedAsOftenAsChosenBeforeTheEndMarker) {
    pf::user::ChooseMenu(W().BodyItem[ThinLineEntry]);
    pf::user::ChooseMenu(W().BodyItem[ThinLineEntry]);
    pf::user::ChooseMenu(W().BodyItem[22]);  // Position & Unit#
    EXPECT_EQ(Sequence(KindChannel), (std::vector<int>{ChannelCategory, DimmerCategory, ItemThinLine, ItemThinLine,
                                                       ItemPosUnit, ItemEndMarker}));
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    // The drawing that follows disables the combined column just added.
    EXPECT_FALSE(W().BodyItem[22].Enabled());
    EXPECT_TRUE(W().BodyItem[ThinLineEntry].Enabled());
}

TEST_F(LayoutMenus, TheMajorCategoryPrintedAsTitleIsNeitherOfferedNorAdded) {
    SetSequence(KindChannel, {DimmerCategory, ItemEndMarker});
    PageOpts(KindChannel, OptCategoryTitle) = -1;
    PrintChoices::UpdateBodyMenu();
    EXPECT_FALSE(W().BodyItem[ChannelCategory].Enabled());
    EXPECT_TRUE(W().BodyItem[MarkCategory].Enabled());
    pf::user::ChooseMenu(W().BodyItem[ChannelCategory]);
    EXPECT_EQ(Sequence(KindChannel), (std::vector<int>{DimmerCategory, ItemEndMarker}));

    PageOpts(KindChannel, OptCategoryTitle) = 0;
    PrintChoices::UpdateBodyMenu();
    EXPECT_TRUE(W().BodyItem[ChannelCategory].Enabled());
}

struct KindMenusCase {
    const char* name;
    int kind;
    bool body, ganging;
};
class MenusOfKind : public LayoutMenus, public ::testing::WithParamInterface<KindMenusCase> {};

TEST_P(MenusOfKind, BodyAndGangingFollowTheKind) {
    gPwork = GetParam().kind;
    Layout::RedrawPageView();
    EXPECT_EQ(W().BodyMenu.Enabled(), GetParam().body);
    EXPECT_EQ(W().GangingMenu.Enabled(), GetParam().ganging);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MenusOfKind,
                         ::testing::Values(KindMenusCase{"Worksheet", KindWorksheet, false, false},
                                           KindMenusCase{"Marks", KindMarks, true, true},
                                           KindMenusCase{"FocusCharts", KindFocus2, true, true},
                                           KindMenusCase{"CheatSheet", KindCheatSheet, true, false},
                                           KindMenusCase{"DimmerInfo", KindDimmerInfo, false, false},
                                           KindMenusCase{"Footnotes", KindFootnotes, false, false},
                                           KindMenusCase{"Report", KindReport, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LayoutMenus, TheCheatSheetOffersNoUnitWattageLinesOrSpace) {
    for (int kind : {int(KindCheatSheet), int(KindChannel)}) {
        SCOPED_TRACE(kind);
        gPwork = kind;
        SetSequence(kind, {ItemEndMarker});
        PrintChoices::UpdateBodyMenu();
        const bool offered = kind != KindCheatSheet;
        for (int entry : {int(UnitCategory), int(WattageCategory), 27, 28, 29, 30})
            EXPECT_EQ(W().BodyItem[entry].Enabled(), offered) << entry;
        EXPECT_TRUE(W().BodyItem[MarkCategory].Enabled());
    }
}

TEST_F(LayoutMenus, CancellingTheBodyPictureLeavesNoBodyGraphic) {
    BodyGraphics(KindChannel) = "";
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    pf::user::ChooseMenu(W().BodyItem[GraphicEntry]);
    EXPECT_EQ(PInfo(KindChannel, SlotBodyGraphic, AttrShown), 0);
    EXPECT_EQ(BodyGraphics(KindChannel), "");
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    const pf::CommonDialog& asked = pf::script::Dialogs()[0].settings;
    EXPECT_EQ(asked.dialogTitle, "Choose a graphics file for the body");
    // Only the kinds the picture loader reads.
    EXPECT_EQ(asked.filter, "Pictures(*.bmp;*.ico)|*.bmp;*.ico");
    EXPECT_EQ(asked.flags, 4100);

    const std::string picture = MakePicture("body.bmp");
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(picture));
    pf::user::ChooseMenu(W().BodyItem[GraphicEntry]);
    EXPECT_EQ(PInfo(KindChannel, SlotBodyGraphic, AttrShown), -1);
    EXPECT_EQ(BodyGraphics(KindChannel), picture);
    EXPECT_FALSE(W().BodyItem[GraphicEntry].Enabled());
}

TEST_F(LayoutMenus, OneHeaderPictureServesEveryKind) {
    const std::string picture = MakePicture("logo.bmp");
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(picture));
    pf::user::ChooseMenu(W().HeaderGraphicItem);
    EXPECT_EQ(HeaderGraphic, picture);

    gPwork = KindDimmer;
    Layout::RedrawPageView();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    pf::user::ChooseMenu(W().HeaderGraphicItem);
    EXPECT_EQ(HeaderGraphic, picture);
    EXPECT_EQ(PInfo(KindDimmer, SlotHeaderGraphic, AttrShown), -1);
    EXPECT_EQ(pf::script::Dialogs().back().settings.dialogTitle, "Choose a graphics file for the header");
}

TEST_F(LayoutMenus, APictureWhoseFileIsGoneLeavesThePageAtTheNextDrawing) {
    HeaderGraphic = Folder() + "gone.bmp";
    BodyGraphics(KindChannel) = Folder() + "gone too.bmp";
    PInfo(KindChannel, SlotHeaderGraphic, AttrShown) = -1;
    PInfo(KindChannel, SlotBodyGraphic, AttrShown) = -1;
    PInfo(KindChannel, SlotDate, AttrShown) = -1;
    Layout::RedrawPageView();
    EXPECT_EQ(PInfo(KindChannel, SlotHeaderGraphic, AttrShown), 0);
    EXPECT_EQ(PInfo(KindChannel, SlotBodyGraphic, AttrShown), 0);
    EXPECT_TRUE(W().HeaderGraphicItem.Enabled());
    EXPECT_TRUE(W().BodyItem[GraphicEntry].Enabled());
    EXPECT_FALSE(W().DateItem.Enabled());
    EXPECT_TRUE(W().TimeItem.Enabled());
}

TEST_F(LayoutMenus, AHeaderEntryPutsItsBlockOnThePageOnce) {
    PInfo(KindChannel, SlotTime, AttrShown) = 0;
    PInfo(KindChannel, SlotTime, AttrTop) = 345;
    pf::user::ChooseMenu(W().TimeItem);
    EXPECT_EQ(PInfo(KindChannel, SlotTime, AttrShown), -1);
    EXPECT_EQ(PInfo(KindChannel, SlotTime, AttrTop), 345);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_FALSE(W().TimeItem.Enabled());
}

TEST_F(LayoutMenus, GangingStoresTheChoiceAndChecksOneEntry) {
    pf::user::ChooseMenu(W().GangingItem[3]);
    EXPECT_EQ(PInfo(KindChannel, SlotGanging, AttrShown), 3);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(W().GangingItem[i].Checked(), i == 3) << i;
}

TEST_F(LayoutMenus, FontAndSizeGoesToEverySelectedBlockFromTheLastOne) {
    for (int slot : {SlotShowTitle, SlotDate}) PInfo(KindChannel, slot, AttrSelected) = -1;
    PFontStr(KindChannel, SlotShowTitle) = "Courier New";
    PFontStr(KindChannel, SlotDate) = "Arial";
    PInfo(KindChannel, SlotDate, AttrSize) = 9;
    PInfo(KindChannel, SlotDate, AttrStyle) = StyleItalic;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Font("Arial", 13.6, true));
    pf::user::ChooseMenu(W().LayoutFontSizeItem);
    const pf::CommonDialog& asked = pf::script::Dialogs().at(0).settings;
    EXPECT_EQ(asked.fontName, "Arial");
    EXPECT_EQ(asked.fontSize, 9);
    EXPECT_TRUE(asked.fontItalic);
    EXPECT_EQ(asked.flags, 229635);
    for (int slot : {SlotShowTitle, SlotDate}) {
        EXPECT_EQ(PFontStr(KindChannel, slot), "Arial") << slot;
        EXPECT_EQ(PInfo(KindChannel, slot, AttrSize), 14) << slot;
        EXPECT_EQ(PInfo(KindChannel, slot, AttrStyle), 1) << slot;
    }
    EXPECT_NE(PFontStr(KindChannel, SlotTime), "Arial");

    // A face that is not installed is not stored; size and style still are.
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Font("No Such Face", 20));
    pf::user::ChooseMenu(W().LayoutFontSizeItem);
    EXPECT_EQ(PFontStr(KindChannel, SlotDate), "Arial");
    EXPECT_EQ(PInfo(KindChannel, SlotDate, AttrSize), 20);
    EXPECT_EQ(PInfo(KindChannel, SlotDate, AttrStyle), 0);
}

TEST_F(LayoutMenus, PrintSetupInWorksheetModeKeepsTheOrientationWithTheLayouts) {
    gWorkMode = 0;
    FirstPageNumber = 0;
    PrinterInfo(PrinterInfoOrientation) = pf::vbPRORPortrait;
    for (int kind = 0; kind <= LastKind; ++kind) Margins(kind, MarginLeft) = 0;
    pf::script::PrintDialogAnswer landscape;
    landscape.orientation = pf::vbPRORLandscape;
    pf::script::QueuePrintDialogAnswer(landscape);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(W().PageSetupItem);
    ASSERT_EQ(pf::script::PrintDialogs().size(), 1u);
    EXPECT_TRUE(pf::script::PrintDialogs()[0].setup);
    EXPECT_EQ(PrinterInfo(PrinterInfoOrientation), pf::vbPRORLandscape);
    EXPECT_EQ(FirstPageNumber, 1);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_EQ(gProgressType, 0);
    // The margins were checked against the new printer: every kind but the report.
    EXPECT_GT(Margins(KindChannel, MarginLeft), 0);
    EXPECT_EQ(Margins(KindReport, MarginLeft), 0);
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
}

TEST_F(LayoutMenus, PrintSetupWithoutAStoredOrientationStartsFromThePrinters) {
    PrinterInfo(PrinterInfoOrientation) = 0;  // no layout file read yet
    for (int kind = 0; kind <= LastKind; ++kind)
        for (int side = MarginTop; side <= MarginRight; ++side) Margins(kind, side) = 50;
    pf::ThePrinter().SetOrientation(pf::vbPRORLandscape);
    pf::script::QueuePrintDialogAnswer(pf::script::PrintDialogAnswer{});
    pf::user::ChooseMenu(W().PageSetupItem);
    ASSERT_EQ(pf::script::PrintDialogs().size(), 1u);
    EXPECT_EQ(pf::script::PrintDialogs()[0].orientation, pf::vbPRORLandscape);
    EXPECT_EQ(PrinterInfo(PrinterInfoOrientation), pf::vbPRORLandscape);
    EXPECT_EQ(LastError.number, 0);
}

}  // namespace

}  // namespace layout_menus_test
