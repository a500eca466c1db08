// tests/app/init_basis_test.cpp: the item ID base of a run.
#include <gtest/gtest.h>

#include <set>

#include "app/init_basis.h"
#include "platform/runtime/datetime.h"
#include "platform/scripting/script.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace init_basis_test {

using InitBasisTest = ShowTables;

TEST_F(InitBasisTest, BaseIsAWholeHundredThousandWithinItsRange) {
    std::set<int32_t> bases;
    pf::SetTestClock({2026, 3, 1, 9, 0, 0});
    for (int k = 0; k < 200; ++k) {
        pf::AdvanceTestClock(0.37);
        Init::InitBasis();
        ASSERT_EQ(ItemIdBase % 100000, 0) << ItemIdBase;
        ASSERT_GE(ItemIdBase, 100000);
        ASSERT_LE(ItemIdBase, 999900000);
        bases.insert(ItemIdBase);
    }
    pf::UseSystemClock();
    // Drawn from the clock: other moments give other bases.
    EXPECT_GT(bases.size(), 100u);
    EXPECT_TRUE(pf::script::Messages().empty());
}

}  // namespace init_basis_test
