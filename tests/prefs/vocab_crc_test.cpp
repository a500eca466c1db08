// tests/prefs/vocab_crc_test.cpp: the CRC step, the vocabulary checksum and
// the note a show reader gives when the vocabulary changed.
#include <gtest/gtest.h>

#include <string>

#include "core/crc16.h"
#include "model/vocab_crc.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "state/error_state.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace vocab_crc_test {

namespace {

int32_t CrcOf(const std::string& bytes) {
    int32_t reg = 0;
    for (char c : bytes) reg = FileCalc::FNCalcCRC(reg, static_cast<unsigned char>(c));
    return reg;
}

struct CrcCase {
    const char* name;
    std::string bytes;
    int32_t want;  // high byte * 65536 + low byte
};

class CrcStep : public ShowTables, public ::testing::WithParamInterface<CrcCase> {};

TEST_P(CrcStep, ShiftsTheBytesIntoTheRegister) { EXPECT_EQ(CrcOf(GetParam().bytes), GetParam().want); }

INSTANTIATE_TEST_SUITE_P(Messages, CrcStep,
                         ::testing::Values(CrcCase{"Abc", "abc", 0x1E * 65536 + 0xE4},
                                           CrcCase{"Digits", "123456789", 0xBE * 65536 + 0xEF},
                                           CrcCase{"OneByte", "A", 0x41}, CrcCase{"ZeroByte", std::string(1, '\0'), 0},
                                           // Two zero bytes after the message leave the usual CRC-16/XMODEM.
                                           CrcCase{"DigitsThenTwoZeros",
                                                   std::string("123456789") + std::string(2, '\0'),
                                                   0x31 * 65536 + 0xC3},
                                           CrcCase{"HighBytes", "\xFF\xFE", 0xFF * 65536 + 0xFE}),
                         [](const auto& row) { return std::string(row.param.name); });

struct VocabEdit {
    const char* name;
    void (*edit)();
    bool changes;
};

class VocabularyChecksum : public ShowTables, public ::testing::WithParamInterface<VocabEdit> {};

TEST_P(VocabularyChecksum, CoversOnlyTheFedTexts) {
    const int32_t before = qw::FNCalcVocabCrc();
    GetParam().edit();
    EXPECT_EQ(qw::FNCalcVocabCrc() != before, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, VocabularyChecksum,
    ::testing::Values(VocabEdit{"MarkCategoryNames", [] { SetCategoryName(0, LongName, "Marks"); }, false},
                      VocabEdit{"CategoryTwentyOne", [] { SetCategoryName(21, ShortName, "X"); }, false},
                      VocabEdit{"CombinedCategory", [] { SetCategoryName(30, MediumName, "Pos+U"); }, false},
                      VocabEdit{"LeadingBlanks", [] { SetCategoryName(14, LongName, "   Color"); }, false},
                      VocabEdit{"ColorLongName", [] { SetCategoryName(14, LongName, "Gel"); }, true},
                      VocabEdit{"TextFourShortName", [] { SetCategoryName(20, ShortName, "T4"); }, true},
                      VocabEdit{"BlankInsideSpecialWord", [] { gNCStr = "N/C "; }, true},
                      VocabEdit{"FootnoteWord", [] { gFootnoteStr = "Fn"; }, true},
                      VocabEdit{"BlankMarkLetter", [] { MarkSymbols = "ABCDEFPRSTW$?! "; }, true}),
    [](const auto& row) { return std::string(row.param.name); });

using VocabularyNote = ShowTables;

TEST_F(VocabularyNote, ChangedVocabularyIsToldAndMarksThePreferences) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    qw::NoteVocabularyChange(1, 2);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Note!\r\nVocabulary has changed");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly | pf::vbInformation);
    EXPECT_EQ(DocDirty(DocPrefs), -1);
}

TEST_F(VocabularyNote, QuietPreferenceStillMarksThePreferences) {
    PrefWords(7) |= 2;
    qw::NoteVocabularyChange(1, 2);
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(DocDirty(DocPrefs), -1);
}

TEST_F(VocabularyNote, AFailureIsReportedUnderTheModulesName) {
    // The note cannot be shown: the box fails with a full disk, whose own
    // message the error entry shows.
    const auto kept = pf::script::SetUnscriptedHandler([](const std::string&) {
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::Raise(pf::ErrDiskFull);
    });
    qw::NoteVocabularyChange(1, 2);
    pf::script::SetUnscriptedHandler(kept);
    EXPECT_EQ(LastError.procedure, "NoteVocabularyChange");
    EXPECT_EQ(LastError.module, "QW");
    EXPECT_EQ(LastError.line, 2);
    EXPECT_EQ(DocDirty(DocPrefs), -1);  // the next statement still runs
}

TEST_F(VocabularyNote, SameVocabularyDoesNothing) {
    const int32_t crc = qw::FNCalcVocabCrc();
    qw::NoteVocabularyChange(crc, qw::FNCalcVocabCrc());
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(DocDirty(DocPrefs), 0);
}

}  // namespace

}  // namespace vocab_crc_test
