// tests/prefs/prefs_file_test.cpp: "QW3 Prefs" written byte for byte, read
// back, and the reader's rules for wrong first and last lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "prefs/prefs_file.h"
#include "state/prefs_state.h"
#include "state/reset.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/golden.h"

namespace prefs_file_test {

namespace {

// Splits on CRLF and drops the terminators. A closing CRLF adds no empty line at the end, but an
// empty line between two terminators is kept: "a\r\n\r\nb\r\n" gives "a", "" and "b". Empty input
// gives an empty vector.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        // Text after the last CRLF still counts as a line, so a file without a final terminator
        // loses nothing here.
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Works on a real file in the fixture's folder. Write saves the values now in memory and hands
// back the bytes, Read loads the file into memory again, and both report success as -1 and refusal
// as 0.
class PrefsFile : public ShowTables {
protected:
    std::string Path() const { return Folder() + Preferences::PrefsFileName; }
    std::string Write() {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot stand in
        // a function that returns a string.
        EXPECT_EQ(Preferences::FNSavePrefs(Preferences::PrefsFileName, Folder()), -1);
        return pf::ReadAll(Path());
    }
    int16_t Read() { return Preferences::FNGetPrefs(Preferences::PrefsFileName, Folder()); }
    // The factory file with line n (from 1) replaced.
    void WriteFactoryWithLine(int n, const std::string& text) {
        // The file is saved from the values in memory at this moment, so whatever a test set
        // before the call goes into the file as well. Several tests use this to give the file and
        // memory different values.
        auto lines = Lines(Write());
        // The index is not checked, so n must lie between 1 and the number of lines written.
        lines[std::size_t(n - 1)] = text;
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";
        pf::SafeWrite(Path(), bytes);
    }
};

TEST_F(PrefsFile, FactoryPreferencesMatchTheGoldenFile) {
    const std::string bytes = Write();
    EXPECT_EQ(FirstDifference(bytes, pf::ReadAll(std::string(QW_TEST_DATA) + "/prefs/factory_prefs")), "");
    const auto lines = Lines(bytes);
    ASSERT_EQ(lines.size(), 240u);
    EXPECT_EQ(lines.front(), "Win3 Qwendolrake Prefs 8/18/98");
    EXPECT_EQ(lines[143], "Left\xFERight");
    // A positive number is written with a blank on both sides.
    EXPECT_EQ(lines[215], " 120 ");
    EXPECT_EQ(lines.back(), "End of Preferences");
}

// Values unlike the factory ones are written, wiped from memory and read back. A second writing
// must then equal the first byte for byte, which also covers lines not compared one by one.
TEST_F(PrefsFile, ReadBackGivesTheSameValues) {
    // The two leading blanks do not survive: the name comes back as "Gel" filled up to its 30
    // characters.
    SetCategoryName(14, LongName, "  Gel");
    SetCategoryName(20, ShortName, "Acc");
    Interpretations(9) = 5;
    FlipPairs(12) = "Stage L\xFEStage R";
    PrefsGrid(2, 3) = 225;
    PrefsGridText(0) = "Courier New";
    FKeyTexts(0) = "Zero";
    // The separator is joined on as its own string because a hex escape takes in all hex digits
    // that follow: in "\xFFCABLE" the letters C, A and B would become part of the escape.
    FKeyTexts(5) = "Cable" + std::string(1, '\xFF') + "CABLE{ENTER}";
    MarkSymbols = "XYZ            ";
    NoteTexts(MarkNoteRow, 14) = "Last mark";
    gNCStr = "No Color";
    gFootnoteStr = "";
    DefaultCircuitAmps = -5;
    DefaultVolts = 230;
    PrefsSpareWords(5) = 7;
    UseMetric = 32;
    PrefWords(10) = 1;
    PrefsList(0) = 3;
    const std::string first = Write();
    // Without this reset the values would still be in memory, and the checks would pass even if
    // Read did nothing.
    ResetShowTables();
    ASSERT_EQ(Read(), -1);
    EXPECT_EQ(CategoryNames(14, LongName), "Gel" + std::string(27, ' '));
    EXPECT_EQ(CategoryNames(20, ShortName), "Acc" + std::string(7, ' '));
    EXPECT_EQ(Interpretations(9), 5);
    EXPECT_EQ(FlipPairs(12), "Stage L\xFEStage R");
    EXPECT_EQ(PrefsGrid(2, 3), 225);
    EXPECT_EQ(PrefsGridText(0), "Courier New");
    EXPECT_EQ(FKeyTexts(0), "Zero");
    EXPECT_EQ(FKeyTexts(5), "Cable" + std::string(1, '\xFF') + "CABLE{ENTER}");
    EXPECT_EQ(MarkSymbols, "XYZ            ");
    EXPECT_EQ(NoteTexts(MarkNoteRow, 14), "Last mark");
    EXPECT_EQ(gNCStr, "No Color");
    EXPECT_EQ(gFootnoteStr, "");
    EXPECT_EQ(DefaultCircuitAmps, -5);
    EXPECT_EQ(DefaultVolts, 230);
    EXPECT_EQ(PrefsSpareWords(5), 7);
    EXPECT_EQ(UseMetric, 32);
    EXPECT_EQ(PrefWords(10), 1);
    EXPECT_EQ(PrefsList(0), 3);
    EXPECT_EQ(Write(), first);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(DocDirty(DocPrefs), 0);
}

// The heading must match to the last digit. A wrong one gives no message, yet the preferences are
// marked changed although Read returns 0.
TEST_F(PrefsFile, WrongFirstLineChangesNothingButTheChangedMark) {
    SetCategoryName(14, LongName, "Gel");
    WriteFactoryWithLine(1, "Win3 Qwendolrake Prefs 8/18/97");
    // The file holds "Gel" and memory now "Filter", so finding "Filter" after the read shows that
    // the file's name was not taken.
    SetCategoryName(14, LongName, "Filter");
    EXPECT_EQ(Read(), 0);
    EXPECT_EQ(CategoryNames(14, LongName).substr(0, 6), "Filter");
    EXPECT_EQ(DocDirty(DocPrefs), -1);
    EXPECT_TRUE(pf::script::Messages().empty());
}

// The last line is checked before anything is stored: "None" stands in the file well before it,
// yet memory keeps "N/C". Unlike a wrong heading, this gives a message and leaves the document
// unmarked.
TEST_F(PrefsFile, WrongLastLineIsToldAndKeepsNothingOfTheFile) {
    gNCStr = "None";
    WriteFactoryWithLine(240, "End of Preference");
    gNCStr = "N/C";
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "QW Prefs file may be corrupted");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly);
    EXPECT_EQ(gNCStr, "N/C");
    EXPECT_EQ(DocDirty(DocPrefs), 0);
}

TEST_F(PrefsFile, CategoriesTwentyTwoToTwentySixKeepTheirFixedNames) {
    WriteFactoryWithLine(2 + 22, "Kind");
    WriteFactoryWithLine(42 + 25, "Order");
    WriteFactoryWithLine(82 + 24, "ID");
    ASSERT_EQ(Read(), -1);
    EXPECT_EQ(CategoryNames(22, LongName).substr(0, 11), "Device Type");
    EXPECT_EQ(CategoryNames(25, MediumName).substr(0, 9), "Pos Order");
    EXPECT_EQ(CategoryNames(24, ShortName), "QW#" + std::string(7, ' '));
}

// Code 2 is turned into 11 in both directions, on reading and on saving.
TEST_F(PrefsFile, OldDimmerInterpretationReadsAndWritesAsPlainDimmer) {
    WriteFactoryWithLine(122 + 2, " 2 ");
    ASSERT_EQ(Read(), -1);
    EXPECT_EQ(Interpretations(2), 11);
    Interpretations(2) = 2;
    EXPECT_EQ(Lines(Write())[121 + 2], " 11 ");
    // Saving corrects the value in memory too, not just the text in the file.
    EXPECT_EQ(Interpretations(2), 11);
}

TEST_F(PrefsFile, OverlongNameLineIsCutToItsField) {
    // 31 characters for a field of 30: the "X" is dropped and the read still succeeds.
    WriteFactoryWithLine(2 + 14, std::string(30, 'g') + "X");
    ASSERT_EQ(Read(), -1);
    EXPECT_EQ(CategoryNames(14, LongName), std::string(30, 'g'));
}

TEST_F(PrefsFile, SecondMarkLettersLineDecides) {
    WriteFactoryWithLine(196, "QRS");
    WriteFactoryWithLine(221, "ABCDEFGHIJKLMNOPQ");
    ASSERT_EQ(Read(), -1);
    EXPECT_EQ(MarkSymbols, "ABCDEFGHIJKLMNO");
}

TEST_F(PrefsFile, MissingFileGivesItsMessageAndChangesNothing) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(), 0);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(DocDirty(DocPrefs), 0);
}

TEST_F(PrefsFile, RefusedWriteKeepsTheOldFile) {
    const std::string old = Write();
    pf::SetReadOnly(Path(), true);
    // Makes the new contents differ from the old file, so a write that went through would show in
    // the last comparison.
    gNCStr = "None";
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    // Called directly because Write expects -1, and here the save must return 0.
    EXPECT_EQ(Preferences::FNSavePrefs(Preferences::PrefsFileName, Folder()), 0);
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    pf::SetReadOnly(Path(), false);
    EXPECT_EQ(pf::ReadAll(Path()), old);
}

// Every value the file carries, to compare before and after a refused read.
std::string Everything() {
    std::ostringstream all;
    // Counts on LongName to ShortName being consecutive numbers. The bar after a value keeps
    // neighbours apart: 1 and 12 would otherwise look the same as 11 and 2.
    for (int kind = LongName; kind <= ShortName; ++kind)
        for (int c = 0; c <= 39; ++c) all << CategoryNames(c, kind) << '|';
    for (int c = 0; c <= 21; ++c) all << Interpretations(c) << '|';
    for (int k = 0; k <= 20; ++k) all << FlipPairs(k) << '|';
    for (int f = 0; f <= 2; ++f) {
        for (int a = 0; a <= 5; ++a) all << PrefsGrid(f, a) << '|';
        all << PrefsGridText(f) << '|';
    }
    for (int k = 0; k <= 9; ++k) all << FKeyTexts(k) << '|';
    for (int k = 0; k < 15; ++k) all << NoteTexts(MarkNoteRow, k) << '|';
    all << MarkSymbols << '|' << gNCStr << '|' << gGBOStr << '|' << gACStr << '|' << gCSStr << '|' << gACSStr << '|'
        << gFootnoteStr << '|' << DefaultCircuitAmps << '|' << DefaultTwoferAmps << '|' << DefaultVolts << '|'
        << UseMetric << '|';
    for (int k = 1; k <= 5; ++k) all << PrefsSpareWords(k) << '|';
    for (int w = 0; w <= 10; ++w) all << PrefWords(w) << '|';
    all << PrefsList(0);
    return all.str();
}

// A file cut at every 10th line: each refused with one message, the
// preferences as they were.
TEST_F(PrefsFile, CutFilesAreRefusedWithThePreferencesAsTheyWere) {
    SetCategoryName(14, LongName, "Gel");
    gNCStr = "None";
    PrefWords(7) = 12;
    const auto lines = Lines(Write());
    ASSERT_EQ(lines.size(), 240u);
    // From here memory differs from the file in an early line, in a later text and in a number, so
    // values taken from a cut file would show in Everything.
    SetCategoryName(14, LongName, "Filter");
    gNCStr = "N/C";
    PrefWords(7) = 0;
    const std::string before = Everything();
    // Cuts after 10, 20 and so on to 230 lines. The full 240 lines are left out, as that file
    // would be read.
    for (std::size_t cut = 10; cut < lines.size(); cut += 10) {
        std::string bytes;
        for (std::size_t k = 0; k < cut; ++k) bytes += lines[k] + "\r\n";
        pf::SafeWrite(Path(), bytes);
        // Clears the messages of the previous cut, so that the count of one below belongs to this
        // cut alone.
        pf::script::Reset();
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        EXPECT_EQ(Read(), 0) << cut;
        EXPECT_EQ(Everything(), before) << cut;
        ASSERT_EQ(pf::script::Messages().size(), 1u) << cut;
        EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry! The end of the file is missing.") << cut;
        EXPECT_EQ(DocDirty(DocPrefs), 0) << cut;
    }
}

// A number that does not fit 16 bits: the reader's own message, no error
// window, and nothing of the file taken.
TEST_F(PrefsFile, NumberOutOfRangeIsRefusedWithTheReadersMessage) {
    // 99999 and 1e300 fit a double but not 16 bits, while 1e400 is beyond a double as well. Both
    // kinds must end in the same message.
    for (const char* line : {" 99999 ", " 1E+400 ", "-1e400", " 1e300 "}) {
        pf::script::Reset();
        gNCStr = "None";
        WriteFactoryWithLine(122 + 3, line);
        gNCStr = "N/C";
        // Taken after gNCStr is set back, so it describes memory and not the file, which holds
        // "None".
        const std::string before = Everything();
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        EXPECT_EQ(Read(), 0) << line;
        ASSERT_EQ(pf::script::Messages().size(), 1u) << line;
        EXPECT_EQ(pf::script::Messages()[0].prompt, "QW Prefs file may be corrupted") << line;
        EXPECT_TRUE(pf::script::ModalWindows().empty()) << line;
        EXPECT_EQ(Everything(), before) << line;
    }
}

// A code the program never gives a category leaves its values without a
// reading and its commands without a range: refused as a damaged line.
TEST_F(PrefsFile, InterpretationCodesAreTakenOnlyWhereTheProgramGivesThem) {
    struct Case {
        int category;
        const char* line;
        bool read;
    };
    // The same code can be right for one category and wrong for another. The two accepted cases
    // stand last, since an accepted code stays in memory and goes into the next case's file.
    for (const Case& c : {Case{1, " 1 ", false}, Case{7, " 11 ", false}, Case{0, " 12 ", false}, Case{21, " 1 ", false},
                          Case{8, " 7 ", true}, Case{2, " 10 ", true}}) {
        pf::script::Reset();
        WriteFactoryWithLine(122 + c.category, c.line);
        const std::string before = Everything();
        if (!c.read) pf::script::QueueMsgBoxAnswer(pf::vbOK);
        EXPECT_EQ(Read(), c.read ? -1 : 0) << c.category;
        EXPECT_EQ(pf::script::Messages().size(), c.read ? 0u : 1u) << c.category;
        // stoi skips the leading blank and stops at the trailing one, so " 10 " gives 10.
        if (c.read) EXPECT_EQ(Interpretations(c.category), std::stoi(c.line)) << c.category;
        else EXPECT_EQ(Everything(), before) << c.category;
    }
}

// The file's last number, after every other block was read.
TEST_F(PrefsFile, NumberOutOfRangeInALaterLineIsRefusedToo) {
    gNCStr = "None";
    WriteFactoryWithLine(239, " 1E+400 ");
    gNCStr = "N/C";
    const std::string before = Everything();
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Read(), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "QW Prefs file may be corrupted");
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    EXPECT_EQ(Everything(), before);
}

}  // namespace

}  // namespace prefs_file_test
