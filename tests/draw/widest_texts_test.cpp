// tests/draw/widest_texts_test.cpp: widths of phrase lists and text columns,
// highest values and the highest and lowest numbers per control system.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "draw/widest_texts.h"
#include "platform/drawing/recording_surface.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "test_windows.h"

namespace widest_texts_test {

namespace {

class PhraseWidths : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        OutputForm = &wnd_;
        for (pf::Surface* s : {static_cast<pf::Surface*>(&page_), static_cast<pf::Surface*>(&wnd_.Surface())}) {
            s->SetFontFace("Arial");
            s->SetFontPoints(10);
        }
    }
    int16_t W(const std::string& text) const { return pf::CInt(page_.MeasureWidth(text)); }
    pf::RecordingSurface page_{15};
    TestWnd wnd_;
};

TEST_F(PhraseWidths, AnEmptyListIsTwentyPixelsWideAndAColumnAtLeast300) {
    EXPECT_EQ(QW1::FNMaxWidth(page_, PurposeList, 0), 300);
    gOutputTwipsX = 2;
    EXPECT_EQ(QW1::FNMaxWidth(page_, PurposeList, 0), 40);
    EXPECT_EQ(QW1::FNCatWidthGet(page_, PurposeList, 0, 0, 1), 300);
}

TEST_F(PhraseWidths, NoItemsOrNoRowsGiveTwentyPixels) {
    AddName(PurposeList, "Front Light From The Balcony Rail");
    for (int16_t mode : {WidthAverageItems, WidthAverageRows, WidthWidestRows})
        EXPECT_EQ(QW1::FNMaxWidth(page_, PurposeList, mode), 300) << mode;
}

TEST_F(PhraseWidths, TheListsOwnNamesWidestPlusFifteenPixels) {
    AddName(PurposeList, "Wash");
    AddName(PurposeList, "  Front Light From The Balcony Rail  ");
    EXPECT_EQ(QW1::FNMaxWidth(page_, PurposeList, 0),
              pf::CInt(page_.MeasureWidth("Front Light From The Balcony Rail") + 225));
}

TEST_F(PhraseWidths, AverageOverAllItemsCountsUnnamedItemsAsZero) {
    const int16_t slot = AddName(PurposeList, "Front Light From The Balcony Rail");
    AddItem({{PurposeCategory, slot}});
    AddItem({{PurposeCategory, slot}});
    AddItem({{PurposeCategory, 0}});
    EXPECT_EQ(QW1::FNMaxWidth(page_, PurposeList, WidthAverageItems), 2 * W("Front Light From The Balcony Rail") / 3);
}

TEST_F(PhraseWidths, ListedRowsAverageOrWidestSkippingEmptyRows) {
    const int16_t longName = AddName(PurposeList, "Front Light From The Balcony Rail");
    const int16_t shortName = AddName(PurposeList, "Side Light From Boom Left");
    AddItem({{PurposeCategory, longName}});
    AddItem({{PurposeCategory, shortName}});
    AddItem({{PurposeCategory, longName}});
    ListRows({1, -1, 0});
    const int16_t l = W("Front Light From The Balcony Rail"), s = W("Side Light From Boom Left");
    EXPECT_EQ(QW1::FNMaxWidth(page_, PurposeList, WidthAverageRows), (l + s) / 2);
    EXPECT_EQ(QW1::FNMaxWidth(page_, PurposeList, WidthWidestRows), l);
}

TEST_F(PhraseWidths, OnlyTheWidenedColumnIsMeasuredOnItsWholeList) {
    const int16_t longName = AddName(PurposeList, "Front Light From The Balcony Rail");
    const int16_t shortName = AddName(PurposeList, "Side Light From Boom Left");
    AddItem({{PurposeCategory, shortName}});
    AddItem({{PurposeCategory, longName}});
    ListRows({0});
    gDIO = 3;
    WorkColumns(gDIO, 2) = PurposeCategory;
    const int16_t whole = pf::CInt(page_.MeasureWidth("Front Light From The Balcony Rail") + 225);
    EXPECT_EQ(QW1::FNCatWidthGet(page_, PurposeList, 0, PurposeCategory, 2), whole);
    EXPECT_EQ(QW1::FNCatWidthGet(page_, PurposeList, 0, 0, 2), W("Side Light From Boom Left"));
    EXPECT_EQ(QW1::FNCatWidthGet(page_, PurposeList, 1, 0, 2),
              (W("Front Light From The Balcony Rail") + W("Side Light From Boom Left")) / 2);
}

TEST_F(PhraseWidths, TheFirstOfEquallyWidePhrasesIsTheHighest) {
    AddName(PurposeList, "ab");
    const int16_t first = AddName(PurposeList, "Wash");
    AddName(PurposeList, "Wash");
    AddItem({{PurposeCategory, first}});
    EXPECT_EQ(QW1::FNFindHighest(PurposeCategory), first);
}

using Highest = ShowTables;

TEST_F(Highest, NothingWithoutItemsOrForCategoryZero) {
    EXPECT_EQ(QW1::FNFindHighest(1), 0);
    gTN = 1;
    ItemTable(0, 0) = 7;
    EXPECT_EQ(QW1::FNFindHighest(0), 0);
    EXPECT_EQ(QW1::FNFindHighest(21), 0);
}

TEST_F(Highest, DimmerRaisedToTheCurrentSystemsLastRange) {
    gTN = 2;
    ItemTable(0, 2) = 480;
    ItemTable(1, 2) = -70;
    ItemTable(1, 6) = 3;  // items of every system count
    gSysNum = 0;
    gHD(0) = 2;
    DimmerRanges(0)(1, RangeEnd) = 12;
    DimmerRanges(0)(2, RangeEnd) = 96;
    EXPECT_EQ(QW1::FNFindHighest(2), 960);
    DimmerRanges(0)(2, RangeEnd) = 40;
    EXPECT_EQ(QW1::FNFindHighest(2), 480);
}

TEST_F(Highest, ChannelRaisedToTheSystemsHighestChannel) {
    gTN = 1;
    ItemTable(0, 1) = 250;
    gSysNum = 1;
    SystemSettings(1, SysHighChannel) = 1000;
    EXPECT_EQ(QW1::FNFindHighest(1), 1000);
    EXPECT_EQ(QW1::FNFindHighest(5), 0);
}

class HighsAndLows : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        Item(0, 0, 200, 0);
        Item(1, 1, 300, 0);
        Item(2, 0, 10, -70);
    }
    void Item(int item, int16_t system, int16_t channel, int16_t dimmer) {
        ItemTable(item, 6) = system;
        ItemTable(item, 1) = channel;
        ItemTable(item, 2) = dimmer;
        gTN = static_cast<int16_t>(std::max<int>(gTN, item + 1));
    }
};

TEST_F(HighsAndLows, HeldPerSystemEachSystemKeepsItsOwn) {
    SystemBreakdown(1) = -1;
    SystemBreakdown(2) = -1;
    QW1::CheckHighs();
    EXPECT_EQ(HighNums(0, 1), 200);
    EXPECT_EQ(HighNums(1, 1), 300);
    EXPECT_EQ(HighNums(2, 1), 0);
    EXPECT_EQ(LowNums(0, 2), -70);
    EXPECT_EQ(LowNums(1, 2), 0);
    EXPECT_EQ(SystemSettings(0, SysHighChannel), 200);
    EXPECT_EQ(SystemSettings(1, SysHighChannel), 300);
}

TEST_F(HighsAndLows, NotHeldPerSystemAllSystemsShareTheExtremes) {
    SystemBreakdown(1) = 0;
    SystemBreakdown(2) = 0;
    SystemSettings(0, SysHighChannel) = 500;
    QW1::CheckHighs();
    for (int system = 0; system < SystemCount; ++system) {
        EXPECT_EQ(HighNums(system, 1), 300);
        EXPECT_EQ(LowNums(system, 2), -70);
    }
    EXPECT_EQ(SystemSettings(0, SysHighChannel), 500);
    EXPECT_EQ(SystemSettings(1, SysHighChannel), 300);
}

TEST_F(HighsAndLows, ItemsOfNoSystemAreSkippedAndOldFiguresCleared) {
    HighNums(4, 3) = 99;
    Item(3, 9, 9000, 0);
    SystemBreakdown(1) = -1;
    QW1::CheckHighs();
    EXPECT_EQ(HighNums(4, 3), 0);
    EXPECT_EQ(HighNums(1, 1), 300);
}

}  // namespace

}  // namespace widest_texts_test
