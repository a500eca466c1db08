// tests/files/file_kinds_test.cpp: kinds from first lines and records, the Layouts and
// Auto folder lists, and whole-file reading.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/file_kinds.h"
#include "files/file_paths.h"
#include "model/delimited_text.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "show_samples.h"
#include "state/file_state.h"
#include "support/ShowTables.h"

namespace file_kinds_test {

namespace {

struct KindCase {
    const char* name;
    const char* bytes;
    std::size_t size;  // 0: up to the first NUL
    int16_t want;
};
class FileKindOfFirstLine : public ShowTables, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FileKindOfFirstLine, TellsTheKind) {
    const KindCase& c = GetParam();
    WriteBytes(Folder() + "f.txt", std::string(c.bytes, c.size ? c.size : std::string(c.bytes).size()));
    EXPECT_EQ(File2::FNGetFileKind("f.txt", Folder()), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FileKindOfFirstLine,
    ::testing::Values(KindCase{"ShowWithBlanksAround", "  QWFORMAT V3 2/8/99  \r\nmore", 0, FileShow3},
                      KindCase{"OlderMacShow", "QWMACFORMAT V3 6/2/97\r\n", 0, FileShow3},
                      KindCase{"ShowInLowerCase", "qwformat v3 2/8/99\r\n", 0, FileUnknown},
                      KindCase{"ShowWithOneMoreCharacter", "QWFORMAT V3 2/8/99x\r\n", 0, FileUnknown},
                      KindCase{"EmptyFirstLine", "\r\nQWFORMAT V3 2/8/99\r\n", 0, FileUnknown},
                      KindCase{"LayoutWithTrailingTab", "Qwendolrake/Win Layout File\t\r\n", 0, FileLayouts},
                      KindCase{"Prefs", "Win3 Qwendolrake Prefs 6/17/98\r\n", 0, FilePrefs},
                      KindCase{"Settings", "Win3 Qwendolrake Options 9/1/01\n", 0, FileSettings},
                      KindCase{"Library", "Qwendolrake 3 for Windows Library File\r\n", 0, FileLibrary},
                      KindCase{"Version2Show", "QWFORMAT V2 1/01/92\r\n", 0, FileShow12},
                      KindCase{"AutomatedAction", "QW3 Automated Action Data File 11/24/98\r\n", 0, FileAutoAction},
                      KindCase{"TabAndComma", "Chan\tPos,ition\r\n", 0, FileTabText},
                      KindCase{"CommaLine", "Chan,Position,Color\r\n", 0, FileCommaText},
                      KindCase{"NulEndsTheLine", "abc\0,def", 8, FileUnknown},
                      KindCase{"WrappedHeadingCell", "\"Pur\npose\",Position\n1,2\n", 0, FileCommaText},
                      KindCase{"WrappedHeadingCellOfATabFile", "\"Chan\r\nnel\"\tPos\r\n", 0, FileTabText},
                      KindCase{"TabInsideAQuotedCommaCell", "1,\"y\ta\",z\n2\tb\n", 0, FileCommaText},
                      KindCase{"CommaInsideAQuotedTabCell", "\"a,b\"\tc\n", 0, FileTabText},
                      KindCase{"TabAfterAQuotedCommaCell", "\"a,b\",c\td\n", 0, FileTabText},
                      KindCase{"BreakInQuotesOnly", "\"a\nb,c\"\n", 0, FileUnknown},
                      KindCase{"PlainWords", "Hello there\r\n", 0, FileUnknown},
                      KindCase{"EmptyFile", "", 0, FileUnknown}),
    [](const auto& row) { return std::string(row.param.name); });

using FileKinds = ShowTables;

// A first cell as long as a record may be is one cell of a comma record;
// past that the record is no reader's.
TEST_F(FileKinds, TheFirstRecordCountsUpToTheLongestRecordRead) {
    WriteBytes(Folder() + "long.txt", std::string(300, 'a') + ",b\r\n");
    EXPECT_EQ(File2::FNGetFileKind("long.txt", Folder()), FileCommaText);
    WriteBytes(Folder() + "longest.txt", std::string(std::size_t(QW1::MaxLineLength), 'a') + ",b\r\n");
    EXPECT_EQ(File2::FNGetFileKind("longest.txt", Folder()), FileCommaText);
    WriteBytes(Folder() + "longer.txt", std::string(std::size_t(QW1::MaxLineLength) + 2, 'a') + ",b\r\n");
    EXPECT_EQ(File2::FNGetFileKind("longer.txt", Folder()), FileUnknown);
    EXPECT_EQ(File2::FNGetFileKind("missing.txt", Folder()), FileUnknown);
}

TEST_F(FileKinds, LayoutListKeepsTwentyNamesSortedByByte) {
    std::filesystem::create_directory(Folder() + "Layouts");
    for (int i = 0; i < 25; ++i) WriteBytes(Folder() + "Layouts/" + char('A' + i) + "x.qwl", "x");
    WriteBytes(Folder() + "Layouts/notes.txt", "x");
    File2::GetFileList(LayoutFiles);
    EXPECT_EQ(LayoutFileCount, 20);
    EXPECT_EQ(LayoutFileList(1), "Ax.qwl");
    EXPECT_EQ(LayoutFileList(20), "Tx.qwl");
    EXPECT_EQ(LayoutFileList(0), "");
}

TEST_F(FileKinds, AutoListSortsCapitalsFirstAndNamesTheFolder) {
    std::filesystem::create_directory(Folder() + "Auto");
    for (const char* name : {"export.QWA", "Import.qwa", "Daily.qwa"}) WriteBytes(Folder() + "Auto/" + name, "x");
    File2::GetFileList(AutoActionFiles);
    ASSERT_EQ(AutoFileCount, 3);
    EXPECT_EQ(AutoFileList(1), "Daily.qwa");
    EXPECT_EQ(AutoFileList(2), "Import.qwa");
    EXPECT_EQ(AutoFileList(3), "export.QWA");
    EXPECT_EQ(AutoFileFolders(3), Folder() + "AUTO/");
}

TEST_F(FileKinds, MissingFolderGivesAnEmptyList) {
    LayoutFileCount = 4;
    File2::GetFileList(LayoutFiles);
    EXPECT_EQ(LayoutFileCount, 0);
}

TEST_F(FileKinds, WholeFileKeepsItsBytesAndNotesReadOnly) {
    const std::string bytes = std::string("a\tb\r\nc\0d\xff", 9);
    WriteBytes(Folder() + "data.tab", bytes);
    File2::GetFile("data.tab", Folder());
    EXPECT_EQ(FileImage, bytes);
    EXPECT_EQ(FileImageLength, 9);
    EXPECT_EQ(OpenFileReadOnly, 0);
    File4::FNSetReadOnly("data.tab", Folder());
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File2::GetFile("data.tab", Folder());
    EXPECT_EQ(OpenFileReadOnly, -1);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Note!\r\n\"data.tab\"\r\nis read-only. You will not\r\nbe able to save changes to it.");
}

}  // namespace

}  // namespace file_kinds_test
