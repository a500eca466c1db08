// tests/model/clear_show_test.cpp: emptying the show before File > New or a
// read, and what outlives the show.
#include <gtest/gtest.h>

#include <string>

#include "model/clear_show.h"
#include "model/phrase_lists.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/dimmers_state.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace clear_show_test {

namespace {

class EmptyingTheShow : public ShowTables {
protected:
    // A show with something in every table ClearSys empties, and settings beside it.
    void SetUp() override {
        ShowTables::SetUp();
        gTN = 3;
        for (int item : {0, 2, 5000}) {
            for (int field = 0; field <= 21; ++field) ItemTable(item, field) = int16_t(field + 1);
            ItemIds(item) = 700 + item;
            ExternalIds(item) = "EXT" + std::string(ExternalIdWidth - 3, ' ');
        }
        RowList(0, 7000) = 4;
        RowList(1, 2) = 2;
        gNF = 2;
        gSel(5000) = 7;
        SetPhrase(2001, 3, "Lee 201");
        FillNames(1, {"Pipe 1"});
        TypeDetails(2000, 5) = 3;
        SetPhraseNote(PositionNotes(1), "over the pit");
        SetPhraseNote(CircuitNotes(7), "spare");
        PositionLockFlags(1) = 1;
        FrameSizes(104, 1) = 750;
        FrameSizes(ColorSheetSlot, 0) = 1800;
        ShowInfo(7) = "Hamlet";
        NoteTexts(FootnoteRow, 100) = "Footnote";
        FootnoteBreakdown(3) = 1;
        NoteTexts(MarkNoteRow, 14) = "Mark note";
        DimmerRanges(5)(60, RangeEnd) = 12;
        DmxUniverses(5)(9, 1) = 512;
        DmxUniverseLabels(5, 9) = "Movers";
        BadDimmerLastV2 = 4;
        RangeKindsV2 = "N";
        CurrentDimRange = 3;
        DimClickAnchor = 9;
        DefaultCircuitAmps = 30;
        DefaultTwoferAmps = 25;
        HighNums(5, 10) = 99;
        LowNums(0, 1) = -5;
        HeaderOverrideAttrs(10, 9) = 4;
        HeaderOverrideFonts(10) = "Courier New";
        ShowChanged = -1;
        DatedText = "03-05-2003";
        TimeText = "12:00:00";
        ScrollToItem = 2;
        FullRedraw = 0;

        Interpretations(2) = 10;
        SetCategoryName(14, LongName, "Gel");
        KeepAlphabetized = 5;
        ItemIdBase = 300000;
        ItemIdCounter = 77;
        DocNames(DocShow) = "Hamlet.qw3";
        DocDirty(DocShow) = -1;
        SortOrders(0, 1) = 12;
        LimitText(2) = "R02";
        CurrentLimit = 2;
    }
};

TEST_F(EmptyingTheShow, EveryShowTableIsEmpty) {
    QW1::ClearSys();
    EXPECT_EQ(gTN, 0);
    EXPECT_EQ(gNF, -1);
    for (int item : {0, 2, 5000}) {
        for (int field = 0; field <= 21; ++field) EXPECT_EQ(ItemTable(item, field), 0);
        EXPECT_EQ(ItemIds(item), 0);
        EXPECT_EQ(ExternalIds(item), BlankExternalId());
    }
    EXPECT_EQ(RowList(0, 7000), 0);
    EXPECT_EQ(RowList(1, 2), 0);
    EXPECT_EQ(gSel(5000), 0);
    EXPECT_TRUE(PhraseIsFree(2001, 3));
    EXPECT_EQ(CategoryPhrases(2001, 3).size(), std::size_t(PhraseWidth));
    EXPECT_TRUE(PhraseIsFree(1, 1));
    EXPECT_EQ(CategoryOrderPointers(1, 1), 0);
    EXPECT_EQ(CategoryReversePointers(1, 1), 0);
    EXPECT_EQ(gEX(1), 0);
    EXPECT_EQ(gHX(1), 0);
    EXPECT_EQ(TypeDetails(2000, 5), 0);
    EXPECT_EQ(PositionNotes(1), std::string(PhraseNoteWidth, ' '));
    EXPECT_EQ(CircuitNotes(7), std::string(PhraseNoteWidth, ' '));
    EXPECT_EQ(PositionLockFlags(1), 0);
    EXPECT_EQ(FrameSizes(104, 1), 0);
    EXPECT_EQ(ShowInfo(7), "");
    EXPECT_EQ(NoteTexts(FootnoteRow, 100), "");
    EXPECT_EQ(FootnoteBreakdown(3), 0);
    EXPECT_EQ(NoteTexts(MarkNoteRow, 14), "");
    EXPECT_EQ(DimmerRanges(5)(60, RangeEnd), 0);
    EXPECT_EQ(DmxUniverses(5)(9, 1), 0);
    EXPECT_EQ(DmxUniverseLabels(5, 9), "");
    EXPECT_EQ(BadDimmerLastV2, 0);
    EXPECT_EQ(RangeKindsV2, std::string(60, 'D'));
    EXPECT_EQ(CurrentDimRange, -1);
    EXPECT_EQ(DimClickAnchor, -1);
    EXPECT_EQ(DefaultCircuitAmps, 20);
    EXPECT_EQ(DefaultTwoferAmps, 15);
    EXPECT_EQ(HighNums(5, 10), 0);
    EXPECT_EQ(LowNums(0, 1), 0);
    EXPECT_EQ(HeaderOverrideAttrs(10, 9), 0);
    EXPECT_EQ(HeaderOverrideFonts(10), "");
    EXPECT_EQ(ShowChanged, 0);
    EXPECT_EQ(DatedText, "");
    EXPECT_EQ(TimeText, "");
    EXPECT_EQ(ScrollToItem, -1);
    EXPECT_EQ(FullRedraw, -1);
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbHourglass);
    pf::SetScreenMousePointer(pf::vbDefault);
}

TEST_F(EmptyingTheShow, WhatOutlivesTheShowStays) {
    QW1::ClearSys();
    pf::SetScreenMousePointer(pf::vbDefault);
    EXPECT_EQ(FrameSizes(ColorSheetSlot, 0), 1800);
    EXPECT_EQ(FrameSizes(ColorSheetSlot, 1), 2000);
    EXPECT_EQ(Interpretations(2), 10);
    EXPECT_EQ(CategoryNames(14, LongName).substr(0, 4), "Gel ");
    EXPECT_EQ(KeepAlphabetized, 5);
    EXPECT_EQ(ItemIdBase, 300000);
    EXPECT_EQ(ItemIdCounter, 77);
    EXPECT_EQ(DocNames(DocShow), "Hamlet.qw3");
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_EQ(SortOrders(0, 1), 12);
    EXPECT_EQ(LimitText(2), "R02");
    EXPECT_EQ(CurrentLimit, 2);
}

}  // namespace

}  // namespace clear_show_test
