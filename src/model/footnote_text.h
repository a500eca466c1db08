// model/footnote_text.h: footnote references inside names, color-frame size
// labels and sizes, and instrument-type detail numbers as text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qw {

// The footnote (1 to 100) that text first refers to with gFootnoteStr and a
// number; 0 when none.
int16_t FNGetFootNum(std::string_view text);
// The text with each reference to a footnote that has text and is marked for
// breakdown replaced by that footnote's text (not searched again).
std::string FNSubNotesStr(std::string_view text);
// The label of frame size slot n: A..Z, AA..ZZ, AAA..ZZZ, AAAA..ZZZZ for 1 to
// 104; "" otherwise.
std::string FNNumToLtrStr(int16_t n);
// A size in hundredths of an inch: "12.50\"" or, in millimetres, "318mm".
std::string FNMakeSizeStr(int16_t size);
// TypeDetails(slot, row) as " 12", "N/A" for -1, "" for the rest.
std::string FNStockNumberStr(int16_t slot, int16_t row);

}  // namespace qw
