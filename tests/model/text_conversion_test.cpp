// tests/model/text_conversion_test.cpp: typed text to stored values, stored
// values and cells to text, and the round trip between them.
#include <gtest/gtest.h>

#include <string>

#include "model/bad_num.h"
#include "model/chop_text.h"
#include "model/dim_numbers.h"
#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/drawing/recording_surface.h"
#include "platform/scripting/script.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace text_conversion_test {

namespace {

// Fields by their factory interpretation.
constexpr int Whole = 7, Tenths = 8, Hundredths = 9;
constexpr int16_t Invalid = InvalidValue;

void SetUniverse(int system, int universe, int first, int last, const std::string& label = "") {
    DmxUniverses(system)(universe - 1, 0) = int16_t(first);
    DmxUniverses(system)(universe - 1, 1) = int16_t(last);
    DmxUniverseLabels(system, universe - 1) = label;
}

std::string Invalidity(const std::string& text, const std::string& category) {
    std::string name = category;
    name.resize(30, ' ');
    return "Sorry!\r\n\"" + text + "\"\r\nis not a valid entry for " + name;
}

}  // namespace

struct TypedCase {
    const char* name;
    int field;
    const char* text;
    int16_t want;
    int messages;  // warnings shown
};

class TypedText : public ShowTables, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedText, StoresItsValueWithAtMostOneWarning) {
    const TypedCase& c = GetParam();
    for (int i = 0; i < c.messages; ++i) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(QW1::FNTextToNum(c.text, c.field, 0), c.want);
    EXPECT_EQ(int(pf::script::Messages().size()), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    ByCategory, TypedText,
    ::testing::Values(
        TypedCase{"BlankGivesZero", ChannelCategory, "  ", 0, 0}, TypedCase{"NoSuchField", 22, "12", Invalid, 0},
        TypedCase{"Channel12b", ChannelCategory, "12b", 122, 0},
        TypedCase{"ChannelInParentheses", ChannelCategory, "(12)", 120, 0},
        TypedCase{"ChannelOpenParenthesis", ChannelCategory, "(12", 120, 0},
        TypedCase{"ChannelLargest", ChannelCategory, "3000I", 30009, 0},
        TypedCase{"Channel3001", ChannelCategory, "3001", Invalid, 1},
        TypedCase{"Channel3001A", ChannelCategory, "3001A", Invalid, 1},
        TypedCase{"ChannelTooLargeForAnInteger", ChannelCategory, "5000A", Invalid, 1},
        TypedCase{"ChannelNegativeWarnsOnce", ChannelCategory, "-5", Invalid, 1},
        TypedCase{"ChannelWithoutDigits", ChannelCategory, "abc", Invalid, 1},
        TypedCase{"ChannelLoneParenthesis", ChannelCategory, "(", Invalid, 1},
        TypedCase{"ChannelSlashFirst", ChannelCategory, "/5", Invalid, 1},
        TypedCase{"WattsSlashFirst", WattageCategory, "/5", Invalid, 1},
        TypedCase{"WholeSlashFirst", Whole, "/5", Invalid, 1}, TypedCase{"TenthsSlashFirst", Tenths, "/5", Invalid, 1},
        TypedCase{"HundredthsSlashFirst", Hundredths, "/5", Invalid, 1},
        TypedCase{"CircuitQuoted", CircuitNumCategory, "\"12\"", 120, 0},
        TypedCase{"DimmerNonDim", DimmerCategory, "N12", -120, 0},
        TypedCase{"DimmerNonDimLetter", DimmerCategory, "n12a", -121, 0},
        TypedCase{"DimmerMinus99", DimmerCategory, "-99", -990, 0},
        TypedCase{"DimmerN100", DimmerCategory, "N100", Invalid, 1},
        TypedCase{"DimmerWithoutDigits", DimmerCategory, "abc", Invalid, 1},
        TypedCase{"DimmerLettersFirst", DimmerCategory, "dim5", Invalid, 1},
        TypedCase{"DimmerNonDimLettersFirst", DimmerCategory, "Ndim5", Invalid, 1},
        TypedCase{"DimmerLetterPastI", DimmerCategory, "5J", Invalid, 1},
        TypedCase{"DimmerTwoLetters", DimmerCategory, "5AB", Invalid, 1},
        TypedCase{"DimmerSlashFirst", DimmerCategory, "/5", Invalid, 1},
        TypedCase{"DimmerSlashFirstThenUniverse", DimmerCategory, "/3/5", Invalid, 1},
        TypedCase{"DimmerUniverseNeitherLabelNorNumber", DimmerCategory, "dims/5", Invalid, 1},
        TypedCase{"DimmerAddressLettersFirst", DimmerCategory, "1/dim5", Invalid, 1},
        TypedCase{"DimmerCountForm", DimmerCategory, "+ 5", 50, 0},
        TypedCase{"DimmerLetterAfterABlank", DimmerCategory, "(12 b)", 122, 0},
        TypedCase{"ChannelLetterPastI", ChannelCategory, "12K", Invalid, 1},
        TypedCase{"CircuitLettersFirst", CircuitNumCategory, "c12", Invalid, 1},
        TypedCase{"UnitSuffix", UnitCategory, "12a", 268, 0}, TypedCase{"Watts", WattageCategory, "575", 575, 0},
        TypedCase{"Kilowatts", WattageCategory, "1.5k", 1500, 0},
        TypedCase{"KilowattsWithW", WattageCategory, "2kw", 2000, 0},
        TypedCase{"KiloRangeTestMadeWhole", WattageCategory, "32.5K", 32500, 0},
        TypedCase{"Watts33K", WattageCategory, "33K", Invalid, 1},
        TypedCase{"WattsNegativeWarnsOnce", WattageCategory, "-5", Invalid, 1},
        TypedCase{"WattsWithoutDigits", WattageCategory, "k", Invalid, 1},
        TypedCase{"MarksAP", MarkCategory, "ap", 65, 0}, TypedCase{"MarksUnknownLetters", MarkCategory, "xyz", 0, 0},
        TypedCase{"MarksQuotesAlone", MarkCategory, "\"\"", Invalid, 0},
        TypedCase{"SystemB", SystemCategory, "b", 1, 0}, TypedCase{"SystemG", SystemCategory, "G", Invalid, 1},
        TypedCase{"SystemWord", SystemCategory, "Bxyz", Invalid, 1}, TypedCase{"WholeNumber", Whole, "12", 12, 0},
        TypedCase{"WholeQuoted", Whole, "\"12\"", 12, 0}, TypedCase{"WholeMinus", Whole, "-5", -5, 0},
        TypedCase{"WholePlus", Whole, "+7", 7, 0}, TypedCase{"WholeOutOfRange", Whole, "40000", Invalid, 1},
        TypedCase{"WholeNoValue", Whole, "-32000", Invalid, 1}, TypedCase{"TenthsNoValue", Tenths, "-3200", Invalid, 1},
        TypedCase{"HundredthsNoValue", Hundredths, "-320", Invalid, 1},
        TypedCase{"WholeWord", Whole, "abc", Invalid, 1}, TypedCase{"Tenths", Tenths, "12.34", 123, 0},
        TypedCase{"TenthsInSingle", Tenths, "2.3", 23, 0}, TypedCase{"TenthsLeadingPoint", Tenths, ".5", 5, 0},
        TypedCase{"TenthsNegative", Tenths, "-1.5", -15, 0}, TypedCase{"Tenths3201", Tenths, "3201", 0, 1},
        TypedCase{"Hundredths", Hundredths, "3.456", 346, 0},
        TypedCase{"HundredthsHalfToEven", Hundredths, "0.125", 12, 0},
        TypedCase{"HundredthsNegative", Hundredths, "-0.05", -5, 0},
        TypedCase{"Hundredths321", Hundredths, "321", 0, 1}, TypedCase{"PlainNumber", UnitOrderCategory, "12", 12, 0},
        TypedCase{"PlainWord", UnitOrderCategory, "abc", 0, 0},
        // Beyond any number: refused as any number out of the category's range.
        TypedCase{"WattsBeyondAnyNumber", WattageCategory, "1e400", Invalid, 1},
        TypedCase{"KilowattsBeyondAnyNumber", WattageCategory, "1e400k", Invalid, 1},
        TypedCase{"WholeBeyondAnyNumber", Whole, "1e400", Invalid, 1},
        TypedCase{"WholeBelowAnyNumber", Whole, "-1e400", Invalid, 1},
        TypedCase{"TenthsBeyondAnyNumber", Tenths, "1e400", 0, 1},
        TypedCase{"TenthsBeyondSingle", Tenths, "1e300", 0, 1},
        TypedCase{"HundredthsBeyondAnyNumber", Hundredths, "-1e400", 0, 1},
        TypedCase{"ChannelBeyondAnyNumber", ChannelCategory, "1e400", Invalid, 1},
        TypedCase{"DimmerBeyondAnyNumber", DimmerCategory, "1e400", Invalid, 1},
        TypedCase{"UnitBeyondAnyNumber", UnitCategory, "1e400", 0, 1}),
    [](const auto& row) { return std::string(row.param.name); });

using TypedMessages = ShowTables;

TEST_F(TypedMessages, WarningNamesTheTextAndTheCategory) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    QW1::FNTextToNum("3001", ChannelCategory, 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, Invalidity("3001", "Channel"));
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbExclamation);
}

TEST_F(TypedMessages, CancelDuringAnImportStopsIt) {
    ImportRunning = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbCancel);
    EXPECT_EQ(QW1::FNTextToNum("33K", WattageCategory, 0), Invalid);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKCancel + pf::vbExclamation + pf::vbDefaultButton2);
    EXPECT_EQ(ImportCancelled, -1);
}

TEST_F(TypedMessages, PhraseFieldGivesTheSlotOfTheName) {
    EXPECT_EQ(QW1::FNTextToNum("Leko", 13, 0), 1);
    EXPECT_EQ(QW1::FNTextToNum(" Leko ", 13, 1), 1);
    EXPECT_EQ(QW1::FNTextToNum("Par", 13, 1), 0);
}

struct UniverseCase {
    const char* name;
    const char* text;
    int16_t want;
};

class DimmerByUniverse : public ShowTables, public ::testing::WithParamInterface<UniverseCase> {};

// The universes belong to the system in gSysNow; system A has none.
TEST_P(DimmerByUniverse, AddressCountsFromTheUniversesFirstDimmer) {
    gSysNow = 2;
    SetUniverse(2, 1, 1, 512, "Dims");
    SetUniverse(2, 3, 1025, 1536);
    SetUniverse(2, 9, 801, 900);
    for (int field_code : {10, 11}) {
        Interpretations(DimmerCategory) = int16_t(field_code);
        EXPECT_EQ(QW1::FNTextToNum(GetParam().text, DimmerCategory, 0), GetParam().want) << "code " << field_code;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DimmerByUniverse,
    ::testing::Values(UniverseCase{"Number", "3/18", 10420}, UniverseCase{"WithLetter", "3/18A", 10421},
                      UniverseCase{"Universe9", "9/5", 8050}, UniverseCase{"ByLabel", "dims/5b", 52},
                      UniverseCase{"UnsetUniverse", "7/5", 50}, UniverseCase{"UnknownUniverseIsOne", "12/5", 50},
                      UniverseCase{"PlainStillReads", "18", 180}),
    [](const auto& row) { return std::string(row.param.name); });

struct ShownCase {
    const char* name;
    int field;
    int16_t value;
    const char* text;
};

class ValueText : public ShowTables, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ValueText, ValueShowsAsItsText) {
    EXPECT_EQ(QW1::FNMakeBareStringStr(GetParam().value, GetParam().field), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    ByCategory, ValueText,
    ::testing::Values(ShownCase{"Kilowatt", WattageCategory, 1000, "1kw"},
                      ShownCase{"ThirtyTwoKilowatts", WattageCategory, 32000, "32kw"},
                      ShownCase{"Watts", WattageCategory, 1500, "1500w"}, ShownCase{"NoWatts", WattageCategory, 0, ""},
                      ShownCase{"NegativeWatts", WattageCategory, -5, ""}, ShownCase{"Tenth", Tenths, 5, ".5"},
                      ShownCase{"Tenths", Tenths, 123, "12.3"}, ShownCase{"WholeTenths", Tenths, 10, "1.0"},
                      ShownCase{"NoTenths", Tenths, 0, ""}, ShownCase{"Hundredth", Hundredths, 5, "0.05"},
                      ShownCase{"Hundredths", Hundredths, 350, "3.50"}, ShownCase{"NoHundredths", Hundredths, 0, ""},
                      ShownCase{"Channel12B", ChannelCategory, 122, "12B"},
                      ShownCase{"ChannelLargest", ChannelCategory, 30009, "3000I"},
                      ShownCase{"LetterWithoutNumber", ChannelCategory, 5, "0E"},
                      ShownCase{"NonDim", DimmerCategory, -120, "N12"}, ShownCase{"NoMarks", MarkCategory, 0, ""},
                      ShownCase{"MarksAP", MarkCategory, 65, "AP"}, ShownCase{"SystemA", SystemCategory, 0, "A"},
                      ShownCase{"NoSystem7", SystemCategory, 7, ""}, ShownCase{"UnitTrimmed", UnitCategory, 256, "a"},
                      ShownCase{"NoUnit", UnitCategory, 0, ""}, ShownCase{"WholeNumber", Whole, -5, "-5"},
                      ShownCase{"NoWholeNumber", Whole, 0, ""},
                      ShownCase{"PlainIsNeverShown", UnitOrderCategory, 12, ""}, ShownCase{"NoSuchField", 22, 12, ""}),
    [](const auto& row) { return std::string(row.param.name); });

using CellText = ShowTables;

TEST_F(CellText, DimmerInAUniverseShowsUniverseAndAddressOfTheItemsSystem) {
    Interpretations(DimmerCategory) = 10;
    SetUniverse(1, 1, 1, 512, "Dimmers");
    SetUniverse(1, 2, 513, 1024);
    gTN = 4;
    ItemTable(0, SystemCategory) = 1, ItemTable(0, DimmerCategory) = 5300;  // dimmer 530
    ItemTable(1, SystemCategory) = 1, ItemTable(1, DimmerCategory) = 52;    // dimmer 5B
    ItemTable(2, SystemCategory) = 1, ItemTable(2, DimmerCategory) = -120;
    ItemTable(3, SystemCategory) = 0, ItemTable(3, DimmerCategory) = 5300;  // system A has no universes
    EXPECT_EQ(QW1::FNMakeStringStr(0, DimmerCategory), "2/18");
    EXPECT_EQ(QW1::FNMakeStringStr(1, DimmerCategory), "Dimmers/5B");
    EXPECT_EQ(QW1::FNMakeStringStr(2, DimmerCategory), "N12");
    EXPECT_EQ(QW1::FNMakeStringStr(3, DimmerCategory), "1/530");
}

TEST_F(CellText, DimmerNoUniverseHoldsGoesWithUniverseOne) {
    Interpretations(DimmerCategory) = 10;
    SetUniverse(0, 1, 1, 512);
    EXPECT_EQ(QW1::FNMakeBareStringStr(6000, DimmerCategory), "1/600");
}

TEST_F(CellText, ChannelInParenthesesWhenTheOptionIsOn) {
    OptionBits = int16_t(OptionBits | 2);
    gTN = 2;
    ItemTable(0, ChannelCategory) = 122;
    EXPECT_EQ(QW1::FNMakeStringStr(0, ChannelCategory), "(12B)");
    EXPECT_EQ(QW1::FNMakeStringStr(1, ChannelCategory), "");
    OptionBits = int16_t(OptionBits & ~2);
    EXPECT_EQ(QW1::FNMakeStringStr(0, ChannelCategory), "12B");
}

TEST_F(CellText, CombinedColumns) {
    gTN = 4;
    QW1::FNTextToNum("Pipe 1", 12, 2);
    QW1::FNTextToNum("Leko", 13, 2);
    QW1::FNTextToNum("R02", 14, 2);
    QW1::FNTextToNum("Leaves", 15, 2);
    QW1::FNTextToNum("DS Left", 16, 2);
    ItemTable(0, 12) = 1, ItemTable(0, UnitCategory) = 12, ItemTable(0, 13) = 1, ItemTable(0, WattageCategory) = 575;
    ItemTable(0, 14) = 1, ItemTable(0, 15) = 1, ItemTable(0, 16) = 1, ItemTable(0, CircuitNumCategory) = 120;
    ItemTable(1, 12) = 1, ItemTable(1, 13) = 1, ItemTable(1, 15) = 1, ItemTable(1, 16) = 1,
                 ItemTable(1, CircuitNumCategory) = -120;
    ItemTable(2, UnitCategory) = 12, ItemTable(2, 14) = 1;
    EXPECT_EQ(QW1::FNMakeStringStr(0, 30), "Pipe 1 #12");
    EXPECT_EQ(QW1::FNMakeStringStr(1, 30), "Pipe 1");
    EXPECT_EQ(QW1::FNMakeStringStr(2, 30), " #12");
    EXPECT_EQ(QW1::FNMakeStringStr(0, 31), "Leko 575w");
    EXPECT_EQ(QW1::FNMakeStringStr(1, 31), "Leko");
    EXPECT_EQ(QW1::FNMakeStringStr(0, 32), "DS Left 12");
    EXPECT_EQ(QW1::FNMakeStringStr(1, 32), "DS Left");  // "N12" reads as 0
    EXPECT_EQ(QW1::FNMakeStringStr(0, 33), "R02, T:Leaves");
    EXPECT_EQ(QW1::FNMakeStringStr(1, 33), "T:Leaves");
    EXPECT_EQ(QW1::FNMakeStringStr(2, 33), "R02");
    EXPECT_EQ(QW1::FNMakeStringStr(3, 33), "");
}

TEST_F(CellText, ComputedColumns) {
    gTN = 2;
    QW1::FNTextToNum("Mover", 13, 2);
    TypeDetails(1, TypeKind) = 1;
    QW1::FNTextToNum("Pipe 1", 12, 2);
    QW1::FNTextToNum("Boom", 12, 2);
    ItemTable(0, 13) = 1;
    ItemTable(0, 12) = 2;
    ItemTable(1, UnitOrderCategory) = 3;
    ItemIds(0) = 100042;
    ExternalIds(0) = "CAD-7" + std::string(20, ' ');
    ScratchTable(0, 0) = 9;
    EXPECT_EQ(QW1::FNMakeStringStr(0, 22), "Moving Light");
    EXPECT_EQ(QW1::FNMakeStringStr(1, 22), "Light");
    EXPECT_EQ(QW1::FNMakeStringStr(0, 21), "0");
    EXPECT_EQ(QW1::FNMakeStringStr(0, 23), "CAD-7");
    EXPECT_EQ(QW1::FNMakeStringStr(0, 24), "100042");
    EXPECT_EQ(QW1::FNMakeStringStr(1, 24), "0");
    EXPECT_EQ(QW1::FNMakeStringStr(0, 25), "2");
    EXPECT_EQ(QW1::FNMakeStringStr(0, 26), "9");
    EXPECT_EQ(QW1::FNMakeStringStr(1, 26), "3");
    EXPECT_EQ(QW1::FNMakeStringStr(-1, 1), "");
    EXPECT_EQ(QW1::FNMakeStringStr(0, 27), "");
}

// Every value a user can type comes back from its own text.
class RoundTrip : public ShowTables {
protected:
    void ExpectRoundTrip(int field, int from, int to) {
        for (int v = from; v <= to; ++v) {
            // Stored, it would read as no value: its text is refused.
            if (v == InvalidValue) continue;
            const auto value = int16_t(v);
            const std::string text = QW1::FNMakeBareStringStr(value, field);
            ASSERT_EQ(QW1::FNTextToNum(text, field, 1), value)
                << "code " << Interpretations(field) << " text \"" << text << '"';
        }
        EXPECT_TRUE(pf::script::Messages().empty());
    }
};

TEST_F(RoundTrip, PlainIsNeverShownSoOnlyZeroComesBack) { ExpectRoundTrip(UnitOrderCategory, 0, 0); }

TEST_F(RoundTrip, Phrase) {
    for (const char* name : {"Front", "Back Light", "Side"}) QW1::FNOneFifty(name, 0, 2);
    ExpectRoundTrip(11, 0, 3);
}

TEST_F(RoundTrip, NumberWithALetter) { ExpectRoundTrip(ChannelCategory, 0, 30009); }
TEST_F(RoundTrip, Watts) { ExpectRoundTrip(WattageCategory, 0, 32000); }
TEST_F(RoundTrip, MarkBits) { ExpectRoundTrip(MarkCategory, 0, 32767); }
TEST_F(RoundTrip, WholeNumber) { ExpectRoundTrip(Whole, -32766, 32767); }
TEST_F(RoundTrip, Tenths) { ExpectRoundTrip(Tenths, -32004, 32004); }
TEST_F(RoundTrip, Hundredths) { ExpectRoundTrip(Hundredths, -32049, 32049); }
TEST_F(RoundTrip, UnitCode) {
    ExpectRoundTrip(UnitCategory, 0, 250);                   // number alone
    ExpectRoundTrip(UnitCategory, 256, 256 + 250);           // suffix a
    ExpectRoundTrip(UnitCategory, 16384 + 26 * 256, 23290);  // prefix Z
}
TEST_F(RoundTrip, SystemLetter) { ExpectRoundTrip(SystemCategory, 0, 5); }
TEST_F(RoundTrip, PlainDimmer) { ExpectRoundTrip(DimmerCategory, -990, 30009); }

TEST_F(RoundTrip, DimmerByUniverse) {
    Interpretations(DimmerCategory) = 10;
    gSysNow = 0;
    SetUniverse(0, 1, 1, 512, "Stage");
    SetUniverse(0, 2, 513, 1024);
    SetUniverse(0, 3, 1025, 3000);
    ExpectRoundTrip(DimmerCategory, -990, 30009);
}

using ChoppingText = ShowTables;

TEST_F(ChoppingText, FitsTheWidthOrEndsWithAnEllipsis) {
    pf::RecordingSurface surface;
    surface.SetFontFace("Arial");
    surface.SetFontPoints(10);
    const std::string text = "Instrument Type and Wattage";
    const int wide = int(surface.MeasureWidth(text)) + 10;
    EXPECT_EQ(QW2::FNEllipsisStr(surface, text, wide), text);
    const std::string cut = QW2::FNEllipsisStr(surface, text, wide / 2);
    ASSERT_GT(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    EXPECT_LE(surface.MeasureWidth(cut), wide / 2 + 1);
    EXPECT_EQ(text.substr(0, cut.size() - 3), cut.substr(0, cut.size() - 3));
    EXPECT_EQ(QW2::FNChopStr(surface, "W", 0), "W");
}

struct WarningCase {
    const char* name;
    int16_t importing;  // ImportRunning while the warning shows
    int answer;
    int style;
    int16_t cancelled;  // ImportCancelled afterwards
};

class WarningAnswer : public ShowTables, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(WarningAnswer, OffersCancelOnlyWhileImportingAndOnlyCancelStopsTheImport) {
    const WarningCase& c = GetParam();
    ImportRunning = c.importing;
    pf::SetScreenMousePointer(pf::vbHourglass);
    pf::script::QueueMsgBoxAnswer(c.answer);
    QW2::BadNum(ChannelCategory, "3001");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].style, c.style);
    EXPECT_EQ(ImportCancelled, c.cancelled);
    EXPECT_EQ(pf::ScreenMousePointer(), pf::vbDefault);
}

INSTANTIATE_TEST_SUITE_P(Answers, WarningAnswer,
                         ::testing::Values(WarningCase{"NotImporting", 0, pf::vbOK, pf::vbOKOnly + pf::vbExclamation,
                                                       0},
                                           WarningCase{"ImportingOK", -1, pf::vbOK,
                                                       pf::vbOKCancel + pf::vbExclamation + pf::vbDefaultButton2, 0},
                                           WarningCase{"ImportingCancel", -1, pf::vbCancel,
                                                       pf::vbOKCancel + pf::vbExclamation + pf::vbDefaultButton2, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

struct WarningTextCase {
    const char* name;
    int category;
    const char* longName;  // nullptr: the factory name
    const char* text;
    const char* prompt;
};

class WarningText : public ShowTables, public ::testing::WithParamInterface<WarningTextCase> {};

TEST_P(WarningText, QuotesTheTextAndNamesTheCategoryInItsFullField) {
    const WarningTextCase& c = GetParam();
    if (c.longName != nullptr) CategoryNames(c.category, LongName) = c.longName;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    QW2::BadNum(c.category, c.text);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, c.prompt);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WarningText,
    ::testing::Values(WarningTextCase{"FactoryName", ChannelCategory, nullptr, "3001",
                                      "Sorry!\r\n\"3001\"\r\nis not a valid entry for Channel                       "},
                      WarningTextCase{"RenamedCategory", WattageCategory, "Lamp Power", "33K",
                                      "Sorry!\r\n\"33K\"\r\nis not a valid entry for Lamp Power                    "},
                      WarningTextCase{"NameFillingItsField", CircuitNumCategory, "Circuit Number On The Far Side", "x",
                                      "Sorry!\r\n\"x\"\r\nis not a valid entry for Circuit Number On The Far Side"},
                      WarningTextCase{"NameWithBlanksAroundIt", DimmerCategory, "  Dim  ", "N100",
                                      "Sorry!\r\n\"N100\"\r\nis not a valid entry for   Dim                         "},
                      WarningTextCase{"TextHoldingAQuote", ChannelCategory, nullptr, "12\"",
                                      "Sorry!\r\n\"12\"\"\r\nis not a valid entry for Channel                       "}),
    [](const auto& row) { return std::string(row.param.name); });

struct DimNumberCase {
    const char* name;
    const char* text;
    int16_t want;
};

class DimNumberText : public ShowTables, public ::testing::WithParamInterface<DimNumberCase> {};

// Errors on the way are a result, never a message or the error window.
TEST_P(DimNumberText, ReadsNumberTimesTenPlusLetter) {
    EXPECT_EQ(QW2::ParseDimNumber(GetParam().text), GetParam().want);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_TRUE(pf::script::ModalWindows().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DimNumberText,
    ::testing::Values(
        DimNumberCase{"Empty", "", 0}, DimNumberCase{"Blanks", " \t ", 0}, DimNumberCase{"Number", "12", 120},
        DimNumberCase{"LowerLetter", "12b", 122}, DimNumberCase{"UpperLetter", " 12B ", 122},
        DimNumberCase{"LetterI", "3000I", 30009}, DimNumberCase{"LetterPastIIsIgnored", "12J", 120},
        DimNumberCase{"Parentheses", "(12B)", 122}, DimNumberCase{"OpenParenthesis", "(12", 120},
        DimNumberCase{"BlanksInsideParentheses", "( 12 )", 120}, DimNumberCase{"ParenthesesAlone", "()", 0},
        DimNumberCase{"NonDim", "N12", -120}, DimNumberCase{"NonDimLower", "n12a", -121},
        DimNumberCase{"NonDimInParentheses", "(N5)", -50}, DimNumberCase{"NAlone", "N", 0},
        DimNumberCase{"MinusSign", "-99", -990}, DimNumberCase{"HalfToEvenDown", "12.5", 120},
        DimNumberCase{"HalfToEvenUp", "13.5", 140}, DimNumberCase{"Largest", "3000", 30000},
        DimNumberCase{"Above3000", "3001", InvalidValue}, DimNumberCase{"LetterWithoutDigits", "abc", 3},
        DimNumberCase{"LetterSkipsThe3000Test", "3001A", 30011}, DimNumberCase{"LetterOverflow", "5000A", InvalidValue},
        DimNumberCase{"WholeNumberOverflow", "99999", InvalidValue},
        DimNumberCase{"NonDimOverflow", "N5000", InvalidValue},
        DimNumberCase{"BeyondDoubleRange", "1E999", InvalidValue}),
    [](const auto& row) { return std::string(row.param.name); });

struct SuffixShownCase {
    const char* name;
    int16_t value;
    const char* text;
};

class SuffixShown : public ShowTables, public ::testing::WithParamInterface<SuffixShownCase> {};

TEST_P(SuffixShown, WholeTenthsThenTheLetterOfTheLastDigit) {
    EXPECT_EQ(QW2::FNFMTStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SuffixShown,
    ::testing::Values(SuffixShownCase{"Zero", 0, ""}, SuffixShownCase{"LetterAlone", 5, "0E"},
                      SuffixShownCase{"NoLetter", 10, "1"}, SuffixShownCase{"LetterA", 121, "12A"},
                      SuffixShownCase{"LetterI", 30009, "3000I"}, SuffixShownCase{"NonDim", -120, "N12"},
                      SuffixShownCase{"NonDimLetter", -121, "N12A"}, SuffixShownCase{"NonDimLetterAlone", -5, "N0E"},
                      SuffixShownCase{"Largest", 32767, "3276G"}, SuffixShownCase{"Smallest", -32768, "N3276H"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace text_conversion_test
