// tests/print/print_dialog_activation_test.cpp: a print job's dialog on the
// real path, answered by keys: the window the user was in when it opened is
// active again as it closes, not the main window, so that a report just
// shown in the Reports window stays in front of the main window.
#include <gtest/gtest.h>

#include "core/scoped_value.h"
#include "platform/drawing/printer.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/key_codes.h"
#include "print/choose_printer.h"
#include "state/worksheet_state.h"
#include "support/real_user.h"

namespace print_dialog_activation_test {

namespace {

struct AnswerCase {
    const char* name;
    int key;
    int16_t result;
};

class PrintDialogActivation : public real::RealPath, public ::testing::WithParamInterface<AnswerCase> {};

}  // namespace

TEST_P(PrintDialogActivation, LeavesTheWindowActiveBeforeItActiveAgain) {
    pf::SelectPrinter("PDF");
    pf::Form main("DisplayWnd", 9000, 6000);
    main.Show();
    const ScopedValue<pf::Form*> mainWindow(DisplayWndForm, &main);
    pf::Form reports("ReportsWnd", 6000, 4000);
    reports.Show();
    ASSERT_EQ(pf::ActiveForm(), &reports);
    const int key = GetParam().key;
    real::WhenModalOpens([key] { real::Key(key); });
    EXPECT_EQ(Print2::FNChoosePrinter(), GetParam().result);
    EXPECT_EQ(pf::ActiveForm(), &reports) << "as the call returns";
    // The window system's own focus events come later: they must agree.
    pf::DoEvents();
    EXPECT_EQ(pf::ActiveForm(), &reports) << "once the window system's events are in";
}

INSTANTIATE_TEST_SUITE_P(Answers, PrintDialogActivation,
                         ::testing::Values(AnswerCase{"Cancelled", pf::vbKeyEscape, 0},
                                           AnswerCase{"Accepted", pf::vbKeyReturn, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace print_dialog_activation_test
