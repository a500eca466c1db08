// tests/checks/error_checks_channels_test.cpp: checks 33 to 35: the footnote a
// phrase refers to, blank footnotes in use, and channels whose units have more
// than one purpose or color, each control system under its own heading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/error_checks_channels.h"
#include "error_check_fixture.h"
#include "platform/runtime/files.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"

namespace error_checks_channels_test {

namespace {

struct NoteCase {
    const char* name;
    const char* text;
    int16_t want;
};
class NoteNumbers : public ShowTables, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(NoteNumbers, LastReferenceFrom1To100Counts) {
    EXPECT_EQ(ErrorChks::FNGetNoteNum(GetParam().text), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NoteNumbers,
    ::testing::Values(NoteCase{"AtTheEnd", "Front Note 12", 12}, NoteCase{"NoBlank", "Note7", 7},
                      NoteCase{"BlanksBetweenDigits", "Note 1 2", 12}, NoteCase{"LastOfTwo", "Note 3, Note 7", 7},
                      NoteCase{"LastOfTwoInRange", "Note 7, Note 150", 7}, NoteCase{"Hundred", "Note 100", 100},
                      NoteCase{"LeadingZero", "Note 012 wash", 12}, NoteCase{"AboveHundred", "Note 150", -1},
                      NoteCase{"Zero", "Note 0", -1}, NoteCase{"Minus", "Note -5", -1},
                      NoteCase{"WordAlone", "Front Note", -1}, NoteCase{"CaseCounts", "note 5", -1},
                      NoteCase{"TooLongToRead", "Note 123456789012345678901234567890", -1},
                      NoteCase{"NoWord", "Front 12", -1}, NoteCase{"Empty", "", -1}),
    [](const auto& info) { return std::string(info.param.name); });

class NoteWords : public ShowTables {};

TEST_F(NoteWords, NoWordMeansNoReferenceAndAnotherWordIsLookedFor) {
    gFootnoteStr = "";
    EXPECT_EQ(ErrorChks::FNGetNoteNum("Note 12"), -1);
    gFootnoteStr = "Fn";
    EXPECT_EQ(ErrorChks::FNGetNoteNum("Note 12, Fn 3"), 3);
}

class ChannelChecks : public ErrorChecks {
protected:
    static int16_t Unit(int channel, const char* purpose, int system = SystemA, const char* color = "") {
        const int16_t item =
            AddTypedItem({{PositionCategory, "Pipe 1"}, {PurposeCategory, purpose}, {ColorCategory, color}});
        ItemTable(item, ChannelCategory) = int16_t(channel);
        ItemTable(item, SystemCategory) = int16_t(system);
        return item;
    }
};

TEST_F(ChannelChecks, BlankFootnotesReferredToByAnyListAreEntriesInNumberOrder) {
    Unit(10, "Front Note 12");
    const int16_t item = Unit(20, "Back");
    ItemTable(item, Text4Category) = AddName(Text4Category - FirstListCategory, "Note 3");
    Unit(30, "Side Note 5");
    NoteTexts(FootnoteRow, 5) = "Rented";
    EXPECT_EQ(Found({33}), "\r\nBlank footnotes being used:\r\n\tNote 3\r\n\tNote 12\r\n");
    NoteTexts(FootnoteRow, 12) = "Borrowed";
    NoteTexts(FootnoteRow, 3) = "Boom";
    EXPECT_EQ(Found({33}), "");
}

TEST_F(ChannelChecks, BlankFootnotesFollowTheWordAndIgnoreTheLimit) {
    Unit(10, "Front Note 12");
    Unit(10, "Spot");
    LimitToSpot();
    EXPECT_EQ(Found({33}), "\r\nBlank footnotes being used:\r\n\tNote 12\r\n");
    gFootnoteStr = "";
    EXPECT_EQ(Found({33}), "");
}

struct ChannelCase {
    const char* name;
    std::vector<std::pair<int, const char*>> units;  // channel, purpose
    const char* found;
};
class SeveralPurposes : public ChannelChecks, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(SeveralPurposes, ChannelWithUnitsOfDifferentPurposesIsAnEntry) {
    for (const auto& [channel, purpose] : GetParam().units) Unit(channel, purpose);
    EXPECT_EQ(Found({34}), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, SeveralPurposes,
    ::testing::Values(ChannelCase{"TwoPurposes",
                                  {{120, "Wash"}, {120, "Spot"}},
                                  "\r\nSystem A: More than one purpose in:\r\n\tChannel 12\r\n"},
                      ChannelCase{"LetterDropped",
                                  {{121, "Wash"}, {121, "Spot"}},
                                  "\r\nSystem A: More than one purpose in:\r\n\tChannel 12\r\n"},
                      ChannelCase{"LettersAreChannelsOfTheirOwn", {{120, "Wash"}, {121, "Spot"}}, ""},
                      ChannelCase{"OnePurpose", {{120, "Wash"}, {120, "Wash"}}, ""},
                      ChannelCase{"WithoutPurpose",
                                  {{120, ""}, {120, "Wash"}},
                                  "\r\nSystem A: More than one purpose in:\r\n\tChannel 12\r\n"},
                      ChannelCase{"WithoutChannel",
                                  {{0, "Wash"}, {0, "Spot"}},
                                  "\r\nSystem A: More than one purpose in:\r\n\tChannel 0\r\n"},
                      ChannelCase{"InChannelOrder",
                                  {{120, "Wash"}, {50, "Spot"}, {120, "Spot"}, {50, "Wash"}, {70, "Wash"}},
                                  "\r\nSystem A: More than one purpose in:\r\n\tChannel 5\r\n\tChannel 12\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChannelChecks, SystemsAreReportedInTurnUnderTheirOwnHeadings) {
    Unit(30, "Wash", SystemB);
    Unit(30, "Spot", SystemB);
    Unit(120, "Wash");
    Unit(120, "Spot");
    Unit(90, "Wash", SystemC);
    Unit(90, "Wash", SystemC);
    CategoryNames(ChannelCategory, LongName) = "Control Channel               ";
    EXPECT_EQ(Found({34}),
              "\r\nSystem A: More than one purpose in:\r\n\tControl Channel 12\r\n"
              "\r\nSystem B: More than one purpose in:\r\n\tControl Channel 3\r\n");
}

TEST_F(ChannelChecks, ColorsAreCheckedLikePurposesUnderTheirOwnHeading) {
    Unit(120, "Wash", SystemA, "R02");
    Unit(120, "Wash", SystemA, "R80");
    Unit(130, "Wash", SystemA, "R02");
    Unit(130, "Spot", SystemA, "R02");
    EXPECT_EQ(Found({34, 35}),
              "\r\nSystem A: More than one purpose in:\r\n\tChannel 13\r\n"
              "\r\nSystem A: More than one color in:\r\n\tChannel 12\r\n");
}

TEST_F(ChannelChecks, OnlyListedUnitsAreCompared) {
    Unit(120, "Wash");
    Unit(120, "Spot");
    Unit(120, "Spot");
    LimitToSpot();
    EXPECT_EQ(Found({34}), "");
}

TEST_F(ChannelChecks, FindingsReachTheDiskFile) {
    Unit(120, "Wash");
    Unit(120, "Spot");
    Run({34}, ReportToFile);
    const std::string text = pf::ReadAll(Folder() + "errors.txt");
    EXPECT_NE(text.find("\r\nSystem A: More than one purpose in:\r\n\tChannel 12\r\n"), std::string::npos) << text;
}

}  // namespace

}  // namespace error_checks_channels_test
