// tests/print/body_blocks_test.cpp: the fixed-text block, the footnotes block
// and where the rows of a page stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_fixture.h"
#include "print/body_blocks.h"

namespace body_blocks_test {

namespace {

constexpr int16_t FixedTextTop = 4000;

struct FixedCase {
    const char* name;
    TwipsRect offsets;
    TwipsRect block;  // relative to the origin
};
class FixedTextBlock : public PrinterPage, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedTextBlock, OffsetsAreBoundedAndTurnedTheRightWayRound) {
    const FixedCase& c = GetParam();
    PInfo(KindChannel, SlotFixedText, AttrTop) = c.offsets.top;
    PInfo(KindChannel, SlotFixedText, AttrLeft) = c.offsets.left;
    PInfo(KindChannel, SlotFixedText, AttrBottom) = c.offsets.bottom;
    PInfo(KindChannel, SlotFixedText, AttrRight) = c.offsets.right;
    PInfo(KindChannel, SlotFixedText, AttrDrawnRight) = 0;
    EXPECT_EQ(PrePrint::FNPreMisc(SlotFixedText, FixedTextTop, gPrintL, -1), FixedTextTop + c.block.bottom);
    EXPECT_EQ(PInfo(KindChannel, SlotFixedText, AttrDrawnTop), FixedTextTop + c.block.top);
    EXPECT_EQ(PInfo(KindChannel, SlotFixedText, AttrDrawnLeft), gPrintL + c.block.left);
    EXPECT_EQ(PInfo(KindChannel, SlotFixedText, AttrDrawnBottom), FixedTextTop + c.block.bottom);
    EXPECT_EQ(PInfo(KindChannel, SlotFixedText, AttrDrawnRight), gPrintL + c.block.right);
    EXPECT_EQ(Print2::FNDrawMisc(SlotFixedText, FixedTextTop, gPrintL, 0), FixedTextTop + c.block.bottom);
}

INSTANTIATE_TEST_SUITE_P(Offsets, FixedTextBlock,
                         ::testing::Values(FixedCase{"PastTheBounds", {1200, 9000, 4000, 9999}, {0, 0, 3240, 8640}},
                                           FixedCase{"AllZero", {0, 0, 0, 0}, {0, 0, 1080, 2160}},
                                           FixedCase{"TurnedRound", {500, 3000, 200, 1000}, {500, 3000, 800, 5000}},
                                           FixedCase{"Plain", {100, 200, 900, 4000}, {100, 200, 900, 4000}}),
                         [](const auto& row) { return std::string(row.param.name); });

using FixedText = PrinterPage;

TEST_F(FixedText, EmptyTextPrintsTheSampleAndRecordsOnlyWhenAsked) {
    BodyText(KindChannel).clear();
    PInfo(KindChannel, SlotFixedText, AttrBottom) = 3000;
    PInfo(KindChannel, SlotFixedText, AttrRight) = 8000;
    PInfo(KindChannel, SlotFixedText, AttrDrawnRight) = 0;
    const size_t mark = Mark();
    Print2::FNDrawMisc(SlotFixedText, FixedTextTop, gPrintL, 0);
    EXPECT_EQ(Texts(LinesSince(mark)),
              (std::vector<std::string>{"This is Fixed Text.", "Double-click on this block to edit it."}));
    EXPECT_EQ(PInfo(KindChannel, SlotFixedText, AttrDrawnRight), 0);
}

TEST_F(FixedText, KindsOwnTextIsPrinted) {
    BodyText(KindChannel) = "Focus notes";
    const size_t mark = Mark();
    Print2::FNDrawMisc(SlotFixedText, FixedTextTop, gPrintL, -1);
    EXPECT_EQ(Texts(LinesSince(mark)), (std::vector<std::string>{"Focus notes"}));
}

class Footnotes : public PrinterPage {
protected:
    static int16_t F() { return PInfo(KindChannel, SlotFootnotes, AttrLineHt); }
};

TEST_F(Footnotes, WithoutReferencesRowsStopAboveTheFootersAndNoBlockIsDrawn) {
    PageFootnoteHeight(5) = 999;  // a height left without a reference does not count
    EXPECT_EQ(Print2::FNTopOfBottom(), gPrintB - 2 * F());
    const size_t mark = Mark();
    Print::PrintFootnotes();
    EXPECT_TRUE(LinesSince(mark).empty());
}

TEST_F(Footnotes, ReferencedFootnotesMakeRoomForTheNotesBlock) {
    PageFootnoteCount(3) = 2;
    PageFootnoteHeight(3) = 300;
    PageFootnoteCount(7) = 1;
    PageFootnoteHeight(7) = 200;
    EXPECT_EQ(Print2::FNTopOfBottom(), gPrintB - 5 * F() - 500 - 3 * gOutputTwipsY);
}

TEST_F(Footnotes, FootnoteReferencedTwiceIsListedOnceInOrder) {
    NoteTexts(FootnoteRow, 3) = "Gobo rotator";
    NoteTexts(FootnoteRow, 12) = "Borrowed";
    PageFootnoteCount(12) = 1;
    PageFootnoteHeight(12) = 250;
    PageFootnoteCount(3) = 2;
    PageFootnoteHeight(3) = 250;
    const size_t mark = Mark();
    Print::PrintFootnotes();
    const std::vector<std::string> lines = LinesSince(mark);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"NOTES:", "3.", "Gobo rotator", "12.", "Borrowed"}));
    // The heading stands three footnote lines and both heights above the print area's bottom.
    const std::string heading = "Text " + std::to_string(gPrintL + 2) + "," + std::to_string(gPrintB - 3 * F() - 500);
    EXPECT_EQ(lines.front().rfind(heading, 0), 0u) << lines.front();
}

}  // namespace

}  // namespace body_blocks_test
