// tests/app/factory_defaults_test.cpp: every table at its factory value after
// the start-up's factory step, and the fonts the program cannot run without.
#include <gtest/gtest.h>

#include <string>

#include "app/factory_defaults.h"
#include "files/file_paths.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/error_state.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/layout_tables.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"

namespace factory_defaults_test {

namespace {

class Factory : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        ASSERT_TRUE(Init2::Initialize());
    }
};

std::string Trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

}  // namespace

TEST_F(Factory, SingleValuesAreTheFactoryOnes) {
    const int16_t interpretations[22] = {4, 2, 11, 8, 3, 2, 9, 5, 6, 7, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    for (int c = 0; c <= 21; ++c) EXPECT_EQ(Interpretations(c), interpretations[c]) << c;
    EXPECT_EQ(KeepAlphabetized, 120);
    EXPECT_EQ(MarkSymbols, "ABCDEFPRSTW$?!*");
    EXPECT_EQ(OptionBits, 346);
    EXPECT_EQ(OptionBits & 2048, 0);
    EXPECT_EQ(FileLocking, 0);
    EXPECT_EQ(SettingsReservedWords(0), 800);
    EXPECT_EQ(SoundsOn, -1);
    EXPECT_EQ(PermitUndo, -1);
    EXPECT_EQ(SaveReminderSecs, 1800);
    EXPECT_EQ(gIT, 23);
    EXPECT_EQ(gDIO, 1);
    EXPECT_EQ(gNF, -1);
    EXPECT_EQ(gChosen, -1);
    EXPECT_EQ(gPwork, 1);
    EXPECT_EQ(CurrentDoc, 1);
    EXPECT_EQ(BadDimmerLastV2, 0);
    EXPECT_EQ(WorksheetTop, 1515);
    EXPECT_GE(WorksheetLeft, 0);
    EXPECT_EQ(ToolbarEditButton, 11);
    EXPECT_EQ(ToolbarSet, 0);
    EXPECT_EQ(DefaultVolts, 120);
    EXPECT_EQ(DefaultCircuitAmps, 20);
    EXPECT_EQ(DefaultTwoferAmps, 15);
    EXPECT_EQ(ExportFillText, "-");
    EXPECT_EQ(MissingFontCount, 0);
    EXPECT_EQ(PrefWords(0), 0);
    EXPECT_EQ(PrefWords(1), 12);
    EXPECT_EQ(PrefWords(4), 0);
    EXPECT_EQ(gNCStr + gGBOStr + gACStr + gCSStr + gACSStr + gFootnoteStr, "N/CT:w/,+Note");
    EXPECT_EQ(Trimmed(CategoryNames(25, LongName)), "Position Order");
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(Factory, TablesAreTheFactoryOnes) {
    const int16_t toolbar[12] = {3, 1, 2, 0, 1, 2, 6, 7, 9, 3, 4, 7};
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(ToolbarTable(k), toolbar[k - 1]) << k;
    const int16_t columns[21] = {11, 12, 3, 13, 4, 14, 15, 1, 2, 16, 5, 0, 6, 7, 8, 9, 10, 17, 18, 19, 20};
    for (int k = 0; k <= 20; ++k) EXPECT_EQ(DefaultColumnOrder(k), columns[k]) << k;
    const int32_t colours[6] = {16711680, 16776960, 65280, 16711935, 255, 65535};
    for (int f = 1; f <= 6; ++f) {
        EXPECT_EQ(FlagColor(f), colours[f - 1]) << f;
        EXPECT_EQ(FlagOn(f), 0);
        EXPECT_EQ(FlagKind(f), 0);
        EXPECT_EQ(FlagCategory(f), 11);
        EXPECT_EQ(FlagText(f), "");
    }
    for (int slot = 1; slot <= 80; ++slot) {
        ASSERT_EQ(WindowFontName(slot), "Arial");
        ASSERT_EQ(WindowFontAttr(slot, 1), 10);
        ASSERT_EQ(WindowFontAttr(slot, 2), PrefsGrid(2, 3));
    }
    EXPECT_GT(PrefsGrid(1, 3), PrefsGrid(2, 3));
    EXPECT_GT(PrefsGrid(2, 3), 0);
    for (int kind = 0; kind <= 23; ++kind) EXPECT_EQ(PFontStr(kind, 0), kind < 2 ? "" : "Arial") << kind;
    EXPECT_EQ(FKeyTexts(9), std::string("WFL\xFFPAR WFL"));
    EXPECT_EQ(FKeyTexts(1), "");
    EXPECT_EQ(FlipPairs(7), std::string("XL\xFEXR"));
    EXPECT_EQ(FlipPairs(8), "");
    EXPECT_EQ(PaperworkTitles(23), "Report");
    // Consecutive Adding Units rows overlap: row i ends 20 + 20i below row i + 1's top.
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(AddingRowRects(i, RectBottom) - AddingRowRects(i + 1, RectTop), 20 + 20 * i) << i;
    EXPECT_EQ(FrameSizes(105, 0), 2400);
}

TEST_F(Factory, DocumentSlotsPointIntoTheProgramFolder) {
    const std::string& folder = pf::ProgramFolder();
    EXPECT_EQ(DocNames(1), "Untitled.qw3");
    EXPECT_EQ(DocFolders(1), folder);
    EXPECT_EQ(DocFolders(3), folder);
    EXPECT_EQ(DocFolders(4), "");
    EXPECT_EQ(DocFolders(5), folder + File4::LayoutsFolder);
    EXPECT_EQ(DocNames(6), "");
    EXPECT_EQ(DocFolders(6), folder + "SETTINGS\\");
    EXPECT_EQ(DocNames(7), "Qwendolrake Settings");
    EXPECT_EQ(DocFolders(7), folder + "SETTINGS\\");
}

TEST_F(Factory, FieldMapsLeaveOutTheCategoryWithoutAName) {
    EXPECT_EQ(ExportFieldCount, 26);
    EXPECT_EQ(ImportFieldCount, 24);
    for (int f = 1; f <= 26; ++f) {
        EXPECT_EQ(ExportMap(f, MapCategory), f <= 21 ? f - 1 : f) << f;
        EXPECT_EQ(ExportMap(f, MapUse), -1);
    }
    for (int f = 1; f <= 24; ++f) {
        EXPECT_EQ(ImportMap(f, MapCategory), f <= 21 ? f - 1 : f) << f;
        EXPECT_EQ(ImportMap(f, MapUse), 0);
    }
    EXPECT_EQ(ImportMap(25, MapCategory), -1);
    EXPECT_EQ(ImportMap(100, MapCategory), -1);
}

TEST_F(Factory, ARequiredFontMissingEndsTheProgramWithItsMessage) {
    EXPECT_EQ(Init2::TestRequiredFont("Arial", true), -1);
    EXPECT_EQ(Init2::TestRequiredFont("Courier New", false), -1);
    EXPECT_EQ(Init2::TestRequiredFont("Marlett", false), -1);
    EXPECT_EQ(pf::script::ProgramEnded(), -1);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Init2::TestRequiredFont("Qwendolrake Missing Face", false), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\n\r\nQwendolrake Missing Face font must be installed\r\nin order to run Qwendolrake");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);
    EXPECT_EQ(pf::script::ProgramEnded(), 0);
    // Not listed as a font a layout lacked.
    EXPECT_EQ(MissingFontCount, 0);
}

}  // namespace factory_defaults_test
