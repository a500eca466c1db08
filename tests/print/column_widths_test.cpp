// tests/print/column_widths_test.cpp: the survey of the show's widest texts
// and the fit of a kind's columns to the body's width, on the 600 dpi test printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text_edits.h"
#include "model/value_text.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "print/column_widths.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace column_widths_test {

namespace {

class ColumnFit : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        for (int kind = 0; kind <= LastKind; ++kind) {
            for (int slot = 0; slot <= LastSlot; ++slot) {
                PFontStr(kind, slot) = "Arial";
                PInfo(kind, slot, AttrSize) = 10;
            }
            PInfo(kind, SlotMajorTitle, AttrStyle) = 1;
        }
        gPwork = KindInstrument;
        gMajorTyp = -1;
        gSysNum = 0;
    }
    // The printer's width of the text in a slot's font, plus printer pixels.
    static int16_t Measure(const std::string& text, int slot, int pixels, int kind = KindInstrument) {
        pf::Printer& printer = pf::ThePrinter();
        printer.SetFontFace(PFontStr(kind, slot));
        printer.SetFontPoints(PInfo(kind, slot, AttrSize));
        printer.SetFontBold((PInfo(kind, slot, AttrStyle) & 1) != 0);
        return pf::CInt(pf::CInt(printer.MeasureWidth(text)) + pixels * printer.PixelSizeX());
    }
    static int16_t Header(int code, int slot = SlotBodyRows) {
        return Measure(QW2::TrimAll(CategoryNames(code, ShortName)), slot, 10);
    }
    // Natural width of a column by its widest item's cell or its header.
    static int16_t Natural(int code) {
        return std::max(Measure(QW1::FNMakeStringStr(WidestItems(code), code), SlotBodyRows, 10), Header(code));
    }
    static int16_t Gap(int kind = KindInstrument) { return pf::CInt(PInfo(kind, SlotBodyRows, AttrLineHt3Q) / 2.0); }
    static int32_t RowWidth(int kind, int columns) {
        return ColumnStarts(kind, columns) + ColumnWidths(kind, columns) + Gap(kind);
    }
    void Survey() {
        gRouteToPrinter = -1;
        Display3::GetFigwidInfo();
        gRouteToPrinter = 0;
    }
    // A show with channels, purposes and types of very different widths.
    void SmallShow() {
        const int16_t wash = AddName(0, "Wash");
        const int16_t longName = AddName(0, "Front Light From The Balcony Rail Left");
        const int16_t leko = AddName(2, "Source Four 36 Degree");
        AddItem({{ChannelCategory, 10}, {PurposeCategory, wash}, {TypeCategory, leko}});
        AddItem({{ChannelCategory, 1230}, {PurposeCategory, longName}, {TypeCategory, leko}});
        AddItem({{ChannelCategory, 20}, {PurposeCategory, wash}});
        Survey();
    }
};

TEST_F(ColumnFit, SurveyKeepsTheHigherOfEquallyWideItemsAndAveragesTheNamedCells) {
    const int16_t a = AddName(0, "Side");
    const int16_t b = AddName(0, "Bigger Name Here");
    AddItem({{PurposeCategory, a}});
    AddItem({{PurposeCategory, 0}});
    AddItem({{PurposeCategory, a}});
    AddItem({{PurposeCategory, b}});
    AddItem({{PurposeCategory, b}});
    Survey();
    EXPECT_EQ(WidestItems(PurposeCategory), 4);
    const int32_t side = Measure("Side", SlotBodyRows, 6), big = Measure("Bigger Name Here", SlotBodyRows, 6);
    EXPECT_EQ(AverageWidths(PurposeCategory), (2 * side + 2 * big) / 4);
    // Numbered columns keep no average; an empty column remembers item 0.
    EXPECT_EQ(AverageWidths(ChannelCategory), 0);
    EXPECT_EQ(WidestItems(TypeCategory), 0);
}

TEST_F(ColumnFit, AHeaderWiderThanEveryCellIsTheColumnsWidth) {
    AddItem({{6, 1}});  // System B: one letter under a longer header
    gRouteToPrinter = -1;
    pf::ThePrinter().SetFontFace("Arial");
    pf::ThePrinter().SetFontPoints(10);
    pf::ThePrinter().SetFontBold(false);
    const int16_t width = Display3::FNFindWidest(6, -1);
    gRouteToPrinter = 0;
    EXPECT_EQ(width, Header(6));
    EXPECT_EQ(WidestItems(6), 0) << "mode -1 stores nothing";
    EXPECT_EQ(Display3::FNFindWidest(25, 0), 0) << "codes 21 to 29 are not measured";
}

TEST_F(ColumnFit, WidestTextsThatFitFillTheRowExactly) {
    SmallShow();
    SetSequence(KindInstrument,
                {ChannelCategory, PurposeCategory, ItemThinLine, TypeCategory, ItemExtraSpace, ItemEndMarker});
    Display3::Figwid(9000);
    EXPECT_EQ(RowWidth(KindInstrument, 5), 9000);
    // Fixed, line and space columns keep their natural widths but for the
    // one-twip top-up, which every walk gives each column alike.
    const int topUp = ColumnWidths(KindInstrument, 1) - Natural(ChannelCategory);
    EXPECT_GE(topUp, 0);
    EXPECT_NEAR(ColumnWidths(KindInstrument, 3) - 90, topUp, 1);
    EXPECT_NEAR(ColumnWidths(KindInstrument, 5) - 360, topUp, 1);
    // The flexible columns are widened in proportion to their widest texts.
    EXPECT_GT(ColumnWidths(KindInstrument, 2), Natural(PurposeCategory));
    const double wanted = double(Natural(PurposeCategory) + Gap()) / (Natural(TypeCategory) + Gap());
    EXPECT_NEAR(double(ColumnWidths(KindInstrument, 2) + Gap()) / (ColumnWidths(KindInstrument, 4) + Gap()), wanted,
                0.02);
    EXPECT_EQ(MajorColumnPos, 0);
}

TEST_F(ColumnFit, WidestTextsTooWideSizeTheFlexibleColumnsByTheirAverages) {
    SmallShow();
    SetSequence(KindInstrument, {ChannelCategory, PurposeCategory, TypeCategory, ItemEndMarker});
    const int16_t avail =
        pf::ToInt16(Natural(ChannelCategory) + Natural(PurposeCategory) / 2 + Natural(TypeCategory) + 3 * Gap());
    Display3::Figwid(avail);
    EXPECT_EQ(RowWidth(KindInstrument, 3), avail);
    EXPECT_GE(ColumnWidths(KindInstrument, 1), Natural(ChannelCategory));
    // Scaled in proportion to their average texts (or headers), not their widest.
    const int16_t gap = Gap();
    const double wanted = double(std::max(AverageWidths(PurposeCategory), Header(PurposeCategory)) + gap) /
                          (std::max(AverageWidths(TypeCategory), Header(TypeCategory)) + gap);
    EXPECT_NEAR(double(ColumnWidths(KindInstrument, 2) + gap) / (ColumnWidths(KindInstrument, 3) + gap), wanted, 0.02);
}

TEST_F(ColumnFit, OnlyFixedLineAndSpaceColumnsKeepTheirNaturalWidthsAndOtherCodesNone) {
    SmallShow();
    SetSequence(KindInstrument, {ChannelCategory, ItemDottedLine, ItemExtraSpace, 34, ItemEndMarker});
    Display3::Figwid(9000);
    const int16_t gap = Gap();
    const int16_t want[] = {Natural(ChannelCategory), 90, 360, 0};
    int32_t x = 0;
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(ColumnWidths(KindInstrument, p), want[p - 1]) << p;
        EXPECT_EQ(ColumnStarts(KindInstrument, p), x) << p;
        x += want[p - 1] + gap;
    }
    EXPECT_LT(x, 9000);
}

TEST_F(ColumnFit, ShortfallAfterScalingGoesOneTwipToEachOfTheFirstColumns) {
    SmallShow();
    SetSequence(KindInstrument,
                {PurposeCategory, ChannelCategory, TypeCategory, PurposeCategory, TypeCategory, ItemEndMarker});
    const int16_t gap = Gap();
    // Two twips more than the widest texts need: every flexible column is
    // widened a little and the rounding down leaves a few twips over.
    const int16_t avail =
        pf::ToInt16(2 * Natural(PurposeCategory) + Natural(ChannelCategory) + 2 * Natural(TypeCategory) + 5 * gap + 2);
    Display3::Figwid(avail);
    ASSERT_EQ(RowWidth(KindInstrument, 5), avail);
    // Redo the arithmetic of the scaled widths to find the top-up.
    const int32_t fixed = Natural(ChannelCategory) + gap;
    const int32_t flexible = 2 * (Natural(PurposeCategory) + gap) + 2 * (Natural(TypeCategory) + gap);
    const float ratio = float(avail - fixed) / float(flexible);
    const int codes[] = {PurposeCategory, ChannelCategory, TypeCategory, PurposeCategory, TypeCategory};
    std::vector<int> extra;
    int32_t total = 0;
    for (int p = 1; p <= 5; ++p) {
        const int code = codes[p - 1];
        const int scaled = code == ChannelCategory ? Natural(code) : int(float(Natural(code)) * ratio);
        extra.push_back(ColumnWidths(KindInstrument, p) - scaled);
        total += scaled + gap;
    }
    const int shortfall = avail - total;
    ASSERT_GT(shortfall, 0);
    // Each walk starts again at position 1.
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(extra[p], shortfall / 5 + (p < shortfall % 5 ? 1 : 0)) << "position " << p + 1;
}

TEST_F(ColumnFit, LockedCompleteWidthsStayAndOnlyTheStartsChange) {
    SmallShow();
    struct Case {
        int kind;
        int secondWidth;
        bool kept;
    };
    for (const Case c :
         {Case{KindInstrument, 700, true}, Case{KindInstrument, 0, false}, Case{KindCheatSheet, 700, false}}) {
        gPwork = static_cast<int16_t>(c.kind);
        SetSequence(c.kind, {ChannelCategory, PurposeCategory, TypeCategory, ItemEndMarker});
        PageOpts(c.kind, OptWidthsLocked) = -1;
        ColumnWidths(c.kind, 1) = 500;
        ColumnWidths(c.kind, 2) = static_cast<int16_t>(c.secondWidth);
        ColumnWidths(c.kind, 3) = 900;
        ColumnStarts(c.kind, 2) = 1;
        Display3::Figwid(9000);
        if (c.kept) {
            EXPECT_EQ(ColumnWidths(c.kind, 2), 700);
            EXPECT_EQ(ColumnStarts(c.kind, 2), 500 + Gap(c.kind));
            EXPECT_EQ(ColumnStarts(c.kind, 3), 500 + 700 + 2 * Gap(c.kind));
        } else {
            EXPECT_EQ(RowWidth(c.kind, 3), 9000) << "kind " << c.kind << " recomputed";
        }
    }
}

TEST_F(ColumnFit, FixedColumnsWiderThanTheBodyKeepTheirWidthsAndOverflow) {
    SmallShow();
    for (std::vector<int> seq : {std::vector<int>{ChannelCategory, DimmerCategory, 5, PurposeCategory},
                                 std::vector<int>{ChannelCategory, DimmerCategory}}) {
        std::vector<int> ended = seq;
        ended.push_back(ItemEndMarker);
        SetSequence(KindInstrument, ended);
        Display3::Figwid(300);
        int32_t x = 0;
        for (int p = 1; p <= int(seq.size()); ++p) {
            EXPECT_GT(ColumnWidths(KindInstrument, p), 0) << p;
            EXPECT_EQ(ColumnStarts(KindInstrument, p), x) << p;
            x += ColumnWidths(KindInstrument, p) + Gap();
        }
        EXPECT_GT(x, 300);
    }
    EXPECT_EQ(ColumnWidths(KindInstrument, 1), Natural(ChannelCategory));
}

TEST_F(ColumnFit, TheMajorColumnIsAsWideAsTheSystemsLastDimmerRange) {
    AddItem({{DimmerCategory, 10}});
    Survey();
    gPwork = KindDimmer;
    gMajorTyp = DimmerCategory;
    SetSequence(KindDimmer, {DimmerCategory, PurposeCategory, ItemEndMarker});
    gHD(0) = 1;
    DimmerRanges(0)(1, RangeStart) = 1;
    DimmerRanges(0)(1, RangeEnd) = 1200;
    Display3::Figwid(9000);
    EXPECT_EQ(MajorColumnPos, 1);
    const int16_t digits = Measure("1200", SlotMajorTitle, 10, KindDimmer);
    const int16_t header =
        Measure(QW2::TrimAll(CategoryNames(DimmerCategory, ShortName)), SlotMajorTitle, 10, KindDimmer);
    const int16_t widest = std::max(digits, header);
    EXPECT_EQ(ColumnWidths(KindDimmer, 1),
              pf::CInt(PInfo(KindDimmer, SlotMajorTitle, AttrLineHt3Q) / 2.0 + widest + Gap(KindDimmer)));
    EXPECT_EQ(RowWidth(KindDimmer, 2), 9000);
}

TEST_F(ColumnFit, ThePageViewFitsTwoColumnFocusChartsToHalfTheAreaLessThreePixels) {
    SmallShow();
    gPrintL = 720;
    gPrintR = 11520;
    for (int kind : {KindFocus2, KindCheatSheet}) {
        SetSequence(kind, {PurposeCategory, TypeCategory, ItemEndMarker});
        ColumnWidths(kind, 1) = 1;
    }
    gOutputTwipsX = 15;
    gPwork = KindFocus2;
    MainCode4::ImageFigwid();
    EXPECT_EQ(RowWidth(KindFocus2, 2), pf::CInt((11520 - 720 - 45) / 2.0));
    gPwork = KindCheatSheet;
    MainCode4::ImageFigwid();
    EXPECT_EQ(ColumnWidths(KindCheatSheet, 1), 1) << "the cheat sheet fits its own columns";
}

}  // namespace

}  // namespace column_widths_test
