// tests/files/version2_export_test.cpp: File > Export > "Qwendolrake 2...":
// the name offered, a list's compaction with what follows its phrases, the
// warning lines against the file's limits, and every way out of the road
// leaving the open show exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/text_edits.h"
#include "files/LoseThingsWnd.h"
#include "files/list_compression.h"
#include "files/open_save.h"
#include "files/save_show.h"
#include "files/save_version2.h"
#include "files/version2_export.h"
#include "files/version2_format.h"
#include "files/version2_losses.h"
#include "files/version2_reader.h"
#include "layouts/ShowTitleWnd.h"
#include "model/color_templates.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "show_samples.h"
#include "state/counting_state.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace version2_export_test {

namespace {

using Version2File::DocVersion2Export;

// Phrases are compared without surrounding blanks, so a slot holding blanks alone reads as the
// empty string, which the cases use for a free slot.
std::string Trimmed(int slot, int list) { return QW2::TrimAll(CategoryPhrases(slot, list)); }

// Reads slots 1 to last whatever the list's highest slot now is, so a check also sees that slots
// given up by a compaction are blank.
std::vector<std::string> Slots(int list, int last) {
    std::vector<std::string> texts;
    for (int slot = 1; slot <= last; ++slot) texts.push_back(Trimmed(slot, list));
    return texts;
}

// Follows the order pointers from 1 to gEX(list); each one holds a slot number. With A, B, C in
// slots 1 to 3 and pointers 3, 1, 2 the result is C, A, B.
std::vector<std::string> DisplayOrder(int list) {
    std::vector<std::string> texts;
    for (int p = 1; p <= gEX(list); ++p) texts.push_back(Trimmed(CategoryOrderPointers(p, list), list));
    return texts;
}

// A new show's systems B to F carry circuit and twofer ratings and its color
// sheet a size, which the version-2 file loses; without them a show loses
// only what a case gives it.
void DropWhatEveryNewShowLoses() {
    // Both ratings have to go in each of these systems: a single one left standing brings the
    // Voltages line, as the NewShowRatings case shows.
    for (int system = SystemB; system <= LastSystem; ++system)
        SystemSettings(system, SysCircuitAmps) = SystemSettings(system, SysTwoferAmps) = 0;
    FrameSizes(ColorSheetSlot, 0) = FrameSizes(ColorSheetSlot, 1) = 0;
}

}  // namespace

namespace {

// One list before and after its compaction. Both vectors have the same length, since the test
// reads back as many slots as it filled.
struct CompactCase {
    const char* name;
    std::vector<std::string> slots;  // slots 1.. before; "" free
    std::vector<std::string> want;   // slots 1.. after
    // Expected gHX afterwards: the number of names left, except that a list with no names keeps
    // the highest slot it had.
    int16_t wantHighest;
};

class CompactedList : public ShowTables, public ::testing::WithParamInterface<CompactCase> {};

}  // namespace

// Each filled slot gets one item, in slot order, so item 0 refers to the first used name, item 1
// to the second, before and after the call. That lets the last loop compare item i with want[i]
// and needs no map from old to new slots.
TEST_P(CompactedList, UsedNamesComeFirstInTheirOrder) {
    const CompactCase& c = GetParam();
    FillNames(PurposeList, c.slots);
    // Takes the whole length of the case, so a free slot at the end counts too: RunsOfHoles
    // reaches slot 6 though its last name is in slot 5.
    gHX(PurposeList) = int16_t(c.slots.size());
    for (int slot = 1; slot <= int(c.slots.size()); ++slot)
        if (!c.slots[std::size_t(slot - 1)].empty()) AddItem({{PurposeCategory, slot}});
    Export::CompressList(PurposeList);
    EXPECT_EQ(Slots(PurposeList, int(c.slots.size())), c.want);
    EXPECT_EQ(gHX(PurposeList), c.wantHighest);
    // An item stores a slot number, so its field must have been rewritten when the name moved. The
    // all-free case adds no items and passes through here without a check.
    for (int item = 0; item < gTN; ++item)
        EXPECT_EQ(PhraseText(ItemTable(item, PurposeCategory), PurposeList), c.want[std::size_t(item)]) << item;
    // Expected even where no name moves, as in NoHoles. The export runs this on the open show, so
    // it has to put the mark back, which the tests further down check.
    EXPECT_EQ(ShowChanged, -1);
}

// In RunsOfHoles A goes from slot 3 to 1 and B from 5 to 2, leaving slots 3 to 6 blank and the
// highest slot at 2.
INSTANTIATE_TEST_SUITE_P(
    Lists, CompactedList,
    ::testing::Values(CompactCase{"OneHole", {"A", "", "B", "C"}, {"A", "B", "C", ""}, 3},
                      CompactCase{"RunsOfHoles", {"", "", "A", "", "B", ""}, {"A", "B", "", "", "", ""}, 2},
                      CompactCase{"NoHoles", {"A", "B"}, {"A", "B"}, 2},
                      CompactCase{"AllFreeKeepsItsHighest", {"", "", ""}, {"", "", ""}, 3}),
    [](const auto& row) { return std::string(row.param.name); });

using CompactedListBindings = ShowTables;

// Slot 2 is free, so B moves from 3 to 2 and C from 4 to 3. Whatever is kept by slot number has to
// move along: order pointers, item fields, notes, locks, marks and the focus chart.
TEST_F(CompactedListBindings, PositionKeepsItsOrderNoteLockMarkAndFocusChart) {
    FillNames(PositionList, {"A", "", "B", "C"});
    // The display order is C, A, B, unlike the slot order, so a compaction that merely renumbered
    // the pointers 1, 2, 3 would fail. The right pointers afterwards are 3, 1, 2.
    OrderNames(PositionList, {4, 1, 3});
    const int16_t onB = AddItem({{PositionCategory, 3}});
    const int16_t onC = AddItem({{PositionCategory, 4}});
    // The note and the lock belong to B and the mark to C, so data taken from a neighboring slot
    // shows up as a wrong owner.
    PositionNotes(3) = "note of B";
    PositionLockFlags(3) = 1;
    ListMarks(PositionList, 4) = -1;
    FocusChartSetup(0, 0) = 1;
    // The chart refers to positions by slot as well: 4 has to become 3, and 3 in the next row has
    // to become 2.
    FocusChartSetup(0, 1) = 4;
    FocusChartSetup(1, 1) = 3;

    Export::CompressList(PositionList);

    EXPECT_EQ(Slots(PositionList, 4), (std::vector<std::string>{"A", "B", "C", ""}));
    EXPECT_EQ(DisplayOrder(PositionList), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(PhraseText(ItemTable(onB, PositionCategory), PositionList), "B");
    EXPECT_EQ(PhraseText(ItemTable(onC, PositionCategory), PositionList), "C");
    EXPECT_EQ(PositionNotes(2), "note of B");
    // Slot 3 belongs to C now, and C had neither note nor lock. Copying B's data down without
    // replacing what it left behind would give them to C.
    EXPECT_TRUE(QW2::TrimAll(PositionNotes(3)).empty());
    EXPECT_EQ(PositionLockFlags(2), 1);
    EXPECT_EQ(PositionLockFlags(3), 0);
    EXPECT_EQ(ListMarks(PositionList, 3), -1);
    // Slot 4 is free after the move; a mark left there would pass to the next name put in it.
    EXPECT_EQ(ListMarks(PositionList, 4), 0);
    EXPECT_EQ(FocusChartSetup(0, 1), 3);
    EXPECT_EQ(FocusChartSetup(1, 1), 2);
}

// With slots 1 and 3 free, S4 26 moves from 2 to 1 and PAR from 4 to 2, so one type lands in the
// slot another has just left.
TEST_F(CompactedListBindings, InstrumentTypeKeepsItsDetails) {
    FillNames(InstrumentTypeList, {"", "S4 26", "", "PAR"});
    // Six different values, so a detail copied into the wrong row is noticed. The row constants
    // index this array directly and therefore have to lie between 0 and 5.
    const int details[6] = {12, 3, -1, 7, 575, 1};
    for (int row = TypeStock; row <= TypeKind; ++row) TypeDetails(2, row) = int16_t(details[row]);
    TypeDetails(4, TypeDefaultWatts) = 1000;

    Export::CompressList(InstrumentTypeList);

    EXPECT_EQ(Slots(InstrumentTypeList, 4), (std::vector<std::string>{"S4 26", "PAR", "", ""}));
    for (int row = TypeStock; row <= TypeKind; ++row) {
        EXPECT_EQ(TypeDetails(1, row), details[row]) << row;
        EXPECT_EQ(TypeDetails(3, row), 0) << row;
    }
    // This slot held the details of S4 26 before; PAR's 1000 has to replace them, which fails if
    // the types are moved in the wrong order.
    EXPECT_EQ(TypeDetails(2, TypeDefaultWatts), 1000);
}

namespace {

// The give step changes a show that loses nothing, and want is the full list of warning lines, in
// order. The whole vectors are compared, so an extra line fails a case just as a lacking one does.
struct LossCase {
    const char* name;
    std::function<void()> give;
    std::vector<std::string> want;
};

class Version2Losses : public ShowTables, public ::testing::WithParamInterface<LossCase> {};

// Column 0 of row 0 holds the number of entries, and the entries themselves start at row 1.
// Details past that count are not looked at, which PhaseBeyondTheEntries relies on.
void Entries(int count, int16_t status) {
    DimmerDetails(0, 0) = int16_t(count);
    for (int entry = 1; entry <= count; ++entry) DimmerDetails(entry, DetailStatus) = status;
}

// Lines expected in more than one place; the others are spelled out in their cases. They are
// compared letter by letter, down to the final period, which the dimmer status line does not have.
const std::string Voltages = "Voltages and circuit and twofer capacities for systems B-F.";
const std::string FixedOrder = "The fixed order of instruments within positions.";
const std::string Channels = "Channel numbers greater than 999.";
const std::string Dimmers = "Dimmer numbers greater than 2000.";
const std::string Marks = "Most of your marks.";
const std::string MarkNotes = "Your notes for each kind of mark.";
const std::string Status = "Some or all of your dimmer status information";
const std::string Frames = "Some of your color frame information.";

}  // namespace

// The new show's own losses are dropped before the case's step, not after it, because some cases
// put one of them back, such as a circuit rating in system B or a color sheet size.
TEST_P(Version2Losses, NameWhatTheFileLosesAndOpenTheWarnings) {
    DropWhatEveryNewShowLoses();
    GetParam().give();
    EXPECT_EQ(Init::Version2Losses(), GetParam().want);
    // The yes-or-no answer has to agree with the list: -1 as soon as there is one line, 0 when
    // there is none.
    EXPECT_EQ(Init::FNLoseThings(), GetParam().want.empty() ? 0 : -1);
}

// Many limits come as a pair, one case at the last value the file still holds and one just past
// it, such as 400 and 401 purposes or 30 and 31 dimmer ranges. Moving a limit means changing both.
INSTANTIATE_TEST_SUITE_P(
    Limits, Version2Losses,
    ::testing::Values(
        LossCase{"NothingLost", [] {}, {}},
        LossCase{"NewShowRatings", [] { SystemSettings(SystemB, SysCircuitAmps) = FactoryCircuitAmps; }, {Voltages}},
        LossCase{"VoltsOfSystemF", [] { SystemSettings(LastSystem, SysVoltage) = 230; }, {Voltages}},
        LossCase{"Number2AndText4",
                 [] {
                     AddItem({{Number2Category, 5}, {Text4Category, 1}});
                 },
                 {"Data in the Number 2 column.", "Data in the Text 4 column."}},
        LossCase{"SystemColumn",
                 [] {
                     AddItem({{SystemCategory, 1}});
                 },
                 {"Data in the System column."}},
        LossCase{"PositionLocked", [] { PositionLockFlags(2000) = 1; }, {FixedOrder}},
        LossCase{"UnitOrderAlone",
                 [] {
                     // A unit order on a single item brings the same line as a locked position,
                     // with no lock set.
                     AddItem({{UnitOrderCategory, 2}});
                 },
                 {FixedOrder}},
        LossCase{"Channel999I",
                 [] {
                     // A stored channel is ten times its number plus a suffix digit. 9999 is
                     // channel 999 with suffix 9 and still fits; 10000 in the next case is channel
                     // 1000 and does not. The limit must be tested on the stored value with the
                     // suffix in mind.
                     AddItem({{ChannelCategory, 9999}});
                 },
                 {}},
        LossCase{"Channel1000",
                 [] {
                     AddItem({{ChannelCategory, 10000}});
                 },
                 {Channels}},
        LossCase{"Dimmer2000I",
                 [] {
                     // Dimmers are stored like channels: 20009 is 2000 with suffix 9 and passes,
                     // 20010 is 2001 and does not.
                     AddItem({{DimmerCategory, 20009}});
                 },
                 {}},
        LossCase{"NonDim2000I",
                 [] {
                     // Non-dims are negative, and the limit goes by size: -20009 passes and -20010
                     // is lost. A plain greater-than test on the signed value would miss the
                     // second.
                     AddItem({{DimmerCategory, -20009}});
                 },
                 {}},
        LossCase{"Dimmer2001",
                 [] {
                     AddItem({{DimmerCategory, 20010}});
                 },
                 {Dimmers}},
        LossCase{"NonDim2001",
                 [] {
                     AddItem({{DimmerCategory, -20010}});
                 },
                 {Dimmers}},
        LossCase{"Mark15Alone",
                 [] {
                     // Marks are bits, and 16384 is bit 14, the one for mark 15. The file keeps
                     // that mark, so it alone brings no warning.
                     AddItem({{MarkCategory, 16384}});
                 },
                 {}},
        LossCase{"Mark15AndMark1",
                 [] {
                     // 16384 + 1 sets mark 15 and mark 1 together; the added mark 1 is what is
                     // lost.
                     AddItem({{MarkCategory, 16385}});
                 },
                 {Marks}},
        LossCase{"ExternalId", [] { ExternalIds(AddItem({})) = "  X-1"; }, {"All external ID numbers."}},
        LossCase{"BlankExternalId", [] { ExternalIds(AddItem({})) = "   "; }, {}},
        LossCase{"NoteOfMark1", [] { NoteTexts(1, 1) = "front"; }, {MarkNotes}},
        LossCase{"NoteOfMark14", [] { NoteTexts(1, 14) = "back"; }, {MarkNotes}},
        LossCase{"NoteOfMark15Kept", [] { NoteTexts(1, 15) = "kept"; }, {}},
        LossCase{"Purpose400", [] { gHX(PurposeList) = 400; }, {}},
        LossCase{"Purpose401", [] { gHX(PurposeList) = 401; }, {"The last  1 items on the Purpose list."}},
        LossCase{
            "EveryCappedList",
            [] {
                // These four lists hold 150 names in the file, so the lines count 151 - 150 = 1,
                // 160 - 150 = 10, 2000 - 150 = 1850 and 152 - 150 = 2. The lines come in the order
                // of this block.
                gHX(PositionList) = 151;
                gHX(ColorList) = 160;
                gHX(InstrumentTypeList) = 2000;
                gHX(CircuitNameList) = 152;
            },
            {"The last  1 items on the Positions list.", "The last  10 items on the Colors list.",
             "The last  1850 items on the Instrument Types list.", "The last  2 items on the Circuit Names list."}},
        LossCase{"Lights2001", [] { gTN = 2001; }, {}},
        LossCase{"Lights2002", [] { gTN = 2002; }, {" 1 of your  2001 lights."}},
        LossCase{
            "FluorescentInSystemC",
            [] {
                // One range is enough for two lines here: one because it lies outside system A,
                // one because of its type.
                gHD(SystemC) = 1;
                DimmerRanges(SystemC)(1, RangeType) = 3;
            },
            {"All Control information for systems B-F.", "Dimmer types other than Dimmer, Non-Dim, and Peripheral."}},
        LossCase{"PeripheralInSystemA",
                 [] {
                     // The counterpart of the case above: one range as well, but in system A and
                     // of a type the file knows, so neither line appears.
                     gHD(SystemA) = 1;
                     DimmerRanges(SystemA)(1, RangeType) = 2;
                 },
                 {}},
        LossCase{"ThirtyRangesInSystemA", [] { gHD(SystemA) = 30; }, {}},
        LossCase{"ThirtyOneRangesInSystemA", [] { gHD(SystemA) = 31; }, {"One or more of your dimmer ranges."}},
        LossCase{"PhaseAndMultiplexing",
                 [] {
                     // Good entries bring no status line, so the phase and multiplexing lines
                     // stand alone. The count has to be set too, since details beyond it are
                     // ignored.
                     Entries(2, StatusGood);
                     DimmerDetails(1, DetailPhase) = 2;
                     DimmerDetails(2, DetailMultiplexed) = -1;
                 },
                 {"Dimmer phase information.", "Dimmer multiplexing information."}},
        LossCase{"PhaseBeyondTheEntries", [] { DimmerDetails(1, DetailPhase) = 2; }, {}},
        LossCase{"Bad100", [] { Entries(100, StatusBad); }, {}},
        LossCase{"Bad101", [] { Entries(101, StatusBad); }, {Status}},
        LossCase{"NonExistent",
                 [] {
                     // Three entries are far below the hundred bad ones that pass in Bad100, so a
                     // missing dimmer brings the line by its status and not by the count.
                     Entries(3, StatusGood);
                     DimmerDetails(3, DetailStatus) = StatusMissing;
                 },
                 {Status}},
        LossCase{"PositionNote",
                 [] {
                     // The note sits on slot 2, the last name listed. The next case sets a note on
                     // a slot the list does not reach, and that one brings no line.
                     FillNames(PositionList, {"FOH", "1st Elec"});
                     PositionNotes(2) = "pipe";
                 },
                 {"Your position notes."}},
        LossCase{"PositionNoteBeyondTheList", [] { PositionNotes(3) = "old"; }, {}},
        LossCase{"CircuitNote",
                 [] {
                     // Circuit notes follow the list in the same way, so a name is filled in
                     // before its note is given.
                     FillNames(CircuitNameList, {"SR"});
                     CircuitNotes(1) = "wall";
                 },
                 {"Your circuit notes."}},
        LossCase{"DeviceType",
                 [] {
                     FillNames(InstrumentTypeList, {"Mover"});
                     TypeDetails(1, TypeKind) = 1;
                 },
                 {"Instrument device types."}},
        LossCase{"FrameSlot20Kept", [] { FrameSizes(20, 0) = 750; }, {}},
        LossCase{"FrameSlot21", [] { FrameSizes(21, 1) = 750; }, {Frames}},
        LossCase{"ColorSheet", [] { FrameSizes(ColorSheetSlot, 0) = 2000; }, {Frames}},
        LossCase{"DmxUniverseAlone", [] { DmxUniverses(SystemA)(0, 1) = 512; }, {"Your DMX Universe settings"}},
        LossCase{"DmxUniverseOfSystemF", [] { DmxUniverses(LastSystem)(9, 0) = 1; }, {"Your DMX Universe settings"}}),
    [](const auto& row) { return std::string(row.param.name); });

namespace {

class WarningList : public ShowTables {
protected:
    // Runs also after a failed assertion, so the window is let go even if the test stopped before
    // its own release and does not stay loaded for the next one.
    void TearDown() override {
        ReleaseWindow<LoseThingsWnd>();
        ShowTables::TearDown();
    }
};

}  // namespace

TEST_F(WarningList, EndsEveryLineAndShowsFromTheTop) {
    // DropWhatEveryNewShowLoses is not called here, so the ratings and the color sheet size add
    // their lines to those for the mark, the channel and the universe: five in all.
    AddItem({{MarkCategory, 3}, {ChannelCategory, 10000}});
    DmxUniverses(SystemA)(0, 0) = 1;
    TheLoseThingsWnd().Load();
    // Text from an earlier filling must be replaced; if the lines were appended, this would stand
    // at the top of the comparison below.
    TheLoseThingsWnd().LoseThingsTxt.SetText("left from before");
    Init::FillLoseWnd();
    EXPECT_EQ(TheLoseThingsWnd().LoseThingsTxt.Text(), Channels + "\r\n" + Marks + "\r\n" + Voltages + "\r\n" + Frames +
                                                           "\r\n" + "Your DMX Universe settings\r\n");
    EXPECT_EQ(TheLoseThingsWnd().LoseThingsTxt.SelStart(), 0);
    // The open flag reads -1 while the window is loaded and drops to 0 at the release below.
    EXPECT_EQ(WindowOpen(LoseThingsWnd::WindowNumber), -1);
    ReleaseWindow<LoseThingsWnd>();
    EXPECT_EQ(WindowOpen(LoseThingsWnd::WindowNumber), 0);
}

namespace {

// The open show's file name and the name the save dialog has to propose for it.
struct NameCase {
    const char* name;
    const char* show;
    const char* offered;
};

// Drives the whole export from the menu handler. A test builds the show, takes ShowState, calls
// RunExport and compares with a second ShowState. Marks, undo and the save flag are part of that
// state because the export reworks the open tables and has to put them back.
class Ver2Road : public ShowTables {
protected:
    void TearDown() override {
        ReleaseWindow<LoseThingsWnd>();
        ShowTables::TearDown();
    }
    // Positions with a free slot below a used one, a name no unit uses, a
    // unit with a Color and a Template, and data in Text 1, which the file
    // loses.
    void BuildShow() {
        // The show file's save time stays put between the two readings.
        pf::SetTestClock({2026, 5, 4, 10, 0, 0});
        DocNames(DocShow) = "Show.qw3";
        // FOH and 1st Elec are in slots 1 and 3. The file gets 1st Elec in slot 2, while the open
        // show must still have it in slot 3 afterwards.
        FillNames(PositionList, {"FOH", "", "1st Elec"});
        FillNames(PurposeList, {"Unused", "Wash"});
        FillNames(ColorList, {"R02"});
        FillNames(TemplateList, {"G1"});
        FillNames(Text1Category - FirstListCategory, {"Note"});
        AddItem({{ChannelCategory, 10},
                 {PositionCategory, 3},
                 {PurposeCategory, 2},
                 {ColorCategory, 1},
                 {TemplateCategory, 1},
                 {Text1Category, 1}});
        AddItem({{ChannelCategory, 20}, {PositionCategory, 1}});
        PositionNotes(3) = "pipe note";
        ListMarks(PositionList, 3) = -1;
        UndoKind = 1;
        // Every unit has its ID before the show's state is first taken.
        File4::ShowFileBytes();
        // Both marks are cleared last, after the steps that fill the tables, so a mark seen later
        // comes from the export.
        ShowChanged = 0;
        DocDirty(DocShow) = 0;
    }
    // The show as saved, its change marks and what no show file holds.
    std::string ShowState() {
        std::string state = File4::ShowFileBytes();
        // Goes through to MaxPhrases and not just to the highest slot in use, so a mark left
        // behind by a compaction is seen wherever it ends up.
        for (int slot = 0; slot <= MaxPhrases; ++slot) state += std::to_string(ListMarks(PositionList, slot));
        return state + "|" + std::to_string(ShowChanged) + std::to_string(DocDirty(DocShow)) +
               std::to_string(UndoKind) + "|" + std::to_string(SaveInProgress);
    }
    // File > Export > Qwendolrake 2... answered with the path; the user's
    // part in the warnings window, when it opens.
    void RunExport(const std::string& path, const std::function<void(LoseThingsWnd&)>& user = nullptr) {
        // The handler asks for its answers while it runs, so they have to be queued before it is
        // called. An empty path stands for Cancel.
        pf::script::QueueDialogAnswer(path.empty() ? pf::DialogAnswer::Cancel() : pf::DialogAnswer::File(path));
        // Without a user step nothing is queued for the warnings window; tests that pass none
        // expect the window not to open.
        if (user)
            pf::script::QueueModal([user](pf::Form& f) {
                // A cast to a reference throws when another kind of window opens, so the test
                // fails there instead of acting on the wrong form.
                auto& w = dynamic_cast<LoseThingsWnd&>(f);
                EXPECT_EQ(w.Caption(), "Version 2 Export Warnings");
                // A backward search from position 0 can match at the start alone, so this checks
                // that the text begins with the Text 1 line. A show used with a user step
                // therefore needs data in Text 1 and no loss that is listed earlier.
                EXPECT_EQ(w.LoseThingsTxt.Text().rfind("Data in the Text 1 column.\r\n", 0), 0u);
                user(w);
            });
        Export::Qwendolrake2Item_Click();
        // However the user left the window, it must be unloaded once the handler returns.
        EXPECT_FALSE(LoadedWindow<LoseThingsWnd>());
    }
    // The name offered for Show.qw3, with its blank before the extension. DoNotSave compares the
    // stored export name with the same text.
    std::string Path() const { return Folder() + "Show (Ver2) .qw2"; }
    // The show's state as before, or the first line that differs.
    static void ExpectUnchanged(const std::string& before, const std::string& after) {
        // Walks both texts while they agree and counts line ends on the way. At the end, at is the
        // first difference or the length of the shorter text, so both sizes equal it just when the
        // texts are the same, and substr(at, 60) stays within either text.
        std::size_t line = 0, at = 0;
        while (at < before.size() && at < after.size() && before[at] == after[at])
            if (before[at++] == '\n') ++line;
        EXPECT_EQ(before.size(), at) << "line " << line << ": \"" << before.substr(at, 60) << "\" became \""
                                     << after.substr(at, 60) << "\"";
        EXPECT_EQ(after.size(), at) << "line " << line;
    }
};

class OfferedName : public Ver2Road, public ::testing::WithParamInterface<NameCase> {};

}  // namespace

TEST_P(OfferedName, ComesFromTheShowAndCancelChangesNothing) {
    BuildShow();
    DocNames(DocShow) = GetParam().show;
    // A name and folder from an earlier export, to show that a cancelled dialog does not overwrite
    // them.
    DocNames(DocVersion2Export) = "Earlier.qw2";
    DocFolders(DocVersion2Export) = Folder();
    const std::string before = ShowState();
    RunExport("");
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    const pf::DialogAsked& asked = pf::script::Dialogs()[0];
    EXPECT_EQ(asked.kind, pf::DialogKind::Save);
    EXPECT_EQ(asked.settings.dialogTitle, "Export as QW2");
    EXPECT_EQ(asked.settings.fileName, GetParam().offered);
    EXPECT_EQ(asked.settings.filter, "Qwendolrake 2|*.qw2");
    EXPECT_EQ(asked.settings.flags, 2054);
    ExpectUnchanged(before, ShowState());
    // These two are compared on their own because the state taken above is meant for the show, not
    // for where its export goes.
    EXPECT_EQ(DocNames(DocVersion2Export), "Earlier.qw2");
    EXPECT_EQ(DocFolders(DocVersion2Export), Folder());
}

// An extension spelled .qw3, .QW3 or .Qw3 is replaced by \" (Ver2) .qw2\". Other spellings count
// as part of the name and get \" Ver 2\" added, so Show.qW3 becomes \"Show.qW3 Ver 2\" and an
// untitled show is left with \" Ver 2\" and its leading blank.
INSTANTIATE_TEST_SUITE_P(Names, OfferedName,
                         ::testing::Values(NameCase{"LowerCase", "Show.qw3", "Show (Ver2) .qw2"},
                                           NameCase{"UpperCase", "Show.QW3", "Show (Ver2) .qw2"},
                                           NameCase{"Capital", "Show.Qw3", "Show (Ver2) .qw2"},
                                           NameCase{"OtherMix", "Show.qW3", "Show.qW3 Ver 2"},
                                           NameCase{"NoExtension", "Show", "Show Ver 2"},
                                           NameCase{"Untitled", "", " Ver 2"}),
                         [](const auto& row) { return std::string(row.param.name); });

namespace {

struct NoSaveCase {
    const char* name;
    std::function<void(LoseThingsWnd&)> user;
};

class DoNotSave : public Ver2Road, public ::testing::WithParamInterface<NoSaveCase> {};

}  // namespace

// Each case leaves the warnings window another way after a file was picked. By then the path is
// known, so the file's absence shows that writing waits for the user's go-ahead.
TEST_P(DoNotSave, WritesNothingAndLeavesTheShow) {
    BuildShow();
    const std::string before = ShowState();
    RunExport(Path(), [](LoseThingsWnd& w) {
        EXPECT_EQ(WindowOpen(LoseThingsWnd::WindowNumber), -1);
        GetParam().user(w);
    });
    EXPECT_FALSE(pf::PathExists(Path()));
    ExpectUnchanged(before, ShowState());
    EXPECT_EQ(ShowChanged, 0);
    // The name and folder picked in the dialog stay stored although nothing was written; only a
    // cancelled dialog leaves the earlier ones.
    EXPECT_EQ(DocNames(DocVersion2Export), "Show (Ver2) .qw2");
    EXPECT_EQ(DocFolders(DocVersion2Export), Folder());
    EXPECT_EQ(WindowOpen(LoseThingsWnd::WindowNumber), 0);
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, DoNotSave,
    ::testing::Values(NoSaveCase{"Escape", [](LoseThingsWnd& w) { pf::user::Key(w, pf::vbKeyEscape); }},
                      NoSaveCase{"Button", [](LoseThingsWnd& w) { pf::user::Click(w.Ver2NOSaveBtn); }},
                      NoSaveCase{"WindowManagerClose", [](LoseThingsWnd& w) { pf::user::CloseBox(w); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Ver2Road, GoAheadWritesTheCompactedShowWithItsTemplatesJoined) {
    BuildShow();
    const std::string before = ShowState();
    // Return goes ahead with the save, the opposite of Escape in the cases above.
    RunExport(Path(), [](LoseThingsWnd& w) { pf::user::Key(w, pf::vbKeyReturn); });
    ASSERT_TRUE(pf::PathExists(Path()));
    // Has to come before the steps below, which compact and prune the open show itself and so
    // change it for good.
    ExpectUnchanged(before, ShowState());

    // The writer's bytes for the show compacted and its templates joined by hand.
    for (int16_t list = 0; list < PhraseListCount; ++list) {
        // The order of these calls decides the bytes. Compaction comes before the pruning of
        // unused names, and the templates are joined after all lists are done; another order would
        // leave names in other slots than the export does.
        Export::CompressList(list);
        QW2::HardToSorted(list);
        qw::Unused(list, -1);
    }
    ASSERT_EQ(Display2::CombineColorTemp(), -1);
    EXPECT_EQ(pf::ReadAll(Path()), File::Ver2FileBytes());

    // Reading the file puts its show into the tables in place of the open one, so from here on the
    // checks see what the file holds.
    ASSERT_EQ(File::FNGetVer2File("Show (Ver2) .qw2", Folder()), -1);
    EXPECT_EQ(Slots(PositionList, 2), (std::vector<std::string>{"FOH", "1st Elec"}));
    EXPECT_EQ(gHX(PositionList), 2);
    // Slot 1 stays blank and Wash is not moved down to it: the unused name was dropped after the
    // compaction, and the gap it left is not closed again.
    EXPECT_EQ(Trimmed(1, PurposeList), "");
    EXPECT_EQ(PhraseText(ItemTable(0, PositionCategory), PositionList), "1st Elec");
    EXPECT_EQ(PhraseText(ItemTable(0, PurposeCategory), PurposeList), "Wash");
    // The file has no column for templates, so the color name carries the template after \",T:\".
    // This reader call leaves the two joined.
    EXPECT_EQ(PhraseText(ItemTable(0, ColorCategory), ColorList), "R02,T:G1");
    EXPECT_EQ(PhraseText(ItemTable(1, PositionCategory), PositionList), "FOH");
}

TEST_F(Ver2Road, NothingLostWritesAtOnceWithoutTheWindow) {
    BuildShow();
    // Text 1, the position note and the new show's ratings and sheet size all have to go; any one
    // of them left would bring a warning line.
    ItemTable(0, Text1Category) = 0;
    PositionNotes(3).clear();
    DropWhatEveryNewShowLoses();
    // Checks the ground the test stands on: with a loss left the window would open, and no answer
    // for it is queued.
    ASSERT_EQ(Init::Version2Losses(), std::vector<std::string>{});
    const std::string before = ShowState();
    RunExport(Path());
    EXPECT_TRUE(pf::PathExists(Path()));
    ExpectUnchanged(before, ShowState());
}

// A show whose Circuit Name list runs past what the file holds: the names
// the file drops take their references with them, so the file reopens
// without a list to repair and with every name it kept.
TEST_F(Ver2Road, NamesPastAListsLimitGoWithTheirReferences) {
    // File > Open reaches the version-2 reader through this hook, so it is set before the export
    // is reopened below and put back to null at the end.
    File4::Roads().readVer2Show = [](const std::string& name, const std::string& folder) {
        return File::FNGetVer2File(name, folder);
    };
    WriteBytes(Folder() + "show200.qw3", GoldenBytes("show200.qw3"));
    File5::OpenMenuItem(Folder() + "show200.qw3");
    ASSERT_EQ(gTN, 200);
    // 182 names against the 150 the file holds leave 32 over, the number the warning has to give.
    ASSERT_EQ(gHX(CircuitNameList), 182);
    std::vector<std::string> names;
    std::set<int> usedSlots;
    for (int item = 0; item < gTN; ++item) {
        names.push_back(PhraseText(ItemTable(item, CircuitNameCategory), CircuitNameList));
        usedSlots.insert(ItemTable(item, CircuitNameCategory));
    }
    // Slot 0 means that an item has no circuit name, so it must not use up one of the 150 places.
    usedSlots.erase(0);
    // The file keeps the first 150 names the units use, in slot order.
    std::set<std::string> kept;
    // The set of slots runs in ascending order, which gives the slot order the file cuts by. The
    // size test stops taking names once 150 different ones are in.
    for (const int slot : usedSlots)
        if (kept.size() < 150) kept.insert(PhraseText(slot, CircuitNameList));
    std::vector<std::string> keptOrder;
    // Display order can differ from slot order, so the kept names are listed again as the open
    // show displays them. This has to be read before the reopened file replaces the tables.
    for (const std::string& name : DisplayOrder(CircuitNameList))
        if (kept.count(name) > 0) keptOrder.push_back(name);

    // The answers are queued here directly because RunExport expects the warnings to begin with
    // the Text 1 line, which belongs to the show of BuildShow.
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Path()));
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = dynamic_cast<LoseThingsWnd&>(f);
        // The number is printed with a leading blank of its own, hence two blanks before 32.
        EXPECT_NE(w.LoseThingsTxt.Text().find("The last  32 items on the Circuit Names list.\r\n"), std::string::npos);
        pf::user::Click(w.Ver2SaveBtn);
    });
    Export::Qwendolrake2Item_Click();
    ASSERT_TRUE(pf::PathExists(Path()));

    // The one note an older show brings; a list to repair would bring another.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    // Counted just before the reopening, so that the next check sees the messages of that step
    // alone: exactly one more.
    const std::size_t before = pf::script::Messages().size();
    File5::OpenMenuItem(Path());
    ASSERT_EQ(gTN, 200);
    ASSERT_EQ(pf::script::Messages().size(), before + 1);
    EXPECT_EQ(pf::script::Messages().back().prompt, "Templates have been moved\r\ninto their own column.");
    for (int item = 0; item < gTN; ++item) {
        // An item whose name was kept must find it again, whatever slot it is in now. One whose
        // name was dropped must hold 0, since its old slot number would point past the list or at
        // another name.
        if (kept.count(names[std::size_t(item)]) > 0)
            EXPECT_EQ(PhraseText(ItemTable(item, CircuitNameCategory), CircuitNameList), names[std::size_t(item)]);
        else EXPECT_EQ(ItemTable(item, CircuitNameCategory), 0) << names[std::size_t(item)];
    }
    EXPECT_EQ(DisplayOrder(CircuitNameList), keptOrder);
    File4::Roads().readVer2Show = nullptr;
}

namespace {

struct PendingCase {
    const char* name;
    const char* typed;  // into the shown Show Title window; nullptr: untouched
    // The change mark expected after the export: -1 when a typed title went into the show, 0 when
    // the window was merely open.
    int16_t changed;
};

class PendingTitle : public Ver2Road, public ::testing::WithParamInterface<PendingCase> {
protected:
    void TearDown() override {
        ReleaseWindow<ShowTitleWnd>();
        Ver2Road::TearDown();
    }
};

}  // namespace

// An edit waiting in an open window reaches the file, and the show with it;
// a window merely open changes nothing.
TEST_P(PendingTitle, ReachesTheFileOnlyWhenTyped) {
    BuildShow();
    // Everything the file would lose is taken out, so the export runs through without the warnings
    // window and the title is the one thing under test.
    ItemTable(0, Text1Category) = 0;
    PositionNotes(3).clear();
    DropWhatEveryNewShowLoses();
    ShowInfo(1) = "Hamlet";
    TheShowTitleWnd().OpenFromSetupMenu();
    // Changes the text in the window and nothing else; ShowInfo(1) still reads Hamlet until the
    // export takes the waiting edit over.
    if (GetParam().typed) TheShowTitleWnd().ShowTitleEF.SetText(GetParam().typed);
    RunExport(Path());
    const std::string title = GetParam().typed ? GetParam().typed : "Hamlet";
    // The title is the file's third line.
    const std::string bytes = pf::ReadAll(Path());
    // The inner find gives the end of the first line and + 2 the start of the second; the outer
    // find and its + 2 do the same for the third.
    const std::size_t third = bytes.find("\r\n", bytes.find("\r\n") + 2) + 2;
    // The line end is part of the comparison, so a longer title that merely starts the same way
    // does not pass.
    EXPECT_EQ(bytes.substr(third, title.size() + 2), title + "\r\n");
    EXPECT_EQ(ShowInfo(1), title);
    EXPECT_EQ(ShowChanged, GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(Windows, PendingTitle,
                         ::testing::Values(PendingCase{"Untouched", nullptr, 0}, PendingCase{"Typed", "Macbeth", -1}),
                         [](const auto& row) { return std::string(row.param.name); });

// With all color slots named and in use, pruning frees none, and the joined name for item 0, C1
// with template G1, finds no room. The export has to give up after it has already reworked the
// lists.
TEST_F(Ver2Road, AFullColorListWritesNoFile) {
    BuildShow();
    std::vector<std::string> colors;
    for (int slot = 1; slot <= MaxPhrases; ++slot) colors.push_back("C" + std::to_string(slot));
    FillNames(ColorList, colors);
    // Starts at 2 because the first item of BuildShow already uses color slot 1.
    for (int slot = 2; slot <= MaxPhrases; ++slot) AddItem({{ColorCategory, slot}});
    const std::string before = ShowState();
    // Two boxes come up, one for the full list and one for the file that was not saved, so two
    // answers are queued before the run.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    RunExport(Path(), [](LoseThingsWnd& w) { pf::user::Click(w.Ver2SaveBtn); });
    EXPECT_FALSE(pf::PathExists(Path()));
    // The failure comes after the go-ahead, with the lists already compacted, so this shows that
    // the way out through an error restores the show as well.
    ExpectUnchanged(before, ShowState());
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nNo more room for Color");
    EXPECT_EQ(pf::script::Messages()[1].prompt, "Sorry!\r\nThe Version 2 file wasn't saved.");
}

}  // namespace version2_export_test
