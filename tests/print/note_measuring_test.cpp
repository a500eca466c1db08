// tests/print/note_measuring_test.cpp: the room the notes under a page's
// header take: control system and limit lines, the step note, the key to marks.
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "platform/runtime/rt.h"
#include "print/note_measuring.h"
#include "print/page_notes.h"
#include "state/dimmer_tables.h"
#include "state/show_state.h"

namespace note_measuring_test {

namespace {

constexpr int16_t NotesTop = 2000;

class NoteRoom : public PrinterPage {
protected:
    // One note line: a body line and two pixels.
    static int Line() { return PInfo(KindChannel, SlotBodyRows, AttrLineHt) + 2 * gOutputTwipsY; }
    // The room a line set half its height below a pixel of space takes from y.
    static int Heading(int y = NotesTop) { return pf::CInt(y + gOutputTwipsY + Line() / 2.0) + Line() - y; }
};

struct LimitCase {
    const char* name;
    int16_t page;
    int16_t split;    // PrintSteps column 30
    int16_t systems;  // SystemsInUse
    int16_t limit;    // CurrentLimit
    int lines;
};
class LimitedNote : public NoteRoom, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitedNote, TakesRoomForEachLineOnPageOneOnly) {
    const LimitCase& c = GetParam();
    PrintSteps(KindChannel, PrintStepSplitFlag) = c.split;
    SystemsInUse = c.systems;
    CurrentLimit = c.limit;
    int want = NotesTop;
    for (int line = 0; line < c.lines; ++line) want += Heading(want) + 4 * gOutputTwipsY;
    EXPECT_EQ(PrePrint::FNPreLimitedNote(NotesTop, c.page), want);
}

INSTANTIATE_TEST_SUITE_P(Notes, LimitedNote,
                         ::testing::Values(LimitCase{"Nothing", 1, 0, 1, 0, 0}, LimitCase{"Limit", 1, 0, 1, 3, 1},
                                           LimitCase{"LimitOnPageTwo", 2, 0, 1, 3, 0},
                                           LimitCase{"SystemAndLimit", 1, -1, 2, 3, 2},
                                           LimitCase{"OneSystemInUse", 1, -1, 1, 0, 0},
                                           LimitCase{"NotSplitBySystem", 1, 0, 3, 0, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NoteRoom, StepNoteTakesALineAndFivePixelsUnlessEmpty) {
    EXPECT_EQ(PrePrint::FNPreMiscNote(NotesTop, ""), NotesTop);
    EXPECT_EQ(PrePrint::FNPreMiscNote(NotesTop, "NON-DIMS:"), NotesTop + Line() + 3 * gOutputTwipsY);
}

class MarksKey : public NoteRoom {
protected:
    void SetUp() override {
        NoteRoom::SetUp();
        SetColumns(KindChannel, {{1, 900}, {0, 600}, {14, 2000}});
        for (int16_t bits : {0, 1, 0, 4}) {
            const int16_t item = AddTypedItem({{1, "1"}});
            ItemTable(item, 0) = bits;  // marks A and C
            RowList(1, item) = item;
        }
        gNF = 3;
    }
};

TEST_F(MarksKey, OneLinePerMarkOfAnyRowOfThePrintout) {
    EXPECT_EQ(PrePrint::FNPreAsteriskNote(NotesTop, 1, -1),
              NotesTop + Heading() + 2 * (gOutputTwipsY + Line()) + gOutputTwipsY);
}

TEST_F(MarksKey, NoKeyAfterPageOneUnwantedOrWithoutTheMarkColumn) {
    EXPECT_EQ(PrePrint::FNPreAsteriskNote(NotesTop, 2, -1), NotesTop);
    EXPECT_EQ(PrePrint::FNPreAsteriskNote(NotesTop, 1, 0), NotesTop);
    SetColumns(KindChannel, {{1, 900}, {14, 2000}});
    EXPECT_EQ(PrePrint::FNPreAsteriskNote(NotesTop, 1, -1), NotesTop);
}

TEST_F(MarksKey, NoKeyWhenNoRowCarriesAMark) {
    for (int16_t item = 0; item < gTN; ++item) ItemTable(item, 0) = 0;
    RowList(1, 4) = -1;
    EXPECT_EQ(PrePrint::FNPreAsteriskNote(NotesTop, 1, -1), NotesTop);
}

// The drawn notes end where the measured ones do, from odd and even tops.
TEST_F(MarksKey, DrawnNotesEndWhereTheMeasuredOnesDo) {
    PrintSteps(KindChannel, PrintStepSplitFlag) = -1;
    SystemsInUse = 2;
    CurrentLimit = 3;
    for (int16_t y : {2000, 2001, 2003}) {
        EXPECT_EQ(qw::FNShowMarksKey(y, 1, -1), PrePrint::FNPreAsteriskNote(y, 1, -1)) << y;
        EXPECT_EQ(qw::FNShowLimitedNote(y, 1), PrePrint::FNPreLimitedNote(y, 1)) << y;
        EXPECT_EQ(qw::FNShowMiscNote(y, "NON-DIMS:"), PrePrint::FNPreMiscNote(y, "NON-DIMS:")) << y;
    }
}

}  // namespace

}  // namespace note_measuring_test
