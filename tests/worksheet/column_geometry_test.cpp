// tests/worksheet/column_geometry_test.cpp: worksheet column widths and left edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/value_text.h"
#include "platform/windows/form.h"
#include "platform/runtime/rt.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "state/error_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "worksheet/column_geometry.h"

namespace {

constexpr int Mark = 0, Channel = 1, Dimmer = 2, Unit = 3, Wattage = 4, Circuit = 5, Purpose = 11, Position = 12;
constexpr int Px = 15;

class ColumnGeometry : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        DisplayWndForm = &wnd_;
        WindowFontName(1) = "Arial";
        WindowFontAttr(1, FontAttrSize) = 10;
        probe_.SetFontFace("Arial");
        probe_.SetFontPoints(10);
        Sequence({Mark, Channel, Dimmer, Purpose, Position, Wattage, Circuit}, {Circuit});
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
    int TextTotal() const { return Width(Purpose) + Width(Position); }
    int FixedTotal() const { return Width(Mark) + Width(Channel) + Width(Dimmer) + Width(Wattage); }
    // What the text columns share: the body less margins, gaps and fixed columns.
    int Room(int shownColumns) const { return BodyRight - 25 * Px - shownColumns * 5 * Px - FixedTotal(); }
    pf::Form wnd_{"DisplayWnd", 9000, 6000};
    pf::WindowSurface probe_;
};

TEST_F(ColumnGeometry, EmptyWorksheetMeasuresNumbersOnAHundredAndMarksOnSixteenPixels) {
    Display::DisFig();
    EXPECT_EQ(Width(Mark), 16 * Px);
    EXPECT_EQ(Width(Channel), W("(" + QW1::FNMakeBareStringStr(100, Channel) + ")WWc"));
    EXPECT_EQ(Width(Dimmer), W("(" + QW1::FNMakeBareStringStr(100, Dimmer) + ")WWc"));
    EXPECT_EQ(Width(Wattage), W(QW1::FNMakeBareStringStr(100, Wattage) + "KWW"));
    EXPECT_EQ(LastError.number, 0);
}

TEST_F(ColumnGeometry, TextColumnsShareTheRoomAndColumnsStandFivePixelsApart) {
    Display::DisFig();
    const int room = Room(6);
    EXPECT_LE(TextTotal(), room);
    EXPECT_GE(TextTotal(), room - 2);
    EXPECT_EQ(Left(Mark), 16 * Px);
    EXPECT_EQ(Left(Channel), Left(Mark) + Width(Mark) + 5 * Px);
    EXPECT_EQ(Left(Purpose), Left(Dimmer) + Width(Dimmer) + 5 * Px);
    EXPECT_EQ(Left(Wattage), Left(Position) + Width(Position) + 5 * Px);
}

TEST_F(ColumnGeometry, HiddenColumnsStartAtZeroAndKeepTheirWidth) {
    WorkColLeft(gDIO, Circuit) = 999;
    WorkColWidth(gDIO, Circuit) = 777;
    Display::DisFig();
    EXPECT_EQ(Left(Circuit), 0);
    EXPECT_EQ(Width(Circuit), 777);
}

TEST_F(ColumnGeometry, MarksUsedByTheListedRowsSetTheMarkColumn) {
    ListRow(AddItem({{Channel, 10}, {Mark, 0}}));
    Display::DisFig();
    EXPECT_EQ(Width(Mark), 16 * Px);
    ListRow(AddItem({{Channel, 20}, {Mark, 0b1001}}));
    ListRow(AddItem({{Channel, 30}, {Mark, 0b0001}}));
    Display::DisFig();
    EXPECT_EQ(Width(Mark), std::max<int>(W("WW"), 16 * Px));
}

TEST_F(ColumnGeometry, NegativeValuesCountByTheirMagnitude) {
    ListRow(AddItem({{Channel, -2500}, {Mark, 0}}));
    ListRow(AddItem({{Channel, 900}, {Mark, 0}}));
    RowList(1, ++gNF) = -1;
    EXPECT_EQ(Display::FNFindHighUsed(Channel), 2500);
    gNF = -1;
    EXPECT_EQ(Display::FNFindHighUsed(Channel), 100);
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
    Interpretations(Dimmer) = 10;
    Display::DisFig();
    EXPECT_EQ(Width(Dimmer), Px * 15 + W("8900"));
}

TEST_F(ColumnGeometry, WithoutATextColumnANarrowWindowKeepsNaturalWidths) {
    Sequence({Mark, Channel, Wattage, Purpose}, {Purpose});
    BodyRight = 300;
    Display::DisFig();
    EXPECT_EQ(Width(Channel), W("(" + QW1::FNMakeBareStringStr(100, Channel) + ")WWc"));
    EXPECT_EQ(Left(Wattage), Left(Channel) + Width(Channel) + 5 * Px);
    EXPECT_GT(Left(Wattage) + Width(Wattage), BodyRight);
}

TEST_F(ColumnGeometry, FixedColumnsWiderThanTheWindowLeaveTextColumnsUnscaled) {
    BodyRight = 1000;
    Display::DisFig();
    EXPECT_EQ(Width(Purpose), 300);
    EXPECT_EQ(Width(Position), 300);
    EXPECT_EQ(LastError.number, 0);
}

TEST_F(ColumnGeometry, AnUnusableFontSizeIsMendedToTwelveInTheTable) {
    WindowFontAttr(1, FontAttrSize) = 0;
    Display::DisFig();
    EXPECT_EQ(WindowFontAttr(1, FontAttrSize), 12);
    EXPECT_EQ(wnd_.Surface().FontPoints(), 12);
}

}  // namespace
