// tests/layouts/margins_test.cpp: margins as text in inches and millimetres,
// and the Margins window with the printer's minimums.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "layouts/MarginsWnd.h"
#include "layouts/margin_text.h"
#include "platform/drawing/printer.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "state/layout_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"

namespace margins_test {

namespace {

struct TextCase {
    const char* name;
    bool metric;
    int hundredths;
    const char* text;
};
class MarginText : public ShowTables, public ::testing::WithParamInterface<TextCase> {};

TEST_P(MarginText, ShowsInTheUnitOfThePreference) {
    UseMetric = GetParam().metric ? MetricBit : 0;
    EXPECT_EQ(Layout::FNMakeMarginStr(int16_t(GetParam().hundredths)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MarginText,
    ::testing::Values(TextCase{"ThreeQuarterInch", false, 75, ".75"}, TextCase{"OneInch", false, 100, "1.00"},
                      TextCase{"ZeroInches", false, 0, "0"}, TextCase{"InchAndHalf", false, 150, "1.50"},
                      TextCase{"Millimetres", true, 75, "19"}, TextCase{"ZeroMillimetresIsEmpty", true, 0, ""},
                      TextCase{"OtherBitsAreNotMetric", false, 50, ".50"}),
    [](const auto& row) { return std::string(row.param.name); });

class MarginNumber : public ShowTables, public ::testing::WithParamInterface<TextCase> {};

TEST_P(MarginNumber, StoresHundredthsRoundedDown) {
    UseMetric = GetParam().metric ? MetricBit : 0;
    EXPECT_EQ(Layout::FNCalcMarginNumber(GetParam().text), GetParam().hundredths);
    EXPECT_TRUE(pf::script::Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MarginNumber,
    ::testing::Values(TextCase{"ThreeQuarterInch", false, 75, ".75"}, TextCase{"OneInch", false, 100, "1"},
                      TextCase{"ThirdDecimalRoundsDown", false, 75, "0.755"}, TextCase{"EmptyIsZero", false, 0, ""},
                      TextCase{"WordsAreZero", false, 0, "wide"}, TextCase{"Millimetres", true, 74, "19"},
                      TextCase{"Negative", false, -50, "-.5"}),
    [](const auto& row) { return std::string(row.param.name); });

using MarginNumberLimit = ShowTables;

TEST_F(MarginNumberLimit, MoreThanThreeHundredTwentyInchesIsRefused) {
    EXPECT_EQ(Layout::FNCalcMarginNumber("400"), std::nullopt);
    EXPECT_EQ(Layout::FNCalcMarginNumber("-400"), std::nullopt);
    EXPECT_EQ(Layout::FNCalcMarginNumber("1e40"), std::nullopt);
    EXPECT_EQ(Layout::FNCalcMarginNumber("320"), 32000);
    EXPECT_EQ(Layout::FNCalcMarginNumber("-320"), -32000);
    EXPECT_TRUE(pf::script::Messages().empty());
}

class MarginsWindow : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        gPwork = KindChannel;
        PworkTitle = "Channel Hookup";
        for (int kind = 0; kind <= LastKind; ++kind) {
            for (int side = MarginTop; side <= MarginRight; ++side) Margins(kind, side) = 50;
            ShortHt(kind) = 0;
        }
    }
    void TearDown() override {
        ReleaseWindow<MarginsWnd>();
        pf::ThePrinter().SetOrigin(0, 0);
        ShowTables::TearDown();
    }
    static MarginsWnd& W() { return TheMarginsWnd(); }
    static void TypeMargins(const char* top, const char* bottom, const char* left, const char* right) {
        W().TopMarginEF.SetText(top);
        W().BottomMarginEF.SetText(bottom);
        W().LeftMarginEF.SetText(left);
        W().RightMarginEF.SetText(right);
    }
};

TEST_F(MarginsWindow, ShowsTheKindsMarginsAndThePrintersMinimums) {
    Margins(KindChannel, MarginRight) = 100;
    ShortHt(KindChannel) = 25;
    MarginsWnd::Open();
    EXPECT_EQ(WindowOpen(MarginsWnd::WindowNumber), -1);
    EXPECT_EQ(W().LayoutType.Caption(), "Margins for Channel Hookup");
    EXPECT_EQ(W().TopMarginEF.Text(), ".50");
    EXPECT_EQ(W().RightMarginEF.Text(), "1.00");
    EXPECT_EQ(W().ShortHtEF.Text(), ".25");
    EXPECT_EQ(W().Inches[4].Caption(), "in.");
    // The test printer: 600 dpi, borders of 120 pixels at top and bottom and
    // 100 at the sides; each minimum clears one pixel more, the bottom two.
    EXPECT_EQ(W().MinimumT.Caption(), "(.21 minimum)");
    EXPECT_EQ(W().MinimumB.Caption(), "(.21 minimum)");
    EXPECT_EQ(W().MinimumL.Caption(), "(.17 minimum)");
    EXPECT_EQ(W().MinimumR.Caption(), "(.17 minimum)");
}

TEST_F(MarginsWindow, MetricShowsMillimetres) {
    UseMetric = MetricBit;
    MarginsWnd::Open();
    EXPECT_EQ(W().TopMarginEF.Text(), "13");
    EXPECT_EQ(W().ShortHtEF.Text(), "");
    EXPECT_EQ(W().Inches[0].Caption(), "mm");
    EXPECT_EQ(W().MinimumL.Caption(), "(4 minimum)");
}

TEST_F(MarginsWindow, OkRaisesAMarginBelowTheMinimumWithTheMessage) {
    MarginsWnd::Open();
    TypeMargins(".50", ".50", ".10", "wide");
    W().ShortHtEF.SetText("-.3");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the margins raised
    pf::user::Click(W().OKBtn);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, kNarrowMargins);
    EXPECT_EQ(Margins(KindChannel, MarginLeft), 17);
    EXPECT_EQ(Margins(KindChannel, MarginRight), 17);
    EXPECT_EQ(Margins(KindChannel, MarginTop), 50);
    EXPECT_EQ(ShortHt(KindChannel), -30);  // a short header has no minimum
    EXPECT_EQ(Margins(KindDimmer, MarginLeft), 50);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_EQ(WindowOpen(MarginsWnd::WindowNumber), 0);
}

TEST_F(MarginsWindow, TheStoredValuesTypedAgainChangeNothing) {
    MarginsWnd::Open();
    pf::user::Click(W().OKBtn);  // the first repairs the bare test layout
    DocDirty(DocLayouts) = 0;
    MarginsWnd::Open();
    pf::user::Click(W().OKBtn);
    EXPECT_EQ(DocDirty(DocLayouts), 0);
    EXPECT_TRUE(pf::script::Messages().empty());

    MarginsWnd::Open();
    W().RightMarginEF.SetText(".6");
    pf::user::Click(W().OKBtn);
    EXPECT_EQ(Margins(KindChannel, MarginRight), 60);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

TEST_F(MarginsWindow, UseForAllCopiesTheRaisedValuesToEveryKind) {
    MarginsWnd::Open();
    TypeMargins("0", "1", ".21", ".75");
    W().ShortHtEF.SetText(".3");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::Click(W().UseAllBtn);
    for (int kind = 0; kind <= LastKind; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Margins(kind, MarginTop), 21);
        EXPECT_EQ(Margins(kind, MarginBottom), 100);
        EXPECT_EQ(Margins(kind, MarginLeft), 21);
        EXPECT_EQ(Margins(kind, MarginRight), 75);
        EXPECT_EQ(ShortHt(kind), 30);
    }
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

// A dimension the 16-bit table or the paper cannot hold: its message, nothing
// stored, the window left open with what was typed, and no error anywhere.
struct RefusedCase {
    const char* name;
    bool metric;
    const char* top;
    const char* bottom;
    const char* left;
    const char* right;
    const char* shortHt;
    const char* named;  // the text the message names
};
class RefusedMargins : public MarginsWindow, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedMargins, GetTheOutOfRangeMessageAndStoreNothing) {
    const RefusedCase& c = GetParam();
    UseMetric = c.metric ? MetricBit : 0;
    for (pf::CommandButton* button : {&W().OKBtn, &W().UseAllBtn}) {
        SCOPED_TRACE(button->Name());
        const std::size_t before = pf::script::Messages().size();
        MarginsWnd::Open();
        TypeMargins(c.top, c.bottom, c.left, c.right);
        W().ShortHtEF.SetText(c.shortHt);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::user::Click(*button);
        ASSERT_EQ(pf::script::Messages().size(), before + 1);
        EXPECT_EQ(pf::script::Messages().back().prompt,
                  std::string("Sorry!\r\nDimension: ") + c.named + "\r\nis outside of legal ranges");
        EXPECT_EQ(pf::script::Messages().back().style & pf::vbCritical, pf::vbCritical);
        for (int kind = 0; kind <= LastKind; ++kind)
            for (int side = MarginTop; side <= MarginRight; ++side) ASSERT_EQ(Margins(kind, side), 50);
        EXPECT_EQ(ShortHt(KindChannel), 0);
        EXPECT_EQ(DocDirty(DocLayouts), 0);
        EXPECT_EQ(WindowOpen(MarginsWnd::WindowNumber), -1);
        EXPECT_EQ(W().TopMarginEF.Text(), c.top);
    }
}

// The test printer's paper: 8.5 by 11 inches.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedMargins,
    ::testing::Values(RefusedCase{"TopBeyondThePaper", false, "99", ".5", ".5", ".5", "0", "99"},
                      RefusedCase{"BeyondTheTable", false, "1e9", ".5", ".5", ".5", "0", "1e9"},
                      RefusedCase{"NegativeBeyondTheTable", false, ".5", "-1e9", ".5", ".5", "0", "-1e9"},
                      RefusedCase{"BeyondASingle", false, ".5", ".5", "1e40", ".5", "0", "1e40"},
                      RefusedCase{"BottomLeavesNoRoom", false, ".5", "10.75", ".5", ".5", "0", "10.75"},
                      RefusedCase{"TopAndBottomMeet", false, "5.5", "5.5", ".5", ".5", "0", "5.5"},
                      RefusedCase{"LessThanHalfAnInchBetween", false, "5.26", "5.25", ".5", ".5", "0", "5.26"},
                      RefusedCase{"LeftAndRightMeet", false, ".5", ".5", "4", "4.3", "0", "4.3"},
                      RefusedCase{"MillimetresBeyondThePaper", true, "280", "13", "13", "13", "0", "280"},
                      RefusedCase{"ShortHeaderBelowThePrintArea", false, ".5", ".5", ".5", ".5", "10.5", "10.5"},
                      RefusedCase{"ShortHeaderBeyondTheTable", false, ".5", ".5", ".5", ".5", "-1e9", "-1e9"},
                      RefusedCase{"BeyondEveryNumber", false, ".5", ".5", ".5", "1e400", "0", "1e400"},
                      RefusedCase{"MillimetresBelowEveryNumber", true, "-1e400", "13", "13", "13", "0", "-1e400"},
                      RefusedCase{"ShortHeaderBeyondEveryNumber", false, ".5", ".5", ".5", ".5", "1e400", "1e400"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MarginsWindow, MarginsLeavingHalfAnInchAreTaken) {
    MarginsWnd::Open();
    TypeMargins("5.25", "5.25", "4", "4");
    W().ShortHtEF.SetText(".5");
    pf::user::Click(W().OKBtn);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(Margins(KindChannel, MarginTop), 525);
    EXPECT_EQ(Margins(KindChannel, MarginRight), 400);
    EXPECT_EQ(ShortHt(KindChannel), 50);
    EXPECT_EQ(WindowOpen(MarginsWnd::WindowNumber), 0);
}

TEST_F(MarginsWindow, CancelWritesNothing) {
    MarginsWnd::Open();
    TypeMargins("1", "1", "1", "1");
    pf::user::Click(W().CancelBtn);
    EXPECT_EQ(Margins(KindChannel, MarginTop), 50);
    EXPECT_EQ(DocDirty(DocLayouts), 0);
    EXPECT_EQ(WindowOpen(MarginsWnd::WindowNumber), 0);
}

}  // namespace

}  // namespace margins_test
