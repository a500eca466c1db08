// tests/print/print_job_test.cpp: the print job driven as File > Print drives
// it: the Print dialog, one document of the chosen kinds' pages, the control
// systems printed in turn, "Cancel Printing", and the worksheet given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/ProgressWnd.h"
#include "core/common.h"
#include "core/watch_pointer.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "print/print_choices.h"
#include "print/print_job.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace print_job_test {

namespace {

// Searched for inside each recorded sound's text, so a folder in front of the name does no harm;
// upper and lower case must match exactly.
constexpr char Fanfare[] = "Trumpets.WAV";

using pf::script::PrintedDocuments;

// The texts written on each page, in order.
std::vector<std::vector<std::string>> PageTexts() {
    // Only the last document is read. A job that opened a second one would hide the first here, so
    // tests that care check the number of documents separately.
    std::vector<std::vector<std::string>> pages;
    if (PrintedDocuments().empty()) return pages;
    for (const auto& page : PrintedDocuments().back().pages) {
        std::vector<std::string> texts;
        for (const std::string& line : page) {
            // A result of 0 from rfind with start 0 means the line begins with the word; the other
            // drawing records on the page are passed over.
            if (line.rfind("Text ", 0) != 0) continue;
            // The text runs from the first quote to the last, so quotes inside it survive: a line
            // ending in "Say "A"" gives Say "A".
            const size_t open = line.find('"');
            texts.push_back(line.substr(open + 1, line.rfind('"') - open - 1));
        }
        // A page without text is added as an empty list, so the index here is the page's place in
        // the document and size() counts blank pages too.
        pages.push_back(texts);
    }
    return pages;
}

// Matches inside a text, so a heading is found whatever stands around it. A short number would
// also match a longer one; "(1)" is exact enough because its brackets keep it from matching
// "(10)".
bool HasText(const std::vector<std::string>& texts, const std::string& want) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(want) != std::string::npos; });
}

// Runs whole print jobs against a scripted printer. A test adds items, keeps the worksheet with
// WorksheetKept, picks kinds with Choose and then prints; Start takes the job through the Print
// dialog, and DoPrinting carries it to its end. The choices, the step counters and the worksheet
// state are globals shared with the print code, so the order matters: items before the worksheet
// is kept, and changes to single choices after Choose. ExpectWorksheetBack then compares those
// globals with what WorksheetKept saved.
class PrintJob : public MainWindowShown {
protected:
    PrintJob() : MainWindowShown(StartUp::FactoryLayouts) {}
    void SetUp() override {
        MainWindowShown::SetUp();
        // The output target a job must hand back; ExpectWorksheetBack compares with this same
        // window.
        OutputForm = &TheDisplayWnd();
        qw::SetTwips();
        qw::CalcHeights();
        pf::MkDir(Folder() + "Sounds");
        pf::SafeWrite(Folder() + "Sounds/Trumpets.WAV", "RIFF");
    }
    void TearDown() override {
        // Two tests ask whether a progress window is loaded, and one left over from an earlier job
        // would answer for them.
        ReleaseWindow<ProgressWnd>();
        MainWindowShown::TearDown();
    }

    // Channels 1 to count, each of the system given.
    static void Channels(int count, int16_t system = SystemA) {
        // Channel numbers are stored in tenths: c = 3 is stored as 30 and printed as "(3)". Each
        // call starts again at channel 1, so a call for system A and one for system B give both
        // systems a channel 1.
        for (int c = 1; c <= count; ++c) AddItem({{ChannelCategory, 10 * c}, {SystemCategory, system}});
    }
    // The worksheet showing every item, kept as File > Print keeps it.
    static void WorksheetKept() {
        // The state to be found again is set before the save. What follows the save is changed on
        // purpose, so that a job which restored nothing would be noticed.
        gIT = ViewAll;
        gDIO = 0;
        Misc::WorksheetSave();
        gIT = ViewChannel;  // the job's finders change the View; the end must bring it back
        // With three items the job must bring back gTN - 1, which is 2; a leftover -1 shows that
        // the list was not rebuilt.
        gNF = -1;
    }
    // The Printouts window's OK with these kinds chosen All.
    static void Choose(std::initializer_list<int> kinds) {
        // Goes first, so that the choices below are laid over its preparation. With an empty list
        // of kinds nothing more is chosen.
        PrintChoices::BeforePrintChoices();
        for (int kind : kinds) {
            WhatToPrint(kind, WhatChoice) = ChoiceAll;
            WhatToPrint(kind, WhatWhole) = -1;
            // Here -1 asks for every control system in use, one run after another; a system's own
            // number, as in the partial hookup of system B, asks for that one alone.
            WhatToPrint(kind, WhatSystem) = -1;
        }
    }
    static void Start(bool accept = true) {
        // The dialog is answered from a queue while PrintoutInit runs, so the answer must be
        // waiting before the call. A refused dialog ends the job before margins are looked at,
        // hence no second answer for it.
        pf::script::QueuePrintDialogAnswer({accept});
        // The factory focus charts' margins are narrower than any printer allows.
        if (accept) pf::script::QueueMsgBoxAnswer(pf::vbOK);
        PartialPageView = 0;
        gPrintItOut = -1;
        MainCode4::PrintoutInit();
    }
    static void PrintChosen() {
        Start();
        // Picks up from the globals PrintoutInit left and steps until the job is over. Tests that
        // must look between steps call Start and then PrintPworkCore themselves.
        PrintChoices::DoPrinting();
    }
    static long Fanfares() {
        const auto& sounds = pf::script::Sounds();
        return std::count_if(sounds.begin(), sounds.end(),
                             [](const std::string& s) { return s.find(Fanfare) != std::string::npos; });
    }
    static bool FanfarePlayed() { return Fanfares() > 0; }
    static size_t PagesSent() { return PrintedDocuments().empty() ? 0 : PrintedDocuments().back().pages.size(); }
    // The page number printed on each page ("" for none).
    static std::vector<std::string> PageNumbers() {
        std::vector<std::string> numbers;
        for (const auto& texts : PageTexts()) {
            std::string found;
            // The text after "Page " is kept, so "Page 7" gives "7". If a page held several such
            // texts, the last one drawn would count.
            for (const std::string& t : texts)
                if (t.rfind("Page ", 0) == 0) found = t.substr(5);
            numbers.push_back(found);
        }
        return numbers;
    }
    // Expected after cancelled jobs as well as finished ones: the flags are down, PrintCancelled
    // included, and the view, the item list and the output window are those from before the job.
    static void ExpectWorksheetBack() {
        EXPECT_EQ(gSomethingToPrint, 0);
        EXPECT_EQ(gPrintItOut, 0);
        EXPECT_EQ(PrintCancelled, 0);
        EXPECT_EQ(gRouteToPrinter, 0);
        EXPECT_EQ(gIT, ViewAll);
        EXPECT_EQ(gNF, gTN - 1);
        EXPECT_EQ(OutputForm, &TheDisplayWnd());
    }
};

TEST_F(PrintJob, ChannelHookupAllPrintsOneDocumentAndGivesTheWorksheetBack) {
    Channels(3);
    WorksheetKept();
    Choose({KindChannel});
    PrintChosen();
    ASSERT_EQ(pf::script::PrintDialogs().size(), 1u);
    ASSERT_EQ(PrintedDocuments().size(), 1u);
    EXPECT_TRUE(PrintedDocuments()[0].ended);
    EXPECT_EQ(PagesSent(), 1u);
    EXPECT_EQ(PageNumbers(), std::vector<std::string>{"1"});
    EXPECT_EQ(gPwork, KindChannel);
    EXPECT_TRUE(FanfarePlayed());
    ExpectWorksheetBack();
}

TEST_F(PrintJob, NoSoundsNoFanfare) {
    Channels(2);
    WorksheetKept();
    // The page count below shows that the job really ran, so the silence comes from this setting
    // and not from a job that never started.
    SoundsOn = 0;
    Choose({KindChannel});
    PrintChosen();
    EXPECT_EQ(PagesSent(), 1u);
    EXPECT_FALSE(FanfarePlayed());
}

// An empty name stands for the factory layouts, so going from a file back to "" counts as a
// change, while "" to "" does not.
struct LayoutCase {
    const char* name;
    const char* lastUsed;
    const char* current;
    bool changed;
};

class LayoutUsed : public PrintJob, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutUsed, TheShowChangesOnlyWithAnotherLayoutFile) {
    const LayoutCase& c = GetParam();
    Channels(2);
    WorksheetKept();
    LastLayoutUsed = c.lastUsed;
    DocNames(DocLayouts) = c.current;
    // Cleared after the items are added, so that a -1 found afterwards was set by the print job.
    DocDirty(DocShow) = 0;
    Choose({KindChannel});
    PrintChosen();
    EXPECT_EQ(DocDirty(DocShow), c.changed ? -1 : 0);
    EXPECT_EQ(LastLayoutUsed, c.current);
}

INSTANTIATE_TEST_SUITE_P(Files, LayoutUsed,
                         ::testing::Values(LayoutCase{"FactoryBoth", "", "", false},
                                           LayoutCase{"SameFile", "Tour.qwl", "Tour.qwl", false},
                                           LayoutCase{"OtherFile", "Tour.qwl", "Small.qwl", true},
                                           LayoutCase{"FileThenFactory", "Tour.qwl", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A job of four quick steps gets only the hourglass, however long ago the
// program last timed a job (here a show read an hour before).
TEST_F(PrintJob, TheProgressClockStartsWithTheJob) {
    pf::SetTestClock(pf::DateTime{2003, 3, 5, 12, 0, 0});
    // Noon is 43,200,000 ms into the day, so the start lies at 39,600,000, an hour back without
    // crossing midnight. A job that kept this old start would look an hour long at its first step.
    ProgressStart = MillisecondOfDay() - 3600000;
    Channels(3);
    WorksheetKept();
    Choose({KindChannel});
    Start();
    bool shown = false;
    // Stepped by hand instead of through DoPrinting, because the window must be looked at after
    // each step and not just at the end.
    while (gSomethingToPrint != 0) {
        MainCode4::PrintPworkCore();
        // LoadedWindow is asked first, so TheProgressWnd() is reached only when the window is
        // already loaded. One sighting keeps shown true for the rest of the loop.
        if (gPwork == KindChannel) shown = shown || (LoadedWindow<ProgressWnd>() && TheProgressWnd().Visible());
    }
    pf::UseSystemClock();
    EXPECT_EQ(PagesSent(), 1u);
    EXPECT_FALSE(shown);
}

TEST_F(PrintJob, NothingChosenStartsNoDocument) {
    Channels(2);
    WorksheetKept();
    Choose({});
    // The accepted dialog and the OK queued here stay unused: with nothing chosen the job is over
    // before it asks anything. DoPrinting is called all the same and must do nothing.
    Start();
    EXPECT_EQ(gSomethingToPrint, 0);
    PrintChoices::DoPrinting();
    EXPECT_TRUE(pf::script::PrintDialogs().empty());
    EXPECT_TRUE(PrintedDocuments().empty());
}

TEST_F(PrintJob, CancelledPrintDialogPrintsNothingAndGivesTheWorksheetBack) {
    Channels(3);
    WorksheetKept();
    Choose({KindChannel, KindMarks});
    Start(false);
    // The refusal only raises the flag and leaves the step counter at 0. DoPrinting must still
    // run, since it is after that call that the flag is down and the worksheet is back.
    EXPECT_EQ(PrintCancelled, -1);
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepCurrent), 0);
    PrintChoices::DoPrinting();
    EXPECT_EQ(PagesSent(), 0u);
    EXPECT_FALSE(FanfarePlayed());
    EXPECT_EQ(gPwork, KindChannel);
    ExpectWorksheetBack();
}

TEST_F(PrintJob, CancelPrintingStopsBeforeTheNextStepAndEndsTheDocument) {
    pf::SetTestClock(pf::DateTime{2003, 3, 5, 12, 0, 0});
    // Enough channels to fill more than two pages, so the loop below can stop in the middle of the
    // Channel Hookup with the dimmer pages still to come.
    Channels(300);
    WorksheetKept();
    Choose({KindChannel, KindDimmer});
    Start();
    // Steps of a second each: the job looks long, and the progress window opens.
    while (PagesSent() < 2 && gSomethingToPrint != 0) {
        // The test clock stands still by itself; without this the steps would take no time and
        // there would be no progress window to click in.
        pf::AdvanceTestClock(1);
        MainCode4::PrintPworkCore();
    }
    ASSERT_EQ(gPwork, KindChannel);
    // Taken before the click. The same number afterwards shows that the step under way finished,
    // no further page began, and the document was still closed properly.
    const size_t sent = PagesSent();
    pf::user::Click(TheProgressWnd().CancelPrintingBtn);
    EXPECT_EQ(PrintCancelled, -1);
    PrintChoices::DoPrinting();
    ASSERT_EQ(PrintedDocuments().size(), 1u);
    EXPECT_TRUE(PrintedDocuments()[0].ended);
    EXPECT_EQ(PagesSent(), sent);
    EXPECT_FALSE(FanfarePlayed());
    EXPECT_FALSE(LoadedWindow<ProgressWnd>());
    EXPECT_EQ(gPwork, KindChannel);
    ExpectWorksheetBack();
}

// A cancel noticed while the Report is current: the job ends once, normally.
TEST_F(PrintJob, CancelDuringTheLastKindEndsTheJobOnce) {
    Channels(3);
    // The job starts from a page view of the Color Schedule, not from the worksheet, so the save
    // is called directly and gPwork is the value that must return.
    gWorkMode = 1;
    gPwork = KindColor;
    Misc::WorksheetSave();
    Choose({KindChannel, KindReport});
    Start();
    while (gPwork != KindReport && gSomethingToPrint != 0) MainCode4::PrintPworkCore();
    // Proves that the loop stopped on the Report with the job still running; had the job already
    // ended, the flag set next would test nothing.
    ASSERT_EQ(gSomethingToPrint, -1);
    PrintCancelled = -1;
    // The page view comes back on the Color Schedule, which has no names to show.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    PrintChoices::DoPrinting();
    EXPECT_EQ(gSomethingToPrint, 0);
    EXPECT_EQ(PrintCancelled, 0);
    EXPECT_EQ(gPwork, KindColor);  // the page view's kind, not reset after the restore
    EXPECT_EQ(PagesSent(), 1u);
    // Unlike a cancel in the middle of the Channel Hookup, which stays silent, this late one ends
    // as a finished job does, with one fanfare; two would mean the ending ran twice.
    EXPECT_EQ(Fanfares(), 1);
}

TEST_F(PrintJob, TwoSystemsInUsePrintARunEachFromTheFirstPageNumber) {
    Channels(3, SystemA);
    Channels(2, SystemB);
    WorksheetKept();
    Choose({KindChannel});
    // Both runs must carry 7. A count that ran on from system A to system B would print 7 and 8.
    FirstPageNumber = 7;
    PrintChosen();
    EXPECT_EQ(PageNumbers(), (std::vector<std::string>{"7", "7"}));
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepSystem), 5);
    ExpectWorksheetBack();
}

TEST_F(PrintJob, OneSystemInUseRepeatsNothingAndPrintsThatSystem) {
    Channels(3, SystemB);
    WorksheetKept();
    SystemBreakdown.Fill(-1);
    Choose({KindChannel, KindSystem});
    FirstPageNumber = 7;
    PrintChosen();
    // One page for each of the two kinds, both starting at 7. A Channel Hookup repeated for the
    // unused system A would add a third.
    EXPECT_EQ(PageNumbers(), (std::vector<std::string>{"7", "7"}));
    EXPECT_EQ(PrintSteps(KindChannel, PrintStepSystem), 0);
}

TEST_F(PrintJob, MarksListingPrintsARunPerUsedMarkThenTheItemsWithout) {
    // Column 0 holds the marks as bits, bit 0 for A and bit 3 for D. Channel 1 has D, channel 2
    // has A, channel 3 has both and channel 4 none: the run for A lists 2 and 3, the run for D
    // lists 1 and 3, and the last page lists 4. B and C are unused and take no page.
    AddItem({{ChannelCategory, 10}, {0, 1 << 3}});
    AddItem({{ChannelCategory, 20}, {0, 1}});
    AddItem({{ChannelCategory, 30}, {0, 1 | 1 << 3}});
    AddItem({{ChannelCategory, 40}});
    WorksheetKept();
    Choose({KindMarks});
    WhatToPrint(KindMarks, WhatItemsWithout) = -1;
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_EQ(pages.size(), 3u);  // mark A, mark D, then the items without a mark
    EXPECT_TRUE(HasText(pages[2], "WITHOUT"));
    ExpectWorksheetBack();
}

TEST_F(PrintJob, TheLastMarksPagesNameItInTheFooter) {
    // Bit 14 is 16384, the highest single bit that stays positive in an int16_t, so a loop over
    // the marks that stopped one short would miss this item.
    AddItem({{ChannelCategory, 10}, {0, int16_t(1 << 14)}});
    AddItem({{ChannelCategory, 20}});
    WorksheetKept();
    Choose({KindMarks});
    WhatToPrint(KindMarks, WhatItemsWithout) = -1;
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_EQ(pages.size(), 2u);  // mark *, then the items without a mark
    EXPECT_TRUE(HasText(pages[0], "Mark *"));
    // The mark's name must not linger in the footer once the items-without pass begins.
    EXPECT_FALSE(HasText(pages[1], "Mark "));
    ExpectWorksheetBack();
}

TEST_F(PrintJob, DimmerHookupPrintsRangeByRangeThenNonDimsThenItemsWithout) {
    DimmerRanges(SystemA)(1, RangeStart) = 1;
    DimmerRanges(SystemA)(1, RangeEnd) = 10;
    DimmerRanges(SystemA)(2, RangeStart) = 11;
    DimmerRanges(SystemA)(2, RangeEnd) = 20;
    // The number of ranges filled in above; the rows and this count have to agree.
    gHD(SystemA) = 2;
    // Ranges hold whole dimmer numbers, items hold tenths: 20 is dimmer 2 and falls in 1-10, 150
    // is dimmer 15 and falls in 11-20. The negative value is a non-dim, and the last item has no
    // dimmer, so each of the four lands on its own page.
    AddItem({{ChannelCategory, 10}, {DimmerCategory, 20}});
    AddItem({{ChannelCategory, 20}, {DimmerCategory, 150}});
    AddItem({{ChannelCategory, 30}, {DimmerCategory, -10}});
    AddItem({{ChannelCategory, 40}});
    WorksheetKept();
    Choose({KindDimmer});
    WhatToPrint(KindDimmer, WhatNonDims) = -1;
    WhatToPrint(KindDimmer, WhatItemsWithout) = -1;
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_TRUE(HasText(pages[0], "DIMMERS 1-10"));
    EXPECT_TRUE(HasText(pages[1], "DIMMERS 11-20"));
    EXPECT_TRUE(HasText(pages[2], "NON-DIMS:"));
    EXPECT_TRUE(HasText(pages[3], "WITHOUT"));
}

TEST_F(PrintJob, APartialChannelHookupOfSystemBPrintsOnlyThatRun) {
    Channels(3, SystemA);
    Channels(2, SystemB);
    WorksheetKept();
    PrintChoices::BeforePrintChoices();
    // Choice 2 is a partial range, with its limits in tenths as the items have them: 10 to 30 is
    // channels 1 to 3. System A has channels in that range too, so a run for it would show up as a
    // second page number.
    WhatToPrint(KindChannel, WhatChoice) = 2;
    WhatToPrint(KindChannel, WhatLow) = 10;
    WhatToPrint(KindChannel, WhatHigh) = 30;
    WhatToPrint(KindChannel, WhatSystem) = SystemB;
    PrintChosen();
    EXPECT_EQ(PageNumbers(), std::vector<std::string>{"1"});
    EXPECT_EQ(WhatToPrint(KindChannel, WhatHigh), 30);  // a partial range is kept
    ExpectWorksheetBack();
}

TEST_F(PrintJob, TheCurrentWorksheetPrintsItsRowsAndComesBack) {
    Channels(4);
    WorksheetKept();
    Choose({KindWorksheet});
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_EQ(pages.size(), 1u);
    for (const char* channel : {"(1)", "(2)", "(3)", "(4)"})
        EXPECT_NE(std::find(pages[0].begin(), pages[0].end(), channel), pages[0].end()) << channel;
    ExpectWorksheetBack();
}

TEST_F(PrintJob, AComparisonsItemsAreRemovedAtTheEnd) {
    Channels(3);
    Channels(2);
    // The -2 marks the two items added last, counted from 0, as belonging to the comparison. Five
    // items go into the job and gTN must come back as 3.
    ScratchLongs(3) = ScratchLongs(4) = -2;
    WorksheetKept();
    ComparePaperwork = -1;
    Choose({KindChannel});
    PrintChosen();
    EXPECT_EQ(gTN, 3);
    EXPECT_EQ(ComparePaperwork, 0);
}

// Margins fitted to the printer stay fitted: the next job says nothing of
// them; only a margin moved inside the printer's border again is noted.
TEST_F(PrintJob, MarginsFittedOnceAreNotNotedAgain) {
    Channels(2);
    // A margin of 0, as a layout file read without fitting may hold.
    Margins(KindFocus2, MarginTop) = 0;
    WorksheetKept();
    Choose({KindChannel, KindFocus2});
    PrintChosen();
    // One box for the whole job, although two kinds were chosen.
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    const auto narrow = pf::script::Messages()[0].prompt;
    EXPECT_NE(narrow.find("margins were too narrow"), std::string::npos);
    for (int job = 2; job <= 3; ++job) {
        WorksheetKept();
        Choose({KindChannel, KindFocus2});
        // Start is spelled out here without its queued OK, because no margin box may come up in
        // these jobs; the message count after each one checks that.
        pf::script::QueuePrintDialogAnswer({true});
        PartialPageView = 0;
        gPrintItOut = -1;
        MainCode4::PrintoutInit();
        PrintChoices::DoPrinting();
        EXPECT_EQ(pf::script::Messages().size(), 1u) << "job " << job;
    }
    Margins(KindChannel, MarginLeft) = 0;
    WorksheetKept();
    Choose({KindChannel});
    PrintChosen();
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    // The Channel Hookup's margin was moved this time, yet the wording is the same as for the
    // focus chart.
    EXPECT_EQ(pf::script::Messages()[1].prompt, narrow);
}

// The comparison banner's two lines on the printed page, the column headings
// and rows below the second, whether the long header printed a line or none.
class ComparisonBanner : public PrintJob, public ::testing::WithParamInterface<const char*> {
protected:
    // Each text line's text and y on the first page, in the order drawn.
    static std::vector<std::pair<std::string, double>> TextsAndTops() {
        std::vector<std::pair<std::string, double>> texts;
        for (const std::string& line : PrintedDocuments().back().pages.at(0)) {
            if (line.rfind("Text ", 0) != 0) continue;
            const size_t open = line.find('"');
            // The first comma is the one between x and y, as the text comes later in the line; a
            // comma in the banner's own text is not reached. From "Text 120,340.5 " the part
            // between comma and space gives 340.5.
            const size_t comma = line.find(',');
            texts.emplace_back(line.substr(open + 1, line.rfind('"') - open - 1),
                               std::stod(line.substr(comma + 1, line.find(' ', comma) - comma - 1)));
        }
        return texts;
    }
};

TEST_P(ComparisonBanner, BothLinesPrintedAndTheColumnHeadingsStartBelowTheSecond) {
    Channels(3);
    ShowInfo(2) = GetParam();
    WorksheetKept();
    ComparePaperwork = -1;
    CompareFileText = "Old.qw3, dated 01 Mar 2026";
    Choose({KindChannel});
    PrintChosen();
    const auto texts = TextsAndTops();
    // Whole texts are compared here, so a banner line that was cut or split would not be found.
    const auto named = [&](const std::string& text) {
        return std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == text; });
    };
    const auto first = named("COMPARISON PAPERWORK:");
    const auto second = named("Changes made since Old.qw3, dated 01 Mar 2026, are highlighted");
    ASSERT_NE(first, texts.end());
    ASSERT_NE(second, texts.end());
    // The line height is measured from the banner itself. With tops at 100 and 115 it is 15, and
    // everything drawn after the second line must start at 130 or lower on the page.
    const double lineHeight = second->second - first->second;
    ASSERT_GT(lineHeight, 0);
    // Without a text after the banner the loop below would pass with nothing checked.
    ASSERT_NE(second + 1, texts.end());
    for (auto after = second + 1; after != texts.end(); ++after)
        EXPECT_GE(after->second, second->second + lineHeight) << after->first;
}

INSTANTIATE_TEST_SUITE_P(LongHeaders, ComparisonBanner, ::testing::Values("", "Lighting: A. Designer"),
                         [](const auto& row) { return std::string(*row.param ? "OneLine" : "NoLine"); });

// Each blank form starts a page of its own, also with no item to find.
TEST_F(PrintJob, TwoBlankFormsOfAnEmptyShowPrintOnTwoPages) {
    WorksheetKept();
    Choose({KindChannel, KindInstrument});
    // Choice 3 is the blank form, set after Choose because Choose has just written ChoiceAll
    // there.
    WhatToPrint(KindChannel, WhatChoice) = WhatToPrint(KindInstrument, WhatChoice) = 3;
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& texts : pages) EXPECT_TRUE(HasText(texts, "---"));
    EXPECT_TRUE(HasText(pages[0], "CHANNEL"));
    EXPECT_TRUE(HasText(pages[1], "INSTRUMENT"));
    ExpectWorksheetBack();
}

// The note of the kind before (its items-without pass) stays off a blank form.
TEST_F(PrintJob, ABlankFormAfterAnItemsWithoutPassCarriesNoNote) {
    Channels(2);
    AddItem({{SystemCategory, SystemA}});  // no channel
    WorksheetKept();
    Choose({KindChannel, KindInstrument});
    WhatToPrint(KindChannel, WhatItemsWithout) = -1;
    WhatToPrint(KindInstrument, WhatChoice) = 3;
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_EQ(pages.size(), 3u);  // the channels, the item without one, the blank form
    EXPECT_TRUE(HasText(pages[1], "Items WITHOUT Channel"));
    EXPECT_TRUE(HasText(pages[2], "INSTRUMENT"));
    EXPECT_FALSE(HasText(pages[2], "WITHOUT"));
    ExpectWorksheetBack();
}

struct WithoutValuesCase {
    const char* name;
    int kind;
};

class NoValuesOfTheMajor : public PrintJob, public ::testing::WithParamInterface<WithoutValuesCase> {};

// A show whose items have no value of the kind's major: its main pass lists
// nothing, the items-without pass every item, once.
TEST_P(NoValuesOfTheMajor, EveryItemIsListedOnceUnderItemsWithout) {
    const int kind = GetParam().kind;
    Channels(3);
    WorksheetKept();
    Choose({kind});
    WhatToPrint(kind, WhatItemsWithout) = -1;
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_FALSE(pages.empty());
    for (const auto& texts : pages) EXPECT_TRUE(HasText(texts, "Items WITHOUT")) << GetParam().name;
    for (const char* channel : {"(1)", "(2)", "(3)"}) {
        // Added up over all pages and compared as whole texts: 0 would be an item lost, 2 an item
        // listed by both the main pass and the items-without pass.
        long listed = 0;
        for (const auto& texts : pages) listed += std::count(texts.begin(), texts.end(), std::string(channel));
        EXPECT_EQ(listed, 1) << channel;
    }
    ExpectWorksheetBack();
}

INSTANTIATE_TEST_SUITE_P(Kinds, NoValuesOfTheMajor,
                         ::testing::Values(WithoutValuesCase{"CircuitNumHookup", KindCircuitNum},
                                           WithoutValuesCase{"DimmerHookup", KindDimmer},
                                           WithoutValuesCase{"Number1Hookup", KindNumber1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintJob, ABlankFormPrintsOnceWhateverTheControlSystemsInUse) {
    Channels(3, SystemA);
    Channels(2, SystemB);
    WorksheetKept();
    Choose({KindChannel});
    WhatToPrint(KindChannel, WhatChoice) = 3;
    PrintChosen();
    // The same items print as two runs when the hookup is chosen in full; a blank form lists no
    // items, so a run for each system would only repeat it.
    EXPECT_EQ(PageNumbers(), std::vector<std::string>{"1"});
    EXPECT_FALSE(HasText(PageTexts()[0], "(1)"));
    ExpectWorksheetBack();
}

struct EmptyKindCase {
    const char* name;
    int kind;
    // Extra preparation, run after Choose; null for a kind that already has nothing to print in a
    // show of plain channels.
    void (*setUp)();
};

class NothingToPrint : public PrintJob, public ::testing::WithParamInterface<EmptyKindCase> {};

// A kind chosen alone on a show that holds nothing for it: the Print dialog
// answered, then one box says nothing was printed, and no document is left
// (no file, no paper) nor any fanfare.
TEST_P(NothingToPrint, TheJobSaysSoOnceAndEndsNoDocument) {
    Channels(3);
    WorksheetKept();
    Choose({GetParam().kind});
    if (GetParam().setUp) GetParam().setUp();
    // The box about nothing printed needs an OK besides the one Start queues for the margins. Both
    // answers are the same, so it does not matter which box takes which.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    PrintChosen();
    EXPECT_EQ(pf::script::PrintDialogs().size(), 1u);
    EXPECT_TRUE(PrintedDocuments().empty());
    const auto& messages = pf::script::Messages();
    // Counted by exact wording, because the box about margins may be among the messages as well.
    const auto told = std::count_if(messages.begin(), messages.end(),
                                    [](const auto& m) { return m.prompt == "Sorry!\r\nNothing to print!"; });
    EXPECT_EQ(told, 1);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().prompt, "Sorry!\r\nNothing to print!");
    EXPECT_EQ(messages.back().style, pf::vbCritical);
    EXPECT_FALSE(FanfarePlayed());
    ExpectWorksheetBack();
}

INSTANTIATE_TEST_SUITE_P(Kinds, NothingToPrint,
                         ::testing::Values(EmptyKindCase{"MarksListingWithoutMarks", KindMarks, nullptr},
                                           EmptyKindCase{"DimmerInformationWithoutRanges", KindDimmerInfo, nullptr},
                                           EmptyKindCase{"FootnotesWithoutTexts", KindFootnotes, nullptr},
                                           EmptyKindCase{"ColorScheduleWithoutColors", KindColor, nullptr},
                                           EmptyKindCase{"CheatSheetWithoutCategories", KindCheatSheet,
                                                         [] { PrintSeq(KindCheatSheet, 0) = 0; }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrintJob, TheCheatSheetPrintsItsPagesAfterTheOtherKinds) {
    Channels(3);
    WorksheetKept();
    Choose({KindChannel, KindCheatSheet});
    // Entry 0 is the number of columns and the entries after it are their categories, so 0 there
    // leaves the cheat sheet empty, as the case with nothing to print uses it.
    PrintSeq(KindCheatSheet, 0) = 2;
    PrintSeq(KindCheatSheet, 1) = ChannelCategory;
    PrintSeq(KindCheatSheet, 2) = SystemCategory;
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(HasText(pages[1], "This is NOT a hookup"));
    EXPECT_TRUE(HasText(pages[1], "(1)  thru  (3)") || HasText(pages[1], "1  thru  3"));
    ExpectWorksheetBack();
}

// The page view shows the key to marks on a cheat sheet; a printed one never.
TEST_F(PrintJob, APrintedCheatSheetShowsNoKeyToMarks) {
    // Both items carry marks, so a key would have something to show; its absence is then due to
    // printing and not to a show without marks.
    AddItem({{ChannelCategory, 10}, {0, 1}});
    AddItem({{ChannelCategory, 20}, {0, 1 << 3}});
    WorksheetKept();
    Choose({KindCheatSheet});
    PrintSeq(KindCheatSheet, 0) = 2;
    PrintSeq(KindCheatSheet, 1) = ChannelCategory;
    PrintSeq(KindCheatSheet, 2) = 0;  // the Mark column
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(HasText(pages[0], "This is NOT a hookup"));
    EXPECT_FALSE(HasText(pages[0], "Key to Marks"));
    ExpectWorksheetBack();
}

TEST_F(PrintJob, TheFootnotesPageTakesAPageOfItsOwnAfterTheOtherKinds) {
    Channels(2);
    WorksheetKept();
    // Notes 3 and 9 have the rows between them empty: a page that stopped at the first empty note
    // would lose the second text.
    NoteTexts(FootnoteRow, 3) = "Borrowed from the studio";
    NoteTexts(FootnoteRow, 9) = "Focus after the set change";
    Choose({KindChannel, KindFootnotes});
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(HasText(pages[0], "FOOTNOTES"));
    EXPECT_TRUE(HasText(pages[1], "FOOTNOTES"));
    EXPECT_TRUE(HasText(pages[1], "Focus after the set change"));
    // The footnotes do not carry on the count of the Channel Hookup before them, which would give
    // 2.
    EXPECT_EQ(PageNumbers()[1], "1");
    ExpectWorksheetBack();
}

TEST_F(PrintJob, WithoutFootnoteTextsTheFootnotesPagePrintsNothing) {
    Channels(2);
    WorksheetKept();
    Choose({KindChannel, KindFootnotes});
    PrintChosen();
    // With another kind in the job, an empty kind is passed over quietly and the job ends with its
    // usual fanfare. Chosen alone, it brings up the box about nothing to print.
    EXPECT_EQ(PagesSent(), 1u);
    EXPECT_EQ(Fanfares(), 1);
}

// The job goes on past a footnote that no page can hold.
TEST_F(PrintJob, AFootnoteTallerThanAnyPageIsCutAndTheJobEnds) {
    std::string tall;
    // A hundred lines are more than a page holds, so moving the note to a fresh page never makes
    // it fit. It has to be cut there, and the short note then follows on page 2.
    for (int line = 1; line <= 100; ++line) tall += "Line " + std::to_string(line) + "\r\n";
    NoteTexts(FootnoteRow, 1) = tall;
    NoteTexts(FootnoteRow, 2) = "Short";
    WorksheetKept();
    Choose({KindFootnotes});
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(HasText(pages[0], "Line 100"));
    EXPECT_TRUE(HasText(pages[1], "Short"));
    EXPECT_EQ(gSomethingToPrint, 0);
}

TEST_F(PrintJob, DimmerInformationPrintsEachSystemsRangesThenItsUniverses) {
    Channels(2, SystemA);
    Channels(2, SystemB);
    for (int16_t system : {SystemA, SystemB}) {
        DimmerRangeLabels(system, 1) = system == SystemA ? "Rack A" : "Rack B";
        DimmerRanges(system)(1, RangeStart) = 1;
        DimmerRanges(system)(1, RangeEnd) = 24;
        gHD(system) = 1;
    }
    // Only system A gets a universe, dimmers 1 to 24. System B therefore has a page of ranges but
    // none of universes, which makes three pages and not four.
    DmxUniverses(SystemA)(0, 0) = 1;
    DmxUniverses(SystemA)(0, 1) = 24;
    WorksheetKept();
    PrintChoices::BeforePrintChoices();
    WhatToPrint(KindDimmerInfo, WhatChoice) = ChoiceAll;
    WhatToPrint(KindDimmerInfo, WhatSystem) = -1;
    FirstPageNumber = 4;
    PrintChosen();
    const auto pages = PageTexts();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(HasText(pages[0], "Rack A"));
    EXPECT_TRUE(HasText(pages[1], "DMX UNIVERSES:"));
    EXPECT_TRUE(HasText(pages[1], "System: A"));
    EXPECT_TRUE(HasText(pages[2], "Rack B"));
    // Each system's run starts again at the first page; the universes page is page 1.
    EXPECT_EQ(PageNumbers(), (std::vector<std::string>{"4", "1", "4"}));
    ExpectWorksheetBack();
}

}  // namespace

}  // namespace print_job_test
