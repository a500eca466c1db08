// tests/core/frmError_real_path_test.cpp: the error window as the toolkit
// drives it: the mouse over and in its description box, typing there, and
// the Continue button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/frmError.h"
#include "platform/runtime/files.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "support/real_user.h"

namespace frmError_real_path_test {

namespace {

using ErrorWindowRealPath = real::RealPath;

}  // namespace

TEST_F(ErrorWindowRealPath, TheMouseInTheDescriptionBoxLeavesTheWindowWorking) {
    std::string typed;
    real::WhenModalOpens([&typed] {
        pf::Form* window = pf::ActiveForm();
        ASSERT_TRUE(window && window->Name() == "frmError");
        pf::Control& description = *window->FindControl("txtDesc");
        real::MoveOver(description);
        real::ClickOn(description);
        real::Type("Adding units");
        typed = description.Text();
        real::ClickOn(*window->FindControl("cmdContinue"));
    });
    frmError::ErrMsg("AddingGoBtn_Click", "AddingUnitsWnd", 3, 6, 0);
    EXPECT_EQ(typed, "Adding units");
    const std::string log = pf::ReadAll(pf::ProgramFolder() + "Errors.log");
    EXPECT_NE(log.find("Adding units"), std::string::npos);
}

}  // namespace frmError_real_path_test
