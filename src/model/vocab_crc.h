// model/vocab_crc.h: the checksum of the show's vocabulary, taken by the show
// readers before and after they take in a file's vocabulary.
#pragma once
#include <cstdint>

namespace qw {

// CRC of the trimmed long, medium and short names of categories 1 to 20, the
// six special words and the fifteen mark letters (high byte * 65536 + low byte).
int32_t FNCalcVocabCrc();
// After a successful read: when the two checksums differ, tells the user the
// vocabulary changed (unless the preference silences it) and marks the
// preferences changed.
void NoteVocabularyChange(int32_t before, int32_t after);

}  // namespace qw
