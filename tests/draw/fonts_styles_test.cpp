// tests/draw/fonts_styles_test.cpp: style words, the installed-face test,
// slot, window and report fonts, and the line heights of a layout.
#include <gtest/gtest.h>

#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "platform/windows/controls.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "test_windows.h"

namespace fonts_styles_test {

namespace {

struct StyleCase {
    const char* name;
    int16_t style;
    bool bold, italic, underline, strikethrough;
};
class StyleWords : public ShowTables, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(StyleWords, SwitchEachStyleByItsBit) {
    TestWnd wnd;
    OutputForm = &wnd;
    pf::Surface& s = wnd.Surface();
    s.SetFontBold(true);
    s.SetFontUnderline(true);
    QW1::SetOnlySty(GetParam().style);
    EXPECT_EQ(s.FontBold(), GetParam().bold);
    EXPECT_EQ(s.FontItalic(), GetParam().italic);
    EXPECT_EQ(s.FontUnderline(), GetParam().underline);
    EXPECT_EQ(s.FontStrikethrough(), GetParam().strikethrough);
}
INSTANTIATE_TEST_SUITE_P(Words, StyleWords,
                         ::testing::Values(StyleCase{"None", 0, false, false, false, false},
                                           StyleCase{"BoldItalicStrike", 131, true, true, false, true},
                                           StyleCase{"Underline", 4, false, false, true, false},
                                           StyleCase{"OtherBitsIgnored", 8 + 16 + 256, false, false, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

using FaceCheck = ShowTables;

TEST_F(FaceCheck, EmptyFaceGivesEmptyAndListsNothing) {
    EXPECT_EQ(QW1::CheckFontName("", -1, 3), "");
    EXPECT_EQ(MissingFontCount, 0);
}

TEST_F(FaceCheck, LetterCaseCountsAndTheMissingFaceIsListedUnderItsPlace) {
    EXPECT_EQ(QW1::CheckFontName("arial", 0, 3), "");
    ASSERT_EQ(MissingFontCount, 1);
    EXPECT_EQ(MissingFontNames(1), "arial");
    EXPECT_EQ(MissingFontPlaces(1), 3);
}

TEST_F(FaceCheck, AliasedFacePassesOnScreenAndPrinter) {
    EXPECT_EQ(QW1::CheckFontName("Arial", -1, 3), "Arial");
    EXPECT_EQ(QW1::CheckFontName("Courier New", -1, ShowTitlePlace), "Courier New");
    EXPECT_EQ(MissingFontCount, 0);
}

TEST_F(FaceCheck, UnlistedPlaceKeepsTheListEmpty) {
    EXPECT_EQ(QW1::CheckFontName("No Such Face 123", -1, FontPlaceUnlisted), "");
    EXPECT_EQ(MissingFontCount, 0);
}

class SlotFonts : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        OutputForm = &wnd_;
        gPwork = 2;
        wnd_.Surface().SetFontFace("Courier New");
        wnd_.Surface().SetFontPoints(9);
    }
    void Slot(int slot, const char* face, int16_t size, int16_t style) {
        PFontStr(gPwork, slot) = face;
        PInfo(gPwork, slot, AttrSize) = size;
        PInfo(gPwork, slot, AttrStyle) = style;
    }
    TestWnd wnd_;
};

TEST_F(SlotFonts, UsableSlotGivesItsFaceSizeAndStyle) {
    Slot(21, "Arial", 14, StyleItalic);
    QW1::SetFontSizeSty(21);
    EXPECT_EQ(wnd_.Surface().FontFace(), "Arial");
    EXPECT_EQ(wnd_.Surface().FontPoints(), 14);
    EXPECT_TRUE(wnd_.Surface().FontItalic());
}

struct BadSlotCase {
    const char* name;
    const char* face;
    int16_t size;
};
class BadSlotFonts : public SlotFonts, public ::testing::WithParamInterface<BadSlotCase> {};

TEST_P(BadSlotFonts, KeepFaceAndSizeButStillApplyTheStyle) {
    Slot(21, GetParam().face, GetParam().size, StyleBold);
    QW1::SetFontSizeSty(21);
    EXPECT_EQ(wnd_.Surface().FontFace(), "Courier New");
    EXPECT_EQ(wnd_.Surface().FontPoints(), 9);
    EXPECT_TRUE(wnd_.Surface().FontBold());
}
INSTANTIATE_TEST_SUITE_P(Slots, BadSlotFonts,
                         ::testing::Values(BadSlotCase{"SizeZero", "Arial", 0}, BadSlotCase{"Size2049", "Arial", 2049},
                                           BadSlotCase{"EmptyFace", "", 12}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SlotFonts, OverrideReplacesFaceAndSizeButNotTheStyle) {
    Slot(5, "Arial", 10, StyleBold);
    HeaderOverrideAttrs(5, 0) = -1;
    HeaderOverrideAttrs(5, AttrSize) = 20;
    HeaderOverrideAttrs(5, AttrStyle) = StyleItalic;
    HeaderOverrideFonts(5) = "Courier New";
    QW1::SetFontSizeSty(5);
    EXPECT_EQ(wnd_.Surface().FontFace(), "Courier New");
    EXPECT_EQ(wnd_.Surface().FontPoints(), 20);
    EXPECT_TRUE(wnd_.Surface().FontBold());
    EXPECT_FALSE(wnd_.Surface().FontItalic());
}

TEST_F(SlotFonts, OverrideWithoutAFaceLeavesTheLayoutsFont) {
    Slot(5, "Arial", 10, 0);
    HeaderOverrideAttrs(5, 0) = -1;
    HeaderOverrideAttrs(5, AttrSize) = 20;
    QW1::SetFontSizeSty(5);
    EXPECT_EQ(wnd_.Surface().FontFace(), "Arial");
    EXPECT_EQ(wnd_.Surface().FontPoints(), 10);
}

class ReportsWnd : public TestWnd {
public:
    ReportsWnd() : TestWnd("ReportsWnd") { ReportTxt.Move(0, 0, 3000, 2000); }
    pf::TextBox ReportTxt{this, "ReportTxt"};
};

TEST_F(SlotFonts, OnTheReportsWindowTheTextBoxTakesTheReportFont) {
    ReportsWnd reports;
    OutputForm = &reports;
    Slot(21, "Arial", 14, 0);
    QW1::SetFontSizeSty(21);
    EXPECT_EQ(reports.ReportTxt.Font().face, "Courier New");
    EXPECT_EQ(reports.ReportTxt.Font().points, 10);
}

TEST_F(SlotFonts, PrintingAfterTheReportsWindowSetsThePrinter) {
    ReportsWnd reports;
    OutputForm = &reports;
    gRouteToPrinter = -1;
    Slot(21, "Arial", 14, 0);
    QW1::SetFontSizeSty(21);
    EXPECT_EQ(pf::ThePrinter().FontPoints(), 14);
    EXPECT_NE(reports.ReportTxt.Font().face, "Courier New");
}

TEST_F(SlotFonts, FixedFontIsArialTenExceptInTheReportsBox) {
    QW1::FixedFont();
    EXPECT_EQ(wnd_.Surface().FontFace(), "Arial");
    EXPECT_EQ(wnd_.Surface().FontPoints(), 10);
    ReportsWnd reports;
    OutputForm = &reports;
    QW1::FixedFont();
    EXPECT_EQ(reports.ReportTxt.Font().face, "Courier New");
}

using WindowFonts = ShowTables;

TEST_F(WindowFonts, MissingFaceBecomesArialAndTheSettingsChange) {
    TestWnd wnd;
    WindowFontName(1) = "No Such Face 123";
    WindowFontAttr(1, FontAttrSize) = 11;
    wnd.Surface().SetFontBold(true);
    QW2::SetFontHere(wnd.Surface(), 1);
    EXPECT_EQ(WindowFontName(1), "Arial");
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_EQ(wnd.Surface().FontFace(), "Arial");
    EXPECT_EQ(wnd.Surface().FontPoints(), 11);
    EXPECT_FALSE(wnd.Surface().FontBold());
    EXPECT_EQ(MissingFontCount, 0);
}

TEST_F(WindowFonts, RoutedToThePrinterTheWindowIsLeftAlone) {
    TestWnd wnd;
    wnd.Surface().SetFontPoints(9);
    WindowFontName(15) = "Arial";
    WindowFontAttr(15, FontAttrSize) = 13;
    gRouteToPrinter = -1;
    QW2::SetFontHere(wnd.Surface(), 15);
    EXPECT_EQ(pf::ThePrinter().FontPoints(), 13);
    EXPECT_EQ(wnd.Surface().FontPoints(), 9);
    EXPECT_EQ(DocDirty(DocSettings), 0);
}

class Heights : public SlotFonts {
protected:
    void SetUp() override {
        SlotFonts::SetUp();
        for (int slot = 0; slot <= LastSlot; ++slot) Slot(slot, "Arial", 10, 0);
    }
    static int16_t Height(pf::Surface& s, const char* face, double points) {
        s.SetFontFace(face);
        s.SetFontPoints(points);
        s.SetFontBold(false);
        return pf::CInt(s.MeasureHeight("Testy"));
    }
};

TEST_F(Heights, EverySlotGetsItsLineHeightAndItsParts) {
    Slot(21, "Arial", 20, 0);
    qw::CalcHeights();
    TestWnd probe;
    const int16_t h = Height(probe.Surface(), "Arial", 20);
    EXPECT_EQ(PInfo(gPwork, 21, AttrLineHt), h);
    EXPECT_EQ(PInfo(gPwork, 21, AttrLineHt3Q), pf::CInt(h * 0.75));
    EXPECT_EQ(PInfo(gPwork, 21, AttrLineHt1Q), pf::CInt(h * 0.25));
    EXPECT_EQ(PInfo(gPwork, 21, AttrLineHtHalf), pf::CInt(h * 0.5));
    EXPECT_EQ(PInfo(gPwork, 0, AttrLineHt), Height(probe.Surface(), "Arial", 10));
    EXPECT_EQ(wnd_.Surface().FontFace(), "Courier New");
    EXPECT_EQ(wnd_.Surface().FontPoints(), 9);
}

TEST_F(Heights, UnusableSizeIsMendedToTwelveAndTheLayoutsChange) {
    Slot(7, "Arial", 5000, 0);
    qw::CalcHeights();
    TestWnd probe;
    EXPECT_EQ(PInfo(gPwork, 7, AttrSize), 12);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_EQ(PInfo(gPwork, 7, AttrLineHt), Height(probe.Surface(), "Arial", 12));
}

TEST_F(Heights, OverrideWithoutAFaceIsSwitchedOffAndTheShowChanges) {
    HeaderOverrideAttrs(0, 0) = -1;
    HeaderOverrideAttrs(0, AttrSize) = 3000;
    qw::CalcHeights();
    EXPECT_EQ(HeaderOverrideAttrs(0, 0), 0);
    EXPECT_EQ(HeaderOverrideAttrs(0, AttrSize), 12);
    EXPECT_EQ(ShowChanged, -1);
}

TEST_F(Heights, PrintedReportMeasuresOnThePrinterAndRestoresIt) {
    gReportWhere = ReportToPrinter;
    pf::Printer& p = pf::ThePrinter();
    p.SetFontFace("Courier New");
    p.SetFontPoints(7);
    Slot(21, "Arial", 20, 0);
    qw::CalcHeights();
    EXPECT_EQ(gRouteToPrinter, 0);
    EXPECT_EQ(gOutputTwipsX, 2);
    EXPECT_EQ(p.FontFace(), "Courier New");
    EXPECT_EQ(p.FontPoints(), 7);
    EXPECT_EQ(PInfo(gPwork, 21, AttrLineHt), Height(p, "Arial", 20));
}

TEST_F(Heights, WithoutAnyOutputNothingIsMeasured) {
    OutputForm = nullptr;
    qw::CalcHeights();
    EXPECT_EQ(PInfo(gPwork, 21, AttrLineHt), 0);
}

}  // namespace

}  // namespace fonts_styles_test
