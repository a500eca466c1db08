// tests/app/wiring_test.cpp: an error that leaves an event handler reaches the
// error window under the handler's and its window's names, and the program
// goes on.
#include <gtest/gtest.h>

#include "app/wiring.h"
#include "core/frmError.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/handlers.h"
#include "state/error_state.h"
#include "support/ShowTables.h"

namespace wiring_test {

namespace {

class BoomWnd : public pf::Form {
public:
    BoomWnd() : Form("BoomWnd", 3000, 1500) {
        BoomBtn.Move(120, 120, 1200, 375);
        BoomBtn.Click = [] { pf::Raise(pf::ErrOverflow); };
    }
    pf::CommandButton BoomBtn{this, "BoomBtn"};
};

class HandlerWiring : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        previous_ = pf::SetHandlerErrorSink({});
        Init::ConnectHandlerErrors();
    }
    void TearDown() override {
        pf::SetHandlerErrorSink(previous_);
        ShowTables::TearDown();
    }
    pf::HandlerErrorSink previous_;
};

TEST_F(HandlerWiring, AnOverflowInAClickOpensTheErrorWindowAndTheProgramGoesOn) {
    BoomWnd window;
    window.Show(pf::vbModeless);
    pf::script::QueueModal([](pf::Form& form) { pf::user::Click(*form.FindControl("cmdContinue")); });
    pf::user::Click(window.BoomBtn);
    EXPECT_EQ(LastError.number, pf::ErrOverflow);
    EXPECT_EQ(LastError.procedure, "BoomBtn_Click");
    EXPECT_EQ(LastError.module, "BoomWnd");
    EXPECT_TRUE(window.Visible());
    window.Unload();
}

}  // namespace

}  // namespace wiring_test
