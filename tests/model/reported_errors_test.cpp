// tests/model/reported_errors_test.cpp: the value helpers that answer their
// own failures: each reports under its own name and returns what it holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/frmError.h"
#include "model/numbers.h"
#include "model/selection.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "state/error_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"

namespace reported_errors_test {

struct ReportedCase {
    const char* name;
    std::function<int(void)> call;  // the helper's result, 0 for none
    const char* procedure;
    int32_t number;
};
class ReportedErrorTest : public ShowTables, public ::testing::WithParamInterface<ReportedCase> {};

TEST_P(ReportedErrorTest, ReportsUnderItsOwnNameAndReturnsNothing) {
    gSel(0) = 5;
    pf::script::QueueModal([](pf::Form& form) { pf::user::Click(*form.FindControl("cmdContinue")); });
    int result = -99;
    EXPECT_NO_THROW(result = GetParam().call());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(pf::script::ModalWindows().size(), 1u);
    EXPECT_EQ(LastError.procedure, GetParam().procedure);
    EXPECT_EQ(LastError.module, "QW2");
    EXPECT_EQ(LastError.line, 1);
    EXPECT_EQ(LastError.number, GetParam().number);
    EXPECT_EQ(gSel(0), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ReportedErrorTest,
    ::testing::Values(
        ReportedCase{"SetBit31Overflows",
                     [] {
                         QW2::SetTheBit(0, 31);
                         return 0;
                     },
                     "SetTheBit", pf::ErrOverflow},
        ReportedCase{"SetPastTheLastRow",
                     [] {
                         QW2::SetTheBit(5001, 0);
                         return 0;
                     },
                     "SetTheBit", pf::ErrSubscript},
        ReportedCase{"UnSetBeforeTheFirstRow",
                     [] {
                         QW2::UnSetTheBit(-1, 0);
                         return 0;
                     },
                     "UnSetTheBit", pf::ErrSubscript},
        ReportedCase{"TestBit31Overflows", [] { return int(QW2::FNTestTheBit(0, 31)); }, "FNTestTheBit",
                     pf::ErrOverflow},
        ReportedCase{"RWPastSixteenBits", [] { return int(QW2::FNRW(40000.0f)); }, "FNRW", pf::ErrOverflow},
        ReportedCase{"RWNegativePastSixteenBits", [] { return int(QW2::FNRW(-32768.5f)); }, "FNRW", pf::ErrOverflow},
        ReportedCase{"RoundWholePastSixteenBits", [] { return int(QW2::FNRoundWhole(32767.5f)); }, "FNRoundWhole",
                     pf::ErrOverflow}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace reported_errors_test
