// tests/files/library_files_test.cpp: library files written byte for byte
// from the selected cells, and read back as new units (appending) or into
// selected cells (pasting); refusals and hostile files change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_trap.h"
#include "files/library_files.h"
#include "model/value_text.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "support/show_builder.h"

namespace library_files_test {

namespace {

// Selection masks in gSel hold one bit per category, so a row's selected cells are the OR of these
// values. A category has to stay below 31 for the shift to fit a signed 32-bit integer.
constexpr int32_t Bit(int category) { return int32_t{1} << category; }

// The four lines a body follows: title, format number, format date and the day of writing. The
// third line decides how blocks are read: with 2/8/99 a system line stands after each *Sys*, while
// the 10/5/96 form used further down has none. A body appended to this therefore starts with the
// count line.
const std::string Head = "Qwendolrake 3 for Windows Library File\r\nVer 3\r\n2/8/99\r\n12/16/2026\r\n";
const std::string NothingAdded = "Nothing was added from the library because\r\nno matching cells were selected.";
const std::string QuantityPrompt = "How many times do you want to add\r\nthe contents of the library?";
const std::string TooMany = "Sorry!\r\nLibrary would add too many lights,\r\nexceeding Qwendolrake's capacity.";

class Libraries : public ShowTables {
protected:
    // The base fixture has to run first, since the settings here are laid over the tables it
    // prepares. Tests that change columns, selection or options start again from this state.
    void SetUp() override {
        ShowTables::SetUp();
        // The worksheet's columns in this order, all shown.
        gDIO = 0;
        // Element 0 of the column row is the count and the categories follow from element 1, in
        // screen order. Whether a column shows is kept apart, indexed by category and not by
        // position, so a column can be listed and still be hidden.
        const std::vector<int16_t> columns = {PurposeCategory, ChannelCategory, DimmerCategory, ColorCategory};
        WorkColumns(0, 0) = int16_t(columns.size());
        for (size_t k = 0; k < columns.size(); ++k) {
            WorkColumns(0, int(k) + 1) = columns[k];
            WorkColShown(0, columns[k]) = 1;
        }
        // Universe 2 of system A holds dimmers 513 to 1024.
        DmxUniverses(0)(1, 0) = 513;
        // With these bounds a dimmer written as universe/address resolves: 2/18 is 513 + 18 - 1 =
        // 530. The tests that save or read 2/18 depend on this range.
        DmxUniverses(0)(1, 1) = 1024;
        // Channels are then written and compared as bare numbers, such as 10. The appending test
        // turns the option on for its save alone.
        OptionBits = int16_t(OptionBits & ~ChannelInParentheses);
    }
    std::string Path() const { return Folder() + "lib.qwb"; }
    // Writes over the same lib.qwb every time, so a later call in one test replaces the earlier
    // library. Get() then reads whatever was written last.
    std::string Library(const std::string& body) const {
        pf::SafeWrite(Path(), body);
        return Path();
    }
    // Goes straight to the reading routine, without the file dialog and without the remembering of
    // the name that UseLibrary brings. The selection in gSel decides the road: with no cells
    // selected the library is appended and a quantity is asked, otherwise it is pasted.
    bool Get() const { return File3::FNLibraryGet("lib.qwb", Folder()); }
    static std::string Cell(int item, int category) { return QW1::FNMakeStringStr(item, category); }
    // Gives an empty string when no box has been shown yet, so a test can compare the last prompt
    // without first checking that there is one.
    static std::string LastPrompt() {
        return pf::script::Messages().empty() ? std::string() : pf::script::Messages().back().prompt;
    }
    // Input boxes are in this list as well as message boxes, and it grows through the whole test.
    // After a second action, the new prompts are found behind the old ones.
    static std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
};

TEST_F(Libraries, SavedFileHoldsTheSelectedCellsInScreenColumnOrder) {
    // The fourth line of a saved file is the current date, so the clock is fixed to keep the
    // expected bytes the same from run to run.
    pf::SetTestClock({2026, 12, 16, 10, 0, 0});
    ListRow(AddTypedItem({{ChannelCategory, "10"}, {PurposeCategory, "Wash"}, {DimmerCategory, "530"}}));
    ListRow(AddTypedItem({{ChannelCategory, "11"}}));
    ListRow(AddTypedItem({{ColorCategory, "R02"}, {SystemCategory, "B"}}));
    // A hidden column.
    WorkColumns(0, 0) = 5;
    // Listing the category as fifth column without setting its shown flag is what makes it hidden.
    // Its bit is still set in the selection below, so the save has to leave it out on account of
    // the flag.
    WorkColumns(0, 5) = Number1Category;
    // Row 1 gets no bits, so the file must count 2 blocks and not 3. The system is not selected in
    // row 0 or row 2 either, yet its line is part of each block: 0 for A, 1 for B.
    gSel(0) = Bit(ChannelCategory) | Bit(PurposeCategory) | Bit(DimmerCategory) | Bit(Number1Category);
    gSel(2) = Bit(ColorCategory);
    ASSERT_TRUE(File3::FNLibrarySave("lib.qwb", Folder()));
    // The hidden Number 1 column is not written; the dimmer in universe 2 is.
    EXPECT_EQ(pf::ReadAll(Path()),
              "Qwendolrake 3 for Windows Library File\r\nVer 3\r\n2/8/99\r\n" +
                  pf::FormatDate(pf::Now(), "Short Date") +
                  "\r\n 2 \r\n*Sys*\r\n 0 \r\n 11 \r\nWash\r\n 1 \r\n10\r\n 2 \r\n2/18\r\n-End-\r\n"
                  "*Sys*\r\n 1 \r\n 14 \r\nR02\r\n-End-\r\n");
    // The file holds the dimmer in universe form although the user's setting is plain. Saving must
    // leave that setting as it was, or dimmers on screen would change their form afterwards.
    EXPECT_EQ(Interpretations(DimmerCategory), InterpPlainDimmer);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(Libraries, SavingRefusesNoSelectionAndAReadOnlyFile) {
    ListRow(AddTypedItem({{ChannelCategory, "10"}}));
    // Nothing selected: both messages from the menu road, no file.
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Path()));
    // Two answers are needed because a refused save shows two boxes: the reason, then the notice
    // that the file wasn't saved.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File3::SaveAsLibraryItem_Click();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Sorry!\r\nYou need to select one or more\r\nrows and columns "
                                                   "before you\r\ncan save them as a library.",
                                                   "Sorry!\r\nLibrary file wasn't saved"}));
    EXPECT_FALSE(pf::PathExists(Path()));
    EXPECT_EQ(DocNames(DocLibrary), "");
    // The flag has to be down again after a refusal too, not just after a completed save.
    EXPECT_EQ(SaveInProgress, 0);
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    EXPECT_EQ(pf::script::Dialogs()[0].settings.dialogTitle, "Save selected units as Library");
    EXPECT_EQ(pf::script::Dialogs()[0].settings.fileName, pf::ProgramFolder() + "Library/*.qwb");

    // A read-only file keeps its bytes.
    gSel(0) = WholeRowMask;
    // The old content must be written before the file is made read-only, as the helper could not
    // write it afterwards.
    Library("old");
    pf::SetReadOnly(Path(), true);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Path()));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File3::SaveAsLibraryItem_Click();
    // Prompts 0 and 1 belong to the refusal above, so this attempt's boxes are 2 and 3.
    EXPECT_EQ(Prompts().at(2), "Sorry!\r\n\"lib.qwb\"\r\nis read-only. Please unprotect it.");
    EXPECT_EQ(Prompts().at(3), "Sorry!\r\nLibrary file wasn't saved");
    EXPECT_EQ(pf::ReadAll(Path()), "old");
    EXPECT_EQ(Interpretations(DimmerCategory), InterpPlainDimmer);

    // Written: remembered, and the next dialog proposes nothing.
    pf::SetReadOnly(Path(), false);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Path()));
    File3::SaveAsLibraryItem_Click();
    // Still the four prompts of the two refusals: a save that succeeds shows no box.
    EXPECT_EQ(Prompts().size(), 4u);
    EXPECT_EQ(DocNames(DocLibrary), "lib.qwb");
    EXPECT_EQ(DocFolders(DocLibrary), Folder());
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    File3::SaveAsLibraryItem_Click();
    EXPECT_EQ(pf::script::Dialogs().back().settings.fileName, "");
}

// The file is written whole or not at all: a folder that cannot hold it
// leaves no file, reports the error and is not remembered.
TEST_F(Libraries, AFileThatCannotBeWrittenIsNotSavedNorRemembered) {
    ListRow(AddTypedItem({{ChannelCategory, "10"}}));
    gSel(0) = WholeRowMask;
    // This folder is never created, so writing into it fails although a row is selected and the
    // name is a usable one.
    const std::string nowhere = Folder() + "nowhere/";
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(nowhere + "lib.qwb"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    // One answer for the error report and one for the notice that nothing was saved.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File3::SaveAsLibraryItem_Click();
    EXPECT_EQ(LastError.procedure, "FNLibrarySave");
    EXPECT_EQ(LastPrompt(), "Sorry!\r\nLibrary file wasn't saved");
    // The folder itself is checked: a failed save must not create it on the way.
    EXPECT_FALSE(pf::PathExists(nowhere));
    EXPECT_EQ(DocNames(DocLibrary), "");
    EXPECT_EQ(Interpretations(DimmerCategory), InterpPlainDimmer);
}

TEST_F(Libraries, SavedRowsAppendAsOftenAsAskedEachRowSelected) {
    ListRow(AddTypedItem({{ChannelCategory, "10"}, {PurposeCategory, "Wash"}, {DimmerCategory, "530"}}));
    ListRow(AddTypedItem({{ColorCategory, "R02"}}));
    gSel(0) = WholeRowMask;
    gSel(1) = WholeRowMask;
    // Channels shown in parentheses are written so, and read back.
    OptionBits = int16_t(OptionBits | ChannelInParentheses);
    ASSERT_TRUE(File3::FNLibrarySave("lib.qwb", Folder()));
    OptionBits = int16_t(OptionBits & ~ChannelInParentheses);
    // Both rows must be deselected before reading, or the library would be pasted into them and no
    // quantity asked.
    gSel(0) = 0;
    gSel(1) = 0;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Path()));
    pf::script::QueueInputBoxAnswer("3");
    File3::UseLibrary();
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "How many times do you want to add\r\nthe contents of the library?");
    EXPECT_EQ(pf::script::Messages()[0].defaultText, " 1");
    EXPECT_EQ(pf::script::Dialogs()[0].settings.dialogTitle, "Open a Library");
    // Two units were there and 3 times 2 library rows are added, which makes 8 units. gNF is the
    // index of the last row, hence 7.
    ASSERT_EQ(gTN, 8);
    ASSERT_EQ(gNF, 7);
    // New rows start at 2 and the library has two rows, so even rows repeat the Wash unit and odd
    // rows the R02 unit.
    for (int row = 2; row <= 7; ++row) {
        const int item = RowList(1, row);
        EXPECT_EQ(item, row);
        EXPECT_EQ(gSel(row), WholeRowMask);
        const bool first = row % 2 == 0;
        EXPECT_EQ(Cell(item, ChannelCategory), first ? "10" : "");
        EXPECT_EQ(Cell(item, PurposeCategory), first ? "Wash" : "");
        // Dimmers are stored in tenths: 530 is kept as 5300, and a unit without a dimmer holds 0.
        EXPECT_EQ(ItemTable(item, DimmerCategory), first ? 5300 : 0);
        EXPECT_EQ(Cell(item, ColorCategory), first ? "" : "R02");
        EXPECT_NE(ItemIds(item), 0);
    }
    // The view goes to the first added unit, and the next two values call for a complete redraw,
    // since the rows drawn before no longer match the list.
    EXPECT_EQ(ScrollToItem, 2);
    EXPECT_EQ(FullRedraw, -1);
    EXPECT_EQ(LastDrawnTopRow, -1);
    EXPECT_EQ(DocNames(DocLibrary), "lib.qwb");
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_EQ(Interpretations(DimmerCategory), InterpPlainDimmer);
}

TEST_F(Libraries, TheCapacityHoldsBeforeAnythingIsAdded) {
    Library(Head + " 4 \r\n" +
            "*Sys*\r\n 0 \r\n 1 \r\n5\r\n-End-\r\n*Sys*\r\n 0 \r\n-End-\r\n*Sys*\r\n 0 \r\n-End-\r\n*Sys*\r\n 0 "
            "\r\n-End-\r\n");
    // The unit count is raised by hand, without rows, to come near the limit. Three times 4 rows
    // would give 5002 units and is refused, while twice gives 4998 and fits.
    gTN = 4990;
    pf::script::QueueInputBoxAnswer("3");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_FALSE(Get());
    EXPECT_EQ(LastPrompt(), TooMany);
    EXPECT_EQ(gTN, 4990);
    // No row may have been added before the refusal, so the row index still says that the list is
    // empty.
    EXPECT_EQ(gNF, -1);
    EXPECT_EQ(Interpretations(DimmerCategory), InterpPlainDimmer);
    pf::script::QueueInputBoxAnswer("2");
    EXPECT_TRUE(Get());
    EXPECT_EQ(gTN, 4998);
    // The second copy begins at 4990 + 4 = 4994, and the first row of the library is the one that
    // carries Channel 5.
    EXPECT_EQ(Cell(4994, ChannelCategory), "5");
}

TEST_F(Libraries, PastingFillsTheSelectedCellsOfTheSelectedRowsInTurn) {
    for (int k = 0; k < 6; ++k) ListRow(AddTypedItem({{ChannelCategory, "1"}, {PurposeCategory, "Old"}}));
    // Rows 0, 2, 3, 4 and 5 selected; row 3 by Purpose only.
    for (int row : {0, 2, 4, 5}) gSel(row) = Bit(ChannelCategory) | Bit(PurposeCategory);
    // The different mask matters if library rows run out later than expected: a third library row
    // would fill this row's Purpose and leave its Channel alone.
    gSel(3) = Bit(PurposeCategory);
    Library(Head +
            " 2 \r\n*Sys*\r\n 0 \r\n 1 \r\n21\r\n 11 \r\nWash\r\n-End-\r\n*Sys*\r\n 0 \r\n 1 \r\n22\r\n 14 "
            "\r\nR02\r\n-End-\r\n");
    // No quantity is queued, because pasting goes once through the selected rows and asks nothing.
    EXPECT_TRUE(Get());
    EXPECT_TRUE(pf::script::Messages().empty());
    // Library row 2 went to row 2, whose Color is not selected.
    std::vector<std::pair<std::string, std::string>> got;
    for (int item = 0; item < 6; ++item) got.push_back({Cell(item, ChannelCategory), Cell(item, PurposeCategory)});
    // Library row 1 fills both cells of row 0. Row 1 is passed over as unselected, so library row
    // 2 lands in row 2, where 22 replaces the Channel and Purpose stays Old because that library
    // row brings none. Rows 3 to 5 keep their cells, as the library has no more rows.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                       {"21", "Wash"}, {"1", "Old"}, {"22", "Old"}, {"1", "Old"}, {"1", "Old"}, {"1", "Old"}}));
    EXPECT_EQ(Cell(2, ColorCategory), "");
    EXPECT_EQ(gTN, 6);

    // More library rows than selected rows: the first ones only.
    for (int row = 0; row < 6; ++row) gSel(row) = 0;
    // Two selected rows against five library rows: 31 goes to row 1 and 32 to row 5. The values 33
    // to 35 are dropped and not appended, so the unit count stays at 6.
    gSel(1) = gSel(5) = Bit(ChannelCategory);
    std::string five = Head + " 5 \r\n";
    for (int k = 1; k <= 5; ++k) five += "*Sys*\r\n 0 \r\n 1 \r\n" + std::to_string(30 + k) + "\r\n-End-\r\n";
    Library(five);
    EXPECT_TRUE(Get());
    EXPECT_EQ(Cell(1, ChannelCategory), "31");
    EXPECT_EQ(Cell(5, ChannelCategory), "32");
    EXPECT_EQ(gTN, 6);
}

TEST_F(Libraries, PastingIntoCellsTheLibraryLacksAddsNothingYetTheLibraryIsRemembered) {
    ListRow(AddTypedItem({{ChannelCategory, "7"}}));
    // The library brings Channel alone and the selection takes Color alone, so they have no cell
    // in common.
    gSel(0) = Bit(ColorCategory);
    Library(Head + " 1 \r\n*Sys*\r\n 0 \r\n 1 \r\n21\r\n-End-\r\n");
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Path()));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File3::UseLibrary();
    EXPECT_EQ(Prompts(), std::vector<std::string>{NothingAdded});
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbExclamation);
    EXPECT_EQ(Cell(0, ChannelCategory), "7");
    // Compare the capacity refusal, after which the name is not remembered.
    EXPECT_EQ(DocNames(DocLibrary), "lib.qwb");
}

TEST_F(Libraries, OlderFilesAndCellsNoUnitTakesAreRead) {
    // The older date has no system lines; the External ID and the unit order
    // are skipped.
    Library(
        "Qwendolrake 3 for Windows Library File\r\nVer 3\r\n10/5/96\r\nsome day\r\n 1 \r\n 23 \r\nEXT-1\r\n 21 "
        "\r\n9\r\n 1 \r\n12\r\n-End-\r\n");
    // The leading space is the form the box itself proposes as its default, so accepting the
    // proposal has to read as 1.
    pf::script::QueueInputBoxAnswer(" 1");
    EXPECT_TRUE(Get());
    ASSERT_EQ(gTN, 1);
    EXPECT_EQ(Cell(0, ChannelCategory), "12");
    // The file gave 9 for the unit order. Its value line must be consumed with its category line,
    // or the Channel behind it would be read out of step.
    EXPECT_EQ(ItemTable(0, UnitOrderCategory), 0);
    EXPECT_EQ(Cell(0, ExternalIdCategory), "");
}

struct QuantityCase {
    const char* name;
    const char* typed;  // nullptr: Cancel
    int16_t quantity;
};
class QuantityAsked : public Libraries, public ::testing::WithParamInterface<QuantityCase> {};

// Text after a leading number is ignored, fractions are rounded (2.6 gives 3), and values outside
// 16 bits stop at 32767 or -32768 instead of wrapping around. Cancel, an empty answer and text
// without a number all give 0.
TEST_P(QuantityAsked, IsTheNumberTypedFirst) {
    const QuantityCase& c = GetParam();
    // The second argument marks the box as cancelled, which keeps Cancel apart from an empty
    // answer that was confirmed.
    pf::script::QueueInputBoxAnswer(c.typed ? c.typed : "", c.typed == nullptr);
    EXPECT_EQ(File3::FNAskLibraryQty(), c.quantity);
}
INSTANTIATE_TEST_SUITE_P(Answers, QuantityAsked,
                         ::testing::Values(QuantityCase{"Cancel", nullptr, 0}, QuantityCase{"Empty", "", 0},
                                           QuantityCase{"NoNumber", "twice", 0},
                                           QuantityCase{"NumberThenWords", " 3 times", 3},
                                           QuantityCase{"Rounded", "2.6", 3}, QuantityCase{"Negative", "-2", -2},
                                           QuantityCase{"Beyond16Bits", "70000", 32767},
                                           QuantityCase{"BeyondAnyNumber", "1e400", 32767},
                                           QuantityCase{"NegativeBeyondAnyNumber", "-1e400", -32768}),
                         [](const auto& row) { return std::string(row.param.name); });

// Each case gives the text from the count line on, the answer typed and the state expected
// afterwards. The dimmer and channel fields are looked at only if units are expected.
struct HostileCase {
    const char* name;
    const char* body;      // after the four head lines
    const char* quantity;  // typed, nullptr when nothing is asked
    bool refused;          // the capacity message
    int units;             // added
    int16_t dimmer;        // first new unit's stored dimmer
    const char* channel;   // first new unit's channel
};
class HostileLibraries : public Libraries, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileLibraries, ChangeNothingOrOnlyWhatTheFileHolds) {
    const HostileCase& c = GetParam();
    Library(Head + c.body);
    if (c.quantity) pf::script::QueueInputBoxAnswer(c.quantity);
    if (c.refused) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    // A result of true does not mean that units were added: a count of -5 asked for once succeeds
    // with none. A refusal or a quantity of -1 gives false.
    EXPECT_EQ(Get(), !c.refused && c.quantity && std::string(c.quantity) != "-1");
    EXPECT_EQ(LastPrompt() == TooMany, c.refused);
    // The show starts empty, so this is both the number added and the total, and the last row
    // index is one less, or -1 for none.
    EXPECT_EQ(gTN, c.units);
    EXPECT_EQ(gNF, c.units - 1);
    EXPECT_EQ(Interpretations(DimmerCategory), InterpPlainDimmer);
    EXPECT_EQ(LastError.number, 0) << "no error window";
    // Without units there is no item 0 whose cells could be compared.
    if (c.units == 0) return;
    EXPECT_EQ(ItemTable(0, DimmerCategory), c.dimmer);
    EXPECT_EQ(Cell(0, ChannelCategory), c.channel);
}
// 1e300 still fits a double but no integer, while 1e400 is past the double range, so they test
// different conversions. 32000 taken twice is 64000, more than 16 bits hold, so the capacity check
// must not wrap. In EndsBetweenRows each of the two readings gives the one written unit and one
// empty unit, 4 in all, though the count claims 3 rows.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileLibraries,
    ::testing::Values(
        HostileCase{"HugeCountTwice", " 32000 \r\n*Sys*\r\n 0 \r\n 1 \r\n5\r\n-End-\r\n", "2", true, 0, 0, ""},
        HostileCase{"CountBeyondAnyNumber", " 1e300 \r\n*Sys*\r\n 0 \r\n-End-\r\n", "1", true, 0, 0, ""},
        HostileCase{"QuantityBeyondAnyNumber", " 1 \r\n*Sys*\r\n 0 \r\n-End-\r\n", "99999999", true, 0, 0, ""},
        HostileCase{"CountPastTheDoubles", " 1e400 \r\n*Sys*\r\n 0 \r\n-End-\r\n", "1", true, 0, 0, ""},
        HostileCase{"QuantityPastTheDoubles", " 1 \r\n*Sys*\r\n 0 \r\n-End-\r\n", "1e400", true, 0, 0, ""},
        // Read as any system or category outside the file's: system A, a cell skipped.
        HostileCase{"SystemPastTheDoubles", " 1 \r\n*Sys*\r\n 1e400 \r\n 2 \r\n2/18\r\n-End-\r\n", "1", false, 1, 5300,
                    ""},
        HostileCase{"CategoryPastTheDoubles", " 1 \r\n*Sys*\r\n 0 \r\n-1e400 \r\nX\r\n 1 \r\n6\r\n-End-\r\n", "1",
                    false, 1, 0, "6"},
        HostileCase{"NegativeCount", "-5 \r\n*Sys*\r\n 0 \r\n 1 \r\n5\r\n-End-\r\n", "1", false, 0, 0, ""},
        HostileCase{"NegativeQuantity", " 1 \r\n*Sys*\r\n 0 \r\n 1 \r\n5\r\n-End-\r\n", "-1", false, 0, 0, ""},
        // System 9 reads as system A, whose universe 2 gives the dimmer.
        HostileCase{"SystemNine", " 1 \r\n*Sys*\r\n 9 \r\n 2 \r\n2/18\r\n-End-\r\n", "1", false, 1, 5300, ""},
        HostileCase{"CategoryNinetyNine", " 1 \r\n*Sys*\r\n 0 \r\n 99 \r\nX\r\n 1 \r\n6\r\n-End-\r\n", "1", false, 1, 0,
                    "6"},
        HostileCase{"EndsInsideABlock", " 2 \r\n*Sys*\r\n 0 \r\n 1 \r\n5\r\n-End-\r\n*Sys*\r\n 0 \r\n 1 \r\n", "1",
                    false, 2, 0, "5"},
        // The unit begun where the file ended stays, empty.
        HostileCase{"EndsBetweenRows", " 3 \r\n*Sys*\r\n 0 \r\n 1 \r\n5\r\n-End-\r\n", "2", false, 4, 0, "5"},
        HostileCase{"EndsAfterTheCount", " 1 \r\n", "1", false, 1, 0, ""}),
    [](const auto& row) { return std::string(row.param.name); });

// A library the program wrote, its count line changed to a number past any
// number: appended, it claims more units than the show takes and the
// capacity refuses it; pasted, its rows go into the selected rows as those of
// any count past its rows do. No error on the way.
TEST_F(Libraries, ACountPastAnyNumberIsTheCapacitysToRefuse) {
    ListRow(AddTypedItem({{ChannelCategory, "10"}, {PurposeCategory, "Wash"}}));
    ListRow(AddTypedItem({{ChannelCategory, "20"}, {ColorCategory, "R02"}}));
    gSel(0) = gSel(1) = WholeRowMask;
    ASSERT_TRUE(File3::FNLibrarySave("lib.qwb", Folder()));
    std::string bytes = pf::ReadAll(Path());
    // Searching for the count together with the *Sys* line behind it finds the count line itself
    // and not some other 2 in the head. The three characters replaced below are the number with
    // its two spaces.
    const std::size_t count = bytes.find(" 2 \r\n*Sys*");
    ASSERT_NE(count, std::string::npos);
    Library(bytes.replace(count, 3, " 1e400 "));

    gSel(0) = gSel(1) = 0;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Path()));
    pf::script::QueueInputBoxAnswer(" 1");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File3::UseLibrary();
    // The quantity is asked before the capacity is checked, so both prompts appear, in this order.
    EXPECT_EQ(Prompts(), (std::vector<std::string>{QuantityPrompt, TooMany}));
    EXPECT_EQ(pf::script::Messages().back().style, pf::vbCritical);
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(DocNames(DocLibrary), "") << "a refused library is not remembered";

    ListRow(AddTypedItem({{ChannelCategory, "30"}}));
    // One selected cell turns the same file from appending to pasting. No units are added that
    // way, so the impossible count does not bring up the capacity.
    gSel(2) = Bit(ChannelCategory);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Path()));
    File3::UseLibrary();
    // Pasting added no prompt to the two from the refused attempt.
    EXPECT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(Cell(2, ChannelCategory), "10");
    EXPECT_EQ(DocNames(DocLibrary), "lib.qwb");
    EXPECT_EQ(LastError.number, 0);
}

// Long names in the cells: the first one cut in a reading is told of, the
// others are counted as it ends, each named once however often the library
// is added.
TEST_F(Libraries, LongNamesAreToldOfOnceInAReadingAndCounted) {
    // Each text is 126 characters long, 6 for the name and 120 dots, and differs at its start, so
    // the names stay distinct when cut to 80.
    auto note = [](int k) { return "note " + std::to_string(k) + std::string(120, '.'); };
    std::string body = Head + " 3 \r\n";
    for (int k = 1; k <= 3; ++k)
        body += "*Sys*\r\n 0 \r\n 11 \r\n" + note(k) + "\r\n 12 \r\n" + note(k + 3) + "\r\n-End-\r\n";
    Library(body);
    pf::script::QueueInputBoxAnswer("4");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_TRUE(Get());
    ASSERT_EQ(gTN, 12);
    for (int item = 0; item < 12; ++item) {
        EXPECT_EQ(Cell(item, PurposeCategory), note(item % 3 + 1).substr(0, 80)) << item;
        EXPECT_EQ(Cell(item, PositionCategory), note(item % 3 + 4).substr(0, 80)) << item;
    }
    const std::string first = TooLongText(note(1));
    // Four times 3 rows with 2 long cells each makes 24 cuts. The first is told of in full, which
    // leaves 23 to count. The other five names are listed in the order they are met, row by row:
    // 4, 2, 5, 3, 6.
    const std::vector<std::string> read{QuantityPrompt, first,
                                        LeftOutCount(first, 23, {note(4), note(2), note(5), note(3), note(6)})};
    EXPECT_EQ(Prompts(), read);

    // Pasted into the first three rows' Purpose: told of once more.
    for (int row = 0; row <= gNF; ++row) gSel(row) = row < 3 ? Bit(PurposeCategory) : 0;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_TRUE(Get());
    std::vector<std::string> pasted = read;
    // Three cells are cut this time: one told of and 2 counted. That note 1 is announced again
    // shows that the record of names told lasts for one reading and not longer.
    pasted.insert(pasted.end(), {first, LeftOutCount(first, 2, {note(2), note(3)})});
    EXPECT_EQ(Prompts(), pasted);
    EXPECT_EQ(gTN, 12);
}

// A library whose rows bring a Channel no unit takes and Colors a full list
// has no room for, added ten times: one box of each kind, saying that the
// rest will not be shown; the cells the library cannot fill stay empty.
TEST_F(Libraries, TroubledCellsShowOneBoxOfEachKindInAReading) {
    std::vector<std::string> names;
    // Filling the Color list to its limit leaves no place for L1, L2 and L3, which are not among
    // the names in it.
    for (int n = 1; n <= MaxPhrases; ++n) names.push_back("Color " + std::to_string(n));
    FillNames(ColorList, names);
    std::string body = Head + " 3 \r\n";
    for (int k = 1; k <= 3; ++k)
        body += "*Sys*\r\n 0 \r\n 1 \r\nTBD\r\n 11 \r\nWash " + std::to_string(k) + "\r\n 14 \r\nL" +
                std::to_string(k) + "\r\n-End-\r\n";
    Library(body);
    pf::script::QueueInputBoxAnswer("10");
    // Ten times 3 rows give 30 bad Channels and 30 Colors without room, yet just two boxes are
    // answered here.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_TRUE(Get());
    ASSERT_EQ(gTN, 30);
    for (int item = 0; item < 30; ++item) {
        EXPECT_EQ(Cell(item, ChannelCategory), "") << item;
        EXPECT_EQ(Cell(item, ColorCategory), "") << item;
        EXPECT_EQ(Cell(item, PurposeCategory), "Wash " + std::to_string(item % 3 + 1)) << item;
    }
    const std::string more = "\r\nAny more in this library will not be shown.";
    // The Channel box comes first because each block has its Channel before its Color. Prompts are
    // compared exactly, so the run of 23 spaces is part of what is expected.
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{
                  QuantityPrompt, "Sorry!\r\n\"TBD\"\r\nis not a valid entry for Channel" + std::string(23, ' ') + more,
                  "Sorry!\r\nNo more room for Color" + more}));
}

TEST_F(Libraries, OtherFilesAddNothing) {
    // A format number other than 3, a head that ends after the title, and an empty file.
    for (const std::string& body : {std::string("Qwendolrake 3 for Windows Library File\r\nVer 2\r\n2/8/99\r\n"),
                                    std::string("Qwendolrake 3 for Windows Library File\r\n"), std::string()}) {
        Library(body);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        EXPECT_FALSE(Get());
        EXPECT_EQ(LastPrompt(), NothingAdded);
    }
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    // A file that does not exist ends in the same message as one that is not a library.
    EXPECT_FALSE(File3::FNLibraryGet("missing.qwb", Folder()));
    EXPECT_EQ(gTN, 0);
    // Three bodies and the missing file give four equal messages. The quantity prompt is not among
    // them, so these files are turned away before anything is asked.
    EXPECT_EQ(Prompts(), std::vector<std::string>(4, NothingAdded));
}

}  // namespace

}  // namespace library_files_test
