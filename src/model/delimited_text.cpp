// model/delimited_text.cpp: the line reader and the field splitter.
#include "model/delimited_text.h"

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "state/file_state.h"
#include "state/text_reader_state.h"

namespace QW1 {

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr int16_t Comma = 44;

// One line of text[0 .. n-1] from ReadPos. The last character of a text
// without a final line end is part of its last line; only the line feed of a
// final carriage return and line feed is left unread, so it makes no line.
// With lineFeedEnds a line feed that follows no carriage return ends a line
// too; the one that follows it begins the next line, as in the file reader.
// Such a line (a record or a pasted row) ends only at its line end, however
// long; any other is cut at MaxLineLength.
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

// The comma field: a comma seen after an odd number of quotes belongs to it.
// Past the end the whole line is the field and a lone comma stays, which
// gives the extra empty field that importers count on.
std::string SplitAtUnquotedComma() {
    const char quote = QuoteChar[0];
    int quotes = 0;
    std::string field;
    for (std::size_t p = 0;; ++p) {
        if (p >= ParseLine.size()) {
            field = ParseLine;
            ParseLine = ",";
            break;
        }
        if (ParseLine[p] == quote) ++quotes;
        if (ParseLine[p] == ',' && quotes % 2 == 0) {
            field = ParseLine.substr(0, p);
            ParseLine = p + 1 == ParseLine.size() ? std::string(",") : ParseLine.substr(p + 1);
            break;
        }
    }
    return QW2::TrimAll(field);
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

std::string FNReadRecordStr(int32_t length) {
    ErrorTrap trap("FNReadRecordStr", "QW1");
    std::string line;
    trap(1, [&] {
        const auto held = static_cast<int32_t>(FileImage.size());
        line = ReadLine(FileImage, length < held ? length : held, true);
    });
    return line;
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
        if (QuoteChar.empty() || QuoteChar[0] == '\0') QuoteChar = "\"";
        if (TakeTrivialField(delimiter, true, field)) return;
        field = delimiter == Comma ? SplitAtUnquotedComma() : SplitAtDelimiter(delimiter);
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
