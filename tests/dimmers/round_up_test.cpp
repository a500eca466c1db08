// tests/dimmers/round_up_test.cpp: rounding up to the next multiple and to a whole number.
#include <gtest/gtest.h>

#include <string>

#include "dimmers/round_up.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "state/error_state.h"
#include "support/ShowTables.h"

namespace round_up_test {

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

struct WholeCase {
    const char* name;
    float x;
    int32_t want;
    int32_t error;
};

class WholeNumber : public ShowTables, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(WholeNumber, IsTheCeilingOrZeroAfterAnError) {
    const WholeCase& c = GetParam();
    if (c.error) pf::script::QueueModal([](pf::Form& form) { pf::user::Click(*form.FindControl("cmdContinue")); });
    EXPECT_EQ(Utilities::FNLongRU(c.x), c.want);
    EXPECT_EQ(pf::script::ModalWindows().size(), c.error ? 1u : 0u);
    if (!c.error) return;
    EXPECT_EQ(LastError.procedure, "FNLongRU");
    EXPECT_EQ(LastError.module, "Utilities");
    EXPECT_EQ(LastError.number, c.error);
}

INSTANTIATE_TEST_SUITE_P(Values, WholeNumber,
                         ::testing::Values(WholeCase{"Zero", 0.0f, 0, 0}, WholeCase{"Fraction", 0.3f, 1, 0},
                                           WholeCase{"NegativeFraction", -0.3f, 0, 0}, WholeCase{"Whole", 2.0f, 2, 0},
                                           WholeCase{"AboveWhole", 2.01f, 3, 0}, WholeCase{"Negative", -2.5f, -2, 0},
                                           WholeCase{"PastThirtyTwoBits", 3.0e9f, 0, pf::ErrOverflow},
                                           WholeCase{"FarBelow", -3.0e9f, 0, pf::ErrOverflow}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace round_up_test
