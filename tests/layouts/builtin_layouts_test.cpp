// tests/layouts/builtin_layouts_test.cpp: the factory layout tables as start-up
// leaves them: how the kinds' page blocks relate, sample cells, the computed
// cells, column sequences, margins, page options, worksheet columns and
// preference words, and which cells each built-in procedure writes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/error_trap.h"
#include "layouts/builtin/builtin_layouts.h"
#include "layouts/builtin/circuit_name_hookup.h"
#include "layouts/builtin/circuit_num_hookup.h"
#include "layouts/builtin/dimmer_hookup.h"
#include "layouts/builtin/dimmer_info_footnotes.h"
#include "layouts/builtin/focus_one_column.h"
#include "layouts/builtin/focus_two_columns_cheat_sheet.h"
#include "layouts/builtin/instrument_schedule.h"
#include "layouts/builtin/margins_sequences.h"
#include "layouts/builtin/number1_hookup.h"
#include "layouts/builtin/number2_hookup.h"
#include "layouts/builtin/number3_hookup.h"
#include "layouts/builtin/number4_hookup.h"
#include "layouts/builtin/page_options.h"
#include "layouts/builtin/report.h"
#include "layouts/builtin/sequences_10_to_23.h"
#include "layouts/builtin/system_color.h"
#include "layouts/builtin/template_schedule.h"
#include "layouts/builtin/text1_text2.h"
#include "layouts/builtin/text3_text4.h"
#include "layouts/builtin/view_flags.h"
#include "layouts/builtin/worksheet_marks_channel.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen_measure.h"
#include "state/layout_tables.h"
#include "state/prefs_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"

namespace builtin_layouts_test {

namespace {

using Cell = std::pair<int, int>;  // slot, attribute

std::vector<Cell> DifferingCells(int kindA, int kindB) {
    std::vector<Cell> cells;
    for (int slot = 0; slot <= 23; ++slot) {
        for (int attr = 0; attr <= 20; ++attr) {
            if (PInfo(kindA, slot, attr) != PInfo(kindB, slot, attr)) cells.emplace_back(slot, attr);
        }
    }
    return cells;
}

// Start-up's fill on a screen of 15 twips per pixel.
class FactoryLayouts : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::script::SetScreenTwipsPerPixelX(15);
        Builtin::StoreFactoryLayouts();
    }
};

struct Relation {
    const char* name;
    int kindA;
    int kindB;
    int differing;
    std::vector<Cell> cells;  // listed when few
};
class KindRelation : public FactoryLayouts, public ::testing::WithParamInterface<Relation> {};

TEST_P(KindRelation, PlanesDifferInExactlyTheGivenCells) {
    const Relation& r = GetParam();
    const std::vector<Cell> cells = DifferingCells(r.kindA, r.kindB);
    EXPECT_EQ(static_cast<int>(cells.size()), r.differing);
    if (!r.cells.empty()) {
        EXPECT_EQ(cells, r.cells);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindRelation,
    ::testing::Values(
        Relation{"Number3SameAsNumber2", 11, 12, 0, {}}, Relation{"SystemSameAsNumber2", 7, 11, 0, {}},
        Relation{"ColorSameAsTemplate", 8, 9, 0, {}}, Relation{"TemplateUnboxedMajor", 9, 11, 1, {{20, 11}}},
        Relation{"ColorUnboxedMajor", 7, 8, 1, {{20, 11}}}, Relation{"Number1SpareHeights", 10, 11, 24, {}},
        Relation{"DimmerAgainstInstrumentBoxes", 3, 4, 2, {{19, 11}, {20, 11}}},
        Relation{"DimmerInfoAgainstFootnotes", 21, 22, 13, {}}, Relation{"FocusOneAgainstTwoColumns", 18, 19, 24, {}},
        Relation{"FocusTwoColumnsAgainstCheatSheet", 19, 20, 19, {}},
        Relation{"Number4AgainstCircuitName", 13, 5, 7, {}}, Relation{"CircuitNameSameAsCircuitNumAt15", 5, 6, 0, {}},
        Relation{"MarksAgainstChannel", 1, 2, 26, {}}, Relation{"Text4SameAsText3", 16, 17, 0, {}},
        Relation{"Text2AgainstText1", 14, 15, 27, {}}, Relation{"WorksheetSameAsChannel", 0, 2, 0, {}},
        Relation{"InstrumentSameAsCircuitNum", 4, 6, 0, {}}, Relation{"InstrumentSameAsText1", 4, 14, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FactoryLayouts, LineHeightIsTheSumOfItsPartsInEverySlotOfEveryKind) {
    for (int kind = 0; kind <= 23; ++kind) {
        for (int slot = 0; slot <= 23; ++slot) {
            EXPECT_EQ(PInfo(kind, slot, 4), PInfo(kind, slot, 5) + PInfo(kind, slot, 6) + PInfo(kind, slot, 7))
                << "kind " << kind << " slot " << slot;
        }
    }
}

// Measuring replaces a size outside 1 to 2048 and marks the layouts changed:
// only the Text 3 and 4 Schedules' six spare slots hold such a size.
TEST_F(FactoryLayouts, OnlyTheText3And4SpareSlotsHoldASizeThatMeasuringReplaces) {
    const std::set<int> spare = {12, 14, 15, 16, 17, 18};
    for (int kind = 0; kind <= 23; ++kind) {
        for (int slot = 0; slot <= 23; ++slot) {
            const int size = PInfo(kind, slot, 3);
            const bool outOfRange = size < 1 || size > 2048;
            EXPECT_EQ(outOfRange, (kind == 16 || kind == 17) && spare.count(slot) == 1)
                << "kind " << kind << " slot " << slot << " size " << size;
        }
    }
}

// Page number, date and time stand one under another at the right edge.
TEST_F(FactoryLayouts, DateAndTimeStandBelowThePageNumberInEveryKind) {
    for (int kind = 0; kind <= LastKind; ++kind) {
        EXPECT_EQ(PInfo(kind, SlotPageNumber, AttrTop), 0) << "kind " << kind;
        EXPECT_EQ(PInfo(kind, SlotDate, AttrTop), 300) << "kind " << kind;
        EXPECT_EQ(PInfo(kind, SlotTime, AttrTop), 920) << "kind " << kind;
    }
}

struct Cells {
    const char* name;
    int kind;
    int slot;
    int firstAttr;
    std::vector<int> values;
};
class FactoryCell : public FactoryLayouts, public ::testing::WithParamInterface<Cells> {};

TEST_P(FactoryCell, HoldsTheFactoryValue) {
    const Cells& c = GetParam();
    std::vector<int> got;
    for (size_t i = 0; i < c.values.size(); ++i) got.push_back(PInfo(c.kind, c.slot, c.firstAttr + int(i)));
    EXPECT_EQ(got, c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, FactoryCell,
    ::testing::Values(
        Cells{"ChannelTitlePlace", 2, 1, 12, {2, 178, 20, 350}}, Cells{"MarksTitlePlace", 1, 1, 12, {0, 250, 56, 286}},
        Cells{"WorksheetTitlePlace", 0, 1, 12, {2, 178, 20, 350}},
        Cells{"ReportFooterRect", 23, 22, 17, {712, 24, 725, 284}},
        Cells{"ReportPageRect", 23, 2, 17, {5, 498, 20, 546}}, Cells{"ReportHeadersRect", 23, 19, 17, {110, 0, 0, 0}},
        Cells{"SystemSpareHeights", 7, 15, 4, {11, 9, 2, 0}}, Cells{"SystemStackedHeights", 7, 17, 4, {11, 9, 2, 0}},
        Cells{"Text3SpareSize", 16, 12, 3, {0, 13, 10, 3, 0}}, Cells{"Text3GangingNone", 16, 18, 0, {0}},
        Cells{"Number3GangingMinusOne", 12, 18, 0, {-1}},
        Cells{"FocusTwoColumnsBodyRowsSelected", 19, 21, 0, {-1, -1, 21, 9, 11, 8, 2, 1}},
        Cells{"FocusOneColumnFixedText", 18, 15, 12, {90, 600, 1065, 4575}},
        Cells{"FocusOneColumnFixedTextShown", 18, 15, 0, {-1}}, Cells{"FootnotesDateRight", 22, 3, 15, {513}},
        Cells{"DimmerInfoDateRight", 21, 3, 15, {513}}, Cells{"DimmerHookupDate", 3, 3, 12, {300, 468, 30, 506}},
        Cells{"CircuitNumSizeTag", 6, 16, 14, {120, 120}}, Cells{"Text2SpareZeros", 15, 15, 2, {0, 10, 0, 0, 0, 0}},
        Cells{"CheatSheetLongHeaderC", 20, 7, 0, {-1}}, Cells{"TemplateMajorBold", 9, 20, 8, {1, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Screen {
    const char* name;
    double twipsPerPixel;
    int eightPixels;
};
class EightPixelCells : public ShowTables, public ::testing::WithParamInterface<Screen> {};

TEST_P(EightPixelCells, FollowTheScreenInKinds5And13Only) {
    pf::script::SetScreenTwipsPerPixelX(GetParam().twipsPerPixel);
    Builtin::StoreFactoryLayouts();
    for (int kind : {5, 13}) {
        EXPECT_EQ(PInfo(kind, 16, 14), GetParam().eightPixels) << "kind " << kind;
        EXPECT_EQ(PInfo(kind, 16, 15), GetParam().eightPixels) << "kind " << kind;
    }
    EXPECT_EQ(PInfo(6, 16, 14), 120);
    EXPECT_EQ(PInfo(6, 16, 15), 120);
}

INSTANTIATE_TEST_SUITE_P(Screens, EightPixelCells,
                         ::testing::Values(Screen{"At96Dpi", 15, 120}, Screen{"At120Dpi", 12, 96},
                                           Screen{"At144Dpi", 10, 80}, Screen{"At72Dpi", 20, 160},
                                           Screen{"HalfDown", 13.0625, 104}, Screen{"HalfUp", 13.1875, 106},
                                           Screen{"At110Dpi", 1440.0 / 110, 105}),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen measure whose 8 pixels overflow 16 bits fails both computed cells:
// the first is reported and passed over, the second ends the procedure.
struct Report {
    std::string procedure;
    std::string module;
    int line;
    int number;
    bool operator==(const Report&) const = default;
};
std::vector<Report> gReports;
void Record(std::string_view procedure, std::string_view module, int16_t line, int32_t number) {
    gReports.push_back({std::string(procedure), std::string(module), line, number});
}

struct Overflowing {
    const char* name;
    int kind;
    void (*fill)();
    const char* procedure;
    const char* module;
};
class OverflowingScreen : public ShowTables, public ::testing::WithParamInterface<Overflowing> {};

TEST_P(OverflowingScreen, ReportsBothCellsAndLeavesTheRestOfThePlane) {
    const Overflowing& o = GetParam();
    gReports.clear();
    SetErrorSink(&Record);
    pf::script::SetScreenTwipsPerPixelX(5000);
    for (int slot = 0; slot <= 23; ++slot) {
        for (int attr = 0; attr <= 20; ++attr) PInfo(o.kind, slot, attr) = -7;
    }
    o.fill();
    // The k-th store is statement 8 + k: slot 16's attributes 14 and 15 are stores 350 and 351.
    const std::vector<Report> want = {{o.procedure, o.module, 358, pf::ErrOverflow},
                                      {o.procedure, o.module, 359, pf::ErrOverflow}};
    EXPECT_EQ(gReports, want);
    EXPECT_EQ(PInfo(o.kind, 16, 13), 0);   // stored before the failures
    EXPECT_EQ(PInfo(o.kind, 16, 14), -7);  // failed
    EXPECT_EQ(PInfo(o.kind, 16, 15), -7);  // failed, the procedure left
    EXPECT_EQ(PInfo(o.kind, 23, 0), -7);
    EXPECT_EQ(PInfo(o.kind, 0, 0), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OverflowingScreen,
    ::testing::Values(Overflowing{"Number4", 13, &DefaultsMore1::MoreDefaults4a, "MoreDefaults4a", "DefaultsMore1"},
                      Overflowing{"CircuitName", 5, &DefaultsMore2::MoreDefaults5, "MoreDefaults5", "DefaultsMore2"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Sequence {
    const char* name;
    int kind;
    std::vector<int> row;  // count, then the items
};
class FactorySequence : public FactoryLayouts, public ::testing::WithParamInterface<Sequence> {};

TEST_P(FactorySequence, HoldsItsItemsThenZeros) {
    const Sequence& s = GetParam();
    for (int pos = 0; pos <= 50; ++pos) {
        const int want = pos < static_cast<int>(s.row.size()) ? s.row[pos] : 0;
        EXPECT_EQ(PrintSeq(s.kind, pos), want) << "position " << pos;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FactorySequence,
                         ::testing::Values(Sequence{"Worksheet", 0, {0}},
                                           Sequence{"Marks", 1, {9, 12, 3, 13, 4, 11, 33, 1, 2, 100}},
                                           Sequence{"Channel", 2, {7, 1, 12, 3, 31, 11, 33, 100}},
                                           Sequence{"Dimmer", 3, {9, 2, 1, 12, 3, 43, 31, 11, 33, 100}},
                                           Sequence{"CircuitName", 5, {8, 5, 2, 1, 30, 31, 33, 11, 100}},
                                           Sequence{"System", 7, {8, 6, 1, 12, 3, 31, 11, 33, 100}},
                                           Sequence{"Number4", 13, {8, 10, 1, 12, 3, 31, 11, 33, 100}},
                                           Sequence{"Text4", 17, {9, 12, 3, 13, 4, 11, 33, 1, 2, 100}},
                                           Sequence{"FocusOneColumn", 18, {8, 3, 13, 4, 11, 33, 1, 2, 100}},
                                           Sequence{"FocusTwoColumns", 19, {1, 100}},
                                           Sequence{"CheatSheet", 20, {1, 100}}, Sequence{"DimmerInfo", 21, {1, 100}},
                                           Sequence{"Footnotes", 22, {1, 100}},
                                           Sequence{"Report", 23, {8, 3, 13, 4, 11, 33, 1, 2, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FactoryLayouts, EverySequenceButTheWorksheetsEndsInItsOneMarker) {
    for (int kind = 1; kind <= 23; ++kind) {
        const int count = PrintSeq(kind, 0);
        ASSERT_GE(count, 1) << "kind " << kind;
        EXPECT_EQ(PrintSeq(kind, count), ItemEndMarker) << "kind " << kind;
        for (int pos = 1; pos < count; ++pos) EXPECT_NE(PrintSeq(kind, pos), ItemEndMarker) << "kind " << kind;
        for (int pos = count + 1; pos <= 50; ++pos) EXPECT_EQ(PrintSeq(kind, pos), 0) << "kind " << kind;
    }
}

TEST_F(FactoryLayouts, MarginsAndShortHeaders) {
    for (int kind = 0; kind <= 23; ++kind) {
        EXPECT_EQ(ShortHt(kind), 0) << "kind " << kind;
        std::vector<int> got;
        for (int side = 0; side <= 3; ++side) got.push_back(Margins(kind, side));
        std::vector<int> want = {50, 75, 50, 50};
        if (kind == 18 || kind == 19) want = {0, 0, 0, 0};
        if (kind == 20) want = {0, 7, 1, 8};
        if (kind == 21) want = {3, 21, 7, 10};
        if (kind == 22) want = {40, 40, 40, 40};
        if (kind == 23) want = {40, 40, 40, 0};
        EXPECT_EQ(got, want) << "kind " << kind;
    }
}

TEST_F(FactoryLayouts, PageOptions) {
    EXPECT_EQ(PageOpts(0, 4), 29384);
    EXPECT_EQ(PageOpts(3, 10), -1);
    EXPECT_EQ(PageOpts(20, 6), 0);
    EXPECT_EQ(PageOpts(23, 1), 1);
    std::vector<int> worksheet;
    for (int option = 0; option <= 20; ++option) worksheet.push_back(PageOpts(0, option));
    EXPECT_EQ(worksheet,
              (std::vector<int>{24, 0, 0, 0, 29384, 0, 0, 0, 0, 0, 33, 0, 65, 0, 93, -1, 125, 0, 134, 0, 143}));
    // Every hookup has lines dotted every third unit, every other kind dotted lines.
    const std::set<int> hookups = {2, 3, 5, 6, 7, 10, 11, 12, 13};
    for (int kind = 1; kind <= 23; ++kind) {
        EXPECT_EQ(PageOpts(kind, 1), hookups.count(kind) ? 3 : 1) << "kind " << kind;
        for (int option : {0, 2, 3, 5, 7, 8, 9, 14, 17, 18, 19, 20}) {
            EXPECT_EQ(PageOpts(kind, option), 0) << "kind " << kind << " option " << option;
        }
    }
}

TEST_F(FactoryLayouts, PreferenceWordsAndList) {
    std::vector<int> words;
    for (int word = 0; word <= 10; ++word) words.push_back(PrefWords(word));
    EXPECT_EQ(words, (std::vector<int>{0, 12, 0, 0, 0, 0, 512, 4, 0, 0, 0}));
    for (int entry = 0; entry <= 20; ++entry) EXPECT_EQ(PrefsList(entry), 0);
}

TEST_F(FactoryLayouts, WorksheetColumnsShowEachSortOrdersOwnCategoryAndNothingUnderCustom) {
    // The category each sort order 0..18 is named after.
    const int own[19] = {12, 1, 2, 11, 13, 14, 15, 16, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20, 0};
    int ones = 0;
    for (int sortOrder = 0; sortOrder <= 19; ++sortOrder) {
        for (int category = 0; category <= 22; ++category) {
            const int shown = WorkColShown(sortOrder, category);
            ASSERT_TRUE(shown == 0 || shown == 1);
            ones += shown;
            if (sortOrder == 19 || category >= 21) {
                EXPECT_EQ(shown, 0) << sortOrder << "/" << category;
            }
        }
        if (sortOrder < 19) {
            EXPECT_EQ(WorkColShown(sortOrder, own[sortOrder]), 1) << "sort order " << sortOrder;
        }
    }
    EXPECT_EQ(ones, 192);
}

// Every procedure writes every cell of its own rows and nothing else.
constexpr int16_t Untouched = 7777;

struct Procedure {
    const char* name;
    void (*fill)();
    std::set<int> pinfoKinds;
    std::set<int> sequenceKinds;
    bool marginsAndHeights = false;
    bool pageOptions = false;
    bool viewFlags = false;
};
class UntouchedTables : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        PInfo.Fill(Untouched);
        PrintSeq.Fill(Untouched);
        Margins.Fill(Untouched);
        ShortHt.Fill(Untouched);
        PageOpts.Fill(Untouched);
        WorkColShown.Fill(Untouched);
        PrefWords.Fill(Untouched);
        PrefsList.Fill(Untouched);
    }
};
class ProcedureCells : public UntouchedTables, public ::testing::WithParamInterface<Procedure> {};

template <class Table>
int WrittenCells(const Table& table) {
    int written = 0;
    for (size_t i = 0; i < table.size(); ++i) written += table.data()[i] != Untouched;
    return written;
}

TEST_P(ProcedureCells, WritesEveryCellOfItsOwnRowsAndNoOther) {
    const Procedure& p = GetParam();
    p.fill();
    for (int kind = 0; kind <= 23; ++kind) {
        int written = 0;
        for (int slot = 0; slot <= 23; ++slot) {
            for (int attr = 0; attr <= 20; ++attr) written += PInfo(kind, slot, attr) != Untouched;
        }
        EXPECT_EQ(written, p.pinfoKinds.count(kind) ? 504 : 0) << "PInfo kind " << kind;
        int positions = 0;
        for (int pos = 0; pos <= 50; ++pos) positions += PrintSeq(kind, pos) != Untouched;
        EXPECT_EQ(positions, p.sequenceKinds.count(kind) ? 51 : 0) << "PrintSeq kind " << kind;
    }
    EXPECT_EQ(WrittenCells(Margins), p.marginsAndHeights ? 96 : 0);
    EXPECT_EQ(WrittenCells(ShortHt), p.marginsAndHeights ? 24 : 0);
    EXPECT_EQ(WrittenCells(PageOpts), p.pageOptions ? 504 : 0);
    EXPECT_EQ(WrittenCells(WorkColShown), p.viewFlags ? 460 : 0);
    EXPECT_EQ(WrittenCells(PrefWords), p.viewFlags ? 11 : 0);
    EXPECT_EQ(WrittenCells(PrefsList), p.viewFlags ? 21 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, ProcedureCells,
    ::testing::Values(Procedure{"MoreDefaults", &Defaults::MoreDefaults, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
                      Procedure{"MoreDefaults1",
                                &Defaults::MoreDefaults1,
                                {},
                                {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
                      Procedure{"MoreDefaults2", &Defaults9::MoreDefaults2, {0, 1, 2}, {}},
                      Procedure{"MoreDefaults3", &DefaultsMore4::MoreDefaults3, {}, {}, false, true},
                      Procedure{"SetDefaultViewFlags", &DefaultsMore4::SetDefaultViewFlags, {}, {}, false, false, true},
                      Procedure{"MoreDefaults4", &DefaultsMore::MoreDefaults4, {12}, {}},
                      Procedure{"MoreDefaults4a", &DefaultsMore1::MoreDefaults4a, {13}, {}},
                      Procedure{"MoreDefaults5", &DefaultsMore2::MoreDefaults5, {5}, {}},
                      Procedure{"MoreDefaults5a", &DefaultsMore3::MoreDefaults5a, {6}, {}},
                      Procedure{"MoreDefaults6", &Defaults6::MoreDefaults6, {19, 20}, {}},
                      Procedure{"MoreDefaults7", &Defaults4::MoreDefaults7, {3}, {}},
                      Procedure{"MoreDefaults7a", &Defaults4::MoreDefaults7a, {4}, {}},
                      Procedure{"MoreDefaults8", &Defaults7::MoreDefaults8, {7, 8}, {}},
                      Procedure{"MoreDefaults9", &Defaults2::MoreDefaults9, {9}, {}},
                      Procedure{"MoreDefaults9a", &Defaults2::MoreDefaults9a, {10}, {}},
                      Procedure{"MoreDefaults10", &Defaults3::MoreDefaults10, {11}, {}},
                      Procedure{"MoreDefaults11", &Defaults8::MoreDefaults11, {14, 15}, {}},
                      Procedure{"MoreDefaults12", &Defaults6::MoreDefaults12, {16, 17}, {}},
                      Procedure{"MoreDefaults13", &Defaults6::MoreDefaults13, {18}, {}},
                      Procedure{"MoreDefaults14", &Defaults5::MoreDefaults14, {21, 22}, {}},
                      Procedure{"MoreDefaults15", &Defaults5::MoreDefaults15, {23}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UntouchedTables, StartUpFillLeavesNoCellUnwritten) {
    Builtin::StoreFactoryLayouts();
    EXPECT_EQ(WrittenCells(PInfo), 24 * 504);
    EXPECT_EQ(WrittenCells(PrintSeq), 24 * 51);
    EXPECT_EQ(WrittenCells(Margins), 96);
    EXPECT_EQ(WrittenCells(ShortHt), 24);
    EXPECT_EQ(WrittenCells(PageOpts), 504);
    EXPECT_EQ(WrittenCells(WorkColShown), 460);
    EXPECT_EQ(WrittenCells(PrefWords), 11);
    EXPECT_EQ(WrittenCells(PrefsList), 21);
}

}  // namespace

}  // namespace builtin_layouts_test
