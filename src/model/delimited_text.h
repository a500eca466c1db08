// model/delimited_text.h: tab- and comma-delimited text cut into lines and
// a line into fields, through ReadPos and ParseLine (state/text_reader_state.h).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace QW1 {

// Longest line of the program's own files handed out; the rest of a longer
// line comes as the next line. A record or a pasted row is handed out whole,
// and its reader refuses one longer than this.
constexpr int32_t MaxLineLength = 32000;
// The separator of comma-delimited text (tab-delimited text has 9).
constexpr int16_t CommaSeparator = 44;

// The next line of the file image (its first `length` bytes) from ReadPos;
// ReadPos moves past the carriage return, or becomes -1 at the end. A line
// feed after a carriage return begins the next line (field trimming drops it).
std::string FNReadTextFilStr(int32_t length);
// The same for a file of records from other programs, whose lines may end
// with CR, CR LF or LF alike; a record ends only at its line end.
std::string FNReadRecordStr(int32_t length);
// The same over a text, the clipboard's for instance, whose lines may end
// with CR, CR LF or LF alike, each whole; an empty text gives one empty line.
std::string FNReadTextStr(std::string text);
// The next field of ParseLine for delimiter 9 (tab) or 44 (comma), trimmed.
// Comma fields honour QuoteChar: a comma between an odd number of quotes
// belongs to the field, and the quotes stay in it. A comma line that does
// not end with a comma gives one empty field after its last one. Delimiter 0
// gives the whole rest untrimmed.
std::string FNParseTextStr(int16_t delimiter);
// Like FNParseTextStr without quote handling, for any delimiter.
std::string FNCParseTextStr(int16_t delimiter);

}  // namespace QW1
