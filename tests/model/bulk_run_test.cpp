// tests/model/bulk_run_test.cpp: the troubles of values read one by one, each
// told, and of a command that reads many, told once a kind: the first box as
// typed, with the rest counted for the last message or said not to be shown.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "model/bulk_run.h"
#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "support/show_builder.h"

namespace bulk_run_test {

namespace {

using Strings = std::vector<std::string>;

// The boxes shown since the first `from`.
Strings Prompts(std::size_t from) {
    Strings prompts;
    const auto& shown = pf::script::Messages();
    for (std::size_t k = from; k < shown.size(); ++k) prompts.push_back(shown[k].prompt);
    return prompts;
}

struct KindCase {
    const char* name;
    // The k-th value of a run with the trouble, read as a command reads it.
    void (*read)(int k);
    std::string box;      // the first one's box, as typed
    std::string counted;  // the last message's line for three; "" for none
};

class Troubles : public ShowTables, public ::testing::WithParamInterface<KindCase> {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        std::vector<std::string> names;
        for (int n = 1; n <= MaxPhrases; ++n) names.push_back("Color " + std::to_string(n));
        FillNames(ColorList, names);
    }
    static void ReadThree() {
        for (int k = 1; k <= 3; ++k) GetParam().read(k);
    }
};

}  // namespace

TEST_P(Troubles, EachTypedIsToldEachRunTellsItsFirst) {
    const KindCase& c = GetParam();
    for (int k = 0; k < 3; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    ReadThree();
    EXPECT_EQ(Prompts(0), (Strings{c.box, c.box, c.box}));

    std::size_t from = pf::script::Messages().size();
    {
        const BulkRun run;
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        ReadThree();
        EXPECT_EQ(Prompts(from), Strings{c.box});
        EXPECT_EQ(QW2::LeftOutLines(), c.counted.empty() ? Strings{} : Strings{c.counted});
        // A run inside it (an automated replay's import) joins it.
        const BulkRun inner("merge");
        ReadThree();
        EXPECT_EQ(Prompts(from), Strings{c.box});
    }

    from = pf::script::Messages().size();
    {
        const BulkRun run("merge");
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        ReadThree();
        const std::string more = c.counted.empty() ? "" : "\r\nAny more in this merge will not be shown.";
        EXPECT_EQ(Prompts(from), Strings{c.box + more});
        EXPECT_EQ(QW2::LeftOutLines(), Strings{});
    }

    from = pf::script::Messages().size();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    GetParam().read(4);
    EXPECT_EQ(Prompts(from), Strings{c.box});
    EXPECT_EQ(TroubleTelling, TellEachTrouble);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Troubles,
    ::testing::Values(KindCase{"Unreadable", [](int) { QW1::FNTextToNum("TBD", ChannelCategory, 0); },
                               "Sorry!\r\n\"TBD\"\r\nis not a valid entry for Channel" + std::string(23, ' '),
                               " 3 entries were not valid in Channel."},
                      KindCase{"NoRoom", [](int k) { QW1::FNTextToNum("New " + std::to_string(k), ColorCategory, 0); },
                               "Sorry!\r\nNo more room for Color",
                               " 3 names could not be stored: no more room for Color."}),
    [](const auto& row) { return std::string(row.param.name); });

namespace {

using LongNames = ShowTables;

}  // namespace

// A name cut to a phrase's width is stored all the same. Read in a run (an
// import of 200 different long Purposes, a paste), the first is told and the
// rest are counted when the run ends, before any last message of its own,
// the count naming the first others; typed, each is told.
TEST_F(LongNames, ARunTellsTheFirstAndCountsTheRest) {
    auto purpose = [](int k) { return "Purpose " + std::to_string(k) + std::string(110, '.'); };
    for (const char* name : {"", "paste"}) {
        const std::size_t from = pf::script::Messages().size();
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        {
            const BulkRun run(name);
            for (int k = 1; k <= 200; ++k) QW1::FNOneFifty(purpose(k), PurposeList, 2);
            EXPECT_EQ(Prompts(from), Strings{TooLongText(purpose(1))}) << name;
        }
        Strings others;
        for (int k = 2; k <= 11; ++k) others.push_back(purpose(k));
        EXPECT_EQ(Prompts(from),
                  (Strings{TooLongText(purpose(1)), LeftOutCount(TooLongText(purpose(1)), 199, others, 189)}))
            << name;
    }
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    const std::size_t from = pf::script::Messages().size();
    for (int k = 1; k <= 2; ++k) QW1::FNOneFifty(purpose(k), PurposeList, 2);
    EXPECT_EQ(Prompts(from), (Strings{TooLongText(purpose(1)), TooLongText(purpose(2))}));
}

// Each full list is a trouble of its own: its first name without room names
// the list, and the last message counts each list's names.
using FullLists = ShowTables;

TEST_F(FullLists, EachFullListIsNamedOnceAndCountedApart) {
    for (int list : {ColorList, PurposeList}) {
        std::vector<std::string> names;
        for (int n = 1; n <= MaxPhrases; ++n) names.push_back("Name " + std::to_string(n));
        FillNames(list, names);
    }
    const BulkRun run;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    for (int k = 1; k <= 3; ++k) {
        QW1::FNTextToNum("New " + std::to_string(k), PurposeCategory, 0);
        QW1::FNTextToNum("New " + std::to_string(k), ColorCategory, 0);
        QW1::FNTextToNum("Other " + std::to_string(k), ColorCategory, 0);
    }
    EXPECT_EQ(Prompts(0), (Strings{"Sorry!\r\nNo more room for Purpose", "Sorry!\r\nNo more room for Color"}));
    EXPECT_EQ(QW2::LeftOutLines(), (Strings{" 3 names could not be stored: no more room for Purpose.",
                                            " 6 names could not be stored: no more room for Color."}));
}

}  // namespace bulk_run_test
