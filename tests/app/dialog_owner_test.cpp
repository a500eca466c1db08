// tests/app/dialog_owner_test.cpp: a box asked from the always-on-top error
// window belongs to it, so that it opens above the window, not beneath.
#include <gtest/gtest.h>

#include "core/frmError.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "support/ShowTables.h"

namespace dialog_owner_test {

using DialogOwner = ShowTables;

TEST_F(DialogOwner, HelpAskedFromTheErrorWindowIsOwnedByIt) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueModal([](pf::Form& form) {
        pf::user::Click(*form.FindControl("cmdHelp"));
        pf::user::Click(*form.FindControl("cmdContinue"));
    });
    frmError::ErrMsg("FNExample", "QW1", 1, 5);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].title, "Error Help");
    EXPECT_EQ(pf::script::Messages()[0].owner, "frmError");
}

}  // namespace dialog_owner_test
