// tests/files/phase_templates_test.cpp: a range's phases saved as a template
// file byte for byte, and templates laid onto ranges of other lengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/phase_templates.h"
#include "model/dimmer_storage.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/dimmer_tables.h"
#include "state/show_state.h"
#include "support/ShowTables.h"

namespace phase_templates_test {

namespace {

class PhaseTemplates : public ShowTables {
protected:
    // Range 1 of system A with dimmers 1..count and these phases from the first.
    static void Range(int count, const std::vector<int16_t>& phases = {}) {
        gSysNum = 0;
        DimmerRanges(0)(1, RangeStart) = 1;
        DimmerRanges(0)(1, RangeEnd) = int16_t(count);
        CurrentDimRange = 1;
        QW2::CheckDimStorage();
        for (size_t i = 0; i < phases.size(); ++i) DimmerDetails(int(i) + 1, DetailPhase) = phases[i];
    }
    static std::vector<int16_t> Phases() {
        std::vector<int16_t> phases;
        for (int s = DimmerRanges(0)(1, RangeFirstSlot); s <= DimmerRanges(0)(1, RangeLastSlot); ++s)
            phases.push_back(DimmerDetails(s, DetailPhase));
        return phases;
    }
    std::string Template(const std::string& bytes) const {
        const std::string path = Folder() + "abc.qwp";
        pf::SafeWrite(path, bytes);
        return path;
    }
    static std::string Use(const std::string& path) {
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
        return File3::FNGetPhaseTStr();
    }
};

TEST_F(PhaseTemplates, SavedTemplateHoldsTheCountAndEachDimmersPhase) {
    Range(3, {1, 0, 3});
    const std::string path = Folder() + "Phases/front.qwp";
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    EXPECT_EQ(File3::FNSavePhaseTStr(), path);
    EXPECT_EQ(pf::ReadAll(path), "Qwendolrake V3 PHASE TEMPLATE FILE 9/23/96\r\n 3 \r\n 1 \r\n 0 \r\n 3 \r\n");
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    EXPECT_EQ(pf::script::Dialogs()[0].settings.dialogTitle, "Save Phase Template");
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    EXPECT_EQ(File3::FNSavePhaseTStr(), "");
}

struct LayCase {
    const char* name;
    int rangeCount;
    const char* lines;  // the template's count and phases
    int answer;         // to the question, 0 when none is asked
    std::vector<int16_t> want;
};
class LayingTemplates : public PhaseTemplates, public ::testing::WithParamInterface<LayCase> {};

TEST_P(LayingTemplates, PatternRepeatsOrStopsToFillTheRange) {
    const LayCase& c = GetParam();
    Range(c.rangeCount);
    const std::string path = Template(std::string("Qwendolrake V3 PHASE TEMPLATE FILE 9/23/96\r\n") + c.lines);
    if (c.answer) pf::script::QueueMsgBoxAnswer(c.answer);
    EXPECT_EQ(Use(path), "abc.qwp");
    EXPECT_EQ(pf::script::Messages().size(), c.answer ? 1u : 0u);
    EXPECT_EQ(Phases(), c.want);
}
INSTANTIATE_TEST_SUITE_P(
    Lengths, LayingTemplates,
    ::testing::Values(LayCase{"Equal", 3, " 3 \r\n 3 \r\n 2 \r\n 1 \r\n", 0, {3, 2, 1}},
                      LayCase{"ShortRepeats", 8, " 3 \r\n 1 \r\n 2 \r\n 3 \r\n", pf::vbYes, {1, 2, 3, 1, 2, 3, 1, 2}},
                      LayCase{"LongStops", 2, " 4 \r\n 1 \r\n 2 \r\n 3 \r\n 3 \r\n", pf::vbYes, {1, 2}},
                      LayCase{"NoKeepsTheRange", 4, " 2 \r\n 1 \r\n 2 \r\n", pf::vbNo, {0, 0, 0, 0}},
                      LayCase{"CountBeyondTheFile", 5, " 9 \r\n 2 \r\n 3 \r\n", pf::vbYes, {2, 3, 2, 3, 2}},
                      LayCase{"ThreeOnSeven", 7, " 3 \r\n 1 \r\n 2 \r\n 3 \r\n", pf::vbYes, {1, 2, 3, 1, 2, 3, 1}},
                      LayCase{"CountZeroLaysNothing", 2, " 0 \r\n 1 \r\n", pf::vbYes, {0, 0}},
                      // Lines beyond the count are no part of the template.
                      LayCase{"PastTheCountUnread", 2, " 2 \r\n 3 \r\n 1 \r\n 9 \r\n", 0, {3, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PhaseTemplates, OtherFilesAreRefusedAndCancelNamesNothing) {
    Range(2, {1, 1});
    const std::string path = Template("Some other file\r\n 2 \r\n 3 \r\n 3 \r\n");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Use(path), "abc.qwp");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\n\"" + path + "\"is not a valid Phase Template file.");
    EXPECT_EQ(Phases(), (std::vector<int16_t>{1, 1}));
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    EXPECT_EQ(File3::FNGetPhaseTStr(), "");
}

struct BadPhaseCase {
    const char* name;
    const char* lines;
};
class TemplatesWithBadPhases : public PhaseTemplates, public ::testing::WithParamInterface<BadPhaseCase> {};

TEST_P(TemplatesWithBadPhases, AreRefusedWholeBeforeAnyPhaseChanges) {
    Range(3, {1, 2, 3});
    ShowChanged = 0;
    const std::string path = Template(std::string("Qwendolrake V3 PHASE TEMPLATE FILE 9/23/96\r\n") + GetParam().lines);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Use(path), "abc.qwp");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\n\"" + path + "\"is not a valid Phase Template file.");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);
    EXPECT_EQ(Phases(), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(ShowChanged, 0);
}
INSTANTIATE_TEST_SUITE_P(Phases, TemplatesWithBadPhases,
                         ::testing::Values(BadPhaseCase{"Seven", " 3 \r\n 0 \r\n 7 \r\n 2 \r\n"},
                                           BadPhaseCase{"Negative", " 3 \r\n 1 \r\n 2 \r\n-1 \r\n"},
                                           BadPhaseCase{"Fraction", " 2 \r\n 1.5 \r\n 2 \r\n"},
                                           BadPhaseCase{"BeyondAnyNumber", " 1 \r\n 1e300 \r\n"},
                                           BadPhaseCase{"Beyond16Bits", " 3 \r\n 0 \r\n 40000 \r\n 2 \r\n"},
                                           BadPhaseCase{"BeyondEveryDouble", " 3 \r\n 1e400 \r\n 1 \r\n 1 \r\n"},
                                           BadPhaseCase{"BelowEveryInteger", " 3 \r\n 1 \r\n 1 \r\n -1e300 \r\n"},
                                           BadPhaseCase{"CountBeyondEveryDouble", "1e400\r\n 1 \r\n"},
                                           BadPhaseCase{"CountBeyondEveryInteger", " 1e300 \r\n 1 \r\n 2 \r\n 3 \r\n"},
                                           BadPhaseCase{"CountBeyond16Bits", " 70000 \r\n 1 \r\n 2 \r\n 3 \r\n"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PhaseTemplates, ARangeWithoutItsEntriesErasesTheDimmerInformation) {
    const std::string corrupt =
        "Sorry!\r\nDimmer details were corrupt\r\nand have been erased.\r\nPlease re-enter them.";
    const std::string path = Template("Qwendolrake V3 PHASE TEMPLATE FILE 9/23/96\r\n 1 \r\n 2 \r\n");
    for (bool saving : {true, false}) {
        Range(2, {1, 2});
        gHD(0) = 1;
        DimmerRanges(0)(1, RangeLastSlot) = 0;
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        if (saving) {
            EXPECT_EQ(File3::FNSavePhaseTStr(), "");
            EXPECT_TRUE(pf::script::Dialogs().empty());
        } else {
            EXPECT_EQ(Use(path), "abc.qwp");
        }
        EXPECT_EQ(pf::script::Messages().back().prompt, corrupt);
        EXPECT_EQ(gHD(0), 0);
        EXPECT_EQ(DimmerRanges(0)(1, RangeEnd), 0);
        EXPECT_EQ(DimmerDetails(0, 0), 0);
    }
}

}  // namespace

}  // namespace phase_templates_test
