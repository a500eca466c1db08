// tests/print/no_data_test.cpp: the nothing-to-show message of the page view.
#include <gtest/gtest.h>

#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "print/no_data.h"
#include "print/printout_finders.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "support/ShowTables.h"

namespace no_data_test {

namespace {

using NothingToShow = ShowTables;

constexpr const char* SorryText = "Sorry!\r\nThere's nothing to show you for this kind of paperwork!";

TEST_F(NothingToShow, ToldOncePerFindStepNotOnEveryRepaint) {
    gPwork = KindChannel;
    MainCode3::SetPages();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Layout2::SorryNoData();
    Layout2::SorryNoData();  // the repaint after the box closed
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, SorryText);
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);

    MainCode3::SetPages();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Layout2::SorryNoData();
    EXPECT_EQ(pf::script::Messages().size(), 2u);
}

TEST_F(NothingToShow, SilentWhilePrinting) {
    gPrintItOut = -1;
    Layout2::SorryNoData();
    EXPECT_TRUE(pf::script::Messages().empty());
}

}  // namespace

}  // namespace no_data_test
