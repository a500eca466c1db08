// tests/platform/files_test.cpp: paths with "\" and letter case, the file
// errors, the safe writer, the read-only attribute, text lines and values,
// the program folder, the lock and the command line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "support/ShowTables.h"
#include "support/file_size_limit.h"
#include "support/raised_error.h"

namespace files_test {

namespace {

void WriteRaw(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

mode_t ModeOf(const std::string& path) {
    struct stat st;
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Root writes through permission bits, so a folder's bits cannot stop it.
bool PermissionsBindUs() { return ::geteuid() != 0; }

class FileRules : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        std::filesystem::create_directory(Folder() + "Settings");
        WriteRaw(Folder() + "Settings/QW3 Settings", "settings\r\n");
    }
    // The settings folder holds its one file and nothing the writer left behind.
    bool OnlyTheSettingsFile() {
        return pf::ListFolder(Folder() + "Settings", "*") == std::vector<std::string>{"QW3 Settings"};
    }
};

struct PathCase {
    const char* name;
    const char* asked;  // under the program folder
    const char* found;  // as on disk, under the program folder
};
class CaseResolution : public FileRules, public ::testing::WithParamInterface<PathCase> {};

TEST_P(CaseResolution, FindsTheEntryThatDiffersOnlyInLetterCase) {
    std::string asked = Folder() + GetParam().asked;
    EXPECT_TRUE(pf::PathExists(asked));
    EXPECT_EQ(pf::ResolvePath(asked), Folder() + GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CaseResolution,
    ::testing::Values(PathCase{"BackslashAndCapitals", "SETTINGS\\QW3 Settings", "Settings/QW3 Settings"},
                      PathCase{"AllLowerCase", "settings/qw3 settings", "Settings/QW3 Settings"},
                      PathCase{"FileNameInCapitals", "Settings\\QW3 SETTINGS", "Settings/QW3 Settings"},
                      PathCase{"MixedSeparators", "SETTINGS/\\QW3 Settings", "Settings/QW3 Settings"},
                      PathCase{"FolderWithTrailingSeparator", "SETTINGS\\", "Settings"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileRules, ProgramFolderPathsWithBackslashesOpenTheFolderTheStartUpMade) {
    EXPECT_EQ(pf::ProgramFolder(), Folder());
    EXPECT_EQ(pf::ReadAll(pf::ProgramFolder() + "SETTINGS\\QW3 Settings"), "settings\r\n");
    pf::LineReader reader(pf::ProgramFolder() + "SETTINGS\\QW3 Settings");
    EXPECT_EQ(reader.ReadLine(), "settings");
}

TEST_F(FileRules, ExactSpellingWinsOverAnotherCase) {
    std::filesystem::create_directory(Folder() + "LAYOUTS");
    std::filesystem::create_directory(Folder() + "Layouts");
    EXPECT_EQ(pf::ResolvePath(Folder() + "LAYOUTS\\x.qwl"), Folder() + "LAYOUTS/x.qwl");
    EXPECT_EQ(pf::ResolvePath(Folder() + "Layouts\\x.qwl"), Folder() + "Layouts/x.qwl");
}

TEST_F(FileRules, NewFileInACaseResolvedFolderKeepsItsOwnSpelling) {
    pf::SafeWrite(Folder() + "SETTINGS\\New Prefs", "p");
    EXPECT_EQ(ReadRaw(Folder() + "Settings/New Prefs"), "p");
    EXPECT_FALSE(std::filesystem::exists(Folder() + "SETTINGS"));
}

TEST_F(FileRules, AccentedNamesAreWindows1252AboveAndCaseFoldedToo) {
    pf::SafeWrite(Folder() + "Caf\xE9.qw3", "x");
    EXPECT_TRUE(std::filesystem::exists(Folder() + "Caf\xC3\xA9.qw3"));  // UTF-8 on disk
    EXPECT_EQ(pf::ListFolder(Folder(), "*.QW3"), std::vector<std::string>{"Caf\xE9.qw3"});
    EXPECT_EQ(pf::ReadAll(Folder() + "CAF\xC9.QW3"), "x");
}

struct ErrorCase {
    const char* name;
    std::function<void(const std::string&)> call;  // given the program folder
    int want;
};
class FileErrors : public FileRules, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(FileErrors, CarryTheNumberOfTheFailure) {
    std::string folder = Folder();
    EXPECT_EQ(RaisedError([&] { GetParam().call(folder); }), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FileErrors,
    ::testing::Values(
        ErrorCase{"EmptyName", [](const std::string&) { pf::ReadAll(""); }, pf::ErrBadFileName},
        ErrorCase{"MissingFile", [](const std::string& f) { pf::ReadAll(f + "nothing.qw3"); }, pf::ErrFileNotFound},
        ErrorCase{"MissingFolder", [](const std::string& f) { pf::ReadAll(f + "NoSuch\\x.qw3"); }, pf::ErrPathNotFound},
        ErrorCase{"WriteIntoMissingFolder", [](const std::string& f) { pf::SafeWrite(f + "NoSuch\\x.qw3", "x"); },
                  pf::ErrPathNotFound},
        ErrorCase{"ReadAFolder", [](const std::string& f) { pf::ReadAll(f + "Settings"); }, pf::ErrPathFileAccess},
        ErrorCase{"WriteOverAFolder", [](const std::string& f) { pf::SafeWrite(f + "Settings", "x"); },
                  pf::ErrPathFileAccess},
        ErrorCase{"LengthOfMissingFile", [](const std::string& f) { pf::FileLen(f + "nothing"); }, pf::ErrFileNotFound},
        ErrorCase{"KillMissingFile", [](const std::string& f) { pf::Kill(f + "nothing"); }, pf::ErrFileNotFound},
        ErrorCase{"KillWildcardMatchingNothing", [](const std::string& f) { pf::Kill(f + "QW Temp*"); },
                  pf::ErrFileNotFound},
        ErrorCase{"MakeExistingFolder", [](const std::string& f) { pf::MkDir(f + "SETTINGS"); }, pf::ErrPathFileAccess},
        ErrorCase{"MakeFolderInMissingFolder", [](const std::string& f) { pf::MkDir(f + "a\\b"); },
                  pf::ErrPathNotFound},
        ErrorCase{"RenameOverExistingFile",
                  [](const std::string& f) {
                      pf::SafeWrite(f + "a", "a");
                      pf::RenameFile(f + "a", f + "settings\\qw3 settings");
                  },
                  58},
        ErrorCase{"RenameMissingFile", [](const std::string& f) { pf::RenameFile(f + "a", f + "b"); },
                  pf::ErrFileNotFound},
        ErrorCase{"ReadOnlyOfMissingFile", [](const std::string& f) { pf::IsReadOnly(f + "nothing"); },
                  pf::ErrFileNotFound},
        ErrorCase{"ReadPastTheEnd", [](const std::string&) { pf::LineReader::FromBytes("").ReadLine(); },
                  pf::ErrReadPastEnd},
        ErrorCase{"ValuePastTheEnd", [](const std::string&) { pf::LineReader::FromBytes(" \r\n ").ReadValue(); },
                  pf::ErrReadPastEnd}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileRules, FolderTestsAndFileLength) {
    EXPECT_TRUE(pf::IsFolder(Folder() + "SETTINGS\\"));
    EXPECT_FALSE(pf::IsFolder(Folder() + "SETTINGS\\QW3 Settings"));
    EXPECT_FALSE(pf::PathExists(Folder() + "nothing"));
    EXPECT_FALSE(pf::PathExists(""));
    EXPECT_EQ(pf::FileLen(Folder() + "settings\\qw3 settings"), 10);
    pf::MkDir(Folder() + "Settings\\Sub");
    EXPECT_TRUE(std::filesystem::is_directory(Folder() + "Settings/Sub"));
}

TEST_F(FileRules, RenameKeepsTheBytesAndMayChangeOnlyTheCase) {
    pf::RenameFile(Folder() + "SETTINGS\\QW3 Settings", Folder() + "Settings\\QW3 SETTINGS");
    EXPECT_EQ(ReadRaw(Folder() + "Settings/QW3 SETTINGS"), "settings\r\n");
    pf::RenameFile(Folder() + "SETTINGS\\QW3 SETTINGS", Folder() + "moved");
    EXPECT_EQ(ReadRaw(Folder() + "moved"), "settings\r\n");
}

TEST_F(FileRules, ListingMatchesWildcardsWithoutRegardToCaseAndSkipsFolders) {
    for (const char* name : {"a.qwl", "B.QWL", "c.txt", "QW Temp1", "qw temp2", "x.qwl.bak"})
        WriteRaw(Folder() + name, "");
    std::filesystem::create_directory(Folder() + "d.qwl");
    using Names = std::vector<std::string>;
    EXPECT_EQ(pf::ListFolder(Folder(), "*.QWL"), (Names{"B.QWL", "a.qwl"}));
    EXPECT_EQ(pf::ListFolder(Folder(), "QW TEMP*"), (Names{"QW Temp1", "qw temp2"}));
    EXPECT_EQ(pf::ListFolder(Folder(), "?.qwl"), (Names{"B.QWL", "a.qwl"}));
    EXPECT_EQ(pf::ListFolder(Folder(), "*.*").size(), 6u);
    EXPECT_EQ(pf::ListFolder(Folder() + "SETTINGS\\", "*"), (Names{"QW3 Settings"}));
    EXPECT_TRUE(pf::ListFolder(Folder() + "NoSuch", "*").empty());
}

TEST_F(FileRules, KillWithAWildcardDeletesEveryMatch) {
    for (const char* name : {"QW Temp1", "qw temp2", "other"}) WriteRaw(Folder() + name, "");
    pf::Kill(Folder() + "qw temp*");
    EXPECT_EQ(pf::ListFolder(Folder(), "*"), std::vector<std::string>{"other"});
}

TEST_F(FileRules, KillRefusesAReadOnlyFile) {
    std::string path = Folder() + "Settings/QW3 Settings";
    pf::SetReadOnly(path, true);
    EXPECT_EQ(RaisedError([&] { pf::Kill(path); }), pf::ErrPathFileAccess);
    EXPECT_TRUE(std::filesystem::exists(path));
}

struct ModeCase {
    mode_t before;
    mode_t readOnly;
};
class ReadOnlyAttribute : public FileRules, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ReadOnlyAttribute, TakesAwayAndGivesBackWriteKeepingTheOtherBits) {
    std::string path = Folder() + "Settings/QW3 Settings";
    ASSERT_EQ(::chmod(path.c_str(), GetParam().before), 0);
    EXPECT_FALSE(pf::IsReadOnly(path));
    pf::SetReadOnly(Folder() + "SETTINGS\\QW3 Settings", true);
    EXPECT_EQ(ModeOf(path), GetParam().readOnly);
    EXPECT_TRUE(pf::IsReadOnly(path));
    pf::SetReadOnly(path, false);
    EXPECT_EQ(ModeOf(path), GetParam().before);
    EXPECT_FALSE(pf::IsReadOnly(path));
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyAttribute,
                         ::testing::Values(ModeCase{0644, 0444}, ModeCase{0600, 0400}, ModeCase{0640, 0440},
                                           ModeCase{0755, 0555}, ModeCase{0704, 0504}));

TEST_F(FileRules, SafeWriteReplacesTheFileWholeAndKeepsItsMode) {
    std::string path = Folder() + "Settings/QW3 Settings";
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    std::string bytes(100000, 'x');
    bytes[5] = '\0';
    pf::SafeWrite(Folder() + "SETTINGS\\QW3 Settings", bytes);
    EXPECT_EQ(ReadRaw(path), bytes);
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_TRUE(OnlyTheSettingsFile());
}

TEST_F(FileRules, SafeWriteOverAReadOnlyFileIsRefusedAndLeavesIt) {
    std::string path = Folder() + "Settings/QW3 Settings";
    pf::SetReadOnly(path, true);
    EXPECT_EQ(RaisedError([&] { pf::SafeWrite(path, "new"); }), pf::ErrPermissionDenied);
    EXPECT_EQ(RaisedError([&] { pf::AppendToFile(path, "new"); }), pf::ErrPermissionDenied);
    EXPECT_EQ(ReadRaw(path), "settings\r\n");
    EXPECT_TRUE(pf::IsReadOnly(path));
    EXPECT_TRUE(OnlyTheSettingsFile());
}

TEST_F(FileRules, SafeWriteThatFailsMidwayLeavesTheOldFileByteForByte) {
    std::string path = Folder() + "Settings/QW3 Settings";
    std::string old(3000, 'o');
    WriteRaw(path, old);
    // A file size limit makes the write itself fail, whoever runs the test.
    int error = 0;
    {
        FileSizeLimit limit(4096);
        error = RaisedError([&] { pf::SafeWrite(path, std::string(100000, 'n')); });
    }

    EXPECT_EQ(error, pf::ErrDiskFull);
    EXPECT_EQ(ReadRaw(path), old);
    EXPECT_TRUE(OnlyTheSettingsFile());
}

TEST_F(FileRules, SafeWriteIntoAReadOnlyFolderFailsAndLeavesTheOldFile) {
    if (!PermissionsBindUs()) GTEST_SKIP() << "root writes into read-only folders";
    std::string path = Folder() + "Settings/QW3 Settings";
    ASSERT_EQ(::chmod((Folder() + "Settings").c_str(), 0555), 0);
    int error = RaisedError([&] { pf::SafeWrite(path, "new"); });
    ::chmod((Folder() + "Settings").c_str(), 0755);
    EXPECT_EQ(error, pf::ErrPermissionDenied);
    EXPECT_EQ(ReadRaw(path), "settings\r\n");
}

TEST_F(FileRules, SafeWriteThroughALinkKeepsTheLink) {
    std::string link = Folder() + "link";
    ASSERT_EQ(::symlink((Folder() + "Settings/QW3 Settings").c_str(), link.c_str()), 0);
    pf::SafeWrite(link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadRaw(Folder() + "Settings/QW3 Settings"), "new");
}

// A save killed midway leaves its hidden temporary file; the next save that
// succeeds in that folder removes it, but never one another save is still
// writing (its writer holds it locked).
TEST_F(FileRules, TheNextSaveRemovesTheTemporaryFileAKilledSaveLeft) {
    const std::string folder = Folder() + "Settings/";
    const std::string killed = folder + ".qw-write-Ab12Cd";
    const std::string writing = folder + ".qw-write-Ef34Gh";
    WriteRaw(killed, std::string(3000, 'k'));
    WriteRaw(writing, std::string(3000, 'w'));
    // Both last written long ago (the start of 1970), whatever the wall clock says.
    const timespec longAgo[2] = {{0, 0}, {0, 0}};
    for (const std::string& path : {killed, writing}) ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), longAgo, 0), 0);
    const int held = ::open(writing.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const std::string unrelated = folder + ".qw-write-notes";
    WriteRaw(unrelated, "mine");

    pf::SafeWrite(folder + "QW3 Settings", "new");
    ::close(held);
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(writing));
    EXPECT_EQ(ReadRaw(unrelated), "mine");
    EXPECT_EQ(ReadRaw(folder + "QW3 Settings"), "new");
}

TEST_F(FileRules, AppendAddsToTheEndAndMakesAMissingFile) {
    pf::AppendToFile(Folder() + "Errors.log", "one\r\n");
    pf::AppendToFile(Folder() + "ERRORS.LOG", "two\r\n");
    EXPECT_EQ(ReadRaw(Folder() + "Errors.log"), "one\r\ntwo\r\n");
}

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};
class LineReading : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LineReading, EndsALineAtCarriageReturnLineFeedOrEither) {
    pf::LineReader reader = pf::LineReader::FromBytes(GetParam().bytes);
    std::vector<std::string> lines;
    while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(reader.LineNumber(), static_cast<int>(GetParam().lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LineReading,
    ::testing::Values(
        LinesCase{"CarriageReturnLineFeed", "a\r\nb\r\n", {"a", "b"}}, LinesCase{"LineFeedAlone", "a\nb\n", {"a", "b"}},
        LinesCase{"CarriageReturnAlone", "a\rb\r", {"a", "b"}}, LinesCase{"NoFinalEnd", "a\r\nb", {"a", "b"}},
        LinesCase{"EmptyFile", "", {}}, LinesCase{"OneEmptyLine", "\r\n", {""}},
        LinesCase{"EmptyLineBetween", "a\r\n\r\nb", {"a", "", "b"}},
        LinesCase{"LineFeedThenCarriageReturnIsTwoEnds", "a\n\rb", {"a", "", "b"}},
        LinesCase{"KeepsBlanksAndSeparatorBytes", " x\xFEy \r\n", {" x\xFEy "}},
        // Lines longer than eight bytes, with bytes below and far above
        // the line ends inside them and ends at every place in a word.
        LinesCase{"TabsAndControlBytesInLongLines",
                  std::string("\tone\ttwo\x01three\x0B\x0C\r\n\x0E\x0D\x7F", 21) + std::string("\0\x80\xFF end\n", 8),
                  {"\tone\ttwo\x01three\x0B\x0C", "\x0E", std::string("\x7F\0\x80\xFF end", 8)}},
        LinesCase{"EndsAtEveryPlaceOfAWord",
                  "1\r\n22\r\n333\r\n4444\r\n55555\r\n666666\r\n7777777\r\n88888888\r\n"
                  "999999999\r1234567890\n",
                  {"1", "22", "333", "4444", "55555", "666666", "7777777", "88888888", "999999999", "1234567890"}},
        LinesCase{"LongLastLineWithoutEnd", "a\r\nlast line of the file", {"a", "last line of the file"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(NumberLines, ReadTheNumberAtTheStartWithBlanksIgnoredAndEmptyAsZero) {
    pf::LineReader reader = pf::LineReader::FromBytes(" 12 \r\n-3 \r\n\r\n .5 \r\nabc\r\n");
    EXPECT_EQ(reader.ReadNumber(), 12);
    EXPECT_EQ(reader.ReadNumber(), -3);
    EXPECT_EQ(reader.ReadNumber(), 0);
    EXPECT_EQ(reader.ReadNumber(), 0.5);
    EXPECT_EQ(reader.ReadNumber(), 0);
    EXPECT_TRUE(reader.AtEnd());
}

struct ValuesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> values;
};
class ValueReading : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(ValueReading, SplitsAtBlanksCommasAndLineEndsAcrossLines) {
    pf::LineReader reader = pf::LineReader::FromBytes(GetParam().bytes);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < GetParam().values.size(); ++i) values.push_back(reader.ReadValue());
    EXPECT_EQ(values, GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Separators, ValueReading,
                         ::testing::Values(ValuesCase{"BlanksCommasAndLines", "1 2,3\r\n4", {"1", "2", "3", "4"}},
                                           ValuesCase{"QuotedKeepsCommasAndBlanks", "\"a, b\",5", {"a, b", "5"}},
                                           ValuesCase{"EmptyBetweenCommas", "1,,2", {"1", "", "2"}},
                                           ValuesCase{"BlankLinesSkipped", "  7  \r\n\r\n 8", {"7", "8"}},
                                           ValuesCase{"BlanksAroundComma", "1 , 2\n3", {"1", "2", "3"}},
                                           ValuesCase{"NegativeAndDecimal", "-1.5,2E3", {"-1.5", "2E3"}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ValueReading, PassesTheLineEndAfterALinesLastValue) {
    pf::LineReader reader = pf::LineReader::FromBytes(" 1 , 2 \r\nnext\r\n 3 \r\n\r\nlast");
    EXPECT_EQ(reader.ReadValue(), "1");
    EXPECT_EQ(reader.ReadValue(), "2");
    EXPECT_EQ(reader.ReadLine(), "next");
    EXPECT_EQ(reader.ReadValue(), "3");
    // Only one line end goes with the value: the empty line is still a line.
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "last");
}

TEST(ValueReading, TellsTheLineOfTheLastValue) {
    pf::LineReader reader = pf::LineReader::FromBytes("1 1\r\n2\n\n3\r4");
    std::vector<int> lines;
    while (!reader.AtEnd()) {
        reader.ReadValue();
        lines.push_back(reader.LineNumber());
    }
    EXPECT_EQ(lines, (std::vector<int>{1, 1, 2, 4, 5}));
}

TEST_F(FileRules, WrittenLinesEndInCarriageReturnLineFeedAndNumbersCarryTheirBlanks) {
    pf::LineWriter writer;
    writer.Line("Win3 Qwendolrake Prefs 8/18/98");
    writer.Number(12);
    writer.Number(-3);
    writer.Number(int16_t{0});
    writer.Number(0.5);
    writer.Number(0.1f);
    writer.Line("");
    const std::string want = "Win3 Qwendolrake Prefs 8/18/98\r\n 12 \r\n-3 \r\n 0 \r\n .5 \r\n .1 \r\n\r\n";
    EXPECT_EQ(writer.Bytes(), want);
    writer.Save(Folder() + "SETTINGS\\QW3 Prefs");
    EXPECT_EQ(ReadRaw(Folder() + "Settings/QW3 Prefs"), want);

    pf::LineReader reader(Folder() + "settings\\qw3 prefs");
    EXPECT_EQ(reader.ReadLine(), "Win3 Qwendolrake Prefs 8/18/98");
    for (double v : {12.0, -3.0, 0.0, 0.5}) EXPECT_EQ(reader.ReadNumber(), v);
    EXPECT_FLOAT_EQ(static_cast<float>(reader.ReadNumber()), 0.1f);
}

// Every writer of the program's files goes through the line writer: a text
// holding a break never ends its line early, so the lines after it read back.
struct BrokenLine {
    const char* name;
    const char* text;
    const char* line;  // its first line that holds text, as a one-line box keeps it
};

class LineWriterBreaks : public FileRules, public ::testing::WithParamInterface<BrokenLine> {};

TEST_P(LineWriterBreaks, WriteTheTextAsOneLineAndTheNextLinesStayInPlace) {
    pf::LineWriter writer;
    writer.Line(GetParam().text);
    writer.Fixed(GetParam().text, 8);
    writer.Number(7);
    writer.Line("End");
    pf::LineReader reader = pf::LineReader::FromBytes(writer.Bytes());
    EXPECT_EQ(reader.ReadLine(), GetParam().line);
    std::string fixed = GetParam().line;
    fixed.resize(8, ' ');
    EXPECT_EQ(reader.ReadLine(), fixed);
    EXPECT_EQ(reader.ReadNumber(), 7.0);
    EXPECT_EQ(reader.ReadLine(), "End");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(pf::FirstLineOf(GetParam().text), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineWriterBreaks,
    ::testing::Values(BrokenLine{"CrFirst", "\rHamlet", "Hamlet"}, BrokenLine{"LfFirst", "\nHamlet", "Hamlet"},
                      BrokenLine{"CrLfFirst", "\r\nHamlet", "Hamlet"},
                      BrokenLine{"BlankLinesFirst", " \r\n\t\n\r\n Ham let\r\nAct 2", " Ham let"},
                      BrokenLine{"BreaksAlone", "\r\n\r\n", ""}, BrokenLine{"BlanksAlone", "  \r\n \r\n", "  "},
                      BrokenLine{"CrInside", "Ham\rlet", "Ham"}, BrokenLine{"LfInside", "Ham\nlet", "Ham"},
                      BrokenLine{"CrLfInside", "Ham\r\nlet", "Ham"}, BrokenLine{"CrLast", "Hamlet\r", "Hamlet"},
                      BrokenLine{"LfLast", "Hamlet\n", "Hamlet"}, BrokenLine{"CrLfLast", "Hamlet\r\n", "Hamlet"},
                      BrokenLine{"LfCr", "Ham\n\rlet", "Ham"}),
    [](const auto& row) { return std::string(row.param.name); });

// A text whose line ends are its own goes out counted, every byte kept.
TEST_F(FileRules, ACountedTextKeepsItsLineEnds) {
    pf::LineWriter writer;
    writer.Counted("Act 1\r\nScene 2\n");
    writer.Line("End");
    EXPECT_EQ(writer.Bytes(), " 15 \r\nAct 1\r\nScene 2\n\r\nEnd\r\n");
}

// Whole numbers are made in place for speed; they read as Str writes them.
TEST_F(FileRules, WholeNumbersAreWrittenAsStrWritesThem) {
    for (int value : {0, 1, -1, 32767, -32768, 2147483647, -2147483647 - 1}) {
        pf::LineWriter writer;
        writer.Number(value);
        EXPECT_EQ(writer.Bytes(), pf::Str(value) + " \r\n") << value;
    }
}

// The environment's choice of the program folder.
struct HomeCase {
    const char* name;
    const char* qwHome;   // relative to a scratch folder, or null for unset
    const char* xdgData;  // likewise
    const char* home;     // likewise
    const char* want;     // relative to the scratch folder
};
class ProgramFolderChoice : public FileRules, public ::testing::WithParamInterface<HomeCase> {
protected:
    void SetUp() override {
        FileRules::SetUp();
        for (const char* v : {"QWENDOLRAKE_HOME", "XDG_DATA_HOME", "HOME"}) {
            const char* was = std::getenv(v);
            saved_.push_back({v, was ? std::optional<std::string>(was) : std::nullopt});
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        pf::SetProgramFolder("");
        FileRules::TearDown();
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_P(ProgramFolderChoice, ComesFromTheEnvironmentWithATrailingSeparatorAndIsMade) {
    auto set = [&](const char* name, const char* rel) {
        rel ? setenv(name, (Folder() + rel).c_str(), 1) : unsetenv(name);
    };
    set("QWENDOLRAKE_HOME", GetParam().qwHome);
    set("XDG_DATA_HOME", GetParam().xdgData);
    set("HOME", GetParam().home);
    pf::SetProgramFolder("");
    EXPECT_EQ(pf::ProgramFolder(), Folder() + GetParam().want);
    EXPECT_TRUE(std::filesystem::is_directory(pf::ProgramFolder()));
}

INSTANTIATE_TEST_SUITE_P(Environment, ProgramFolderChoice,
                         ::testing::Values(HomeCase{"OwnVariable", "qw", "xdg", "home", "qw/"},
                                           HomeCase{"OwnVariableWithSeparator", "qw/", nullptr, "home", "qw/"},
                                           HomeCase{"DataHome", nullptr, "xdg", "home", "xdg/Qwendolrake/"},
                                           HomeCase{"HomeFolder", nullptr, nullptr, "home",
                                                    "home/.local/share/Qwendolrake/"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileRules, OneCopyHoldsTheLockInTheProgramFolder) {
    EXPECT_FALSE(pf::AnotherCopyRunning());
    EXPECT_FALSE(pf::AnotherCopyRunning());  // the holder asking again

    // The lock file is the one file the call added; another process's attempt
    // on it must fail while we live.
    std::vector<std::string> added;
    for (const std::string& n : pf::ListFolder(Folder(), "*"))
        if (n != "QW3 Settings") added.push_back(n);
    ASSERT_EQ(added.size(), 1u);
    const std::string lockName = added[0];

    // Another copy in a second program folder already holds that folder's lock.
    std::string second = Folder() + "second/";
    std::filesystem::create_directory(second);
    int other = ::open((second + lockName).c_str(), O_RDWR | O_CREAT, 0666);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    pf::SetProgramFolder(second);
    EXPECT_TRUE(pf::AnotherCopyRunning());
    ::close(other);
    EXPECT_FALSE(pf::AnotherCopyRunning());
}

// The program's procedures take the program folder as the current folder.
TEST_F(FileRules, RelativePathsStartInTheProgramFolder) {
    EXPECT_EQ(pf::ReadAll("SETTINGS\\QW3 Settings"), "settings\r\n");
    EXPECT_EQ(pf::ResolvePath("settings"), Folder() + "Settings");
    pf::SafeWrite("note.txt", "n");
    EXPECT_EQ(ReadRaw(Folder() + "note.txt"), "n");
    pf::RenameFile("note.txt", "Renamed.txt");
    EXPECT_EQ(ReadRaw(Folder() + "Renamed.txt"), "n");
    EXPECT_EQ(pf::ListFolder("", "*.txt"), std::vector<std::string>{"Renamed.txt"});
    pf::AppendToFile("Errors.log", "e");
    EXPECT_EQ(ReadRaw(Folder() + "Errors.log"), "e");
}

TEST_F(FileRules, RelativeProgramFolderIsTakenFromWhereTheProgramStarted) {
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(Folder());
    pf::SetProgramFolder("data");
    const std::string chosen = pf::ProgramFolder();
    std::filesystem::current_path(started);
    EXPECT_EQ(chosen, Folder() + "data/");
    pf::SafeWrite("x", "x");
    EXPECT_EQ(ReadRaw(Folder() + "data/x"), "x");
}

TEST(ProgramFile, IsTheRunningProgramsOwnFile) {
    const std::filesystem::path file = pf::ProgramFileName();
    EXPECT_TRUE(file.is_absolute()) << file;
    EXPECT_EQ(file.filename(), "platform_tests");
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(CommandLine, IsTheArgumentsAfterTheProgramNameInWindows1252) {
    char prog[] = "qwendolrake", file[] = "/home/me/My Caf\xC3\xA9.qw3", extra[] = "x";
    char* one[] = {prog, file};
    pf::SetCommandLine(2, one);
    EXPECT_EQ(pf::CommandLine(), "/home/me/My Caf\xE9.qw3");
    char* two[] = {prog, file, extra};
    pf::SetCommandLine(3, two);
    EXPECT_EQ(pf::CommandLine(), "/home/me/My Caf\xE9.qw3 x");
    pf::SetCommandLine(1, one);
    EXPECT_EQ(pf::CommandLine(), "");
}

}  // namespace

}  // namespace files_test
