// tests/dimmers/round_up_test.cpp: rounding up to the next multiple.
#include <gtest/gtest.h>

#include <string>

#include "dimmers/round_up.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "state/error_state.h"
#include "support/ShowTables.h"

namespace {

struct Case {
    const char* name;
    int16_t a, b;
    int16_t want;
    int32_t error;  // reported to the error entry, 0 for none
};

class NextMultiple : public ShowTables, public ::testing::WithParamInterface<Case> {};

TEST_P(NextMultiple, IsAboveAOrZeroAfterAnError) {
    const Case& c = GetParam();
    if (c.error) pf::script::QueueModal([](pf::Form& form) { pf::user::Click(*form.FindControl("cmdContinue")); });
    EXPECT_EQ(Utilities::FNRU(c.a, c.b), c.want);
    EXPECT_EQ(pf::script::ModalWindows().size(), c.error ? 1u : 0u);
    if (!c.error) return;
    EXPECT_EQ(LastError.procedure, "FNRU");
    EXPECT_EQ(LastError.module, "Utilities");
    EXPECT_EQ(LastError.number, c.error);
}

INSTANTIATE_TEST_SUITE_P(Values, NextMultiple,
                         ::testing::Values(Case{"Between", 106, 12, 108, 0}, Case{"OnAMultiple", 108, 12, 120, 0},
                                           Case{"Below", 10, 12, 12, 0}, Case{"Zero", 0, 12, 12, 0},
                                           Case{"SmallNegative", -5, 12, 12, 0}, Case{"Negative", -13, 12, 0, 0},
                                           Case{"PastSixteenBits", 32767, 10, 0, pf::ErrOverflow},
                                           Case{"ByZero", 5, 0, 0, pf::ErrDivisionByZero}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
