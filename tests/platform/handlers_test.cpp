// tests/platform/handlers_test.cpp: an error that leaves one of the program's
// handlers stops at the platform's boundary: the sink gets its number and the
// handler's names, and the program goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/handlers.h"
#include "platform/windows/input.h"
#include "platform/windows/menu.h"
#include "support/ShowTables.h"
#include "support/raised_error.h"

namespace handlers_test {

namespace {

// A window whose handlers raise errors where a test asks them to.
class FailingWnd : public pf::Form {
public:
    FailingWnd() : Form("FailingWnd", 6000, 3000) {
        BoomBtn.Move(120, 120, 1200, 375);
        BoomBtn.Click = [] { pf::Raise(pf::ErrOverflow); };
        OKBtn.Move(120, 600, 1200, 375);
        OKBtn.Click = [this] { ++okClicks; };
        NameTxt.Move(120, 1080, 2000, 315);
        NameTxt.KeyPress = [](int&) { pf::Raise(pf::ErrTypeMismatch); };
        Pick.Wire([](pf::CommandButton& button, int i) {
            button.Move(1500, 120 + 480 * i, 1200, 375);
            button.Click = [i] { pf::Raise(100 + i); };
        });
        BoomItem.Click = [] { pf::Raise(pf::ErrSubscript); };
    }

    int okClicks = 0;
    bool failLoad = false, failPaint = false, failQuery = false;

    pf::CommandButton BoomBtn{this, "BoomBtn"};
    pf::CommandButton OKBtn{this, "OKBtn"};
    pf::TextBox NameTxt{this, "NameTxt"};
    pf::ControlArray<pf::CommandButton> Pick{this, "Pick", 0, 1};
    pf::CheckBox Tick{this, "Tick"};
    pf::Menu FileMenu{this, "FileMenu", "&File"};
    pf::Menu BoomItem{&FileMenu, "BoomItem", "&Boom"};

protected:
    void Form_Load() override {
        if (failLoad) pf::Raise(pf::ErrOverflow);
    }
    void Form_Paint() override {
        if (failPaint) pf::Raise(pf::ErrOutOfMemory);
    }
    void Form_QueryUnload(int&, int) override {
        if (failQuery) pf::Raise(pf::ErrPathNotFound);
    }
};

// The sink records what reaches it instead of failing the test.
class HandlerErrors : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        previous_ = pf::SetHandlerErrorSink([this](const pf::HandlerError& e) { errors.push_back(e); });
    }
    void TearDown() override {
        pf::SetHandlerErrorSink(previous_);
        ShowTables::TearDown();
    }
    std::vector<pf::HandlerError> errors;

private:
    pf::HandlerErrorSink previous_;
};

}  // namespace

TEST_F(HandlerErrors, ClickRaisingSixReachesTheSinkWithItsNamesAndTheProgramGoesOn) {
    FailingWnd w;
    w.Show();
    pf::user::Click(w.BoomBtn);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 6);
    EXPECT_EQ(errors[0].description, "Overflow");
    EXPECT_EQ(errors[0].window, "FailingWnd");
    EXPECT_EQ(errors[0].control, "BoomBtn");
    EXPECT_EQ(errors[0].event, "Click");
    EXPECT_EQ(errors[0].Procedure(), "BoomBtn_Click");
    pf::user::Click(w.OKBtn);
    EXPECT_EQ(w.okClicks, 1);
    EXPECT_TRUE(w.Visible());
}

namespace {

struct SiteCase {
    const char* name;
    std::function<void(FailingWnd&)> act;
    int number;
    const char* procedure;  // as the sink names it
    int index;
};

class HandlerSites : public HandlerErrors, public ::testing::WithParamInterface<SiteCase> {};

}  // namespace

TEST_P(HandlerSites, ErrorLeavingTheHandlerIsReportedOnceWithItsSite) {
    FailingWnd w;
    w.Show();
    GetParam().act(w);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, GetParam().number);
    EXPECT_EQ(errors[0].window, "FailingWnd");
    EXPECT_EQ(errors[0].Procedure(), GetParam().procedure);
    EXPECT_EQ(errors[0].index, GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Sites, HandlerSites,
                         ::testing::Values(SiteCase{"ArrayElement", [](FailingWnd& w) { pf::user::Click(w.Pick[1]); },
                                                    101, "Pick_Click", 1},
                                           SiteCase{"MenuItem", [](FailingWnd& w) { pf::user::ChooseMenu(w.BoomItem); },
                                                    9, "BoomItem_Click", -1},
                                           SiteCase{"PopupChoice",
                                                    [](FailingWnd& w) {
                                                        pf::script::QueuePopupChoice("BoomItem");
                                                        w.PopupMenu(w.FileMenu, 0, 0);
                                                    },
                                                    9, "BoomItem_Click", -1},
                                           SiteCase{"KeyPress",
                                                    [](FailingWnd& w) {
                                                        w.NameTxt.SetFocus();
                                                        pf::user::Type(w, "a");
                                                    },
                                                    13, "NameTxt_KeyPress", -1},
                                           SiteCase{"Paint",
                                                    [](FailingWnd& w) {
                                                        w.failPaint = true;
                                                        pf::user::Paint(w);
                                                    },
                                                    7, "Form_Paint", -1},
                                           SiteCase{"CloseBox",
                                                    [](FailingWnd& w) {
                                                        w.failQuery = true;
                                                        pf::user::CloseBox(w);
                                                    },
                                                    76, "Form_QueryUnload", -1}),
                         [](const auto& row) { return std::string(row.param.name); });

// The scripted user of a modal window stands where the window system would.
TEST_F(HandlerErrors, ErrorFromTheScriptedUserOfAModalWindowStopsAtTheBoundary) {
    pf::Form dialog("DialogWnd");
    pf::script::QueueModal([](pf::Form& f) {
        f.Hide();
        pf::Raise(5);
    });
    dialog.Show(pf::vbModal);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 5);
    EXPECT_EQ(errors[0].window, "DialogWnd");
    EXPECT_EQ(errors[0].Procedure(), "ScriptedUser");
}

TEST_F(HandlerErrors, TimerTickRaisingReachesTheSinkAndTheTimerGoesOn) {
    FailingWnd w;
    pf::Timer timer{&w, "Timer1"};
    int ticks = 0;
    timer.Tick = [&ticks] {
        ++ticks;
        pf::Raise(pf::ErrOverflow);
    };
    timer.SetInterval(1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ticks < 2 && std::chrono::steady_clock::now() < until) {
        pf::DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    timer.SetEnabled(false);
    ASSERT_GE(ticks, 2);
    EXPECT_EQ(errors.size(), static_cast<std::size_t>(ticks));
    EXPECT_EQ(errors[0].Procedure(), "Timer1_Timer");
    EXPECT_EQ(errors[0].window, "FailingWnd");
}

TEST_F(HandlerErrors, FailedQueryUnloadFromTheCloseBoxKeepsTheWindow) {
    FailingWnd w;
    w.Show();
    w.failQuery = true;
    pf::user::CloseBox(w);
    EXPECT_TRUE(w.Loaded());
    w.failQuery = false;
    pf::user::CloseBox(w);
    EXPECT_FALSE(w.Loaded());
}

// Handlers the program sets off itself are part of its call: the error
// travels to that caller, and the sink hears nothing.
TEST_F(HandlerErrors, HandlerSetOffByCodeHandsTheErrorToTheCaller) {
    FailingWnd w;
    w.failLoad = true;
    EXPECT_EQ(RaisedError([&] { w.Show(); }), pf::ErrOverflow);
    w.Tick.Click = [] { pf::Raise(pf::ErrSubscript); };
    EXPECT_EQ(RaisedError([&] { w.Tick.SetValue(pf::vbChecked); }), pf::ErrSubscript);
    w.NameTxt.Change = [] { pf::Raise(pf::ErrTypeMismatch); };
    EXPECT_EQ(RaisedError([&] { w.NameTxt.SetText("new"); }), pf::ErrTypeMismatch);
    EXPECT_TRUE(errors.empty());
}

TEST_F(HandlerErrors, WithoutASinkTheErrorIsWrittenToStderrAndTheProgramGoesOn) {
    pf::SetHandlerErrorSink({});
    FailingWnd w;
    w.Show();
    ::testing::internal::CaptureStderr();
    pf::user::Click(w.BoomBtn);
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("error 6 (Overflow) in FailingWnd.BoomBtn_Click"), std::string::npos) << written;
    pf::user::Click(w.OKBtn);
    EXPECT_EQ(w.okClicks, 1);
}

}  // namespace handlers_test
