// model/delimited_text.cpp: the record reader and the splitter of a cell's
// parts.
#include "model/delimited_text.h"

#include <algorithm>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "state/file_state.h"
#include "state/text_reader_state.h"

namespace QW1 {

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';

// The splitter's steps before the search for the delimiter: the empty and
// single-delimiter lines, and delimiter 0. True when `field` is the answer.
bool TakeTrivialField(int16_t delimiter, std::string& field) {
    const std::string d(1, static_cast<char>(delimiter));
    field = ParseLine;
    if (QW2::TrimAll(field) == d) field.clear();
    if (delimiter == 0) {
        ParseLine.clear();
        return true;
    }
    if (ParseLine == d) {
        ParseLine.clear();
        return true;
    }
    return ParseLine.empty();
}

// The text before the first delimiter; ParseLine keeps what follows it, or
// the delimiter alone when it was the last character, so that the next call
// gives the empty last field.
std::string SplitAtDelimiter(int16_t delimiter) {
    const char d = static_cast<char>(delimiter);
    const std::size_t at = ParseLine.find(d);
    std::string field;
    if (at == std::string::npos) {
        field = ParseLine;
        ParseLine.clear();
    } else {
        field = ParseLine.substr(0, at);
        ParseLine = at + 1 == ParseLine.size() ? std::string(1, d) : ParseLine.substr(at + 1);
    }
    return QW2::TrimAll(field);
}

// The quote of quoted fields; no character or a NUL stands for the double quote.
char Quote() { return QuoteChar.empty() || QuoteChar[0] == '\0' ? '"' : QuoteChar[0]; }

bool LineBreak(char c) { return c == CarriageReturn || c == LineFeed; }

// Where the line break at `at` ends: CR LF is one break.
std::size_t PastBreak(std::string_view text, std::size_t at) {
    return text[at] == CarriageReturn && at + 1 < text.size() && text[at + 1] == LineFeed ? at + 2 : at + 1;
}

// How a field taken by TakeField ended.
struct FieldEnd {
    // The separator's index, the record's line break's (outside quotes), or
    // the text's size.
    std::size_t at;
    // False when the field opened a quote that no later quote of the text
    // can close.
    bool closed;
};

// The field from `from` of a record in `text`, into `field` unless null, by
// the rules FNRecordFieldStr gives; a separator is any character of
// `separators`. With breaksEnd a line break outside quotes ends the record
// (the file image); without it the record is one already read.
FieldEnd TakeField(std::string_view text, std::size_t from, std::string_view separators, bool breaksEnd,
                   std::string* field) {
    const char quote = Quote();
    const std::size_t n = text.size();
    auto separator = [&](std::size_t p) { return separators.find(text[p]) != std::string_view::npos; };
    auto ends = [&](std::size_t p) { return separator(p) || (breaksEnd && LineBreak(text[p])); };
    // Past the blanks from p: where the field's text goes on.
    auto pastBlanks = [&](std::size_t p) {
        while (p < n && static_cast<unsigned char>(text[p]) <= ' ' && !separator(p) && !LineBreak(text[p])) ++p;
        return p;
    };
    // Whether nothing but blanks stands from p to the field's end.
    auto endsField = [&](std::size_t p) {
        p = pastBlanks(p);
        return p == n || separator(p) || LineBreak(text[p]);
    };
    std::size_t p = from;
    while (p < n && static_cast<unsigned char>(text[p]) <= ' ' && !ends(p)) ++p;
    const std::size_t open = p;
    bool quoted = false, closed = true;
    std::size_t close = open;
    if (open < n && text[open] == quote) {
        // The first quote after the opening one that is not doubled.
        for (close = open + 1; close < n; ++close) {
            if (text[close] != quote) continue;
            if (close + 1 < n && text[close + 1] == quote) ++close;
            else break;
        }
        const bool found = close < n;
        const std::size_t next = pastBlanks(open + 1);
        if (next == n || LineBreak(text[next])) {
            // A quote alone before the line's end: a ditto mark.
        } else if (separator(next)) {
            // A ditto mark too, unless its closing quote stands on its line
            // and ends a text rather than being the next ditto mark.
            std::size_t last = close;
            while (last > open + 1 && static_cast<unsigned char>(text[last - 1]) <= ' ' && !separator(last - 1) &&
                   !LineBreak(text[last - 1]))
                --last;
            quoted = found && endsField(close + 1) && !separator(last - 1) &&
                     text.substr(open, close - open).find_first_of("\r\n") == std::string_view::npos;
        } else {
            quoted = found && endsField(close + 1);
            closed = found;
        }
    }
    if (!quoted) {
        while (p < n && !ends(p)) ++p;
        if (field) *field = QW2::TrimAll(text.substr(from, p - from));
        return {p, closed};
    }
    if (field) {
        field->clear();
        for (std::size_t c = open + 1; c < close;) {
            if (LineBreak(text[c])) {
                *field += ' ';
                c = PastBreak(text, c);
            } else {
                *field += text[c];
                c += text[c] == quote ? 2 : 1;
            }
        }
    }
    return {pastBlanks(close + 1), true};
}

// The record of `text` from `at`, its quotes and the line breaks inside them
// kept; `at` moves past its line end. `closed` is false when a quote of the
// record is never closed.
std::string_view RecordAt(std::string_view text, std::size_t& at, std::string_view separators, bool& closed) {
    const std::size_t from = at;
    closed = true;
    while (true) {
        const FieldEnd end = TakeField(text, at, separators, true, nullptr);
        closed = closed && end.closed;
        at = end.at;
        if (at == text.size() || LineBreak(text[at])) break;
        ++at;
    }
    const std::string_view record = text.substr(from, at - from);
    if (at < text.size()) at = PastBreak(text, at);
    return record;
}

// The next record of `text` from ReadPos, which moves past it.
std::string NextRecord(std::string_view text, int16_t separator) {
    if (text.empty() || ReadPos < 0 || ReadPos > static_cast<int32_t>(text.size())) {
        ReadPos = -1;
        return {};
    }
    std::size_t at = ReadPos == 0 ? 0 : std::size_t(ReadPos - 1);
    bool closed = true;
    const char separators[] = {static_cast<char>(separator), '\0'};
    std::string record(RecordAt(text, at, std::string_view(separators, 1), closed));
    ReadPos = at >= text.size() ? -1 : static_cast<int32_t>(at + 1);
    return record;
}

// The file image's first `length` bytes, or all it holds.
std::string_view Held(int32_t length) {
    const std::string_view image(FileImage);
    return length <= 0 ? std::string_view() : image.substr(0, std::min<std::size_t>(std::size_t(length), image.size()));
}

}  // namespace

std::string FNReadRecordStr(int32_t length, int16_t separator) {
    ErrorTrap trap("FNReadRecordStr", "QW1");
    std::string record;
    trap(1, [&] { record = NextRecord(Held(length), separator); });
    return record;
}

std::string FNReadTextStr(std::string_view text) {
    ErrorTrap trap("FNReadTextStr", "QW1");
    std::string record;
    trap(1, [&] { record = NextRecord(text, TabSeparator); });
    return record;
}

std::string FNRecordFieldStr(int16_t separator) {
    ErrorTrap trap("FNRecordFieldStr", "QW1");
    std::string field;
    trap(1, [&] {
        const char separators[] = {static_cast<char>(separator), '\0'};
        const std::size_t at = TakeField(ParseLine, 0, std::string_view(separators, 1), false, &field).at;
        // A separator that ends the record leaves one empty field, which a
        // blank stands for: the rest, whatever separators it holds, is read
        // as it stands.
        if (at >= ParseLine.size()) ParseLine.clear();
        else if (at + 1 == ParseLine.size()) ParseLine.assign(1, ' ');
        else ParseLine.erase(0, at + 1);
    });
    return field;
}

int32_t FNUnclosedRecord(int32_t length, int16_t separator) {
    ErrorTrap trap("FNUnclosedRecord", "QW1");
    int32_t unclosed = 0;
    trap(1, [&] {
        const std::string_view text = Held(length);
        const char separators[] = {static_cast<char>(separator), '\0'};
        std::size_t at = 0;
        for (int32_t record = 1; at < text.size() && unclosed == 0; ++record) {
            bool closed = true;
            RecordAt(text, at, std::string_view(separators, 1), closed);
            if (!closed) unclosed = record;
        }
    });
    return unclosed;
}

int16_t FirstRecordSeparator(std::string_view text) {
    int16_t separator = 0;
    std::size_t at = 0;
    while (at < text.size() && separator != TabSeparator) {
        const FieldEnd end = TakeField(text, at, "\t,", true, nullptr);
        at = end.at;
        if (at == text.size() || LineBreak(text[at])) break;
        separator = text[at] == '\t' ? TabSeparator : CommaSeparator;
        ++at;
    }
    return separator;
}

bool FieldNeedsQuotes(std::string_view text, int16_t separator, char quote) {
    const std::string_view trimmed = QW2::TrimAllView(text);
    return (!trimmed.empty() && trimmed.front() == quote) ||
           text.find_first_of(std::string{static_cast<char>(separator), CarriageReturn, LineFeed}) !=
               std::string_view::npos;
}

std::string QuotedField(std::string_view text, char quote) {
    std::string field(1, quote);
    for (const char c : text) {
        field += c;
        if (c == quote) field += quote;
    }
    return field += quote;
}

std::string RecordFieldText(std::string_view text, int16_t separator) {
    const char quote = Quote();
    return FieldNeedsQuotes(text, separator, quote) ? QuotedField(text, quote) : std::string(text);
}

std::string FNCParseTextStr(int16_t delimiter) {
    ErrorTrap trap("FNCParseTextStr", "QW1");
    std::string field;
    trap(1, [&] {
        if (TakeTrivialField(delimiter, field)) return;
        field = SplitAtDelimiter(delimiter);
    });
    return field;
}

}  // namespace QW1
