// state/text_reader_state.h: where the reading of delimited text stands: the
// position of the next line, the unread rest of the current line, and the
// quote character of quoted fields.
#pragma once
#include <cstdint>
#include <string>

// Where the next line starts: 0 the beginning, 1 or more the index (1-based)
// of the next character, -1 when the text is used up.
extern int32_t ReadPos;
// The unread rest of the current line; each field taken leaves its front.
// Other readers use it as their working line too.
extern std::string ParseLine;
// One character: the quote of the quoted fields of records, comma- or
// tab-delimited ("" or a NUL stands for the double quote).
extern std::string QuoteChar;

// Nothing being read; the double quote.
void ResetTextReader();
