// model/delimited_text.h: tab- and comma-delimited text cut into lines and
// a line into fields, and the records of other programs' files into their
// fields, through ReadPos and ParseLine (state/text_reader_state.h).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace QW1 {

// Longest line of the program's own files handed out; the rest of a longer
// line comes as the next line. A record or a pasted row is handed out whole,
// and its reader refuses one longer than this.
constexpr int32_t MaxLineLength = 32000;
// The separators of comma- and tab-delimited text.
constexpr int16_t CommaSeparator = 44;
constexpr int16_t TabSeparator = 9;

// The next line of the file image (its first `length` bytes) from ReadPos;
// ReadPos moves past the carriage return, or becomes -1 at the end. A line
// feed after a carriage return begins the next line (field trimming drops it).
std::string FNReadTextFilStr(int32_t length);
// The same over a text, the clipboard's for instance, whose lines may end
// with CR, CR LF or LF alike, each whole; an empty text gives one empty line.
std::string FNReadTextStr(std::string text);
// The next record of a file of records from other programs (the file
// image's first `length` bytes) from ReadPos, for separator 9 (tab) or 44
// (comma), as spreadsheets write records: it ends at CR, CR LF or LF outside
// a quoted field (FNRecordFieldStr), however long; a quoted field keeps its
// separators and line breaks. ReadPos moves past the line end, or becomes -1
// at the end.
std::string FNReadRecordStr(int32_t length, int16_t separator);
// The next field of ParseLine, a record FNReadRecordStr gave. A field whose
// first character past its blanks is QuoteChar is quoted: it runs to the next
// QuoteChar that is not doubled, holding separators, blanks, each doubled
// QuoteChar as one and each line break as one blank (a cell holds one line);
// what follows its closing quote up to the separator joins it, trimmed at its
// end, as spreadsheets read it. Any other field runs to the separator,
// trimmed, its quotes plain text. A record that ends with its separator has
// an empty last field; any other gives none after its last.
std::string FNRecordFieldStr(int16_t separator);
// The number (from 1, blank records counted) of the record of the file
// image whose quoted field is never closed, 0 when every one closes. Only the
// last record can be such; ReadPos is left as it was.
int32_t FNUnclosedRecord(int32_t length, int16_t separator);
// Whether the text, written as it is as a field of a record, would be read
// otherwise by FNRecordFieldStr with `quote` as QuoteChar or by a spreadsheet:
// its first character past its blanks is `quote`, or it holds the separator
// or a line break. Blanks at its ends are no stored value's (a padded ID's
// padding): the reader's trim drops them.
bool FieldNeedsQuotes(std::string_view text, int16_t separator, char quote);
// The text enclosed in `quote`, each `quote` in it doubled: a field both
// FNRecordFieldStr and a spreadsheet give back whole.
std::string QuotedField(std::string_view text, char quote);
// The text as a field of a record that FNRecordFieldStr gives back whole,
// quoted with QuoteChar when FieldNeedsQuotes, else as it is.
std::string RecordFieldText(std::string_view text, int16_t separator);
// The next field of ParseLine (a pasted row) for delimiter 9 (tab), trimmed,
// quotes plain text; a line that ends with its delimiter gives an empty last
// field. Delimiter 0 gives the whole rest untrimmed.
std::string FNParseTextStr(int16_t delimiter);
// Like FNParseTextStr, for any delimiter: the parts of a cell counting splits.
std::string FNCParseTextStr(int16_t delimiter);

}  // namespace QW1
