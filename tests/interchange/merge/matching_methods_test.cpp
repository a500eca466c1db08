// tests/interchange/merge/matching_methods_test.cpp: the Matching Methods
// window after the Importing window of a merge: the method lines a field map
// allows, in their order, the columns dropped for duplicate values, and its
// buttons: on to the File Merge window, or the road ended.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/one_window.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/merge/MatchingMethodWnd.h"
#include "interchange/merge/MergeWnd.h"
#include "interchange/merge/match_explain.h"
#include "interchange/merge/merge_choices.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/text_reader_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"

namespace matching_methods_test {

namespace {

using Strings = std::vector<std::string>;

// The lines as the window shows them, an ampersand as written.
Strings Lines(MatchingMethodWnd& w) {
    // Each label is added in the order ForEach visits them, blank ones included, so an expected
    // list must name the unused lines too: one method and four empty strings, for example.
    Strings lines;
    w.MethodTxt.ForEach([&](pf::Label& line, int) { lines.push_back(line.ShownText()); });
    return lines;
}

// Sets up the state a merge has when its Importing window closes, so a test can start at the
// Matching Methods window without going through a file.
class MatchingMethods : public MainWindowShown {
protected:
    // The windows a road may have opened are released before the base fixture takes down the main
    // window.
    void TearDown() override {
        ReleaseWindow<MatchingMethodWnd>();
        ReleaseWindow<MergeWnd>();
        ReleaseWindow<ImportWnd>();
        MainWindowShown::TearDown();
    }
    // Tab records whose fields feed the categories, as the Importing window
    // of a merge leaves them.
    static void Records(const std::vector<int>& categories, const std::string& text) {
        // Field numbers start at 1 and follow the order of the list: {PositionCategory,
        // UnitCategory} gives a count of 2, field 1 feeding Position and field 2 Unit#.
        ImportFieldCount = int16_t(categories.size());
        int field = 1;
        for (int c : categories) ImportMap(field++, MapCategory) = int16_t(c);
        FileImage = text;
        // The length is kept beside the text and has to be set with it; the end of a road is
        // recognised by this length going back to 0.
        FileImageLength = int32_t(text.size());
        // Character code 9 is the tab that stands between the fields in the test records.
        ImportSeparator = 9;
        CurrentDoc = OtherFileKindTab;
        ChooseRequester = RequesterImportMerge;
        // Set to a value other than 0 so that ExpectRoadEnded can tell a road that was really
        // ended from one that was never started.
        gProgressType = 1;
    }
    // Records has set the progress type to 1 and loaded a text, so these checks pass only when the
    // code under test has put the idle state back.
    static void ExpectRoadEnded() {
        EXPECT_EQ(gProgressType, 0);
        EXPECT_EQ(CurrentDoc, DocShow);
        EXPECT_EQ(ChooseRequester, RequesterView);
        EXPECT_EQ(FileImageLength, 0);
    }
    // Records uses this before its declaration, which works because member function bodies are
    // compiled as if the whole class were already known.
    static constexpr int16_t OtherFileKindTab = 2;
};

// A map and its records, the lines the window lists and the warning given.
struct MethodCase {
    // Becomes part of the test's name through the generator below, so it must be unique in the
    // suite and made of letters and digits.
    const char* name;
    std::vector<int> categories;
    const char* records;
    Strings lines;
    // The test reads the first character to decide whether a message box is expected, so a case
    // without a warning gives an empty string, not a null pointer.
    const char* warning;
};

class MethodLines : public MatchingMethods, public ::testing::WithParamInterface<MethodCase> {};

// Everything the user will do is queued first, because ImportMatchExplain runs its boxes and its
// window to their end before it returns.
TEST_P(MethodLines, AreListedInTheirOrderAndCancelEndsTheRoad) {
    Records(GetParam().categories, GetParam().records);
    if (*GetParam().warning) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Strings shown;
    pf::script::QueueModal([&](pf::Form& f) {
        auto& w = static_cast<MatchingMethodWnd&>(f);
        // The lines are copied while the window is open, since the click that follows closes it.
        shown = Lines(w);
        pf::user::Click(w.MatchCancelBtn);
    });
    Merge::ImportMatchExplain();
    EXPECT_EQ(shown, GetParam().lines);
    Strings prompts;
    // All prompts are collected and compared as one list, so a box too many fails the test just as
    // a missing one does.
    for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
    EXPECT_EQ(prompts, *GetParam().warning ? Strings{GetParam().warning} : Strings{});
    ExpectRoadEnded();
}

// The records decide which ID columns survive. With all five fields, X-1 stands in both records,
// so the External ID line is dropped, while 101 and 102 differ and keep the ID number line: four
// methods and one blank. In the last case 101 repeats and X-1 and X-2 differ, so the External ID
// line is what remains.
INSTANTIATE_TEST_SUITE_P(
    Maps, MethodLines,
    ::testing::Values(
        MethodCase{"OnlyUnit",
                   {UnitCategory},
                   "1\r\n2\r\n",
                   {"No useful matching categories are available,", "so you cannot merge or compare!", "", "", ""},
                   ""},
        MethodCase{"PositionAndUnit",
                   {PositionCategory, UnitCategory},
                   "FOH\t1\r\n",
                   {" Comparing Position names & Unit numbers", "", "", "", ""},
                   ""},
        MethodCase{"PurposeAlone", {PurposeCategory}, "Wash\r\n", {" Comparing Purposes only", "", "", "", ""}, ""},
        MethodCase{"AllFiveWithDuplicateExternalIds",
                   {ItemIdCategory, ExternalIdCategory, PositionCategory, UnitCategory, PurposeCategory},
                   "101\tX-1\tFOH\t1\tWash\r\n102\tX-1\tFOH\t2\tWash\r\n",
                   {" Comparing Qwendolrake's ID numbers", " Comparing Position names & Unit numbers",
                    " Comparing Position names & Purposes", " Comparing Purposes only", ""},
                   "Sorry!\r\nThere are duplicate External IDs\r\nin the file being imported!\r\nQW can't use them to "
                   "match."},
        MethodCase{"DuplicateIdNumbers",
                   {ItemIdCategory, ExternalIdCategory},
                   "101\tX-1\r\n101\tX-2\r\n",
                   {" Comparing External ID Information", "", "", "", ""},
                   "Sorry!\r\nThere are duplicate Qwendolrake IDs\r\nin the file being imported!\r\nQW can't use them "
                   "to match."}),
    [](const auto& row) { return std::string(row.param.name); });

// Both ID columns repeat in one command: each is told.
TEST_F(MatchingMethods, BothRepeatedIdColumnsAreToldInOneCommand) {
    // The two records share both 101 and X-1 and differ in Unit#, so both ID columns are dropped
    // while Position with Unit# can still match them.
    Records({ItemIdCategory, ExternalIdCategory, PositionCategory, UnitCategory},
            "101\tX-1\tFOH\t1\r\n101\tX-1\tFOH\t2\r\n");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueModal([](pf::Form& f) { pf::user::Click(static_cast<MatchingMethodWnd&>(f).MatchCancelBtn); });
    {
        // The scope object lives until the closing brace, so both warnings come up within the same
        // command.
        const pf::CommandScope command;
        Merge::ImportMatchExplain();
    }
    Strings prompts;
    for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
    const std::string tail = "\r\nin the file being imported!\r\nQW can't use them to match.";
    // The External ID box is expected first, although the ID number is the earlier field in the
    // map.
    EXPECT_EQ(prompts, (Strings{"Sorry!\r\nThere are duplicate External IDs" + tail,
                                "Sorry!\r\nThere are duplicate Qwendolrake IDs" + tail}));
    ExpectRoadEnded();
}

// Unit# alone allows no method, so OK has nothing to go on with. The single name in ModalWindows
// shows that the File Merge window was not opened afterwards.
TEST_F(MatchingMethods, OkWithoutAMethodActsAsCancel) {
    Records({UnitCategory}, "1\r\n");
    pf::script::QueueModal([](pf::Form& f) { pf::user::Click(static_cast<MatchingMethodWnd&>(f).MatchOKBtn); });
    Merge::ImportMatchExplain();
    EXPECT_EQ(pf::script::ModalWindows(), Strings{"MatchingMethodWnd"});
    ExpectRoadEnded();
}

TEST_F(MatchingMethods, CompareWithoutItsWindowEndsTheRoad) {
    // The program connects the File Compare window; this road is without it.
    MatchingMethodWnd::Roads().showCompare = nullptr;
    Records({PositionCategory, UnitCategory}, "FOH\t1\r\n");
    // Set after Records, which would otherwise put the merge requester back.
    ChooseRequester = RequesterImportCompare;
    pf::script::QueueModal([](pf::Form& f) { pf::user::Click(static_cast<MatchingMethodWnd&>(f).MatchOKBtn); });
    Merge::ImportMatchExplain();
    ExpectRoadEnded();
}

// File > Merge... of a tab file through every window to the import-merge.
TEST_F(MatchingMethods, TabFileReachesTheImportMergeThroughItsWindows) {
    // The file is written in binary so that its line ends stay exactly as given. Its first line
    // holds headings, which the Importing window is told to use for the map and then to skip as a
    // record.
    const std::string path = Folder() + "data.tab";
    std::ofstream(path, std::ios::binary) << "Position\tUnit#\tChannel\r\nFOH\t1\t10\r\n";
    // The queued actions are taken in the order the windows open: Importing, Matching Methods,
    // File Merge.
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = static_cast<ImportWnd&>(f);
        pf::user::Click(w.ImptSuggestBtn);
        pf::user::Click(w.ImptFirstRecBtn);
        pf::user::Click(w.StripDoubleBtn[1]);
        pf::user::Click(w.ImptOKBtn);
    });
    Strings lines;
    pf::script::QueueModal([&](pf::Form& f) {
        auto& w = static_cast<MatchingMethodWnd&>(f);
        lines = Lines(w);
        pf::user::Click(w.MatchOKBtn);
    });
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = static_cast<MergeWnd&>(f);
        pf::user::Paint(w);
        // Nothing is ticked yet, so this button ticks every category the file feeds: Position,
        // Unit# and Channel.
        pf::user::Click(w.AllArrow);
        pf::user::Click(w.MergeOKBtn);
    });
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    pf::user::ChooseMenu(TheDisplayWnd().MergeItem);
    EXPECT_EQ(pf::script::ModalWindows(), (Strings{"ImportWnd", "MatchingMethodWnd", "MergeWnd"}));
    EXPECT_EQ(lines, (Strings{" Comparing Position names & Unit numbers", "", "", "", ""}));
    EXPECT_EQ(ImportSkipFirst, -1);
    EXPECT_EQ(QuoteChar, "'");
    // A ticked category holds -1. The mark is not among the file's fields, so it stays 0.
    for (int c : {ChannelCategory, UnitCategory, PositionCategory}) EXPECT_EQ(ScratchList(MergeCategories + c), -1);
    EXPECT_EQ(ScratchList(MergeCategories + MarkCategory), 0);
    EXPECT_EQ(SkipFirstPending, -1);
    // Entry 0 of the queue is the count and the codes start at entry 1. The merge itself is left
    // waiting here; the test ends before any idle turn runs it.
    EXPECT_EQ(SpecialQueue(0), 1);
    EXPECT_EQ(SpecialQueue(1), ActionImportMergeStep);
}

}  // namespace

}  // namespace matching_methods_test
