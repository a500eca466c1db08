// tests/interchange/automation/action_files_test.cpp: automated-action files
// against golden files written by hand, every mode's lines read back value
// for value, and files the reader refuses without changing a setting.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "interchange/automation/action_files.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/automation_state.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/text_reader_state.h"
#include "support/ShowTables.h"
#include "support/golden.h"

namespace Export {
// A failed comparison shows the settings as their file's lines.
void PrintTo(const AutoActionSettings& settings, std::ostream* os) { *os << AutoActionText(settings); }
}  // namespace Export

namespace action_files_test {

namespace {

using Lines = std::vector<std::string>;
using Export::AutoActionSettings;

const std::string Notice =
    "Choose Automated from the File\r\nmenu to automatically execute\r\nthis file action again\r\nat any time.";

std::string Golden(const std::string& name) {
    return FileBytes(std::string(QW_TEST_DATA) + "/interchange/automation/" + name);
}

Lines SplitLines(const std::string& bytes) {
    Lines lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Settings of mode holding nothing.
AutoActionSettings Blank(int16_t mode) {
    AutoActionSettings blank;
    blank.mode = mode;
    return blank;
}

std::string JoinLines(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

class ActionFiles : public ShowTables {
protected:
    // The golden import: three fields, no mark, single quotes.
    static void GoldenImport() {
        ImportSkipFirst = -1;
        ImportOptionBits = ImportIgnoreBit;
        ImportIgnoreText = "n/a";
        QuoteChar = "'";
        ImportMarkChar = "";
        ImportFieldCount = 3;
        for (int n = 1; n <= MapFields; ++n) {
            ImportMap(n, MapCategory) = NoCategory;
            ImportMap(n, MapUse) = 0;
        }
        ImportMap(1, MapCategory) = ChannelCategory;
        ImportMap(2, MapCategory) = PositionCategory;
        ImportMap(1, MapUse) = ImportMap(2, MapUse) = -1;
    }
    // The golden tab export: three positions, limit 2.
    static void GoldenExport() {
        ExportOptionBits = ExportStripParentheses | ExportPlainWatts;
        ExportSelectedOnly = 0;
        ExportNoLabels = -1;
        ExportFieldCount = 3;
        ExportMap.Fill(0);
        ExportMap(1, MapCategory) = ChannelCategory;
        ExportMap(2, MapCategory) = PositionCategory;
        ExportMap(3, MapCategory) = WattageCategory;
        ExportMap(1, MapUse) = ExportMap(3, MapUse) = -1;
        CurrentLimit = 2;
        LimitLabel(2) = "FOH, only";
        LimitKinds(2) = 63;
        LimitCategory(2) = PositionCategory;
        LimitOperator(2) = 2;
        LimitText(2) = "FOH";
        LimitValue(2) = -7;
    }
    // Every setting of every mode away from its factory value.
    static void Unusual() {
        ImportSkipFirst = -1;
        ImportOptionBits = 33;
        ImportIgnoreText = "x, y";
        QuoteChar = "'";
        ImportMarkChar = "Q";
        ImportFieldCount = 57;
        ExportOptionBits = 60;
        ExportSelectedOnly = 1;
        ExportNoLabels = -1;
        ExportFieldCount = 100;
        for (int n = 1; n <= MapFields; ++n) {
            ImportMap(n, MapCategory) = int16_t(n * 7 % 28 - 1);
            ImportMap(n, MapUse) = int16_t(n % 2 ? -1 : 0);
            ExportMap(n, MapCategory) = int16_t(n % 27);
            ExportMap(n, MapUse) = int16_t(n % 3 ? 0 : -1);
        }
        CurrentLimit = 10;
        LimitLabel(10) = "Last";
        LimitKinds(10) = 5;
        LimitCategory(10) = -1;
        LimitOperator(10) = 3;
        LimitText(10) = "";
        LimitValue(10) = 32767;
        ScratchList(MergeAddUnmatched) = -1;
        for (int c = 0; c <= 20; c += 3) ScratchList(MergeCategories + c) = -1;
        MatchByExternalId = MatchHasUnit = MatchAnyMethod = -1;
        for (int k : {0, 2, 3}) ScratchTable(CompareChoiceRow, k) = -1;
        for (int kind : {2, 5, 6}) WhatToPrint(kind, 0) = 1;
        AutoDataPath = "C:\\Shows\\data, v2.tab";
    }
    // Saves mode through the dialog into the test's folder: the file's bytes.
    std::string Save(int16_t mode, const std::string& name) {
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + name));
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        EXPECT_EQ(Export::FNSaveAuto(mode), -1);
        return pf::ReadAll(Folder() + name);
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(Folder() + name, std::ios::binary) << bytes;
    }
};

struct GoldenCase {
    const char* name;
    const char* file;
    int16_t mode;
    const char* dataPath;
};

class ActionGolden : public ActionFiles, public ::testing::WithParamInterface<GoldenCase> {};

}  // namespace

TEST_P(ActionGolden, WritesTheFileWrittenByHandAndReadsItBack) {
    const GoldenCase& c = GetParam();
    GoldenImport();
    GoldenExport();
    AutoDataPath = c.dataPath;
    const AutoActionSettings before = Export::TakeSettings(c.mode);
    EXPECT_EQ(FirstDifference(Save(c.mode, "golden.qwa"), Golden(c.file)), "");

    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    const auto& asked = pf::script::Dialogs()[0].settings;
    EXPECT_EQ(asked.dialogTitle, "Save Automated Action");
    EXPECT_EQ(asked.fileName, pf::ProgramFolder() + "AUTO/*.qwa");
    EXPECT_EQ(asked.filter, "Automated Qwendolrake Action File|*.qwa");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, Notice);
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbInformation);

    // Everything the file holds taken away, then read back from the golden file.
    Export::GiveSettings(Blank(c.mode));
    ASSERT_NE(Export::TakeSettings(c.mode), before);
    AutoActionMode = 0;
    Write("back.qwa", Golden(c.file));
    EXPECT_EQ(Export::FNGetAuto("back.qwa", Folder()), -1);
    EXPECT_EQ(AutoActionMode, c.mode);
    EXPECT_EQ(Export::TakeSettings(c.mode), before);
    EXPECT_EQ(ImportMarkChar, "");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ActionGolden,
    ::testing::Values(GoldenCase{"Import", "import.qwa", Export::AutoModeImport, "/shows/Patch list.tab"},
                      GoldenCase{"TabExport", "tab_export.qwa", Export::AutoModeTabExport, "/shows/out, 1.tab"}),
    [](const auto& row) { return std::string(row.param.name); });

struct ModeCase {
    const char* name;
    int16_t mode;
    std::size_t lines;
};

class ActionModes : public ActionFiles, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ActionModes, HoldTheirLinesAndEveryValueReadsBackEqual) {
    const ModeCase& c = GetParam();
    Unusual();
    const AutoActionSettings before = Export::TakeSettings(c.mode);
    const Lines lines = SplitLines(Save(c.mode, "mode.qwa"));
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines.front(), "QW3 Automated Action Data File 11/24/98");
    EXPECT_EQ(lines[1], " " + std::to_string(c.mode) + " ");
    EXPECT_EQ(lines[lines.size() - 2], "C:\\Shows\\data, v2.tab");
    EXPECT_EQ(lines.back(), "End of Automated Action");

    Export::GiveSettings(Blank(c.mode));
    ASSERT_NE(Export::TakeSettings(c.mode), before);
    // Merge parts no file carries, left on by an earlier merge.
    ScratchList(MergeMarkAdded) = ScratchList(MergeControlInfo) = -1;
    EXPECT_EQ(Export::FNGetAuto("mode.qwa", Folder()), -1);
    EXPECT_EQ(Export::TakeSettings(c.mode), before);
    if (c.mode == Export::AutoModeMerge) {
        EXPECT_EQ(ScratchList(MergeMarkAdded), 0);
        EXPECT_EQ(ScratchList(MergeControlInfo), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ActionModes,
                         ::testing::Values(ModeCase{"Import", Export::AutoModeImport, 210},
                                           ModeCase{"Merge", Export::AutoModeMerge, 238},
                                           ModeCase{"Compare", Export::AutoModeCompare, 219},
                                           ModeCase{"CommaExport", Export::AutoModeCommaExport, 215},
                                           ModeCase{"TabExport", Export::AutoModeTabExport, 215}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ActionFiles, ACancelledDialogWritesNothingAndSaysNothing) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    EXPECT_EQ(Export::FNSaveAuto(Export::AutoModeImport), 0);
    EXPECT_TRUE(pf::script::Messages().empty());
}

namespace {

// A line of a golden file replaced (or, with lines set, the file cut to them).
struct SpoiltCase {
    const char* name;
    const char* file;
    std::size_t line;  // 1-based
    const char* text;
    std::size_t keep = 0;
};

class SpoiltAction : public ActionFiles, public ::testing::WithParamInterface<SpoiltCase> {};

}  // namespace

TEST_P(SpoiltAction, IsNotReadAndChangesNoSetting) {
    const SpoiltCase& c = GetParam();
    Unusual();
    AutoActionMode = Export::AutoModeMerge;
    const AutoActionSettings before = Export::TakeSettings(Export::AutoModeMerge);
    Lines lines = SplitLines(Golden(c.file));
    if (c.keep) lines.resize(c.keep);
    else lines.at(c.line - 1) = c.text;
    Write("spoilt.qwa", JoinLines(lines));
    EXPECT_EQ(Export::FNGetAuto("spoilt.qwa", Folder()), 0);
    EXPECT_EQ(Export::TakeSettings(Export::AutoModeMerge), before);
    EXPECT_EQ(AutoActionMode, Export::AutoModeMerge);
    EXPECT_TRUE(pf::script::Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpoiltAction,
    ::testing::Values(
        SpoiltCase{"AnotherFirstLine", "tab_export.qwa", 1, "QW3 Automated Action Data File 11/25/98"},
        SpoiltCase{"ModeZero", "tab_export.qwa", 2, " 0 "}, SpoiltCase{"ModeSix", "tab_export.qwa", 2, " 6 "},
        SpoiltCase{"AnotherClosingLine", "tab_export.qwa", 215, "End of Automated Actions"},
        SpoiltCase{"NoClosingLine", "import.qwa", 0, "", 209}, SpoiltCase{"CutShort", "tab_export.qwa", 0, "", 120},
        SpoiltCase{"FieldCount500", "tab_export.qwa", 6, " 500 "},
        SpoiltCase{"ExportMapEntry99", "tab_export.qwa", 9, " 99 "},
        SpoiltCase{"IncludeFlagOne", "tab_export.qwa", 8, " 1 "}, SpoiltCase{"Limit12", "tab_export.qwa", 207, " 12 "},
        SpoiltCase{"OperatorFour", "tab_export.qwa", 211, " 4 "},
        // The limit's category names a worksheet column (a fuzz finding: 300 was taken).
        SpoiltCase{"LimitCategory21", "tab_export.qwa", 210, " 21 "},
        SpoiltCase{"LimitCategory300", "tab_export.qwa", 210, " 300 "},
        SpoiltCase{"LimitCategoryMinus2", "tab_export.qwa", 210, "-2 "},
        SpoiltCase{"WordForANumber", "tab_export.qwa", 3, "twenty"},
        SpoiltCase{"TwoNumbersOnALine", "tab_export.qwa", 3, " 20 4 "},
        SpoiltCase{"NumberBeyond16Bits", "tab_export.qwa", 213, " 40000 "},
        SpoiltCase{"ImportMapEntry27", "import.qwa", 9, " 27 "},
        SpoiltCase{"ImportFieldCount101", "import.qwa", 8, " 101 "}, SpoiltCase{"SkipFlagTwo", "import.qwa", 3, " 2 "},
        SpoiltCase{"QuoteALetter", "import.qwa", 6, "x"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ActionFiles, AMissingFileIsNotRead) {
    Unusual();
    const AutoActionSettings before = Export::TakeSettings(Export::AutoModeMerge);
    EXPECT_EQ(Export::FNGetAuto("gone.qwa", Folder()), 0);
    EXPECT_EQ(Export::TakeSettings(Export::AutoModeMerge), before);
}

}  // namespace action_files_test
