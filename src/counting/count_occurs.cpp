// counting/count_occurs.cpp: counting a name among the fields of a text, and
// the single colors of a text for the gel sheet count.
#include "counting/count_occurs.h"

#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/delimited_text.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"

namespace Count {

int16_t FNCountOccurs(std::string_view name, std::string_view listText, int16_t delimiter) {
    ErrorTrap trap("FNCountOccurs", "Count");
    int16_t count = 0;
    trap(1, [&] {
        ParseLine = std::string(listText);
        // The field reader takes a lone delimiter for the empty field it
        // leaves after a final delimiter; a text of the delimiter alone holds
        // two empty fields.
        if (delimiter != 0 && ParseLine.size() == 1 && ParseLine[0] == static_cast<char>(delimiter)) {
            ParseLine.clear();
            if (name.empty()) count = 2;
            return;
        }
        while (!ParseLine.empty()) {
            const std::size_t before = ParseLine.size();
            if (QW1::FNCParseTextStr(delimiter) == name) ++count;
            // A reader that failed leaves the line as it was: stop rather than spin.
            if (ParseLine.size() >= before) break;
        }
    });
    return count;
}

}  // namespace Count

namespace Count2 {

namespace {

// A separator this far into the text or further is not looked for.
constexpr std::size_t FarthestSeparator = 4999;

}  // namespace

std::string FNParseSheetColorStr() {
    ErrorTrap trap("FNParseSheetColorStr", "Count2");
    std::string part;
    trap(1, [&] {
        const std::string separators = gCSStr + gACSStr;
        std::size_t at = separators.empty() ? std::string::npos : ParseLine.find_first_of(separators);
        if (at != std::string::npos && at >= FarthestSeparator) at = std::string::npos;
        if (at == std::string::npos) {
            part = ParseLine;
            ParseLine.clear();
        } else {
            part = ParseLine.substr(0, at);
            ParseLine.erase(0, at + 1);
        }
    });
    return QW2::TrimAll(part);
}

int16_t FNSheetCountOccurs(std::string_view name, std::string_view text) {
    ErrorTrap trap("FNSheetCountOccurs", "Count2");
    int16_t count = 0;
    trap(1, [&] {
        ParseLine = std::string(text);
        while (!ParseLine.empty())
            if (FNParseSheetColorStr() == name) ++count;
    });
    return count;
}

}  // namespace Count2
