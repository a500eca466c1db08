// tests/files/hostile_show_test.cpp: show files someone else made. Each
// counted section of the small show damaged five ways, and the damaged files
// once reported, opened through File > Open: a show opens whole or is
// refused with the show in memory kept exactly, and nothing is written
// outside the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "files/save_show.h"
#include "files/show_file_reader.h"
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
#include "support/ShowTables.h"
#include "support/expected_messages.h"
#include "worksheet/DisplayWnd.h"

namespace hostile_show_test {

namespace {

std::string DataFolder() { return std::string(QW_TEST_DATA) + "/files/"; }

// The bytes with the line after `after` replaced by `line`; with cut, the
// file ends there.
std::string Damaged(std::string bytes, const std::string& after, const std::string& line, bool cut = false) {
    const std::size_t at = bytes.find(after);
    EXPECT_NE(at, std::string::npos) << after;
    if (at == std::string::npos) return bytes;
    const std::size_t start = at + after.size();
    const std::size_t end = bytes.find("\r\n", start);
    bytes.replace(start, end - start, line);
    if (cut) bytes.resize(bytes.find("\r\n", start) + 2);
    return bytes;
}

// Answers the error window that a number out of its field's range opens.
void ContinueAfterTheErrorWindow() {
    pf::script::QueueModal([](pf::Form& form) { pf::user::Click(*form.FindControl("cmdContinue")); });
}

void ExpectOverflowReported() {
    EXPECT_EQ(pf::script::ModalWindows(), std::vector<std::string>{"frmError"});
    EXPECT_EQ(LastError.procedure, "FNGetVer3File");
    EXPECT_EQ(LastError.module, "File");
    EXPECT_EQ(LastError.number, pf::ErrOverflow);
}

enum class Outcome {
    Refused,        // the structure error
    Overflow,       // the error window, then the structure error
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
    {"ShowInfo", "** Show Info:", " 32768 ", Outcome::Overflow, R, R},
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
            case Damage::PastSixteenBits: return Outcome::Overflow;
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
    if (outcome == Outcome::Overflow) ContinueAfterTheErrorWindow();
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
    if (outcome == Outcome::Overflow) ExpectOverflowReported();
    else EXPECT_TRUE(pf::script::ModalWindows().empty());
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
    const char* after;  // the line before the number made too large
};
class ReportedFile : public OpenThroughTheMenu, public ::testing::WithParamInterface<ReportedCase> {};

TEST_P(ReportedFile, ANumberPastSixteenBitsRefusesItAfterTheErrorWindow) {
    const ReportedCase& c = GetParam();
    WriteBytes(Shows() + "Broken.qw3", Damaged(GoldenBytes(c.fixture), c.after, " 99999 "));
    ContinueAfterTheErrorWindow();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Open(Shows() + "Broken.qw3");
    ExpectOverflowReported();
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, Structure);
    EXPECT_EQ(pf::script::Messages()[1].prompt,
              "\"Broken.qw3\"\r\ncould not be opened!\r\nIt may be damaged or not\r\na Qwendolrake Version 3 file.");
    ExpectOpenShowKept();
}

INSTANTIATE_TEST_SUITE_P(
    Reproductions, ReportedFile,
    ::testing::Values(ReportedCase{"FirstLockFlag", "small_show.qw3", "** Position Lock Flags:\r\n 1 \r\n"},
                      ReportedCase{"MacFocusChartEntry", "mac_100596.qw3", "** 2 Focus Charts:\r\n 0 \r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Terminate in the error window a half-read file opens: the rescue saves the
// show the user had, with its changes, not what was read of the other file.
TEST_F(OpenThroughTheMenu, TerminateDuringAReadRescuesTheShowTheUserHad) {
    ShowInfo(1) = "Hamlet, changed";
    DocDirty(DocShow) = -1;
    WriteBytes(Shows() + "Broken.qw3",
               Damaged(GoldenBytes("small_show.qw3"), "** Position Lock Flags:\r\n 1 \r\n", " 99999 "));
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

}  // namespace

}  // namespace hostile_show_test
