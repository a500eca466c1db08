// tests/print/print_choices_test.cpp: the Printouts window: the clicks on its
// list of kinds, the Layout field, the partial names of a list kind through
// the name chooser, the first page number, and the ranges the choices start from.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "draw/major_category.h"
#include "model/phrase_lists.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_list.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "print/Focus2SetupWnd.h"
#include "print/GetNumHkpInfoWnd.h"
#include "print/PageNumWnd.h"
#include "print/PrintChoicesWnd.h"
#include "print/PrintingLimitsWnd.h"
#include "print/print_choices.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/main_window.h"
#include "worksheet/DisplayWnd.h"

namespace print_choices_test {

namespace {

// Horizontal click positions, one inside each choice column of the list. A click at them leaves 1,
// 2 or 3 in WhatChoice for the row, in that order; x positions of 2654 and 5326 fall just outside
// the columns.
constexpr int AllX = 3000, PartialX = 4000, BlankX = 5000;

// Runs the Printouts window through the real File > Print menu item, with the user's part queued
// beforehand as a function. The static helpers fill the show's tables and find a row's position,
// so tests can name kinds instead of coordinates.
class Printouts : public MainWindowShown {
protected:
    // The windows go before the base fixture takes its own state down. A derived fixture that
    // opens a further window releases that one first and then calls this, as PartialRange does.
    void TearDown() override {
        ReleaseWindow<ChooseNameWnd>();
        ReleaseWindow<Focus2SetupWnd>();
        ReleaseWindow<PrintChoicesWnd>();
        ReleaseWindow<PrintingLimitsWnd>();
        MainWindowShown::TearDown();
    }
    // Writes at index gTN and then advances it, so gTN is both the count of items and the next
    // free row. Numbers are passed in stored form, ten times what the user sees: channel 120 shows
    // as 12 in the range window.
    static void Item(int16_t channel, int16_t dimmer, int16_t system = 0) {
        ItemTable(gTN, ChannelCategory) = channel;
        ItemTable(gTN, DimmerCategory) = dimmer;
        ItemTable(gTN, SystemCategory) = system;
        ++gTN;
    }
    // Unlike Item, this takes the numbers as the user sees them: a range ending at 96 gives a
    // highest dimmer of 960. Non-dim ranges are negative, such as -1 to -12. gHD is only ever
    // raised here, so ranges may be added in any order.
    static void Range(int system, int range, int16_t start, int16_t end) {
        DimmerRanges(system)(range, RangeStart) = start;
        DimmerRanges(system)(range, RangeEnd) = end;
        if (range > gHD(system)) gHD(system) = int16_t(range);
    }
    // File > Print with the user's actions in the Printouts window; the
    // window is closed by Cancel when the actions leave it open.
    static void FilePrint(const std::function<void(PrintChoicesWnd&)>& actions) {
        // The actions must be queued before the menu item is chosen, because the modal window runs
        // them while it is up. A window they open in turn has to be queued from inside them, just
        // before the click that opens it. The function is captured by value, as the queue holds it
        // beyond this statement.
        pf::script::QueueModal([actions](pf::Form& f) {
            auto& w = static_cast<PrintChoicesWnd&>(f);
            pf::user::Paint(w);
            actions(w);
            if (w.Visible()) pf::user::Click(w.PrintCancelBtn);
        });
        pf::user::ChooseMenu(TheDisplayWnd().PrintItem);
    }
    // The middle of kind k's row, the list scrolled to its top.
    static int RowY(PrintChoicesWnd& w, int kind) {
        // The row pitch is measured with the font set here, one pixel added, and has to agree with
        // the pitch the list is drawn and hit-tested with, or clicks land on a neighbouring row.
        // The scroll bar's value is subtracted, so the kind equal to it sits half a pitch below
        // ListTop, and the result also holds when the list is scrolled.
        pf::Surface& s = w.Surface();
        s.SetFontFace("Arial");
        s.SetFontPoints(10);
        const int pitch = pf::CInt(s.MeasureHeight("Testy")) + pf::ScreenTwipsPerPixelY();
        return PrintChoices::ListTop + (kind - w.PrintChoicesBar.Value()) * pitch + pitch / 2;
    }
    // Counts the kinds with any nonzero choice, whether All, Partial or Blank. LastKind is itself
    // a valid index, hence the inclusive bound.
    static int ChosenKinds() {
        int chosen = 0;
        for (int k = 0; k <= LastKind; ++k)
            if (WhatToPrint(k, WhatChoice) != 0) ++chosen;
        return chosen;
    }
};

// Follows one row through a toggle: the first click on All chooses the kind and fills in its
// range, the second click on the same spot takes the choice back. The single name in the modal
// window list shows that neither All nor Blank opened a further window.
TEST_F(Printouts, AllClickedTwiceClearsTheRowAndEveryControlSystemIsPrintedAgain) {
    Item(120, 0);
    FilePrint([](PrintChoicesWnd& w) {
        pf::user::ClickAt(w, pf::vbLeftButton, 0, AllX, RowY(w, KindChannel));
        EXPECT_EQ(WhatToPrint(KindChannel, WhatChoice), 1);
        // The whole range starts at number 1, stored as 10, and ends at the channel of the only
        // item, 120.
        EXPECT_EQ(WhatToPrint(KindChannel, WhatLow), 10);
        EXPECT_EQ(WhatToPrint(KindChannel, WhatHigh), 120);
        // A system is planted by hand so that the -1 after the second click proves a reset and not
        // a value that was there all along. In WhatSystem, -1 stands for all systems and 0 for
        // System A.
        WhatToPrint(KindChannel, WhatSystem) = 2;
        pf::user::ClickAt(w, pf::vbLeftButton, 0, AllX, RowY(w, KindChannel));
        EXPECT_EQ(WhatToPrint(KindChannel, WhatChoice), 0);
        EXPECT_EQ(WhatToPrint(KindChannel, WhatSystem), -1);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, BlankX, RowY(w, KindInstrument));
        EXPECT_EQ(WhatToPrint(KindInstrument, WhatChoice), 3);
    });
    EXPECT_EQ(pf::script::ModalWindows(), std::vector<std::string>{"PrintChoicesWnd"});
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(WindowOpen(21), 0);
}

// The same OK button is tried twice. With no kind chosen it ends without a print dialog or a
// document, and gProgressType is back at 0; with the channel kind chosen it produces one finished
// document with at least one page.
TEST_F(Printouts, OKPrintsTheChosenKindsAndWithNothingChosenGivesTheWorksheetBack) {
    Item(10, 0);
    Item(20, 0);
    FilePrint([](PrintChoicesWnd& w) { pf::user::Click(w.PrintOKBtn); });
    EXPECT_TRUE(pf::script::PrintDialogs().empty());
    EXPECT_TRUE(pf::script::PrintedDocuments().empty());
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(gSomethingToPrint, 0);
    FilePrint([](PrintChoicesWnd& w) {
        pf::user::ClickAt(w, pf::vbLeftButton, 0, AllX, RowY(w, KindChannel));
        // Both answers are queued ahead of the click, since the whole job, dialogs included, runs
        // inside it.
        pf::script::QueuePrintDialogAnswer({});
        // The factory layouts' margins are narrower than the printer allows.
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::user::Click(w.PrintOKBtn);
    });
    // These two checks are assertions because the lines after them index the first document, which
    // would be out of bounds if nothing had printed.
    ASSERT_EQ(pf::script::PrintDialogs().size(), 1u);
    ASSERT_EQ(pf::script::PrintedDocuments().size(), 1u);
    EXPECT_TRUE(pf::script::PrintedDocuments()[0].ended);
    EXPECT_FALSE(pf::script::PrintedDocuments()[0].pages.empty());
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(WindowOpen(21), 0);
}

// Beside the choice columns, and above or below the rows drawn, no choice changes.
TEST_F(Printouts, ClicksBesideTheChoiceColumnsChangeNothing) {
    FilePrint([](PrintChoicesWnd& w) {
        const int y = RowY(w, KindChannel);
        // One position lies left of the columns and one right of them. The row is worked out apart
        // from the column, so gPwork still takes the kind clicked although no choice is stored.
        for (int x : {2654, 5326}) pf::user::ClickAt(w, pf::vbLeftButton, 0, x, y);
        EXPECT_EQ(gPwork, KindChannel);
        // Clicks off the rows are told apart in gPwork: -1 above the first row and -2 below the
        // last one drawn. Neither is a kind, so code reading gPwork after a click must test for
        // them before using it as an index.
        pf::user::ClickAt(w, pf::vbLeftButton, 0, AllX, PrintChoices::ListTop - 60);
        EXPECT_EQ(gPwork, -1);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, AllX, PrintChoices::ListBottom + 30);
        EXPECT_EQ(gPwork, -2);
        EXPECT_EQ(ChosenKinds(), 0);
    });
}

TEST_F(Printouts, ScrolledTheRowsStartAtTheBarsKindAndKind18TakesTheTwoColumnCharts) {
    FilePrint([](PrintChoicesWnd& w) {
        // With the bar at 18 the focus charts move up into view; RowY reads the same bar value, so
        // the click below needs no correction of its own.
        w.PrintChoicesBar.SetValue(18);
        // The pairs' setup opens over the list; its OK keeps the choice.
        pf::script::QueueModal([](pf::Form& f) { pf::user::Click(static_cast<Focus2SetupWnd&>(f).Focus2OKBtn); });
        // Partial on the focus row marks both focus kinds with 2 and moves gPwork to the
        // two-column one. The pairs' setup opens inside this click, which is why its answer was
        // queued first.
        pf::user::ClickAt(w, pf::vbLeftButton, 0, PartialX, RowY(w, KindFocus));
        EXPECT_EQ(WhatToPrint(KindFocus, WhatChoice), 2);
        EXPECT_EQ(WhatToPrint(KindFocus2, WhatChoice), 2);
        EXPECT_EQ(gPwork, KindFocus2);
        // So far down the list there are few kinds left, and 300 twips below this row is already
        // past the last of them. The click reports -2 and leaves both choices alone.
        pf::user::ClickAt(w, pf::vbLeftButton, 0, AllX, RowY(w, KindFocus) + 300);
        EXPECT_EQ(gPwork, -2);
        // Called directly so that the choices are settled without starting a print job; FilePrint
        // then closes the window by Cancel. The checks after it therefore also show that Cancel
        // does not undo what was settled here.
        PrintChoices::GetWhatToPrint();
    });
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"PrintChoicesWnd", "Focus2SetupWnd"}));
    // The focus charts print as their two-column kind.
    EXPECT_EQ(WhatToPrint(KindFocus, WhatChoice), 0);
    EXPECT_EQ(WhatToPrint(KindFocus2, WhatChoice), 2);
}

// Opens the window twice, first with no layout file present and then with two, to show that the
// list is built anew on each opening. The first part relies on the test folder starting without
// layout files.
TEST_F(Printouts, TheLayoutFieldListsTheLayoutFilesAndShowsTheOneInUse) {
    FilePrint([](PrintChoicesWnd& w) {
        EXPECT_EQ(w.LayoutItem[0].Caption(), "(None)");
        EXPECT_TRUE(w.LayoutItem[0].Checked());
        EXPECT_TRUE(w.LayoutItem[0].Visible());
        EXPECT_FALSE(w.LayoutItem[1].Visible());
    });
    if (!pf::IsFolder(Folder() + "LAYOUTS")) pf::MkDir(Folder() + "LAYOUTS");
    // The two layouts differ in the case of their extensions and both must count, while notes.txt
    // must not. Each stream is a temporary that closes at the end of its statement, so the files
    // are complete before the window looks for them.
    for (const char* name : {"Stage.QWL", "arena.qwl", "notes.txt"}) std::ofstream(Folder() + "LAYOUTS/" + name) << "x";
    // Spelled differently from the file on disk, so the check mark is found only if the names are
    // compared without regard to case. The menu keeps the file's own spelling, Stage.QWL.
    DocNames(DocLayouts) = "STAGE.qwl";
    FilePrint([](PrintChoicesWnd& w) {
        EXPECT_EQ(LayoutFileCount, 2);
        EXPECT_EQ(w.LayoutItem[0].Caption(), "Stage.QWL");
        EXPECT_EQ(w.LayoutItem[1].Caption(), "arena.qwl");
        EXPECT_TRUE(w.LayoutItem[0].Checked());
        EXPECT_FALSE(w.LayoutItem[2].Visible());
    });
}

// One kind is set to All and one to Blank so that their flags can be compared: All gives -1 in
// WhatWhole, Blank gives 0. The footnotes kind stays at 0 because its box is not clicked.
TEST_F(Printouts, OKStoresTheCheckBoxesAndTheWholeRangeFlags) {
    FilePrint([](PrintChoicesWnd& w) {
        pf::user::ClickAt(w, pf::vbLeftButton, 0, AllX, RowY(w, KindColor));
        pf::user::ClickAt(w, pf::vbLeftButton, 0, BlankX, RowY(w, KindInstrument));
        for (pf::CheckBox* box : {&w.CWorkBtn, &w.PDimPageBtn, &w.NoPageIndexBtn}) pf::user::Click(*box);
        // Both kinds start with the same -1. Storing keeps it for the kind printed whole and
        // clears it for the blank form, so the two results differ by the choice alone.
        WhatToPrint(KindInstrument, WhatItemsWithout) = -1;
        WhatToPrint(KindColor, WhatItemsWithout) = -1;
        PrintChoices::GetWhatToPrint();
    });
    EXPECT_EQ(WhatToPrint(KindWorksheet, WhatChoice), 1);
    EXPECT_EQ(WhatToPrint(KindDimmerInfo, WhatChoice), 1);
    EXPECT_EQ(WhatToPrint(KindDimmerInfo, WhatSystem), -1);
    EXPECT_EQ(WhatToPrint(KindFootnotes, WhatChoice), 0);
    EXPECT_EQ(WhatToPrint(KindColor, WhatWhole), -1);
    EXPECT_EQ(WhatToPrint(KindColor, WhatNonDims), -1);
    EXPECT_EQ(WhatToPrint(KindColor, WhatItemsWithout), -1);
    EXPECT_EQ(WhatToPrint(KindInstrument, WhatWhole), 0);
    EXPECT_EQ(WhatToPrint(KindInstrument, WhatItemsWithout), 0);
    EXPECT_EQ(PageIndexesAllowed, 0);
}

// The item's dimmer 400 is number 40, below the end of the ranges at 96, so the highest dimmer
// becomes 960. Opening the window is enough to cause this; the actions are empty and the window is
// cancelled.
TEST_F(Printouts, FilePrintRaisesTheHighestDimmerToTheEndOfTheRanges) {
    Range(0, 1, 1, 48);
    Range(0, 2, 49, 96);
    Item(10, 400);
    FilePrint([](PrintChoicesWnd&) {});
    EXPECT_EQ(HighNums(0, DimmerCategory), 960);
    EXPECT_EQ(FirstPageNumber, 1);
}

// One typed entry with its expected outcome. The page is what FirstPageNumber holds afterwards,
// which for a refused entry is 1 and not the number in use before.
struct PageNumberCase {
    const char* typed;
    int16_t page;
    bool refused;
};

// Needs only the show's tables, not the main window: the page number window is loaded and its two
// transfer functions are called directly.
class FirstPage : public ShowTables, public ::testing::WithParamInterface<PageNumberCase> {
protected:
    void TearDown() override {
        ReleaseWindow<PageNumWnd>();
        ShowTables::TearDown();
    }
};

TEST_P(FirstPage, TakesTheLeadingNumberHalvesToEvenAndRefusesAnyOtherThan1To999) {
    const PageNumberCase& c = GetParam();
    // Seven differs from each expected result, so an entry that left the old number standing would
    // be noticed. SetPageNum has to copy it into the field before the typed text replaces it.
    FirstPageNumber = 7;
    ThePageNumWnd().Load();
    PrintChoices::SetPageNum();
    EXPECT_EQ(ThePageNumWnd().PageNumEF.Text(), "7");
    ThePageNumWnd().PageNumEF.SetText(c.typed);
    if (c.refused) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    PrintChoices::GetPageNum();
    ThePageNumWnd().Unload();
    EXPECT_EQ(FirstPageNumber, c.page);
    if (c.refused) {
        ASSERT_EQ(pf::script::Messages().size(), 1u);
        EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\n\r\nInvalid page number");
    } else {
        EXPECT_TRUE(pf::script::Messages().empty());
    }
}

// 0 and 1000 lie just outside the limits, 1 and 999 on them. 2.5 rounds to the even 2, and 12abc
// is read up to its first letter. 40000 does not fit an int16_t and 1e400 does not fit a double;
// both must end in the refusal instead of wrapping or failing in the conversion.
INSTANTIATE_TEST_SUITE_P(Typed, FirstPage,
                         ::testing::Values(PageNumberCase{"0", 1, true}, PageNumberCase{"1000", 1, true},
                                           PageNumberCase{"abc", 1, true}, PageNumberCase{"40000", 1, true},
                                           PageNumberCase{"1", 1, false}, PageNumberCase{"2.5", 2, false},
                                           PageNumberCase{"12abc", 12, false}, PageNumberCase{"999", 999, false},
                                           PageNumberCase{"1e400", 1, true}, PageNumberCase{"-1e400", 1, true}));

using NumRanges = ShowTables;

// Calls SetNumRanges repeatedly on the same tables, changing one input at a time. The order
// matters, as each step builds on the state left by the one before.
TEST_F(NumRanges, TheWholeRangesOfTheNumberedKindsComeFromTheSystemsHighestNumbers) {
    gPwork = KindDimmer;
    WhatToPrint(KindDimmer, WhatWhole) = -1;
    // SetNumRanges puts this 9 back to 0, so the first call works on System A, which has no ranges
    // here. The 1 set later is used as it is.
    gSysNum = 9;
    DimmerRanges(1)(1, RangeEnd) = 48;
    DimmerRanges(1)(2, RangeEnd) = 96;
    // A non-dim range after the dimmer ranges, with negative numbers. The highest dimmer must come
    // from the 96 of the second range, giving 960, and not from whichever range is last.
    DimmerRanges(1)(3, RangeStart) = -1;
    DimmerRanges(1)(3, RangeEnd) = -12;
    gHD(1) = 3;
    // The channel maximum of 150 is below this setting, so it is raised to 2000 and the channel
    // kind's high end follows.
    SystemSettings(0, 0) = 2000;
    HighNums(0, ChannelCategory) = 150;
    PrintChoices::SetNumRanges();
    EXPECT_EQ(gSysNum, 0);
    EXPECT_EQ(HighNums(0, ChannelCategory), 2000);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatHigh), 2000);
    // System A has no dimmer ranges and no dimmers: no range.
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatLow), 0);
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatHigh), 0);
    gSysNum = 1;
    PrintChoices::SetNumRanges();
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatLow), 10);
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatHigh), 960);
    // Above the 960 given by the ranges, so now the dimmer in use decides: the larger of the two
    // is the end of the range.
    HighNums(1, DimmerCategory) = 990;
    PrintChoices::SetNumRanges();
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatHigh), 990);
    // A kind restricted to a partial range keeps every range as it stands.
    WhatToPrint(KindDimmer, WhatWhole) = 0;
    HighNums(1, DimmerCategory) = 1200;
    PrintChoices::SetNumRanges();
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatHigh), 990);
}

// The first number shown as 1 is stored as 10 when a category keeps tenths and as 100 when it
// keeps hundredths, and the kind's low end follows. Only KindNumber1 is in gPwork, yet the one
// call fills the other number kinds too.
TEST_F(NumRanges, NumberKindsStartAtTheStoredFormOfOne) {
    gPwork = KindNumber1;
    WhatToPrint(KindNumber1, WhatWhole) = -1;
    Interpretations(7) = 6;  // tenths
    HighNums(0, 7) = 125;
    Interpretations(8) = 7;  // hundredths
    HighNums(0, 8) = 300;
    // With an interpretation of 0 the low end is left as found, so this 33 survives, while the
    // high end is still replaced by 4. The low end can therefore stand above the high end.
    WhatToPrint(KindNumber4, WhatLow) = 33;
    Interpretations(10) = 0;
    HighNums(0, 10) = 4;
    PrintChoices::SetNumRanges();
    EXPECT_EQ(WhatToPrint(KindNumber1, WhatLow), 10);
    EXPECT_EQ(WhatToPrint(KindNumber1, WhatHigh), 125);
    EXPECT_EQ(WhatToPrint(KindNumber1 + 1, WhatLow), 100);
    EXPECT_EQ(WhatToPrint(KindNumber4, WhatLow), 33);
    EXPECT_EQ(WhatToPrint(KindNumber4, WhatHigh), 4);
}

// A partial printout of a list kind: the chooser opens on the list with the
// names chosen before, and its answer marks the kind.
class PartialNames : public Printouts {
protected:
    // Positions count from 1 down the first column. Position 3 is clicked at the list's top plus
    // two and a half pitches, the middle of its row.
    static void ClickName(ChooseNameWnd& w, int p, bool twice) {
        const Lists::ListArea a = Lists::ChooseListArea();
        const int x = a.left + a.columnWidth / 2, y = a.top + (p - 1) * a.pitch + a.pitch / 2;
        if (twice) pf::user::DblClickAt(w, pf::vbLeftButton, 0, x, y);
        else pf::user::ClickAt(w, pf::vbLeftButton, 0, x, y);
    }
    // Partial on the Color Schedule, with the chooser's user given.
    static void ChooseColors(const std::function<void(ChooseNameWnd&)>& chooser) {
        // Two modal windows are nested here: the chooser is queued from within the Printouts
        // actions and runs inside the click on Partial. By then gSC names the list to show, and it
        // is shown before the test's user touches a name.
        FilePrint([chooser](PrintChoicesWnd& w) {
            pf::script::QueueModal([chooser](pf::Form& f) {
                auto& c = static_cast<ChooseNameWnd&>(f);
                Lists::ShowBigList(gSC);
                chooser(c);
            });
            pf::user::ClickAt(w, pf::vbLeftButton, 0, PartialX, RowY(w, KindColor));
        });
    }
    void SetUp() override {
        Printouts::SetUp();
        WindowFontAttr(WindowChooseName, FontAttrLineHeight) = 225;
        // Three names, so positions 1 to 3 in the chooser each hold one and the tests can check
        // that only the name clicked is marked.
        for (const char* name : {"R02", "R27", "R80"}) QW1::FNOneFifty(name, ColorList, 2);
    }
};

TEST_F(PartialNames, OKMarksTheKindPartialAndKeepsTheNamesForTheList) {
    ChooseColors([](ChooseNameWnd& w) {
        EXPECT_EQ(ChooseRequester, 8);
        EXPECT_EQ(gSC, ColorList);
        ClickName(w, 2, false);
        pf::user::Click(w.ChooseFromOKBtn);
    });
    EXPECT_EQ(WhatToPrint(KindColor, WhatChoice), 2);
    // The mark is kept per list and position, -1 for chosen. After OK it lives here, and
    // GroupChoice for the same position is 0.
    EXPECT_EQ(PrintNameChoice(ColorList, 2), -1);
    EXPECT_EQ(PrintNameChoice(ColorList, 1), 0);
    EXPECT_EQ(GroupChoice(2), 0);
}

TEST_F(PartialNames, CancelLeavesTheKindUnchosen) {
    ChooseColors([](ChooseNameWnd& w) { pf::user::Click(w.ChooseFromCancelBtn); });
    EXPECT_EQ(WhatToPrint(KindColor, WhatChoice), 0);
}

// The double click answers at once, as OK does: nothing is left for the idle
// run to hand back after the Printouts window has started the job.
TEST_F(PartialNames, ADoubleClickHandsTheNamesBackAtOnce) {
    ChooseColors([](ChooseNameWnd& w) {
        ClickName(w, 3, true);
        // Checked while still inside the double click's handler function: the chooser is already
        // hidden and the kind already marked Partial before the Printouts window resumes.
        EXPECT_FALSE(w.Visible());
        EXPECT_EQ(WhatToPrint(KindColor, WhatChoice), 2);
    });
    EXPECT_EQ(SpecialQueue(0), 0);
    EXPECT_EQ(PrintNameChoice(ColorList, 3), -1);
}

// A partial printout of a numbered kind: its range window.
class PartialRange : public Printouts {
protected:
    void TearDown() override {
        ReleaseWindow<GetNumHkpInfoWnd>();
        Printouts::TearDown();
    }
    // Partial on the kind's row in the Printouts window, with the range window's user given.
    static void Partial(int kind, const std::function<void(GetNumHkpInfoWnd&)>& user) {
        // As with the name chooser, the range window is queued inside the Printouts actions,
        // because the click on Partial opens it and returns only once it has closed.
        FilePrint([kind, user](PrintChoicesWnd& w) {
            pf::script::QueueModal([user](pf::Form& f) { user(static_cast<GetNumHkpInfoWnd&>(f)); });
            pf::user::ClickAt(w, pf::vbLeftButton, 0, PartialX, RowY(w, kind));
        });
    }
    // The focus must be set first: text typed after that replaces what the field held. Typing 20
    // over the 1 already there is stored as 200.
    static void TypeInto(GetNumHkpInfoWnd& w, pf::TextBox& box, const char* text) {
        box.SetFocus();
        pf::user::Type(w, text);
    }
    // The window loaded for the kind as the Printouts window leaves it.
    static GetNumHkpInfoWnd& Opened(int16_t kind) {
        // The kind, its category and the whole-range flag are set before Load, which fills the
        // fields from them. The window is not shown modally, so a test can set fields and call
        // GetNumbersToPrint itself; the fixture's TearDown releases it.
        gPwork = kind;
        QW2::SetOnlyMajor(kind);
        WhatToPrint(kind, WhatWhole) = -1;
        GetNumHkpInfoWnd& w = TheGetNumHkpInfoWnd();
        w.Load();
        return w;
    }
    // Gives -1 when no system button is on, which is the normal state for a category without
    // systems.
    static int SelectedSystem(GetNumHkpInfoWnd& w) {
        int selected = -1;
        w.SysPartBtn.ForEach([&](pf::OptionButton& b, int i) {
            if (b.Value()) selected = i;
        });
        return selected;
    }
};

// Checks what the window offers before anything is typed, then its result. The item's channel 120
// appears as 12, and the entries 20 and 5 are stored in turned order as 50 and 200. OK also clears
// the whole-range flag and replaces all systems by the selected System A.
TEST_F(PartialRange, TheChannelHookupsRangeIsTypedHighToLowAndStoredLowToHigh) {
    Item(120, 0);
    Partial(KindChannel, [](GetNumHkpInfoWnd& w) {
        EXPECT_EQ(w.Caption(), "Partial Printout Specs");
        EXPECT_EQ(w.WhatPworkText.Caption(), "Channel Hookup");
        EXPECT_EQ(w.WhatText.Caption(), "Channel");
        EXPECT_EQ(w.StartNumFld.Text(), "1");
        EXPECT_EQ(w.EndNumFld.Text(), "12");
        EXPECT_FALSE(w.PrintNonDimsBtn.Enabled());
        EXPECT_EQ(w.PrintNonDimsBtn.Value(), pf::vbGrayed);
        // "All systems" opens on System A.
        EXPECT_EQ(SelectedSystem(w), 0);
        EXPECT_EQ(WindowOpen(25), -1);
        TypeInto(w, w.StartNumFld, "20");
        TypeInto(w, w.EndNumFld, "5");
        pf::user::Click(w.NInfoOKBtn);
        EXPECT_FALSE(w.Visible());
    });
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"PrintChoicesWnd", "GetNumHkpInfoWnd"}));
    EXPECT_EQ(WhatToPrint(KindChannel, WhatChoice), 2);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatLow), 50);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatHigh), 200);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatWhole), 0);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatNonDims), 0);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatSystem), 0);
    EXPECT_EQ(WindowOpen(25), 0);
}

// The conversion tells the user; the window stays open on the same choice.
TEST_F(PartialRange, AnUnreadableNumberKeepsTheWindowOpenAndStoresNothing) {
    Item(120, 0);
    Partial(KindChannel, [](GetNumHkpInfoWnd& w) {
        TypeInto(w, w.StartNumFld, "abc");
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::user::Click(w.NInfoOKBtn);
        EXPECT_TRUE(w.Visible());
        ASSERT_EQ(pf::script::Messages().size(), 1u);
        EXPECT_NE(pf::script::Messages()[0].prompt.find("is not a valid entry for "), std::string::npos);
        // Nothing is stored until both fields can be read, so the flag and the low end are still
        // those of the whole range. The second OK succeeds with 3, and the end field, never
        // touched, gives 120.
        EXPECT_EQ(WhatToPrint(KindChannel, WhatWhole), -1);
        EXPECT_EQ(WhatToPrint(KindChannel, WhatLow), 10);
        TypeInto(w, w.StartNumFld, "3");
        pf::user::Click(w.NInfoOKBtn);
        EXPECT_FALSE(w.Visible());
    });
    EXPECT_EQ(WhatToPrint(KindChannel, WhatLow), 30);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatHigh), 120);
}

// Cancel takes back what opening the window set, the Partial choice and System A, but not the
// range filled in: 10 to 960 stays. The end comes from the dimmer ranges, as the item's dimmer 10
// is lower, and the non-dim range plays no part in the fields.
TEST_F(PartialRange, CancelUnchoosesTheKindAndKeepsItsWholeRange) {
    Range(0, 1, 1, 48);
    Range(0, 2, 49, 96);
    Range(0, 3, -1, -12);
    Item(10, 100);
    Partial(KindDimmer, [](GetNumHkpInfoWnd& w) {
        EXPECT_EQ(w.StartNumFld.Text(), "1");
        EXPECT_EQ(w.EndNumFld.Text(), "96");
        EXPECT_TRUE(w.PrintNonDimsBtn.Enabled());
        pf::user::Click(w.NInfoCancelBtn);
    });
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatChoice), 0);
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatSystem), -1);
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatWhole), -1);
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatLow), 10);
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatHigh), 960);
}

// Closed by its close box the window stores nothing: the kind stays Partial
// over the whole range just filled in.
TEST_F(PartialRange, TheCloseBoxLeavesTheWholeRangeChosen) {
    Item(120, 0);
    Partial(KindChannel, [](GetNumHkpInfoWnd& w) {
        // This 5 is dropped, and the low end stays at 10. Unlike Cancel, the close box also leaves
        // the choice of 2 and System A in place.
        TypeInto(w, w.StartNumFld, "5");
        pf::user::CloseBox(w);
        EXPECT_FALSE(w.Visible());
    });
    EXPECT_EQ(WhatToPrint(KindChannel, WhatChoice), 2);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatWhole), -1);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatLow), 10);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatHigh), 120);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatSystem), 0);
}

// In a caption an ampersand normally marks an access key and is not drawn. The names must be
// stored before the window loads, and the category's name needs SetOnlyMajor first, since that
// decides gMajorTyp.
TEST_F(PartialRange, TitleAndCategoryShowTheirAmpersands) {
    PaperworkTitles(KindChannel) = "Sound & Light Hookup";
    gPwork = KindChannel;
    QW2::SetOnlyMajor(KindChannel);
    CategoryNames(gMajorTyp, LongName) = "Chan & Cue";
    GetNumHkpInfoWnd& w = Opened(KindChannel);
    EXPECT_EQ(w.WhatPworkText.ShownText(), "Sound & Light Hookup");
    EXPECT_EQ(w.WhatText.ShownText(), "Chan & Cue");
}

// The name becomes part of the test's own name, so it must be unique and contain only letters and
// digits. The low and high ends are in stored form.
struct TypedRange {
    const char* name;
    int16_t kind;
    const char* start;
    const char* end;
    int16_t low, high;
};

class TypedRanges : public PartialRange, public ::testing::WithParamInterface<TypedRange> {};

// The ends are ordered by distance from zero, not by value. N5 and N1 give a low end of -10 and a
// high end of -50, so for non-dims the low end is the larger number, and code walking the range
// must count downwards.
TEST_P(TypedRanges, StoreTheRangeInStoredFormStartingNearerZero) {
    const TypedRange& c = GetParam();
    GetNumHkpInfoWnd& w = Opened(c.kind);
    w.StartNumFld.SetText(c.start);
    w.EndNumFld.SetText(c.end);
    EXPECT_TRUE(PrintChoices::GetNumbersToPrint());
    EXPECT_EQ(WhatToPrint(c.kind, WhatLow), c.low);
    EXPECT_EQ(WhatToPrint(c.kind, WhatHigh), c.high);
    EXPECT_EQ(WhatToPrint(c.kind, WhatWhole), 0);
}

// 12B is stored as 122: ten times 12, plus 2 for the second letter. Systems are not multiplied, A
// being 0 and C being 2. Two empty fields are accepted and give 0 to 0.
INSTANTIATE_TEST_SUITE_P(Typed, TypedRanges,
                         ::testing::Values(TypedRange{"ChannelsHighToLow", KindChannel, "20", "5", 50, 200},
                                           TypedRange{"NonDimsFarFirst", KindDimmer, "N5", "N1", -10, -50},
                                           TypedRange{"NonDimsNearFirst", KindDimmer, "N1", "N5", -10, -50},
                                           TypedRange{"DimmersWithLetters", KindDimmer, "12B", "3", 30, 122},
                                           TypedRange{"SystemsAToC", KindSystem, "A", "C", 0, 2},
                                           TypedRange{"BothEmpty", KindChannel, "", "", 0, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// With the system buttons off and none selected, storing must leave the -1 for all systems alone.
// The second half then checks that the disabled state does not carry over to a kind that does have
// systems.
TEST_F(PartialRange, ACategoryNotBrokenDownBySystemTurnsTheSystemButtonsOff) {
    WhatToPrint(KindNumber1, WhatSystem) = -1;
    GetNumHkpInfoWnd& w = Opened(KindNumber1);
    w.SysPartBtn.ForEach([](pf::OptionButton& b, int i) {
        EXPECT_FALSE(b.Enabled()) << i;
        EXPECT_FALSE(b.Value()) << i;
    });
    EXPECT_TRUE(PrintChoices::GetNumbersToPrint());
    EXPECT_EQ(WhatToPrint(KindNumber1, WhatSystem), -1);
    // Unloading makes the next Load start afresh, so the buttons are set up again for the new
    // kind.
    w.Unload();
    // The Dimmer Hookup, opened afresh, has its system buttons and its non-dims box.
    WhatToPrint(KindDimmer, WhatSystem) = 2;
    WhatToPrint(KindDimmer, WhatNonDims) = -1;
    WhatToPrint(KindDimmer, WhatItemsWithout) = -1;
    GetNumHkpInfoWnd& again = Opened(KindDimmer);
    EXPECT_EQ(SelectedSystem(again), 2);
    EXPECT_EQ(again.PrintNonDimsBtn.Value(), pf::vbChecked);
    EXPECT_EQ(again.PrintWithoutBtn.Value(), pf::vbChecked);
    pf::user::Click(again.SysPartBtn[4]);
    // The box was filled in as checked from the stored -1, so this click clears it and 0 is
    // stored. The box for items without is not clicked and keeps its -1.
    pf::user::Click(again.PrintNonDimsBtn);
    EXPECT_TRUE(PrintChoices::GetNumbersToPrint());
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatSystem), 4);
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatNonDims), 0);
    EXPECT_EQ(WhatToPrint(KindDimmer, WhatItemsWithout), -1);
}

}  // namespace

}  // namespace print_choices_test
