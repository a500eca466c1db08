// tests/print/printing_limits_test.cpp: the Limits window opened from the
// main window's Limits menu and from the Printouts window's Limit field: the
// kinds, the condition, the label, OK and Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/phrase_lists.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "print/PrintChoicesWnd.h"
#include "print/PrintingLimitsWnd.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/print_choices_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/PopWnd.h"
#include "worksheet/menu_enabling.h"

namespace printing_limits_test {

namespace {

class Limits : public MainWindowShown {
protected:
    void TearDown() override {
        ReleaseWindow<PrintingLimitsWnd>();
        ReleaseWindow<PrintChoicesWnd>();
        MainWindowShown::TearDown();
    }
    // Utilities > Limits > limit n, with the user's actions in the window.
    static void EditLimit(int n, const std::function<void(PrintingLimitsWnd&)>& actions) {
        pf::script::QueueModal([actions](pf::Form& f) {
            auto& w = static_cast<PrintingLimitsWnd&>(f);
            actions(w);
            if (w.Visible()) pf::user::Click(w.LmtOKBtn);
        });
        pf::user::ChooseMenu(TheDisplayWnd().Limit1Item[n]);
    }
};

TEST_F(Limits, OnlyWithEveryKindTickedStoresAnyKindAndReopensSo) {
    EditLimit(2, [](PrintingLimitsWnd& w) {
        pf::user::Click(w.LmtAllBtn[1]);
        for (int k = 0; k < 6; ++k) pf::user::Click(*w.KindBox(k));
    });
    EXPECT_EQ(CurrentLimit, 2);
    EXPECT_EQ(LimitKinds(2), 63);
    EditLimit(2, [](PrintingLimitsWnd& w) {
        EXPECT_TRUE(w.LmtAllBtn[0].Value());
        EXPECT_FALSE(w.LmtAllBtn[1].Value());
        pf::user::Click(w.LmtAllBtn[1]);
        pf::user::Click(w.LmtLightsBtn);
        pf::user::Click(w.LmtPowerBtn);
    });
    EXPECT_EQ(LimitKinds(2), 1 + 16);
    EXPECT_TRUE(TheDisplayWnd().Limit1Item[2].Checked());
}

TEST_F(Limits, ANeverSetLimitOpensWithOnlyTheMarkIsAndItsDefaultLabel) {
    CurrentLimit = 4;
    LimitLabel(4).clear();
    {
        PrintingLimitsWnd& w = ThePrintingLimitsWnd();
        w.Load();
        EXPECT_TRUE(w.LmtAllBtn[1].Value());
        for (int k = 0; k < 6; ++k) EXPECT_EQ(w.KindBox(k)->Value(), 0) << k;
        EXPECT_EQ(w.LmtAndBtn.Value(), 1);
        EXPECT_TRUE(w.Menu114Item[0].Checked());
        EXPECT_TRUE(w.LmtIsBtn[0].Value());
        EXPECT_EQ(w.LmtMenuTxt.Text(), "Limit 4");
        EXPECT_EQ(w.LmtTxt.Text(), "");
        pf::user::Click(w.LmtOKBtn);
    }
    EXPECT_EQ(LimitKinds(4), 0);
    EXPECT_EQ(LimitCategory(4), 0);
}

TEST_F(Limits, ANeverSetLimitGoesByOneNameInTheMenuAndTheWindow) {
    Adding::AdjustMenus();  // as the Utilities menu drops down
    EXPECT_EQ(TheDisplayWnd().Limit1Item[5].Caption(), "Limit 5");
    EditLimit(5, [](PrintingLimitsWnd& w) { EXPECT_EQ(w.LmtMenuTxt.Text(), "Limit 5"); });
    EXPECT_EQ(LimitLabel(5), "Limit 5");
}

TEST_F(Limits, AnEmptyLabelIsStoredAsTheLimitsNumberAndTheTextAsTyped) {
    LimitLabel(3) = "Balcony";
    EditLimit(3, [](PrintingLimitsWnd& w) {
        EXPECT_EQ(w.LmtMenuTxt.Text(), "Balcony");
        w.LmtMenuTxt.SetText("");
        w.LmtTxt.SetText("  FOH ");
        pf::user::Click(w.LmtIsBtn[2]);
    });
    EXPECT_EQ(LimitLabel(3), "Limit 3");
    EXPECT_EQ(LimitText(3), "  FOH ");
    EXPECT_EQ(LimitOperator(3), 2);
    EXPECT_EQ(TheDisplayWnd().Limit1Item[3].Caption(), "Limit 3");
    EditLimit(3, [](PrintingLimitsWnd& w) { EXPECT_EQ(w.LmtTxt.Text(), "FOH"); });
}

TEST_F(Limits, IsOnAColorChosenInThePopUpStoresItsSlotAndAddsTheName) {
    EditLimit(1, [](PrintingLimitsWnd& w) {
        pf::script::QueuePopupChoice("Menu114Item", ColorCategory);
        pf::user::ClickAt(w, pf::vbRightButton, 0, 3500, 1100);
        EXPECT_EQ(PopupCategory, ColorCategory);
        pf::user::Click(w.LmtIsBtn[0]);
        w.LmtTxt.SetText("R80");
    });
    EXPECT_EQ(LimitCategory(1), ColorCategory);
    EXPECT_EQ(PhraseText(LimitValue(1), ColorList), "R80");
}

TEST_F(Limits, TheCategoryFieldTakesPressesInsideItsFixedZoneOnly) {
    EditLimit(1, [](PrintingLimitsWnd& w) {
        for (auto [x, y] : {std::pair{3479, 1100}, std::pair{5980, 1100}, std::pair{4000, 1350}})
            pf::user::ClickAt(w, pf::vbLeftButton, 0, x, y);
        EXPECT_TRUE(pf::script::PopupMenus().empty());
        pf::script::QueuePopupChoice("");
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 5979, 1349);
        EXPECT_EQ(pf::script::PopupMenus(), std::vector<std::string>{"LimitsMenu114"});
        // A category chosen while "and" is clear is not stored.
        pf::user::Click(w.LmtAndBtn);
    });
    EXPECT_EQ(LimitCategory(1), -1);
    EXPECT_EQ(LimitValue(1), -32000);
}

// The ways out that keep nothing: Cancel, and the window manager's close.
struct WayOut {
    const char* name;
    void (*close)(PrintingLimitsWnd& w);
};

void PrintTo(const WayOut& way, std::ostream* os) { *os << way.name; }

class LimitsLeft : public Limits, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LimitsLeft, WithNoLimitInForceAndTheLimitAsItWas) {
    LimitKinds(4) = 5;
    ThePopWnd().LimitsPopItem[4].SetChecked(true);
    EditLimit(4, [](PrintingLimitsWnd& w) {
        pf::user::Click(w.LmtAllBtn[0]);
        GetParam().close(w);
    });
    EXPECT_FALSE(ThePrintingLimitsWnd().Visible());
    EXPECT_EQ(CurrentLimit, 0);
    EXPECT_EQ(LimitKinds(4), 5);
    EXPECT_TRUE(ThePopWnd().LimitsPopItem[0].Checked());
    EXPECT_FALSE(ThePopWnd().LimitsPopItem[4].Checked());
    EXPECT_TRUE(TheDisplayWnd().Limit1Item[0].Checked());
}

INSTANTIATE_TEST_SUITE_P(WaysOut, LimitsLeft,
                         ::testing::Values(WayOut{"Cancel",
                                                  [](PrintingLimitsWnd& w) { pf::user::Click(w.LmtCancelBtn); }},
                                           WayOut{"CloseBox", [](PrintingLimitsWnd& w) { pf::user::CloseBox(w); }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Limits, ALimitChosenInThePrintoutsWindowOpensTheLimitsWindowOnIt) {
    LimitLabel(6) = "Booms";
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = static_cast<PrintChoicesWnd&>(f);
        pf::user::Paint(w);
        EXPECT_EQ(ThePopWnd().LimitsPopItem[6].Caption(), "Booms");
        pf::script::QueuePopupChoice("LimitsPopItem", 6);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 1600, 4400);
        pf::user::Click(w.PrintCancelBtn);
    });
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = static_cast<PrintingLimitsWnd&>(f);
        EXPECT_EQ(w.LmtMenuTxt.Text(), "Booms");
        w.LmtMenuTxt.SetText("Booms SL");
        pf::user::Click(w.LmtOKBtn);
    });
    pf::user::ChooseMenu(TheDisplayWnd().PrintItem);
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"PrintChoicesWnd", "PrintingLimitsWnd"}));
    EXPECT_EQ(CurrentLimit, 6);
    EXPECT_EQ(LimitLabel(6), "Booms SL");
}

}  // namespace

}  // namespace printing_limits_test
