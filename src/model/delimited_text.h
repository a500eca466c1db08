// model/delimited_text.h: the records of other programs' delimited text
// (files, the clipboard) cut into their fields, and a cell into its parts, through ReadPos and ParseLine
// (state/text_reader_state.h).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace QW1 {

// Longest record or pasted row read: either is handed out whole, and its
// reader refuses one longer than this.
constexpr int32_t MaxLineLength = 32000;
// The separators of comma- and tab-delimited text.
constexpr int16_t CommaSeparator = 44;
constexpr int16_t TabSeparator = 9;

// The next record of delimited text from other programs (the file image's
// first `length` bytes) from ReadPos, for separator 9 (tab) or 44 (comma):
// it ends at CR, CR LF or LF outside a quoted field (FNRecordFieldStr),
// however long; a quoted field keeps its separators and line breaks. ReadPos
// moves past the line end, or becomes -1 at the end.
std::string FNReadRecordStr(int32_t length, int16_t separator);
// The same over a text (the clipboard's), tab-separated.
std::string FNReadTextStr(std::string_view text);
// The next field of ParseLine, a record FNReadRecordStr gave. A field is
// quoted when its first character past its blanks is QuoteChar and the first
// QuoteChar after it that is not doubled ends the field (blanks alone before
// the separator or the record's end): it holds what stands between, each
// doubled QuoteChar as one and each line break as one blank (a cell holds
// one line), as spreadsheets write a cell. A QuoteChar alone before the
// record's end is a ditto mark, and so is one alone before the separator
// unless the quote closing it stands on its line and begins no field itself,
// as the next ditto mark would (a spreadsheet's cell that begins with the
// separator). Any other field runs to the separator as typed, trimmed, its
// quotes plain text. A record that ends with its separator has an empty last
// field; any other gives none after its last.
std::string FNRecordFieldStr(int16_t separator);
// The number (from 1, blank records counted) of the first record of the file
// image with a quote that would open a quoted field but that no later quote
// closes: read as typed, it would lose what a spreadsheet meant, read as a
// spreadsheet's, every record after it. 0 when there is none; ReadPos is left
// as it was.
int32_t FNUnclosedRecord(int32_t length, int16_t separator);
// The separator of the text's first record, quotes honoured for either: 9 when
// a tab outside quotes ends one of its fields, else 44 when a comma does, else 0.
int16_t FirstRecordSeparator(std::string_view text);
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
// The next part of ParseLine (a cell's, which counting splits) up to the
// delimiter, trimmed, quotes plain text; a line that ends with its delimiter
// gives an empty last part. Delimiter 0 gives the whole rest untrimmed.
std::string FNCParseTextStr(int16_t delimiter);

}  // namespace QW1
