// tests/model/footnote_text_test.cpp: footnote references in names, frame
// labels, sizes and detail texts.
#include <gtest/gtest.h>

#include <string>

#include "model/footnote_text.h"
#include "state/counting_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace footnote_text_test {

namespace {

class Footnotes : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        NoteTexts(FootnoteRow, 5) = "R02, R33";
        FootnoteBreakdown(5) = 1;
        NoteTexts(FootnoteRow, 3) = "G1";
        FootnoteBreakdown(3) = 1;
        NoteTexts(FootnoteRow, 4) = "G2";
        FootnoteBreakdown(4) = 1;
        NoteTexts(FootnoteRow, 6) = "Note 5";
        FootnoteBreakdown(6) = 1;
        NoteTexts(FootnoteRow, 7) = "L201";
        HighFootnote = 7;
    }
};

struct SubCase {
    const char* name;
    const char* text;
    const char* want;
};

class FootnoteSubstitution : public Footnotes, public ::testing::WithParamInterface<SubCase> {};

TEST_P(FootnoteSubstitution, ReplacesMarkedReferences) {
    EXPECT_EQ(qw::FNSubNotesStr(GetParam().text), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FootnoteSubstitution,
    ::testing::Values(SubCase{"Alone", "Note 5", "R02, R33"}, SubCase{"AfterAColor", "R60, Note 5", "R60, R02, R33"},
                      SubCase{"CommaAfterNumberStays", "Note 5, R60", "R02, R33, R60"},
                      SubCase{"TwoReferencesBackToBack", "Note 3 Note 4", "G1G2"},
                      SubCase{"NotMarked", "Note 7", "Note 7"}, SubCase{"EmptyFootnote", "Note 8", "Note 8"},
                      SubCase{"CaseCounts", "note 5", "note 5"},
                      SubCase{"OutOfRange", "Note 0, Note 101", "Note 0, Note 101"},
                      SubCase{"HugeNumber", "Note 99999999999999999999", "Note 99999999999999999999"},
                      SubCase{"PhraseAtTheEnd", "R60 Note", "R60 Note"},
                      SubCase{"NotExpandedTwice", "Note 6", "Note 5"}),
    [](const auto& row) { return std::string(row.param.name); });

using FootnoteText = Footnotes;

TEST_F(FootnoteText, NothingReplacedWithoutFootnotes) {
    HighFootnote = 0;
    EXPECT_EQ(qw::FNSubNotesStr("Note 5"), "Note 5");
}

TEST_F(FootnoteText, FirstReferenceNumber) {
    EXPECT_EQ(qw::FNGetFootNum("R60, Note 5"), 5);
    EXPECT_EQ(qw::FNGetFootNum("Note 1 2"), 12);
    EXPECT_EQ(qw::FNGetFootNum("note 5"), 0);
    EXPECT_EQ(qw::FNGetFootNum("Note 101"), 0);
    EXPECT_EQ(qw::FNGetFootNum("Note -5"), 0);
    EXPECT_EQ(qw::FNGetFootNum("Note"), 0);
    EXPECT_EQ(qw::FNGetFootNum("Note 1E400"), 0);
    gFootnoteStr.clear();
    EXPECT_EQ(qw::FNGetFootNum("Note 5"), 0);
}

TEST_F(FootnoteText, FrameLabels) {
    const std::pair<int16_t, const char*> cases[] = {{0, ""},       {1, "A"},    {26, "Z"},   {27, "AA"},
                                                     {52, "ZZ"},    {53, "AAA"}, {78, "ZZZ"}, {79, "AAAA"},
                                                     {104, "ZZZZ"}, {105, ""},   {-1, ""}};
    for (const auto& [n, want] : cases) EXPECT_EQ(qw::FNNumToLtrStr(n), want) << n;
}

TEST_F(FootnoteText, SizesInInchesAndMillimetres) {
    EXPECT_EQ(qw::FNMakeSizeStr(1250), "12.50\"");
    EXPECT_EQ(qw::FNMakeSizeStr(5), ".05\"");
    EXPECT_EQ(qw::FNMakeSizeStr(0), ".00\"");
    UseMetric = 32;
    EXPECT_EQ(qw::FNMakeSizeStr(1000), "254mm");
    EXPECT_EQ(qw::FNMakeSizeStr(1250), "318mm");
    EXPECT_EQ(qw::FNMakeSizeStr(0), "mm");
}

TEST_F(FootnoteText, DetailTexts) {
    TypeDetails(7, 0) = 12;
    TypeDetails(7, 1) = -1;
    TypeDetails(7, 2) = -2;
    EXPECT_EQ(qw::FNStockNumberStr(7, 0), " 12");
    EXPECT_EQ(qw::FNStockNumberStr(7, 1), "N/A");
    EXPECT_EQ(qw::FNStockNumberStr(7, 2), "");
    EXPECT_EQ(qw::FNStockNumberStr(7, 3), "");
    EXPECT_EQ(qw::FNStockNumberStr(-1, 0), "");
    EXPECT_EQ(qw::FNStockNumberStr(2001, 0), "");
    EXPECT_EQ(qw::FNStockNumberStr(7, 6), "");
}

}  // namespace

}  // namespace footnote_text_test
