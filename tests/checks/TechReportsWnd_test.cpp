// tests/checks/TechReportsWnd_test.cpp: the Technical Reports window as
// Utilities > Tech Reports... opens it: the ticks it opens with, the list's
// clicks and scrolling, the check-mark button, the System field, and what
// OK and Cancel keep.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "checks/TechReportsWnd.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "state/checks_state.h"
#include "state/dimmer_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"

namespace TechReportsWnd_test {

namespace {

class TechReportsWindow : public MainWindowShown {
protected:
    TechReportsWindow() : MainWindowShown(StartUp::FactoryLayouts) {}
    void TearDown() override {
        ReleaseWindow<TechReportsWnd>();
        MainWindowShown::TearDown();
    }

    // Utilities > Tech Reports..., the user's doing in the window done by act.
    static void Open(std::function<void(TechReportsWnd&)> act) {
        pf::script::QueueModal([act](pf::Form& f) {
            auto& w = dynamic_cast<TechReportsWnd&>(f);
            pf::user::Paint(w);
            act(w);
        });
        pf::user::ChooseMenu(TheDisplayWnd().TechReportsItem);
    }
    // A press on shown row `row` (0 the first shown), a little below its top.
    static void PressRow(TechReportsWnd& w, int row) {
        pf::Surface& s = w.Surface();
        s.SetFontFace("Arial");
        s.SetFontPoints(10);
        const int pitch = pf::CInt(s.MeasureHeight("Testy")) + Px;
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 3000, TechReportsWnd::ListTop + row * pitch + 2 * Px);
    }
    static int Ticked() {
        int count = 0;
        for (int report = 1; report <= 12; ++report)
            if (ScratchList(report) == -1) ++count;
        return count;
    }
};

TEST_F(TechReportsWindow, OpensWithTheKeptTicksAndCancelKeepsOnlyTheSystem) {
    TechReportChoices(3) = -1;
    gSysNum = SystemA;
    Open([](TechReportsWnd& w) {
        EXPECT_EQ(WindowOpen(TechReportsWnd::WindowNumber), -1);
        EXPECT_EQ(w.Caption(), "Technical Reports");
        EXPECT_EQ(ScratchList(3), -1);
        EXPECT_EQ(w.StatusTxt.Caption(), "Reports selected:  1");
        pf::user::Click(w.CheckAllBtn);
        EXPECT_EQ(Ticked(), 0);
        EXPECT_EQ(w.StatusTxt.Caption(), "Reports selected:  0");
        pf::user::Click(w.CheckAllBtn);
        EXPECT_EQ(Ticked(), 12);
        EXPECT_EQ(w.StatusTxt.Caption(), "Reports selected:  12");
        pf::script::QueuePopupChoice("SysItem", SystemC);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, TechReportsWnd::SystemField.left + 100,
                          TechReportsWnd::SystemField.top + 100);
        pf::user::Click(w.TechCnclBtn);
    });
    EXPECT_EQ(pf::script::ModalWindows(), std::vector<std::string>{"TechReportsWnd"});
    EXPECT_EQ(gSysNum, SystemC);
    EXPECT_EQ(WindowOpen(TechReportsWnd::WindowNumber), 0);
    for (int report = 0; report <= 20; ++report) EXPECT_EQ(TechReportChoices(report), report == 3 ? -1 : 0) << report;
    EXPECT_EQ(SpecialQueue(0), 0);
}

TEST_F(TechReportsWindow, PressesTickTheRowUnderThemInsideTheListOnly) {
    Open([](TechReportsWnd& w) {
        PressRow(w, 0);
        PressRow(w, 1);
        PressRow(w, 1);
        EXPECT_EQ(ScratchList(1), -1);
        EXPECT_EQ(ScratchList(2), 0);
        // Below the list's box and left of it nothing is ticked.
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 3000, TechReportsWnd::ListBottom);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, TechReportsWnd::ListLeft - Px, TechReportsWnd::ListTop + 2 * Px);
        EXPECT_EQ(Ticked(), 1);
        // Scrolled to its end, the list shows the last report first.
        pf::user::DragThumb(w.TechScrollBar, 12);
        PressRow(w, 0);
        EXPECT_EQ(ScratchList(12), -1);
        EXPECT_EQ(w.StatusTxt.Caption(), "Reports selected:  2");
        pf::user::Click(w.TechCnclBtn);
    });
}

TEST_F(TechReportsWindow, OkKeepsTheTicksAndQueuesTheReports) {
    DocDirty(DocSettings) = 0;
    Open([](TechReportsWnd& w) {
        PressRow(w, 1);
        pf::user::Click(w.TechOKBtn);
    });
    EXPECT_EQ(TechReportChoices(2), -1);
    EXPECT_EQ(TechReportChoices(1), 0);
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_EQ(gProgressType, -1);
    ASSERT_EQ(SpecialQueue(0), 1);
    EXPECT_EQ(SpecialQueue(1), ActionTechReportsStart);
    EXPECT_EQ(WindowOpen(TechReportsWnd::WindowNumber), 0);
}

TEST_F(TechReportsWindow, SystemOutsideAToFShowsAsA) {
    gSysNum = 9;
    Open([](TechReportsWnd& w) {
        EXPECT_EQ(gSysNum, SystemA);
        EXPECT_TRUE(w.SysItem[0].Checked());
        pf::user::Click(w.TechCnclBtn);
    });
}

}  // namespace

}  // namespace TechReportsWnd_test
