// model/delimited_text.cpp: the line reader, the field splitter and the
// record reader.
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

// One line of text[0 .. n-1] from ReadPos. The last character of a text
// without a final line end is part of its last line; only the line feed of a
// final carriage return and line feed is left unread, so it makes no line.
// With lineFeedEnds a line feed that follows no carriage return ends a line
// too; the one that follows it begins the next line, as in the file reader.
// Such a line (a pasted row) ends only at its line end, however long; any
// other is cut at MaxLineLength.
std::string ReadLine(std::string_view text, int32_t n, bool lineFeedEnds) {
    std::string line;
    if (n <= 0) {
        ReadPos = -1;
        return line;
    }
    int32_t p = ReadPos == 0 ? 1 : ReadPos;
    if (p < 0) {  // used up already: stays used up
        ReadPos = -1;
        return line;
    }
    while (true) {
        if (p > n) {
            ReadPos = -1;
            break;
        }
        const char c = text[static_cast<std::size_t>(p - 1)];
        if (c == CarriageReturn) {
            ReadPos = p + 1;
            break;
        }
        if (lineFeedEnds && c == LineFeed && (p == 1 || text[static_cast<std::size_t>(p - 2)] != CarriageReturn)) {
            ReadPos = p + 1;
            break;
        }
        if (!lineFeedEnds && static_cast<int32_t>(line.size()) >= MaxLineLength) {
            ReadPos = p;
            break;
        }
        line += c;
        ++p;
    }
    // A last line feed that ends a line of its own is not passed over.
    const bool lastEndsLine = lineFeedEnds && (n < 2 || text[static_cast<std::size_t>(n - 2)] != CarriageReturn);
    if (ReadPos > n || (ReadPos == n && text[static_cast<std::size_t>(n - 1)] == LineFeed && !lastEndsLine))
        ReadPos = -1;
    return line;
}

// Steps shared by both splitters up to the search for the delimiter: the
// empty and single-delimiter lines, and delimiter 0. True when `field` is
// the answer.
bool TakeTrivialField(int16_t delimiter, bool keepDelimiter, std::string& field) {
    const std::string d(1, static_cast<char>(delimiter));
    field = ParseLine;
    const std::string trimmed = keepDelimiter ? QW2::TrimKeep(field, delimiter) : QW2::TrimAll(field);
    if (trimmed == d) field.clear();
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
    // False when the text ended inside its quotes.
    bool closed;
};

// The field from `from` of a record in `text`, into `field` unless null, by
// the rules FNRecordFieldStr gives. With breaksEnd a line break outside
// quotes ends the record (the file image); without it, it is a blank.
FieldEnd TakeField(std::string_view text, std::size_t from, char separator, bool breaksEnd, std::string* field) {
    const char quote = Quote();
    auto ends = [&](std::size_t p) { return text[p] == separator || (breaksEnd && LineBreak(text[p])); };
    std::size_t p = from;
    while (p < text.size() && static_cast<unsigned char>(text[p]) <= ' ' && !ends(p)) ++p;
    if (p == text.size() || text[p] != quote) {
        while (p < text.size() && !ends(p)) ++p;
        if (field) *field = QW2::TrimAll(text.substr(from, p - from));
        return {p, true};
    }
    std::string inside;
    bool closed = false;
    for (++p; p < text.size() && !closed;) {
        if (text[p] == quote) {
            closed = p + 1 == text.size() || text[p + 1] != quote;
            if (!closed) inside += quote;
            p += closed ? 1 : 2;
        } else if (LineBreak(text[p])) {
            inside += ' ';
            p = PastBreak(text, p);
        } else {
            inside += text[p++];
        }
    }
    // The quoted text keeps its blanks; what follows the closing quote loses
    // those at its end.
    const std::size_t after = p;
    std::size_t kept = p;
    for (; p < text.size() && !ends(p); ++p)
        if (static_cast<unsigned char>(text[p]) > ' ') kept = p + 1;
    if (field) *field = inside.append(text.substr(after, kept - after));
    return {p, closed};
}

// The record of `text` from `at`, its quotes and the line breaks inside them
// kept; `at` moves past its line end. `closed` is false when the text ended
// inside a quoted field.
std::string_view RecordAt(std::string_view text, std::size_t& at, char separator, bool& closed) {
    const std::size_t from = at;
    while (true) {
        const FieldEnd end = TakeField(text, at, separator, true, nullptr);
        closed = end.closed;
        at = end.at;
        if (at == text.size() || text[at] != separator) break;
        ++at;
    }
    const std::string_view record = text.substr(from, at - from);
    if (at < text.size()) at = PastBreak(text, at);
    return record;
}

// The file image's first `length` bytes, or all it holds.
std::string_view Held(int32_t length) {
    const std::string_view image(FileImage);
    return length <= 0 ? std::string_view() : image.substr(0, std::min<std::size_t>(std::size_t(length), image.size()));
}

}  // namespace

std::string FNReadTextFilStr(int32_t length) {
    ErrorTrap trap("FNReadTextFilStr", "QW1");
    std::string line;
    trap(1, [&] {
        const auto held = static_cast<int32_t>(FileImage.size());
        line = ReadLine(FileImage, length < held ? length : held, false);
    });
    return line;
}

std::string FNReadRecordStr(int32_t length, int16_t separator) {
    ErrorTrap trap("FNReadRecordStr", "QW1");
    std::string record;
    trap(1, [&] {
        const std::string_view text = Held(length);
        if (text.empty() || ReadPos < 0 || ReadPos > static_cast<int32_t>(text.size())) {
            ReadPos = -1;
            return;
        }
        std::size_t at = ReadPos == 0 ? 0 : std::size_t(ReadPos - 1);
        bool closed = true;
        record = RecordAt(text, at, static_cast<char>(separator), closed);
        ReadPos = at >= text.size() ? -1 : static_cast<int32_t>(at + 1);
    });
    return record;
}

std::string FNRecordFieldStr(int16_t separator) {
    ErrorTrap trap("FNRecordFieldStr", "QW1");
    std::string field;
    trap(1, [&] {
        const char d = static_cast<char>(separator);
        if (ParseLine.size() == 1 && ParseLine[0] == d) {
            ParseLine.clear();
            return;
        }
        const std::size_t at = TakeField(ParseLine, 0, d, false, &field).at;
        if (at >= ParseLine.size()) ParseLine.clear();
        else if (at + 1 == ParseLine.size()) ParseLine.assign(1, d);
        else ParseLine.erase(0, at + 1);
    });
    return field;
}

int32_t FNUnclosedRecord(int32_t length, int16_t separator) {
    ErrorTrap trap("FNUnclosedRecord", "QW1");
    int32_t unclosed = 0;
    trap(1, [&] {
        const std::string_view text = Held(length);
        std::size_t at = 0;
        for (int32_t record = 1; at < text.size(); ++record) {
            bool closed = true;
            RecordAt(text, at, static_cast<char>(separator), closed);
            if (!closed) unclosed = record;
        }
    });
    return unclosed;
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

std::string FNReadTextStr(std::string text) {
    ErrorTrap trap("FNReadTextStr", "QW1");
    std::string line;
    // Text from other programs may end its lines with a line feed alone.
    trap(1, [&] { line = ReadLine(text, static_cast<int32_t>(text.size()), true); });
    return line;
}

std::string FNParseTextStr(int16_t delimiter) {
    ErrorTrap trap("FNParseTextStr", "QW1");
    std::string field;
    trap(1, [&] {
        if (TakeTrivialField(delimiter, true, field)) return;
        field = SplitAtDelimiter(delimiter);
    });
    return field;
}

std::string FNCParseTextStr(int16_t delimiter) {
    ErrorTrap trap("FNCParseTextStr", "QW1");
    std::string field;
    trap(1, [&] {
        if (TakeTrivialField(delimiter, false, field)) return;
        field = SplitAtDelimiter(delimiter);
    });
    return field;
}

}  // namespace QW1
