// counting/count_occurs.cpp: counting a name among the fields of a text.
#include "counting/count_occurs.h"

#include <string>

#include "core/error_trap.h"
#include "model/delimited_text.h"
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
