// tests/counting/count_assembly_test.cpp: the list of things to count:
// accessories broken out of instrument types, color and template entries
// split into single names, and the saved list put back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counting/count_assembly.h"
#include "counting/count_road.h"
#include "model/phrase_lists.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"
#include "state/type_kinds.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace count_assembly_test {

namespace {

// The list's names in display order.
std::vector<std::string> Names(int list) {
    std::vector<std::string> names;
    for (int p = 1; p <= gEX(list); ++p) names.push_back(PhraseText(CategoryOrderPointers(p, list), list));
    return names;
}

int16_t SlotOf(int list, const std::string& name) {
    for (int p = 1; p <= gEX(list); ++p)
        if (PhraseText(CategoryOrderPointers(p, list), list) == name) return CategoryOrderPointers(p, list);
    return 0;
}

// The items of a type, by its name.
int UnitsOf(const std::string& name) {
    const int16_t slot = SlotOf(InstrumentTypeList, name);
    int n = 0;
    for (int k = 0; k < gTN; ++k) n += slot != 0 && ItemTable(k, TypeCategory) == slot;
    return n;
}

struct AccessoriesCase {
    const char* name;
    const char* text;
    const char* separator;
    int16_t want;
    const char* buffer;
    const char* rest;
};

class Accessories : public ShowTables, public ::testing::WithParamInterface<AccessoriesCase> {};

TEST_P(Accessories, SplitsAtTheFirstWordTrimmed) {
    AccessoryRest = "old";
    EXPECT_EQ(Count2::FNAccessories(GetParam().text, GetParam().separator), GetParam().want);
    EXPECT_EQ(ParseLine, GetParam().buffer);
    EXPECT_EQ(AccessoryRest, GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(Texts, Accessories,
                         ::testing::Values(AccessoriesCase{"Split", "Source 4 w/ Iris", "w/", -1, "Source 4", "Iris"},
                                           AccessoriesCase{"FirstOnly", "A w/ B w/ C", "w/", -1, "A", "B w/ C"},
                                           AccessoriesCase{"None", " Source 4 ", "w/", 0, " Source 4 ", ""},
                                           AccessoriesCase{"CaseCounts", "A W/ B", "w/", 0, "A W/ B", ""},
                                           AccessoriesCase{"EmptyText", "", "w/", 0, "", ""},
                                           AccessoriesCase{"EmptySeparator", "A w/ B", "", 0, "A w/ B", ""},
                                           AccessoriesCase{"NothingAfter", "A w/", "w/", -1, "A", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

class TypeAssembly : public ShowTables {
protected:
    // A type of kind Light, with units of 575 W at one position.
    int16_t LightType(const std::string& name, int units) {
        const int16_t slot = AddName(InstrumentTypeList, name);
        TypeDetails(slot, TypeKind) = KindLight;
        for (int u = 1; u <= units; ++u)
            AddItem({{TypeCategory, slot}, {WattageCategory, 575}, {PositionCategory, 1}, {UnitCategory, u}});
        return slot;
    }
    void SetUp() override {
        ShowTables::SetUp();
        AddName(PositionList, "FOH");
    }
};

TEST_F(TypeAssembly, RenamesTheTypeAndAddsAnAccessoryUnitPerUnit) {
    const int16_t slot = LightType("Source 4 w/ Iris", 2);
    EXPECT_EQ(Count2::FNAsmTypes(), 0);
    EXPECT_EQ(Names(InstrumentTypeList), (std::vector<std::string>{"Source 4", "Iris for Source 4"}));
    EXPECT_EQ(SlotOf(InstrumentTypeList, "Source 4"), slot);
    const int16_t iris = SlotOf(InstrumentTypeList, "Iris for Source 4");
    EXPECT_EQ(TypeDetails(iris, TypeKind), KindAccessory);
    EXPECT_EQ(RowList(0, slot), -1);
    EXPECT_EQ(RowList(0, iris), 0);
    ASSERT_EQ(gTN, 4);
    for (int k = 2; k < 4; ++k) {
        const int original = k - 2;
        for (int field = 0; field <= UnitOrderCategory; ++field) {
            const int16_t want = field == TypeCategory      ? iris
                                 : field == WattageCategory ? int16_t(0)
                                                            : ItemTable(original, field);
            EXPECT_EQ(ItemTable(k, field), want) << "item " << k << " field " << field;
        }
    }
    EXPECT_EQ(ItemTable(0, TypeCategory), slot);
}

TEST_F(TypeAssembly, UnitsMoveToAnExistingBaseType) {
    const int16_t base = LightType("Source 4", 1);
    const int16_t old = LightType("Source 4 w/ Iris", 2);
    EXPECT_EQ(Count2::FNAsmTypes(), 0);
    EXPECT_EQ(UnitsOf("Source 4"), 3);
    EXPECT_EQ(UnitsOf("Iris for Source 4"), 2);
    for (int k = 0; k < gTN; ++k) EXPECT_NE(ItemTable(k, TypeCategory), old);
    // The old slot keeps its name until the road removes the names no unit uses.
    EXPECT_EQ(PhraseText(old, InstrumentTypeList), "Source 4 w/ Iris");
    EXPECT_EQ(SlotOf(InstrumentTypeList, "Source 4"), base);
}

TEST_F(TypeAssembly, AnExistingAccessoryTypeIsCountedAsItIsAndBecomesAnAccessory) {
    LightType("Source 4 w/ Iris", 2);
    const int16_t iris = LightType("Iris", 1);
    EXPECT_EQ(Count2::FNAsmTypes(), 0);
    EXPECT_EQ(Names(InstrumentTypeList), (std::vector<std::string>{"Source 4", "Iris"}));
    EXPECT_EQ(UnitsOf("Iris"), 3);
    EXPECT_EQ(TypeDetails(iris, TypeKind), KindAccessory);
    // Made an accessory before the walk reached it: no Light mark.
    EXPECT_EQ(RowList(0, iris), 0);
}

TEST_F(TypeAssembly, AnAccessoryTypeAddedIsSplitInItsTurn) {
    LightType("A w/ B w/ C", 3);
    EXPECT_EQ(Count2::FNAsmTypes(), 0);
    EXPECT_EQ(Names(InstrumentTypeList), (std::vector<std::string>{"A", "B", "C for A for B"}));
    for (const char* name : {"A", "B", "C for A for B"}) EXPECT_EQ(UnitsOf(name), 3) << name;
    EXPECT_EQ(TypeDetails(SlotOf(InstrumentTypeList, "B"), TypeKind), KindAccessory);
    EXPECT_EQ(TypeDetails(SlotOf(InstrumentTypeList, "C for A for B"), TypeKind), KindAccessory);
    for (int k = 3; k < gTN; ++k) EXPECT_EQ(ItemTable(k, WattageCategory), 0);
}

struct NameCase {
    const char* name;
    const char* type;
    std::vector<std::string> want;
};

class TypeNames : public TypeAssembly, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TypeNames, GiveTheseTypes) {
    LightType(GetParam().type, 1);
    EXPECT_EQ(Count2::FNAsmTypes(), 0);
    EXPECT_EQ(Names(InstrumentTypeList), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypeNames,
    ::testing::Values(NameCase{"LowerCaseAccessory", "Source 4 w/ iris", {"Source 4", "Iris for Source 4"}},
                      NameCase{"DigitFirst", "Source 4 w/ 2 Irises", {"Source 4", "2 Irises for Source 4"}},
                      NameCase{"NoWord", "Source 4", {"Source 4"}},
                      // A part left empty names nothing to break out.
                      NameCase{"NothingBefore", "w/ Iris", {"w/ Iris"}},
                      NameCase{"NothingAfter", "Source 4 w/", {"Source 4 w/"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TypeAssembly, TooManyItemsStopsTheSplitWhereItIs) {
    LightType("Source 4 w/ Iris", 2);
    for (int k = gTN; k < MaxItems - 1; ++k) AddItem({{PositionCategory, 1}});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Count2::FNAsmTypes(), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nThere are too many items\r\nafter accessories are broken\r\nout from instrument types.");
    EXPECT_EQ(gTN, MaxItems);
    EXPECT_EQ(UnitsOf("Iris for Source 4"), 1);
}

TEST_F(TypeAssembly, AFullListStopsTheSplit) {
    LightType("Source 4 w/ Iris", 1);
    for (int n = 2; n <= MaxPhrases; ++n) AddName(InstrumentTypeList, "T" + std::to_string(n));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Count2::FNAsmTypes(), 1);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt.rfind("Sorry!\r\nNo more room for", 0), 0u);
    EXPECT_EQ(gTN, 1);
}

class ListAssembly : public ShowTables {
protected:
    // One unit per color entry.
    void Colors(const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) AddItem({{ColorCategory, AddName(ColorList, entry)}});
    }
};

TEST_F(ListAssembly, RebuildsTheListWithSingleNamesAndKeepsTheOld) {
    Colors({"R02, R33", "R02"});
    const std::vector<std::string> before = Names(ColorList);
    DocDirty(DocShow) = 0;
    ShowChanged = 0;
    EXPECT_EQ(Count2::FNAsmList(ColorCategory), 0);
    EXPECT_EQ(Names(ColorList), (std::vector<std::string>{"R02", "R33"}));
    EXPECT_EQ(CountListSaved, -1);
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(ShowChanged, 0);
    EXPECT_EQ(ListNeedsSort(ColorList), 0);
    gCountCat = ColorCategory;
    Count::StoreCountList();
    EXPECT_EQ(Names(ColorList), before);
}

struct SplitCase {
    const char* name;
    std::vector<std::string> entries;
    const char* separator;
    std::vector<std::string> want;
    int16_t how = 1;  // the count method
};

class ListSplits : public ListAssembly, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(ListSplits, GiveTheseNames) {
    gCSStr = GetParam().separator;
    gACSStr = "+";
    gCountHow = GetParam().how;
    Colors(GetParam().entries);
    EXPECT_EQ(Count2::FNAsmList(ColorCategory), 0);
    EXPECT_EQ(Names(ColorList), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ListSplits,
    ::testing::Values(SplitCase{"NoColorAndTemplatesLeftOut", {"N/C", "R02, T:Leaves", "T:Gobo"}, ",", {"R02"}},
                      SplitCase{"OnlyNoColor", {"N/C"}, ",", {}},
                      SplitCase{"FirstCharacterOfTheWord", {"R02;+ R33"}, ";+", {"R02", "+ R33"}},
                      SplitCase{"NoSeparatorNoSplit", {"R02, R33"}, "", {"R02, R33"}},
                      SplitCase{"EmptyPartsSkipped", {"R02,, R33,"}, ",", {"R02", "R33"}},
                      // Counted in color frames a combined frame is one entry; in
                      // sheets each of its colors is cut from its own sheet.
                      SplitCase{"FramesKeepACombination", {"R02+R33, R80"}, ",", {"R02+R33", "R80"}},
                      SplitCase{"SheetsSplitAtBothWords", {"R02+R33, R80", "R33"}, ",", {"R02", "R33", "R80"}, 3},
                      SplitCase{"SheetsLeaveNoColorOut", {"N/C+R02"}, ",", {"R02"}, 3}),
    [](const auto& row) { return std::string(row.param.name); });

struct FootnoteCase {
    const char* name;
    int16_t breakdown;
    std::vector<std::string> want;
};

class FootnoteSplits : public ListAssembly, public ::testing::WithParamInterface<FootnoteCase> {};

TEST_P(FootnoteSplits, SubstituteOnlyFlaggedNotes) {
    NoteTexts(FootnoteRow, 3) = "R02, R80";
    FootnoteBreakdown(3) = GetParam().breakdown;
    Colors({"Note 3"});
    EXPECT_EQ(Count2::FNAsmList(ColorCategory), 0);
    EXPECT_EQ(HighFootnote, 3);
    EXPECT_EQ(Names(ColorList), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Flags, FootnoteSplits,
                         ::testing::Values(FootnoteCase{"Flagged", 1, {"R02", "R80"}},
                                           FootnoteCase{"NotFlagged", 0, {"Note 3"}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ListAssembly, UnusedNamesGoBeforeTheSave) {
    AddName(ColorList, "R99");
    Colors({"R02"});
    EXPECT_EQ(Count2::FNAsmList(ColorCategory), 0);
    EXPECT_EQ(SavedEX, 1);
    EXPECT_EQ(SavedPhrases(SavedOrderPointers(1)).rfind("R02", 0), 0u);
}

TEST_F(ListAssembly, AFullListStopsWithItsMessage) {
    // Every slot holds an entry, and the entries keep their slots while the
    // list is rebuilt: no name finds room.
    for (int n = 1; n <= MaxPhrases; ++n) Colors({"C" + std::to_string(n) + ", D" + std::to_string(n)});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Count2::FNAsmList(ColorCategory), 1);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nThere were too many different kinds to count");
}

}  // namespace

}  // namespace count_assembly_test
