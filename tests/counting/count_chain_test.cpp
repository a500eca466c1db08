// tests/counting/count_chain_test.cpp: the codes a count runs, one per idle
// run, for every category and method, through the Counting List's OK and
// Cancel, a refused report destination and the early ends of the list's
// assembly; and the show as it was before the count after every one of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/wiring.h"
#include "counting/count_run.h"
#include "model/phrase_lists.h"
#include "model/special_queue.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_tables.h"
#include "support/show_builder.h"

namespace count_chain_test {

namespace {

using Codes = std::vector<int16_t>;

enum class Act { Start, ListOK, ListCancel, ListClosed };

struct Step {
    Act act;
    Codes codes;  // the codes the idle runs took after it, in order
};

struct ChainCase {
    const char* name;
    int16_t category;
    int16_t how;
    bool refused;  // the report file's dialog cancelled
    std::vector<Step> steps;
};

constexpr int16_t Text1 = Text1Category;

// Two Source 4 units on the 1st Electric in R02 with the template Leaves and
// the Text 1 "A"; frames and sheets known, so no count asks for them.
class CountChain : public CountRun {
protected:
    void SetUp() override {
        CountRun::SetUp();
        Init::ConnectCounting();
        OutputForm = &TheDisplayWnd();
    }
    void BeforeShown() override {
        FillNames(InstrumentTypeList, {"Source 4"});
        FillNames(ColorList, {"R02"});
        FillNames(TemplateList, {"Leaves"});
        FillNames(PositionList, {"1st Electric"});
        FillNames(Text1Category - FirstListCategory, {"A"});
        FrameSizes(1, 0) = 750;
        TypeDetails(1, TypeFrameLabel) = 1;
        TypeDetails(1, TypeFramesPerCircuit) = 1;
        TypeDetails(1, TypeFramesPerSheet) = 6;
        for (int unit = 0; unit < 2; ++unit)
            AddItem({{TypeCategory, 1},
                     {ColorCategory, 1},
                     {TemplateCategory, 1},
                     {PositionCategory, 1},
                     {Text1Category, 1}});
    }
    // The items' stored fields and every list's names in display order.
    static std::vector<std::string> Show() {
        std::vector<std::string> show{std::to_string(gTN)};
        for (int item = 0; item < gTN; ++item)
            for (int field = 0; field <= LastStoredCategory; ++field)
                show.push_back(std::to_string(ItemTable(item, field)));
        for (int list = 0; list < 10; ++list)
            for (int p = 0; p <= gEX(list); ++p) show.push_back(CategoryPhrases(CategoryOrderPointers(p, list), list));
        return show;
    }
    bool NoSnapshotLeft() const { return pf::ListFolder(Folder(), "QW Temp*").empty(); }
};

class CountChains : public CountChain, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(CountChains, RunTheirCodesInOrderAndPutTheShowBack) {
    const ChainCase& c = GetParam();
    const std::vector<std::string> before = Show();
    if (c.refused) pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    for (const Step& step : c.steps) {
        switch (step.act) {
            case Act::Start: Start(c.category, c.how, c.refused ? ReportToFile : ReportToWindow); break;
            case Act::ListOK: ListOK(); break;
            case Act::ListCancel: ListCancel(); break;
            case Act::ListClosed: ListClosed(); break;
        }
        EXPECT_EQ(Ran(), step.codes) << "after step " << (&step - c.steps.data());
    }
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(UtilitiesEnabled());
    EXPECT_TRUE(NoSnapshotLeft());
    EXPECT_FALSE(CountShowCopy);
    EXPECT_EQ(Show(), before);
    EXPECT_TRUE(pf::script::Messages().empty());
}

constexpr Act S = Act::Start, OK = Act::ListOK, Cancel = Act::ListCancel, Closed = Act::ListClosed;

INSTANTIATE_TEST_SUITE_P(
    Counts, CountChains,
    ::testing::Values(
        ChainCase{"Types", TypeCategory, 1, false, {{S, {3, 4, 5}}, {OK, {6, 7, 8}}}},
        ChainCase{"TypesByPosition", TypeCategory, 2, false, {{S, {3, 13}}, {OK, {4, 5}}, {OK, {6, 7, 8}}}},
        ChainCase{"TypesAgainstStock", TypeCategory, 3, false, {{S, {3, 4, 5}}, {OK, {6, 7, 8}}}},
        ChainCase{"TypesCancelled", TypeCategory, 1, false, {{S, {3, 4, 5}}, {Cancel, {8}}}},
        ChainCase{"TypesCancelledAtThePositions", TypeCategory, 2, false, {{S, {3, 13}}, {Cancel, {8}}}},
        // The window manager's close of the list ends the count as its Cancel does.
        ChainCase{"TypesListClosed", TypeCategory, 1, false, {{S, {3, 4, 5}}, {Closed, {8}}}},
        ChainCase{"TypesDestinationRefused", TypeCategory, 1, true, {{S, {3, 4, 5}}, {OK, {6, 8}}}},
        ChainCase{"Colors", ColorCategory, 1, false, {{S, {4, 5}}, {OK, {6, 9, 9, 10}}}},
        ChainCase{"ColorsByPosition", ColorCategory, 2, false, {{S, {13}}, {OK, {4, 5}}, {OK, {6, 12, 12, 10}}}},
        ChainCase{"ColorsInSheets", ColorCategory, 3, false, {{S, {4, 5}}, {OK, {6, 17, 17, 10}}}},
        ChainCase{"ColorsCancelled", ColorCategory, 1, false, {{S, {4, 5}}, {Cancel, {11}}}},
        ChainCase{"ColorsListClosed", ColorCategory, 1, false, {{S, {4, 5}}, {Closed, {11}}}},
        ChainCase{"ColorsDestinationRefused", ColorCategory, 1, true, {{S, {4, 5}}, {OK, {6, 11}}}},
        ChainCase{"Templates", TemplateCategory, 1, false, {{S, {4, 5}}, {OK, {6, 14, 14, 10}}}},
        ChainCase{"TemplatesByPosition", TemplateCategory, 2, false, {{S, {13}}, {OK, {4, 5}}, {OK, {6, 16, 16, 10}}}},
        // Not offered by the Counting window: the report ends at once, through 10.
        ChainCase{"TemplatesByAThirdMethod", TemplateCategory, 3, false, {{S, {4, 5}}, {OK, {6, 14, 10}}}},
        ChainCase{"TemplatesCancelled", TemplateCategory, 1, false, {{S, {4, 5}}, {Cancel, {15}}}},
        ChainCase{"TemplatesListClosed", TemplateCategory, 1, false, {{S, {4, 5}}, {Closed, {15}}}},
        ChainCase{"TemplatesDestinationRefused", TemplateCategory, 1, true, {{S, {4, 5}}, {OK, {6, 15}}}},
        ChainCase{"Text", Text1, 1, false, {{S, {4, 5}}, {OK, {6, 7, 8}}}},
        ChainCase{"TextByPosition", Text1, 2, false, {{S, {13}}, {OK, {4, 5}}, {OK, {6, 7, 8}}}},
        ChainCase{"TextCancelled", Text1, 1, false, {{S, {4, 5}}, {Cancel, {}}}},
        ChainCase{"TextListClosed", Text1, 1, false, {{S, {4, 5}}, {Closed, {}}}},
        ChainCase{"TextDestinationRefused", Text1, 1, true, {{S, {4, 5}}, {OK, {6, 8}}}}),
    [](const auto& row) { return std::string(row.param.name); });

// The early ends of the list's assembly in an instrument-type count: the
// snapshot is read back before anything is reported, and removed.
struct EarlyEnd {
    const char* name;
    void (*prepare)();
    std::vector<std::string> messages;
};

class TypeCountEarlyEnds : public CountChain, public ::testing::WithParamInterface<EarlyEnd> {};

TEST_P(TypeCountEarlyEnds, EndInTheAssemblyWithTheShowPutBack) {
    GetParam().prepare();
    // A name the preparation replaced queued its own finding again of the kept choices.
    QW2::WithdrawSpecial(ActionFindKeptChoices);
    const std::vector<std::string> before = Show();
    for (size_t k = 0; k < GetParam().messages.size(); ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Start(TypeCategory, 1, ReportToWindow);
    EXPECT_EQ(Ran(), (Codes{3, 4}));
    EXPECT_FALSE(ListShown());
    std::vector<std::string> shown;
    for (const auto& message : pf::script::Messages()) shown.push_back(message.prompt);
    EXPECT_EQ(shown, GetParam().messages);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_TRUE(NoSnapshotLeft());
    EXPECT_FALSE(CountShowCopy);
    EXPECT_EQ(Show(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TypeCountEarlyEnds,
    ::testing::Values(EarlyEnd{"NothingToCount",
                               [] {
                                   for (int item = 0; item < gTN; ++item) ItemTable(item, TypeCategory) = 0;
                               },
                               {"Sorry!\r\nNothing to count!"}},
                      EarlyEnd{"FootnotePhraseBlank",
                               [] {
                                   NoteTexts(0, 4) = "Iris";
                                   FootnoteBreakdown(4) = 1;
                                   gFootnoteStr.clear();
                               },
                               {"Sorry!\r\n\r\nYour footnote phrase is blank!\r\n\r\nPlease enter one before "
                                "counting.(Setup/Show Prefs/Vocabulary)"}},
                      // The accessory's name finds no room: the type was
                      // already renamed to its base, which the snapshot undoes.
                      EarlyEnd{"TypeListRunsFull",
                               [] {
                                   SetPhrase(1, InstrumentTypeList, "Source 4 w/ Iris");
                                   for (int n = 2; n <= MaxPhrases; ++n)
                                       AddItem({{TypeCategory, AddName(InstrumentTypeList, "T" + std::to_string(n))}});
                               },
                               {"Sorry!\r\nNo more room for Instrument Type", "Sorry!\r\nNothing to count!"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace count_chain_test
