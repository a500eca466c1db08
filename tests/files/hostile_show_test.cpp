// tests/files/hostile_show_test.cpp: show files someone else made. Each
// counted section of the small show damaged five ways, and the damaged files
// once reported, opened through File > Open: a show opens whole or is
// refused with the show in memory kept exactly, and nothing is written
// outside the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/text_edits.h"
#include "files/open_save.h"
#include "files/save_show.h"
#include "files/show_file_reader.h"
#include "model/clear_show.h"
#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "show_samples.h"
#include "state/code_numbers.h"
#include "state/error_state.h"
#include "state/file_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/reset.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/type_kinds.h"
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "support/show_builder.h"
#include "support/show_damage.h"
#include "worksheet/DisplayWnd.h"

namespace hostile_show_test {

namespace {

std::string DataFolder() { return std::string(QW_TEST_DATA) + "/files/"; }

// No error window opened, and none wrote its report.
void ExpectNoErrorReported() {
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    EXPECT_FALSE(std::filesystem::exists(pf::ProgramFolder() + "Errors.log"));
}

std::string CouldNotOpen(const std::string& name) {
    return "\"" + name + "\"\r\ncould not be opened!\r\nIt may be damaged or not\r\na Qwendolrake Version 3 file.";
}

enum class Outcome {
    Refused,        // the structure error
    TooBig,         // the too-big refusal
    DimmersErased,  // read, without the dimmers, with their warning
    Read,           // read without a word: a text where a number stands reads 0
};

struct Section {
    const char* name;
    const char* header;       // the count follows it
    const char* pastMaximum;  // a count one past what the section allows
    Outcome overMaximum;
    Outcome negative;
    Outcome text;
};

enum class Damage { PastMaximum, Negative, PastSixteenBits, Text, Cut };
constexpr const char* DamageNames[] = {"PastMaximum", "Negative", "PastSixteenBits", "Text", "Cut"};

// Every section of the current format that carries a count.
constexpr Outcome R = Outcome::Refused;
constexpr Section HostileSections[] = {
    {"ShowInfo", "** Show Info:", " 32768 ", R, R, R},
    {"Vocabulary", "** Vocabulary:", " 40 ", R, R, R},
    {"Interpretations", "** Interpretations:", " 22 ", R, R, R},
    {"CategoryHighest", "** Category Highest:", " 10 ", R, R, R},
    {"Frames", "** Frame & Equipment Info:", " 106 ", R, R, R},
    {"Items", "** Item Info:", " 5000 ", Outcome::TooBig, R, R},
    // Dimmer data past its bounds is erased and the rest read.
    {"Control", "** Control:", " 6 ", Outcome::DimmersErased, Outcome::DimmersErased, R},
    {"LockFlags", "** Position Lock Flags:", " 2001 ", R, R, R},
    {"PositionNotes", "** Position Notes:", " 3 ", R, R, R},
    // Its count is 0, which a text also reads as.
    {"CircuitNotes", "** Circuit Notes:", " 3 ", R, R, Outcome::Read},
    {"Footnotes", "** Footnotes:", " 101 ", R, R, R},
    {"MarkNotes", "** Mark Notes:", " 16 ", R, R, R},
    {"FunctionKeys", "** Function Keys:", " 10 ", R, R, R},
    {"FocusCharts", "** 2 Focus Charts:", " 2001 ", R, R, R},
    {"HeaderOverrides", "** Page Header Overrides:", " 11 ", R, R, R},
    // The universe counts are checked, never counted on.
    {"Universes", "** DMX Universes:", " 6 ", R, R, Outcome::Read},
    {"UniverseLabels", "** DMX Universe Labels:", " 6 ", R, R, Outcome::Read},
};

// The small show open, with marks of its own; a refused file must leave it.
class OpenSmallShow : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        UseGoldenSetup();
    }
    // The show in memory: the small show with marks of its own, and ratings
    // that emptying a show would put back.
    void PutOpenShow() {
        ASSERT_EQ(File::FNGetVer3File("small_show.qw3", DataFolder()), -1);
        ShowInfo(1) = "The open show";
        ItemTable(0, 1) = 990;
        LastLayoutUsed = "Kept.qwl";
        DefaultCircuitAmps = 15;
        DefaultTwoferAmps = 25;
        before_ = Saved();
    }
    std::string Saved() {
        EXPECT_EQ(File4::FNSaveVer3File("Kept.qw3", Folder(), 0), -1);
        return FileBytes(Folder() + "Kept.qw3");
    }
    void ExpectOpenShowKept() {
        EXPECT_EQ(FirstDifference(Saved(), before_), "");
        EXPECT_EQ(DefaultCircuitAmps, 15);
        EXPECT_EQ(DefaultTwoferAmps, 25);
    }

private:
    std::string before_;
};

class HostileSection : public OpenSmallShow, public ::testing::WithParamInterface<std::tuple<Section, Damage>> {
protected:
    Outcome Expected() const {
        const auto& [section, damage] = GetParam();
        switch (damage) {
            case Damage::PastMaximum: return section.overMaximum;
            case Damage::Negative: return section.negative;
            case Damage::PastSixteenBits: return Outcome::Refused;
            case Damage::Text: return section.text;
            case Damage::Cut: break;
        }
        return Outcome::Refused;
    }
    std::string DamagedBytes() const {
        const auto& [section, damage] = GetParam();
        const std::string after = std::string(section.header) + "\r\n";
        const std::string bytes = GoldenBytes("small_show.qw3");
        switch (damage) {
            case Damage::PastMaximum: return Damaged(bytes, after, section.pastMaximum);
            case Damage::Negative: return Damaged(bytes, after, "-2 ");
            case Damage::PastSixteenBits: return Damaged(bytes, after, " 99999 ");
            case Damage::Text: return Damaged(bytes, after, "many");
            case Damage::Cut: break;
        }
        // The count stays and nothing follows it.
        const std::size_t at = bytes.find(after);
        return bytes.substr(0, bytes.find("\r\n", at + after.size()) + 2);
    }
};

TEST_P(HostileSection, IsRefusedWholeOrReadWhole) {
    PutOpenShow();
    WriteBytes(Folder() + "Hostile.qw3", DamagedBytes());
    const Outcome outcome = Expected();
    if (outcome != Outcome::Read) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    const int16_t read = File::FNGetVer3File("Hostile.qw3", Folder());
    const bool accepted = outcome == Outcome::Read || outcome == Outcome::DimmersErased;
    EXPECT_EQ(read, accepted ? -1 : 0);
    const char* message = outcome == Outcome::TooBig          ? TooBigText
                          : outcome == Outcome::DimmersErased ? Dimmers
                          : outcome == Outcome::Read          ? ""
                                                              : Structure;
    if (*message) {
        ASSERT_EQ(pf::script::Messages().size(), 1u);
        EXPECT_EQ(pf::script::Messages()[0].prompt, message);
    } else {
        EXPECT_TRUE(pf::script::Messages().empty());
    }
    ExpectNoErrorReported();
    if (!accepted) ExpectOpenShowKept();
}

INSTANTIATE_TEST_SUITE_P(SmallShow, HostileSection,
                         ::testing::Combine(::testing::ValuesIn(HostileSections),
                                            ::testing::Values(Damage::PastMaximum, Damage::Negative,
                                                              Damage::PastSixteenBits, Damage::Text, Damage::Cut)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + DamageNames[int(std::get<1>(row.param))];
                         });

// An interpretation code the program never gives its category leaves the
// category's values without a reading and its commands without a range
// (Rearrange Hookup then moved nothing and still played its success sound).
struct CodeCase {
    const char* name;
    int category;
    const char* code;
    bool read;
};
class InterpretationCode : public OpenSmallShow, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(InterpretationCode, IsReadOnlyWhereTheProgramGivesIt) {
    const CodeCase& c = GetParam();
    PutOpenShow();
    std::string bytes = GoldenBytes("small_show.qw3");
    const std::size_t header = bytes.find("** Interpretations:\r\n");
    ASSERT_NE(header, std::string::npos);
    std::size_t at = header;
    // The header, the count, then one line per category.
    for (int line = 0; line < 2 + c.category; ++line) at = bytes.find("\r\n", at) + 2;
    bytes.replace(at, bytes.find("\r\n", at) - at, c.code);
    WriteBytes(Folder() + "Codes.qw3", bytes);
    if (!c.read) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(File::FNGetVer3File("Codes.qw3", Folder()), c.read ? -1 : 0);
    if (c.read) {
        EXPECT_EQ(Interpretations(c.category), std::stoi(c.code));
        EXPECT_TRUE(pf::script::Messages().empty());
        return;
    }
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, Structure);
    ExpectOpenShowKept();
}

INSTANTIATE_TEST_SUITE_P(Codes, InterpretationCode,
                         ::testing::Values(CodeCase{"ChannelAsAPhrase", ChannelCategory, " 1 ", false},
                                           CodeCase{"NumberAsADimmer", Number1Category, " 11 ", false},
                                           CodeCase{"MarkPastTheLastCode", MarkCategory, " 12 ", false},
                                           CodeCase{"PurposeAsWatts", PurposeCategory, " 3 ", false},
                                           CodeCase{"UnitOrderAsAPhrase", UnitOrderCategory, " 1 ", false},
                                           CodeCase{"NumberInHundredths", Number2Category, " 7 ", true},
                                           CodeCase{"UniverseDimmer", DimmerCategory, " 10 ", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// An instrument type's frame label and kind index their users' tables (the
// counts' label tallies, the type icons); a value past them refuses the file.
struct DetailCase {
    const char* name;
    int linesBefore;  // of the Item Info header: slot 0's rows 5 (1) to 0 (6)
    int row;
    const char* value;
    bool read;
};
class TypeDetail : public OpenSmallShow, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(TypeDetail, IsReadOnlyInsideWhatItsUsersIndex) {
    const DetailCase& c = GetParam();
    PutOpenShow();
    std::string bytes = GoldenBytes("small_show.qw3");
    std::size_t at = bytes.find("** Item Info:\r\n");
    ASSERT_NE(at, std::string::npos);
    for (int line = 0; line < c.linesBefore; ++line) at = bytes.rfind("\r\n", at - 3) + 2;
    bytes.replace(at, bytes.find("\r\n", at) - at, c.value);
    WriteBytes(Folder() + "Types.qw3", bytes);
    if (!c.read) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(File::FNGetVer3File("Types.qw3", Folder()), c.read ? -1 : 0);
    if (c.read) {
        EXPECT_EQ(TypeDetails(0, c.row), std::stoi(c.value));
        return;
    }
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, Structure);
    ExpectOpenShowKept();
}

INSTANTIATE_TEST_SUITE_P(Rows, TypeDetail,
                         ::testing::Values(DetailCase{"KindOther", 1, TypeKind, " 5 ", true},
                                           DetailCase{"KindPastOther", 1, TypeKind, " 6 ", false},
                                           DetailCase{"KindNegative", 1, TypeKind, "-1 ", false},
                                           DetailCase{"LastFrameLabel", 5, TypeFrameLabel, " 104 ", true},
                                           DetailCase{"FrameLabelPastTheLast", 5, TypeFrameLabel, " 105 ", false},
                                           DetailCase{"FrameLabelNegative", 5, TypeFrameLabel, "-3 ", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Through the main window's File > Open, with the program folder inside a
// folder of its own so that a write beside it would show.
class OpenThroughTheMenu : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::MkDir(Home());
        pf::MkDir(Shows());
        pf::SetProgramFolder(Home());
        ResetShowTables();
        UseGoldenSetup();
        // A main window another test left behind lost its place in the reset tables.
        ReleaseWindow<DisplayWnd>();
        TheDisplayWnd().Show();
        std::filesystem::copy_file(DataFolder() + "small_show.qw3", Shows() + "Hamlet.qw3");
        Open(Shows() + "Hamlet.qw3");
        ASSERT_EQ(DocNames(DocShow), "Hamlet.qw3");
        ASSERT_TRUE(pf::script::Messages().empty());
        before_ = Saved();
    }
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
    std::string Home() const { return Folder() + "Program/"; }
    std::string Shows() const { return Folder() + "Shows/"; }
    // Chooses File > Open and the file, noting first what lies outside the program folder.
    void Open(const std::string& path) {
        outside_ = EverythingOutsideTheProgramFolder();
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
        pf::user::ChooseMenu(TheDisplayWnd().OpenItem);
    }
    std::string Saved() {
        EXPECT_EQ(File4::FNSaveVer3File("Kept.qw3", Home(), 0), -1);
        return FileBytes(Home() + "Kept.qw3");
    }
    // Every path under the test's folder but the program folder, with its size.
    std::set<std::string> EverythingOutsideTheProgramFolder() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
            const std::string path = entry.path().string();
            if (path.compare(0, Home().size() - 1, Home(), 0, Home().size() - 1) == 0) continue;
            found.insert(path + (entry.is_regular_file() ? " " + std::to_string(entry.file_size()) : ""));
        }
        return found;
    }
    void ExpectOpenShowKept() {
        EXPECT_EQ(DocNames(DocShow), "Hamlet.qw3");
        EXPECT_EQ(DocFolders(DocShow), Shows());
        EXPECT_EQ(FirstDifference(Saved(), before_), "");
        EXPECT_EQ(EverythingOutsideTheProgramFolder(), outside_);
    }
    // Opens Shows()/Broken.qw3 holding these bytes: refused as damaged, with
    // no error reported, and the open show kept.
    void ExpectRefusedWithoutAnError(const std::string& bytes) {
        WriteBytes(Shows() + "Broken.qw3", bytes);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        Open(Shows() + "Broken.qw3");
        ExpectNoErrorReported();
        ASSERT_EQ(pf::script::Messages().size(), 2u);
        EXPECT_EQ(pf::script::Messages()[0].prompt, Structure);
        EXPECT_EQ(pf::script::Messages()[1].prompt, CouldNotOpen("Broken.qw3"));
        ExpectOpenShowKept();
    }

private:
    std::string before_;
    std::set<std::string> outside_;
};

// Reading gives an item without an ID one and marks the show changed; a
// refusal later in the file takes that back with the rest.
TEST_F(OpenThroughTheMenu, ARefusedFileLeavesTheOpenShowUnchanged) {
    std::string bytes = Damaged(GoldenBytes("small_show.qw3"), "** Item Info:\r\n 1 \r\n 21 \r\n", " 0 ");
    WriteBytes(Shows() + "Broken.qw3", Damaged(bytes, "** Control:\r\n", " 5 ", true));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Open(Shows() + "Broken.qw3");
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, Structure);
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(ShowChanged, 0);
    ExpectOpenShowKept();
}

struct ReportedCase {
    const char* name;
    const char* fixture;
    const char* after;   // the line before the number made too large
    const char* number;  // the number put there
};
class ReportedFile : public OpenThroughTheMenu, public ::testing::WithParamInterface<ReportedCase> {};

TEST_P(ReportedFile, ANumberPastSixteenBitsOrAnyNumberRefusesItWithoutAnError) {
    const ReportedCase& c = GetParam();
    ExpectRefusedWithoutAnError(Damaged(GoldenBytes(c.fixture), c.after, c.number));
}

INSTANTIATE_TEST_SUITE_P(
    Reproductions, ReportedFile,
    ::testing::Values(
        ReportedCase{"FirstLockFlag", "small_show.qw3", "** Position Lock Flags:\r\n 1 \r\n", " 99999 "},
        ReportedCase{"MacFocusChartEntry", "mac_100596.qw3", "** 2 Focus Charts:\r\n 0 \r\n", " 99999 "},
        ReportedCase{"ItemIdPast32Bits", "small_show.qw3", "** Item Info:\r\n 1 \r\n 21 \r\n", " 2147483648 "},
        ReportedCase{"IdCounterPastAnyNumber", "small_show.qw3", "5:06\r\n", " 1e400 "},
        ReportedCase{"ItemChannelBelowAnyNumber", "small_show.qw3", "EXT-1                    \r\n 1 \r\n", "-1e400 "}),
    [](const auto& row) { return std::string(row.param.name); });

// An ID counter at its largest, with an item that has no ID yet: the ID that
// item would be given lies past 32 bits, so the file is refused before any
// error.
TEST_F(OpenThroughTheMenu, AnIdCounterLeavingNoRoomForANewIdIsRefusedWithoutAnError) {
    const std::string bytes = Damaged(GoldenBytes("small_show.qw3"), "5:06\r\n", " 2147483647 ");
    ExpectRefusedWithoutAnError(Damaged(bytes, "** Item Info:\r\n 1 \r\n 21 \r\n", " 0 "));
}

// A counter past the bound the reader takes, or below 0, is no counter the
// program writes.
struct CounterCase {
    const char* name;
    int64_t counter;
};

class IdCounterOutside : public OpenThroughTheMenu, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(IdCounterOutside, RefusesTheFileWithoutAnError) {
    ExpectRefusedWithoutAnError(
        Damaged(GoldenBytes("small_show.qw3"), "5:06\r\n", " " + std::to_string(GetParam().counter) + " "));
}

INSTANTIATE_TEST_SUITE_P(Counters, IdCounterOutside,
                         ::testing::Values(CounterCase{"PastTheBound", int64_t(LargestItemIdCounter) + 1},
                                           CounterCase{"BelowZero", -1}),
                         [](const auto& row) { return std::string(row.param.name); });

// A counter at the bound the reader takes, or just below it: the show opens
// without a word and, given new items and saved, opens again whole with every
// ID its own, round after round.
class IdCounterNearTheBound : public OpenThroughTheMenu, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(IdCounterNearTheBound, SavedWithNewItemsOpensAgainWhole) {
    WriteBytes(Shows() + "Bound.qw3",
               Damaged(GoldenBytes("small_show.qw3"), "5:06\r\n", " " + std::to_string(GetParam().counter) + " "));
    Open(Shows() + "Bound.qw3");
    ASSERT_TRUE(pf::script::Messages().empty());
    ASSERT_EQ(DocNames(DocShow), "Bound.qw3");
    const int items = gTN;
    for (int round = 1; round <= 3; ++round) {
        for (int k = 0; k < 4; ++k) AddItem({{ChannelCategory, int16_t((10 * round + k) * 10)}});
        ASSERT_EQ(File4::SaveCommand(), -1);
        Open(Shows() + "Bound.qw3");
        ExpectNoErrorReported();
        ASSERT_TRUE(pf::script::Messages().empty()) << pf::script::Messages()[0].prompt;
        ASSERT_EQ(gTN, items + 4 * round);
        EXPECT_LE(ItemIdCounter, LargestItemIdCounter);
        std::set<int32_t> ids;
        for (int item = 0; item < gTN; ++item) ids.insert(ItemIds(item));
        EXPECT_EQ(ids.size(), std::size_t(gTN));
        EXPECT_EQ(ids.count(0), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Counters, IdCounterNearTheBound,
                         ::testing::Values(CounterCase{"AtTheBound", LargestItemIdCounter},
                                           CounterCase{"OneBelow", LargestItemIdCounter - 1},
                                           CounterCase{"ThreeBelow", LargestItemIdCounter - 3}),
                         [](const auto& row) { return std::string(row.param.name); });

// A show the read repaired is marked changed once it is open: File > Open of
// it again asks to save it first, and the file saved opens without a word.
struct RepairCase {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    std::vector<std::string> notes;  // what the first open tells
};

class RepairedShow : public OpenThroughTheMenu, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(RepairedShow, IsMarkedChangedAndItsSaveOpensWithoutANote) {
    const RepairCase& c = GetParam();
    WriteBytes(Shows() + "Repaired.qw3", c.damage(GoldenBytes("small_show.qw3")));
    for (std::size_t k = 0; k < c.notes.size(); ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Open(Shows() + "Repaired.qw3");
    ExpectNoErrorReported();
    ASSERT_EQ(DocNames(DocShow), "Repaired.qw3");
    std::vector<std::string> told;
    for (const auto& m : pf::script::Messages()) told.push_back(m.prompt);
    EXPECT_EQ(told, c.notes);
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_EQ(ShowChanged, -1);
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    Open(Shows() + "Repaired.qw3");
    ExpectNoErrorReported();
    ASSERT_EQ(pf::script::Messages().size(), c.notes.size() + 1);
    EXPECT_EQ(pf::script::Messages().back().prompt, "Save \"Repaired.qw3\"\r\nbefore closing?");
    EXPECT_EQ(DocDirty(DocShow), 0);
}

const RepairCase RepairCases[] = {
    {"DuplicateIds",
     [](const std::string& bytes) { return Damaged(bytes, "** Item Info:\r\n 1 \r\n 21 \r\n", " 100002 "); },
     {" 1 Qwendolrake ID's were broken and have been fixed"}},
    {"ItemWithoutId",
     [](const std::string& bytes) { return Damaged(bytes, "** Item Info:\r\n 1 \r\n 21 \r\n", " 0 "); },
     {}},
    {"ListOrder",
     [](const std::string& bytes) { return Damaged(bytes, "** Category Order Pointers:\r\n", " 1 "); },
     {"One or more of the text lists was\r\ncorrupted. The list has been fixed,\r\nbut you should use List "
      "Maintenance\r\nto check the order of all the lists."}},
    {"DimmerData",
     [](const std::string& bytes) { return Damaged(bytes, "** Control:\r\n", " 6 "); },
     {"Caution!\r\nThe dimmer rack information was corrupted\r\nand has been erased.\r\nPlease re-enter it."}},
    {"SystemPastTheLast",
     [](const std::string& bytes) {
         return Damaged(bytes, "EXT-1                    \r\n 1 \r\n 120 \r\n 50 \r\n 1 \r\n 575 \r\n 0 \r\n", " 7 ");
     },
     {}},
    {"FunctionKeysLost",
     [](const std::string& bytes) {
         std::string damaged = bytes;
         damaged.insert(damaged.find("** 2 Focus Charts:"), "stray\r\n");
         return damaged;
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Repairs, RepairedShow, ::testing::ValuesIn(RepairCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Terminate in the error window a half-read file opens: the rescue saves the
// show the user had, with its changes, not what was read of the other file.
// The error: a failure no file can cause, met on the first item.
TEST_F(OpenThroughTheMenu, TerminateDuringAReadRescuesTheShowTheUserHad) {
    ShowInfo(1) = "Hamlet, changed";
    DocDirty(DocShow) = -1;
    const std::string bytes = GoldenBytes("small_show.qw3");
    const std::size_t items = bytes.find("** Item Info:");
    ASSERT_NE(items, std::string::npos);
    WriteBytes(Shows() + "Broken.qw3", bytes);
    const auto linesBefore = std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(items), '\n');
    pf::FailReadingAt(Shows() + "Broken.qw3", int(linesBefore) + 4, pf::ErrInternal);
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    pf::script::QueueModal([](pf::Form& form) { pf::user::Click(*form.FindControl("cmdEnd")); });
    for (int box = 0; box < 3; ++box) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Open(Shows() + "Broken.qw3");
    ASSERT_EQ(pf::script::ProgramEnded(), 0);
    ASSERT_GE(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[1].prompt,
              "Qwendolrake is now terminating - \r\n\r\nYour current show file has been "
              "saved as\r\n" +
                  Shows() +
                  "Rescued Hamlet.qw3\r\n\r\nIt might be "
                  "damaged, so please check it!\r\n");
    ResetShowTables();
    ASSERT_EQ(File::FNGetVer3File("Rescued Hamlet.qw3", Shows()), -1);
    EXPECT_EQ(ShowInfo(1), "Hamlet, changed");
}

// A show that ends before its DMX Universe Labels section was cut: refused,
// and the open show kept.
TEST_F(OpenThroughTheMenu, AShowCutBeforeItsUniverseLabelsIsRefused) {
    const std::string bytes = GoldenBytes("small_show.qw3");
    const std::size_t labels = bytes.find("** DMX Universe Labels:");
    ASSERT_NE(labels, std::string::npos);
    WriteBytes(Shows() + "Cut.qw3", bytes.substr(0, labels));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Open(Shows() + "Cut.qw3");
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, Structure);
    EXPECT_EQ(pf::script::Messages()[1].prompt,
              "\"Cut.qw3\"\r\ncould not be opened!\r\nIt may be damaged or not\r\na Qwendolrake Version 3 file.");
    ExpectOpenShowKept();
}

class ItemCountOfShowInfo : public OpenThroughTheMenu, public ::testing::WithParamInterface<const char*> {};

// The count only sizes the progress; the largest ones still open the show.
TEST_P(ItemCountOfShowInfo, OpensTheShow) {
    // The count follows the seven title lines, the last five empty.
    WriteBytes(Shows() + "Large.qw3",
               Damaged(GoldenBytes("small_show.qw3"), "  Elsinore  \r\n\r\n\r\n\r\n\r\n\r\n", GetParam()));
    Open(Shows() + "Large.qw3");
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    EXPECT_EQ(DocNames(DocShow), "Large.qw3");
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(ShowInfo(1), "Hamlet");
}

INSTANTIATE_TEST_SUITE_P(LargestCounts, ItemCountOfShowInfo, ::testing::Values(" 32749 ", " 32767 "),
                         [](const auto& row) { return "Count" + std::to_string(std::stoi(row.param)); });

// Lists and items' slots damaged. A version-3 show is either refused whole
// with the reader's message, or repaired with the lists' note: each item
// shows the name it showed, a name typed later gets a slot of its own, and
// File > Save writes a show that opens again as it was, without a word.

// The name each item shows in each list, item by item.
std::vector<std::vector<std::string>> ShownNames() {
    std::vector<std::vector<std::string>> shown;
    for (int item = 0; item < gTN; ++item) {
        auto& names = shown.emplace_back();
        for (int category = FirstListCategory; category <= LastListCategory; ++category)
            names.push_back(QW1::FNMakeStringStr(item, category));
    }
    return shown;
}

class DamagedLists : public OpenThroughTheMenu {
protected:
    // The file read alone, as the reader left it for the list checks: the
    // names its items showed before they were repaired.
    std::vector<std::vector<std::string>> NamesShownOnReading(const std::string& name) {
        EXPECT_EQ(File::FNGetVer3File(name, Shows()), -1);
        EXPECT_TRUE(pf::script::Messages().empty());
        DocDirty(DocShow) = 0;
        return ShownNames();
    }
    void ExpectRefused(const std::string& name) {
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        Open(Shows() + name);
        ExpectNoErrorReported();
        ASSERT_EQ(pf::script::Messages().size(), 2u);
        EXPECT_EQ(pf::script::Messages()[0].prompt, Structure);
        EXPECT_EQ(pf::script::Messages()[1].prompt, CouldNotOpen(name));
        ExpectOpenShowKept();
    }
    void ExpectRepaired(const std::string& name) {
        const auto shown = NamesShownOnReading(name);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        Open(Shows() + name);
        ExpectNoErrorReported();
        ASSERT_EQ(pf::script::Messages().size(), 1u);
        EXPECT_EQ(pf::script::Messages()[0].prompt, ListsNote);
        EXPECT_EQ(DocNames(DocShow), name);
        EXPECT_EQ(ShownNames(), shown);
        ExpectEachNameFoundAtItsSlot();
        for (int list = 0; list < PhraseListCount; ++list) ExpectATypedNameLandsAlone(list);
        ExpectSavedShowOpensAsItWas(name);
    }

private:
    // A name an item shows is the one the list finds for it; an item showing
    // none holds no slot a name could be stored in later.
    static void ExpectEachNameFoundAtItsSlot() {
        for (int item = 0; item < gTN; ++item)
            for (int list = 0; list < PhraseListCount; ++list) {
                const int16_t slot = ItemTable(item, FirstListCategory + list);
                const std::string name = QW1::FNMakeStringStr(item, FirstListCategory + list);
                if (name.empty()) {
                    EXPECT_EQ(slot, 0) << "item " << item << " list " << list;
                    continue;
                }
                QW1::FNOneFifty(name, int16_t(list), QW1::LookUpOnly);
                EXPECT_EQ(gHIX, slot) << name;
            }
    }
    static void ExpectATypedNameLandsAlone(int list) {
        const int category = FirstListCategory + list;
        const std::string typed = "Typed " + std::to_string(list);
        const int16_t item = AddTypedItem({{category, typed}});
        EXPECT_EQ(QW1::FNMakeStringStr(item, category), typed);
        for (int other = 0; other < item; ++other)
            EXPECT_NE(QW1::FNMakeStringStr(other, category), typed) << "item " << other;
    }
    void ExpectSavedShowOpensAsItWas(const std::string& name) {
        pf::user::ChooseMenu(TheDisplayWnd().SaveItem);
        const std::string saved = FileBytes(Shows() + name);
        const auto shown = ShownNames();
        const std::size_t told = pf::script::Messages().size();
        Open(Shows() + name);
        EXPECT_EQ(pf::script::Messages().size(), told);
        EXPECT_TRUE(pf::script::ModalWindows().empty());
        EXPECT_EQ(DocNames(DocShow), name);
        EXPECT_EQ(ShownNames(), shown);
        pf::user::ChooseMenu(TheDisplayWnd().SaveItem);
        EXPECT_EQ(FirstDifference(FileBytes(Shows() + name), saved), "");
    }
};

// The files reported: each a show the program wrote with one list or item
// line changed.
struct HostileCase {
    const char* file;
    bool repaired;
};
class HostileVersion3File : public DamagedLists, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileVersion3File, IsRefusedWholeOrRepairedKeepingItsNames) {
    const HostileCase& c = GetParam();
    std::filesystem::copy_file(DataFolder() + c.file, Shows() + c.file);
    if (c.repaired) ExpectRepaired(c.file);
    else ExpectRefused(c.file);
}

INSTANTIATE_TEST_SUITE_P(Reported, HostileVersion3File,
                         ::testing::Values(HostileCase{"v3-color-name-in-slot0-items-past-highest.qw3", true},
                                           HostileCase{"v3-item-names-next-free-slot.qw3", true},
                                           HostileCase{"v3-type-slot0-kind-items-next-free-slot.qw3", true},
                                           HostileCase{"v3-item-names-slot-past-highest.qw3", true},
                                           HostileCase{"v3-item-names-negative-slot.qw3", false},
                                           HostileCase{"v3-item-names-slot-past-table.qw3", false},
                                           HostileCase{"v3-order-names-slot-twice.qw3", true},
                                           HostileCase{"v3-order-position0-names-a-name.qw3", true},
                                           HostileCase{"v3-order-names-slot0-extra-positions.qw3", true},
                                           HostileCase{"v3-notes-locks-details-in-free-slots.qw3", true},
                                           HostileCase{"v3-list-count-99999.qw3", false},
                                           HostileCase{"v3-list-highest-1e400.qw3", false},
                                           HostileCase{"v3-item-count-99999.qw3", false}),
                         [](const auto& row) {
                             std::string name;
                             for (const char* c = row.param.file + 3; *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// A show whose slots holding no name keep a Position's note and lock flag,
// a Circuit Name's note and an Instrument Type's details: repaired with the
// lists' note, and the name typed next into each list
// starts with none of them, but for the type's kind, which a name added
// into the slot after List Maintenance's Remove starts with too.
TEST_F(DamagedLists, NamesTypedIntoSlotsHoldingNoNameInheritNothingTheFileGaveThem) {
    const std::string name = "v3-notes-locks-details-in-free-slots.qw3";
    std::filesystem::copy_file(DataFolder() + name, Shows() + name);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Open(Shows() + name);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, ListsNote);
    const int16_t item = AddTypedItem(
        {{PositionCategory, "New Pipe"}, {TypeCategory, "New Type"}, {CircuitNameCategory, "New Circuit"}});
    // The slots the file gave its notes and details to.
    const int16_t position = ItemTable(item, PositionCategory);
    const int16_t type = ItemTable(item, TypeCategory);
    const int16_t circuit = ItemTable(item, CircuitNameCategory);
    ASSERT_EQ(position, 3);
    ASSERT_EQ(type, 2);
    ASSERT_EQ(circuit, 1);
    EXPECT_EQ(QW2::TrimAll(PositionNotes(position)), "");
    EXPECT_EQ(PositionLockFlags(position), 0);
    EXPECT_EQ(QW2::TrimAll(CircuitNotes(circuit)), "");
    for (int row = TypeStock; row < TypeKind; ++row) EXPECT_EQ(TypeDetails(type, row), 0) << "row " << row;
    EXPECT_EQ(TypeDetails(type, TypeKind), KindMovingLight);
}

// A lock flag past the Position list's last name, as removing a locked
// Position left it in older files: the show opens without a word, and the
// next Position typed keeps no fixed unit order.
TEST_F(OpenThroughTheMenu, ALockFlagOfASlotHoldingNoNameIsDroppedWithoutAWord) {
    // Slots 0 to 3 of a list whose last name stands in slot 2.
    const std::string flags = "** Position Lock Flags:\r\n 1 \r\n 0 \r\n 1 \r\n";
    std::string bytes = GoldenBytes("small_show.qw3");
    const std::size_t at = bytes.find(flags);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, flags.size(), "** Position Lock Flags:\r\n 3 \r\n 0 \r\n 1 \r\n 0 \r\n 1 \r\n");
    WriteBytes(Shows() + "Locked.qw3", bytes);
    Open(Shows() + "Locked.qw3");
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(DocNames(DocShow), "Locked.qw3");
    EXPECT_EQ(DocDirty(DocShow), 0);
    const int16_t item = AddTypedItem({{PositionCategory, "New Pipe"}});
    ASSERT_EQ(ItemTable(item, PositionCategory), 3);
    EXPECT_EQ(PositionLockFlags(3), 0);
}

// Every list damaged each way: a show of two names in each of the ten lists,
// all kept alphabetical, item 0 naming the first of each and item 1 the
// second.
enum class ListDamage {
    ItemAtTheNextFreeSlot,
    ItemPastTheHighestSlot,
    ItemBelowTheTable,
    ItemPastTheTable,
    OrderNamesASlotTwice,
    NameInSlotZeroItemsPastTheHighest,
    PositionZeroNamesAName,
    PositionsPastTheNames,
    HighestPastSixteenBits,
    ShownPastAnyNumber,
};
constexpr const char* ListDamageNames[] = {
    "ItemAtTheNextFreeSlot",  "ItemPastTheHighestSlot", "ItemBelowTheTable",
    "ItemPastTheTable",       "OrderNamesASlotTwice",   "NameInSlotZeroItemsPastTheHighest",
    "PositionZeroNamesAName", "PositionsPastTheNames",  "HighestPastSixteenBits",
    "ShownPastAnyNumber",
};

class DamagedList : public DamagedLists, public ::testing::WithParamInterface<std::tuple<int, ListDamage>> {
protected:
    void SetUp() override {
        DamagedLists::SetUp();
        QW1::ClearSys();
        KeepAlphabetized = (1 << PhraseListCount) - 1;
        for (int list = 0; list < PhraseListCount; ++list)
            FillNames(list, {"B" + std::to_string(list), "A" + std::to_string(list)});
        for (int16_t slot = 1; slot <= 2; ++slot) {
            const int16_t item = AddItem({});
            for (int list = 0; list < PhraseListCount; ++list) ItemTable(item, FirstListCategory + list) = slot;
        }
        ASSERT_EQ(File4::FNSaveVer3File("Lists.qw3", Shows(), 0), -1);
        DocDirty(DocShow) = 0;
        Open(Shows() + "Hamlet.qw3");
        ASSERT_TRUE(pf::script::Messages().empty());
    }
    // The show's lines, the damage done, written back as Damaged.qw3.
    void WriteDamaged() {
        const auto& [list, damage] = GetParam();
        std::vector<std::string> lines;
        const std::string bytes = FileBytes(Shows() + "Lists.qw3");
        for (std::size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(bytes.substr(at, end - at));
        auto after = [&](const char* header) {
            return std::size_t(std::find(lines.begin(), lines.end(), header) - lines.begin()) + 1;
        };
        // Each list holds slots and positions 0 to 2: three lines a list.
        const std::size_t highest = after("** Category Highest:") + 1 + 2 * std::size_t(list);
        const std::size_t phrases = after("** Category Phrases:") + 3 * std::size_t(list);
        const std::size_t order = after("** Category Order Pointers:") + 3 * std::size_t(list);
        // The last index, the field count, then item 0: its ID, External ID and fields.
        const std::size_t itemSlot = after("** Item Info:") + 4 + std::size_t(FirstListCategory + list);
        switch (damage) {
            case ListDamage::ItemAtTheNextFreeSlot: lines[itemSlot] = " 3 "; break;
            case ListDamage::ItemPastTheHighestSlot: lines[itemSlot] = " 7 "; break;
            case ListDamage::ItemBelowTheTable: lines[itemSlot] = "-3 "; break;
            case ListDamage::ItemPastTheTable: lines[itemSlot] = " 2001 "; break;
            case ListDamage::OrderNamesASlotTwice: lines[order + 2] = lines[order + 1]; break;
            case ListDamage::NameInSlotZeroItemsPastTheHighest: {
                // The list holds its slot 0 alone, with a name in it, and so do
                // the tables sized by its highest slot; the items keep slots 1 and 2.
                auto slotZeroAlone = [&](std::size_t slotZero, std::size_t linesPerSlot) {
                    lines.erase(lines.begin() + std::ptrdiff_t(slotZero + linesPerSlot),
                                lines.begin() + std::ptrdiff_t(slotZero + 3 * linesPerSlot));
                };
                if (list == CircuitNameCategory - FirstListCategory) {
                    const std::size_t count = after("** Circuit Notes:");
                    lines[count] = " 0 ";
                    slotZeroAlone(count + 1, 1);
                }
                if (list == PositionList) {
                    const std::size_t count = after("** Position Notes:");
                    lines[count] = " 0 ";
                    slotZeroAlone(count + 1, 1);
                }
                if (list == InstrumentTypeList) {
                    // After the frame sizes' count, their format and 105 pairs;
                    // the last row's line stands between it and the rows.
                    const std::size_t count = after("** Frame & Equipment Info:") + 2 + 2 * 105;
                    lines[count] = " 0 ";
                    slotZeroAlone(count + 2, TypeKind + 1);
                }
                for (std::size_t first :
                     {after("** Category Reverse Pointers:") + 3 * std::size_t(list), order, phrases})
                    slotZeroAlone(first, 1);
                lines[phrases] = "Stray";
                lines[highest] = lines[highest + 1] = " 0 ";
                break;
            }
            case ListDamage::PositionZeroNamesAName: lines[order] = " 1 "; break;
            case ListDamage::PositionsPastTheNames:
                lines[highest] = " 4 ";
                lines.insert(lines.begin() + std::ptrdiff_t(order + 3), {" 0 ", " 0 "});
                break;
            case ListDamage::HighestPastSixteenBits: lines[highest + 1] = " 99999 "; break;
            case ListDamage::ShownPastAnyNumber: lines[highest] = " 1e400 "; break;
        }
        std::string damaged;
        for (const std::string& line : lines) damaged += line + "\r\n";
        WriteBytes(Shows() + "Damaged.qw3", damaged + bytes.substr(bytes.rfind("\r\n") + 2));
    }
};

TEST_P(DamagedList, IsRefusedWholeOrRepairedKeepingItsNames) {
    WriteDamaged();
    switch (std::get<1>(GetParam())) {
        case ListDamage::ItemBelowTheTable:
        case ListDamage::ItemPastTheTable:
        case ListDamage::HighestPastSixteenBits:
        case ListDamage::ShownPastAnyNumber: ExpectRefused("Damaged.qw3"); break;
        default: ExpectRepaired("Damaged.qw3");
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryList, DamagedList,
    ::testing::Combine(::testing::Range(0, PhraseListCount),
                       ::testing::Values(ListDamage::ItemAtTheNextFreeSlot, ListDamage::ItemPastTheHighestSlot,
                                         ListDamage::ItemBelowTheTable, ListDamage::ItemPastTheTable,
                                         ListDamage::OrderNamesASlotTwice,
                                         ListDamage::NameInSlotZeroItemsPastTheHighest,
                                         ListDamage::PositionZeroNamesAName, ListDamage::PositionsPastTheNames,
                                         ListDamage::HighestPastSixteenBits, ListDamage::ShownPastAnyNumber)),
    [](const auto& row) {
        return "List" + std::to_string(std::get<0>(row.param)) + ListDamageNames[int(std::get<1>(row.param))];
    });

}  // namespace

}  // namespace hostile_show_test
