// tests/worksheet/column_geometry_test.cpp: worksheet column widths and left edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/value_text.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/error_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/column_geometry.h"

namespace column_geometry_test {

namespace {

class ColumnGeometry : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        DisplayWndForm = &wnd_;
        WindowFontName(1) = "Arial";
        WindowFontAttr(1, FontAttrSize) = 10;
        probe_.SetFontFace("Arial");
        probe_.SetFontPoints(10);
        Sequence({MarkCategory, ChannelCategory, DimmerCategory, PurposeCategory, PositionCategory, WattageCategory,
                  CircuitNumCategory},
                 {CircuitNumCategory});
        BodyRight = 9000;
        gNF = -1;
    }
    void Sequence(std::vector<int16_t> categories, std::vector<int16_t> hidden = {}) {
        WorkColumns(gDIO, 0) = static_cast<int16_t>(categories.size());
        for (size_t k = 0; k < categories.size(); ++k) {
            WorkColumns(gDIO, int(k) + 1) = categories[k];
            WorkColShown(gDIO, categories[k]) = 1;
        }
        for (int16_t c : hidden) WorkColShown(gDIO, c) = 0;
    }
    int16_t W(const std::string& text) { return pf::CInt(probe_.MeasureWidth(text)); }
    int16_t Width(int c) const { return WorkColWidth(gDIO, c); }
    int16_t Left(int c) const { return WorkColLeft(gDIO, c); }
    int TextTotal() const { return Width(PurposeCategory) + Width(PositionCategory); }
    int FixedTotal() const {
        return Width(MarkCategory) + Width(ChannelCategory) + Width(DimmerCategory) + Width(WattageCategory);
    }
    // What the text columns share: the body less margins, gaps and fixed columns.
    int Room(int shownColumns) const { return BodyRight - 25 * Px - shownColumns * 5 * Px - FixedTotal(); }
    pf::Form wnd_{"DisplayWnd", 9000, 6000};
    pf::WindowSurface probe_;
};

TEST_F(ColumnGeometry, EmptyWorksheetMeasuresNumbersOnAHundredAndMarksOnSixteenPixels) {
    Display::DisFig();
    EXPECT_EQ(Width(MarkCategory), 16 * Px);
    EXPECT_EQ(Width(ChannelCategory), W("(" + QW1::FNMakeBareStringStr(100, ChannelCategory) + ")WWc"));
    EXPECT_EQ(Width(DimmerCategory), W("(" + QW1::FNMakeBareStringStr(100, DimmerCategory) + ")WWc"));
    EXPECT_EQ(Width(WattageCategory), W(QW1::FNMakeBareStringStr(100, WattageCategory) + "KWW"));
    EXPECT_EQ(LastError.number, 0);
}

TEST_F(ColumnGeometry, TextColumnsShareTheRoomAndColumnsStandFivePixelsApart) {
    Display::DisFig();
    const int room = Room(6);
    EXPECT_LE(TextTotal(), room);
    EXPECT_GE(TextTotal(), room - 2);
    EXPECT_EQ(Left(MarkCategory), 16 * Px);
    EXPECT_EQ(Left(ChannelCategory), Left(MarkCategory) + Width(MarkCategory) + 5 * Px);
    EXPECT_EQ(Left(PurposeCategory), Left(DimmerCategory) + Width(DimmerCategory) + 5 * Px);
    EXPECT_EQ(Left(WattageCategory), Left(PositionCategory) + Width(PositionCategory) + 5 * Px);
}

TEST_F(ColumnGeometry, HiddenColumnsStartAtZeroAndKeepTheirWidth) {
    WorkColLeft(gDIO, CircuitNumCategory) = 999;
    WorkColWidth(gDIO, CircuitNumCategory) = 777;
    Display::DisFig();
    EXPECT_EQ(Left(CircuitNumCategory), 0);
    EXPECT_EQ(Width(CircuitNumCategory), 777);
}

TEST_F(ColumnGeometry, MarksUsedByTheListedRowsSetTheMarkColumn) {
    ListRow(AddItem({{ChannelCategory, 10}, {MarkCategory, 0}}));
    Display::DisFig();
    EXPECT_EQ(Width(MarkCategory), 16 * Px);
    ListRow(AddItem({{ChannelCategory, 20}, {MarkCategory, 0b1001}}));
    ListRow(AddItem({{ChannelCategory, 30}, {MarkCategory, 0b0001}}));
    Display::DisFig();
    EXPECT_EQ(Width(MarkCategory), std::max<int>(W("WW"), 16 * Px));
}

TEST_F(ColumnGeometry, NegativeValuesCountByTheirMagnitude) {
    ListRow(AddItem({{ChannelCategory, -2500}, {MarkCategory, 0}}));
    ListRow(AddItem({{ChannelCategory, 900}, {MarkCategory, 0}}));
    RowList(1, ++gNF) = -1;
    EXPECT_EQ(Display::FNFindHighUsed(ChannelCategory), 2500);
    gNF = -1;
    EXPECT_EQ(Display::FNFindHighUsed(ChannelCategory), 100);
}

TEST_F(ColumnGeometry, AWiderWindowWidensOnlyTheTextColumns) {
    Display::DisFig();
    const int fixed = FixedTotal(), text = TextTotal();
    BodyRight = 12000;
    Display::DisFig();
    EXPECT_EQ(FixedTotal(), fixed);
    EXPECT_NEAR(TextTotal() - text, 3000, 2);
}

TEST_F(ColumnGeometry, TheExternalIdColumnTakesTwelveXsFromTheTextColumns) {
    Display::DisFig();
    const int text = TextTotal();
    PrefWords(4) = -1;
    Display::DisFig();
    EXPECT_NEAR(text - TextTotal(), W("XXXXXXXXXXXX"), 2);
}

TEST_F(ColumnGeometry, DimmersByUniverseFitTheirWidestCell) {
    Interpretations(DimmerCategory) = 10;
    Display::DisFig();
    EXPECT_EQ(Width(DimmerCategory), Px * 15 + W("8900"));
}

TEST_F(ColumnGeometry, WithoutATextColumnANarrowWindowKeepsNaturalWidths) {
    Sequence({MarkCategory, ChannelCategory, WattageCategory, PurposeCategory}, {PurposeCategory});
    BodyRight = 300;
    Display::DisFig();
    EXPECT_EQ(Width(ChannelCategory), W("(" + QW1::FNMakeBareStringStr(100, ChannelCategory) + ")WWc"));
    EXPECT_EQ(Left(WattageCategory), Left(ChannelCategory) + Width(ChannelCategory) + 5 * Px);
    EXPECT_GT(Left(WattageCategory) + Width(WattageCategory), BodyRight);
}

TEST_F(ColumnGeometry, FixedColumnsWiderThanTheWindowLeaveTextColumnsUnscaled) {
    BodyRight = 1000;
    Display::DisFig();
    EXPECT_EQ(Width(PurposeCategory), 300);
    EXPECT_EQ(Width(PositionCategory), 300);
    EXPECT_EQ(LastError.number, 0);
}

TEST_F(ColumnGeometry, AnUnusableFontSizeIsMendedToTwelveInTheTable) {
    WindowFontAttr(1, FontAttrSize) = 0;
    Display::DisFig();
    EXPECT_EQ(WindowFontAttr(1, FontAttrSize), 12);
    EXPECT_EQ(wnd_.Surface().FontPoints(), 12);
}

}  // namespace

}  // namespace column_geometry_test
