// tests/print/page_notes_test.cpp: the notes under the header, the footers,
// footnote counting, the page eject and the clearing of placed blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/printer_script.h"
#include "print/page_notes.h"
#include "printed_page.h"
#include "state/dimmer_tables.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace page_notes_test {

namespace {

class PrintedNotes : public PrintedPage {
protected:
    static int16_t H21() { return PInfo(gPwork, SlotBodyRows, AttrLineHt); }
    static void TwoSystemsPrintingB() {
        PrintSteps(gPwork, PrintStepSplitFlag) = -1;
        PrintSteps(gPwork, PrintStepSystem) = 1;
        SystemsInUse = 2;
    }
};

TEST_F(PrintedNotes, ControlSystemNoteOnPageOneOnly) {
    TwoSystemsPrintingB();
    EXPECT_EQ(qw::FNShowLimitedNote(3000, 2), 3000);
    EXPECT_TRUE(Lines().empty());
    const int16_t y = qw::FNShowLimitedNote(3000, 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"CONTROL SYSTEM B"});
    const int16_t lineHt = H21() + 2 * gOutputTwipsY;
    const int16_t top = pf::CInt(3000 + gOutputTwipsY + lineHt / 2.0);
    EXPECT_EQ(y, top + lineHt + 4 * gOutputTwipsX);
}

TEST_F(PrintedNotes, OneSystemInUseGetsNoSystemNote) {
    TwoSystemsPrintingB();
    SystemsInUse = 1;
    EXPECT_EQ(qw::FNShowLimitedNote(3000, 1), 3000);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(PrintedNotes, LimitNoteNamesTheLimitAfterTwoBlanks) {
    CurrentLimit = 3;
    LimitLabel(3) = "Moving lights";
    qw::FNShowLimitedNote(3000, 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"THIS PRINTOUT IS LIMITED TO:  Moving lights"});
    const std::string rule = "Line " + std::to_string(gPrintL) + ",3000 " + std::to_string(gPrintR) + ",3000";
    EXPECT_EQ(Lines().front().rfind(rule, 0), 0u) << Lines().front();
}

TEST_F(PrintedNotes, LimitRuleFollowsTheSystemNote) {
    TwoSystemsPrintingB();
    LimitLabel(1) = "Limit 1";
    const int16_t afterSystem = qw::FNShowLimitedNote(3000, 1);
    pf::ThePrinter().NewPage();
    CurrentLimit = 1;
    qw::FNShowLimitedNote(3000, 1);
    const std::string rule = "Line " + std::to_string(gPrintL) + "," + std::to_string(afterSystem);
    const auto lines = Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(rule, 0) == 0; }));
}

TEST_F(PrintedNotes, MiscNoteIsOneLineAndNothingWhenEmpty) {
    EXPECT_EQ(qw::FNShowMiscNote(3000, ""), 3000);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(qw::FNShowMiscNote(3000, "Pass 2"), 3000 + gOutputTwipsY + H21() + 2 * gOutputTwipsY + 2 * gOutputTwipsY);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Pass 2"});
}

class PrintedMarksKey : public PrintedNotes {
protected:
    void SetUp() override {
        PrintedNotes::SetUp();
        PrintSeq(gPwork, 0) = 3;
        PrintSeq(gPwork, 1) = 1;
        PrintSeq(gPwork, 2) = 0;
        PrintSeq(gPwork, 3) = ItemEndMarker;
        gTN = 3;
        ItemTable(0, 0) = 1 << 2;  // C
        ItemTable(1, 0) = 0;
        ItemTable(2, 0) = 1;  // A
        gNF = 3;
        RowList(1, 0) = 0;
        RowList(1, 1) = 1;
        RowList(1, 2) = -1;
        RowList(1, 3) = 2;
        // Each mark's note stands at its bit; B's is there but no row has B.
        NoteTexts(MarkNoteRow, 0) = "Gel change at interval";
        NoteTexts(MarkNoteRow, 1) = "Boom left";
        NoteTexts(MarkNoteRow, 2) = "Strike after act one";
    }
};

TEST_F(PrintedMarksKey, ListsTheMarksOfTheRowsInMarkOrder) {
    const int16_t y = qw::FNShowMarksKey(3000, 1, -1);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Key to Marks:", "A", "Gel change at interval", "C", "Strike after act one"}));
    const int16_t lineHt = H21() + 2 * gOutputTwipsY;
    const int16_t top = pf::CInt(3000 + gOutputTwipsY + lineHt / 2.0);
    EXPECT_EQ(y, top + 3 * lineHt + 2 * gOutputTwipsY + gOutputTwipsY);
}

struct KeyCase {
    const char* name;
    int16_t page;
    int16_t wanted;
    bool markColumn;
};
class NoMarksKey : public PrintedMarksKey, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NoMarksKey, DrawsNothingAndKeepsY) {
    if (!GetParam().markColumn) PrintSeq(gPwork, 2) = 3;
    EXPECT_EQ(qw::FNShowMarksKey(3000, GetParam().page, GetParam().wanted), 3000);
    EXPECT_TRUE(Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NoMarksKey,
                         ::testing::Values(KeyCase{"PageTwo", 2, -1, true}, KeyCase{"NotWanted", 1, 0, true},
                                           KeyCase{"NoMarkColumn", 1, -1, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrintedMarksKey, UnmarkedRowsGetNoKey) {
    ItemTable(0, 0) = 0;
    ItemTable(2, 0) = 0;
    EXPECT_EQ(qw::FNShowMarksKey(3000, 1, -1), 3000);
    EXPECT_TRUE(Lines().empty());
}

struct FooterCase {
    const char* name;
    const char* first;
    const char* last;
    const char* right;  // "" for none
};
class PrintedFooters : public PrintedNotes, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(PrintedFooters, ProgramLineLeftAndTheRangeRight) {
    qw::PrintFooters(GetParam().first, GetParam().last);
    std::vector<std::string> want{" / Qwendolrake 3"};
    if (*GetParam().right) want.push_back(GetParam().right);
    EXPECT_EQ(Texts(), want);
    EXPECT_EQ(PInfo(gPwork, SlotFootnotes, AttrDrawnBottom), gPrintB);
    EXPECT_EQ(PInfo(gPwork, SlotFootnotes, AttrDrawnRight), (gPrintR - gPrintL) / 2 + gPrintL - gOutputTwipsX);
    EXPECT_EQ(PInfo(gPwork, SlotRightFooter, AttrDrawnLeft), (gPrintR - gPrintL) / 2 + gPrintL);
    EXPECT_EQ(PInfo(gPwork, SlotRightFooter, AttrDrawnTop), gPrintB - PInfo(gPwork, SlotRightFooter, AttrLineHt));
}

INSTANTIATE_TEST_SUITE_P(Ranges, PrintedFooters,
                         ::testing::Values(FooterCase{"FirstThruLast", "1", "24", "1  thru  24"},
                                           FooterCase{"SameFirstAndLast", "A", "A", "A"},
                                           FooterCase{"EmptyFirst", "", "24", ""},
                                           FooterCase{"EmptyLast", "7", "", "7"}),
                         [](const auto& row) { return std::string(row.param.name); });

struct FootCase {
    const char* name;
    const char* text;
    int note;       // the footnote to look at
    int16_t uses;   // its references
    int16_t total;  // references to any footnote
};
class FootnoteCount : public PrintedNotes, public ::testing::WithParamInterface<FootCase> {};

TEST_P(FootnoteCount, CountsEachReferenceOfTheText) {
    NoteTexts(0, GetParam().note) = "Hung from the grid";
    qw::CheckFoot(GetParam().text);
    EXPECT_EQ(PageFootnoteCount(GetParam().note), GetParam().uses);
    int16_t total = 0;
    for (int n = 0; n <= 100; ++n) total = static_cast<int16_t>(total + PageFootnoteCount(n));
    EXPECT_EQ(total, GetParam().total);
    if (GetParam().uses > 0) {
        EXPECT_GE(PageFootnoteHeight(GetParam().note), H21());
    }
    EXPECT_EQ(LastError.number, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FootnoteCount,
    ::testing::Values(FootCase{"TwiceWithAndWithoutBlank", "See Note 3, Note3 and note 4", 3, 2, 2},
                      FootCase{"CapitalsCount", "See Note 3, Note3 and note 4", 4, 0, 2},
                      FootCase{"HalfRoundsToEven", "Note 2.5", 2, 1, 1}, FootCase{"RoundsUp", "Note 3.6", 4, 1, 1},
                      FootCase{"ZeroIsNone", "Note 0", 1, 0, 0}, FootCase{"PastTheLast", "Note 101", 100, 0, 0},
                      FootCase{"EndsWithThePhrase", "Focus per Note", 1, 0, 0},
                      FootCase{"HugeNumberIsNone", "Note 1e9", 1, 0, 0},
                      FootCase{"PastEveryNumberIsNone", "Note 1e400 and Note 3", 3, 1, 1},
                      FootCase{"BelowEveryNumberIsNone", "Note -1e400", 1, 0, 0},
                      FootCase{"HundredIsTheLast", "Note 100 and Note 100.4", 100, 2, 2}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrintedNotes, EmptyFootnoteStillTakesALine) {
    NoteTexts(0, 7).clear();
    QW1::SetFontSizeSty(SlotBodyRows);
    qw::CheckFoot("Note 7");
    EXPECT_EQ(PageFootnoteHeight(7), H21());
    EXPECT_EQ(FootnoteBlockText(7), "7.  ");
}

TEST_F(PrintedNotes, LongFootnoteTakesItsWrappedHeight) {
    NoteTexts(0, 9) = std::string(400, 'x') + " end";
    QW1::SetFontSizeSty(SlotBodyRows);
    qw::CheckFoot("Note 9");
    EXPECT_GT(PageFootnoteHeight(9), H21());
}

struct EjectCase {
    const char* name;
    int16_t printing;
    int16_t started;
    int16_t lastRow;
    bool ejects;
};
class Eject : public PrintedNotes, public ::testing::WithParamInterface<EjectCase> {};

TEST_P(Eject, EndsAStartedPageOfAPrintRunWithRows) {
    pf::ThePrinter().SetTextPosition(1440, 1440);
    pf::ThePrinter().PrintText("row");
    gPrintItOut = GetParam().printing;
    PrintSteps(0, PrintStepPageStarted) = GetParam().started;
    gNF = GetParam().lastRow;
    const size_t before = pf::script::PrintedDocuments().back().pages.size();
    qw::PageEject();
    pf::ThePrinter().PrintText("next");
    const size_t after = pf::script::PrintedDocuments().back().pages.size();
    EXPECT_EQ(after, before + (GetParam().ejects ? 1 : 0));
    EXPECT_EQ(PrintSteps(0, PrintStepPageStarted), GetParam().ejects ? 0 : GetParam().started);
}

INSTANTIATE_TEST_SUITE_P(Cases, Eject,
                         ::testing::Values(EjectCase{"StartedPage", -1, -1, 0, true},
                                           EjectCase{"NothingDrawn", -1, 0, 0, false},
                                           EjectCase{"EmptyFind", -1, -1, -1, false},
                                           EjectCase{"PageView", 0, -1, 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrintedNotes, ClearLayoutCellsEmptiesKindsTwoToTwentyTwo) {
    for (int kind = 0; kind <= LastKind; ++kind)
        for (int slot = 0; slot <= LastSlot; ++slot)
            for (int a = AttrDrawnTop; a <= AttrDrawnRight; ++a) PInfo(kind, slot, a) = 5;
    PInfo(KindChannel, SlotBodyRows, AttrTop) = 77;
    qw::ClearLayoutCells();
    for (int kind = 0; kind <= LastKind; ++kind) {
        const int16_t want = kind >= 2 && kind <= 22 ? 0 : 5;
        for (int slot : {0, 11, 23})
            for (int a = AttrDrawnTop; a <= AttrDrawnRight; ++a) EXPECT_EQ(PInfo(kind, slot, a), want) << kind;
    }
    EXPECT_EQ(PInfo(KindChannel, SlotBodyRows, AttrTop), 77);
}

}  // namespace

}  // namespace page_notes_test
