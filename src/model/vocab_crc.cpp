// model/vocab_crc.cpp: the vocabulary checksum and the note on its change.
#include "model/vocab_crc.h"

#include <string_view>

#include "core/crc16.h"
#include "core/error_trap.h"
#include "core/read_notices.h"
#include "core/text_edits.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace qw {

namespace {

// Category 0 and categories 21 to 39 are left out: a show's reader sets
// them itself, so they never tell one vocabulary from another.

int32_t Feed(int32_t reg, std::string_view text) {
    for (char c : text) reg = FileCalc::FNCalcCRC(reg, static_cast<unsigned char>(c));
    return reg;
}

}  // namespace

int32_t FNCalcVocabCrc() {
    ErrorTrap trap("FNCalcVocabCrc", "QW");
    int32_t reg = 0;
    trap(1, [&] {
        for (int c = ChannelCategory; c <= LastColumnCategory; ++c)
            for (int kind = LongName; kind <= ShortName; ++kind) reg = Feed(reg, QW2::TrimAll(CategoryNames(c, kind)));
    });
    trap(2, [&] {
        for (const std::string* word : {&gNCStr, &gGBOStr, &gACStr, &gACSStr, &gCSStr, &gFootnoteStr})
            reg = Feed(reg, *word);
        reg = Feed(reg, MarkSymbols);
    });
    return reg;
}

void NoteVocabularyChange(int32_t before, int32_t after) {
    ErrorTrap trap("NoteVocabularyChange", "QW");
    if (before == after) return;
    trap(1, [] { pf::SetScreenMousePointer(pf::vbDefault); });
    trap(2, [] {
        if ((PrefWords(7) & QuietVocabularyBit) == 0)
            Misc::ReadNotice("Note!\r\nVocabulary has changed", pf::vbOKOnly | pf::vbInformation);
    });
    trap(3, [] { DocDirty(DocPrefs) = -1; });
}

}  // namespace qw
