// model/QW1_convert.h: stored field values <-> text, by each category's
// interpretation code; the codec every cell, file, printout and report uses.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {
class Surface;
}

// The import's flags: -1 while an import of delimited text runs, so that
// QW2::BadNum offers Cancel; its Cancel sets ImportCancelled to -1.
extern int16_t ImportRunning;
extern int16_t ImportCancelled;

// The codec's registers and flags, and the mark letters, at their start values.
void ResetCodecState();

namespace QW1 {

// Stored value of field 0-21 for typed text, or InvalidValue (the caller then
// stores nothing) after the text's warning has been shown. Blank text gives 0.
// mode goes to the phrase lookup (FNOneFifty): 1 looks up only, 2 adds without
// queueing the re-sort, others add and queue it.
int16_t FNTextToNum(std::string_view text, int field, int16_t mode);
// Text of a stored value of field 0-20 by its interpretation code; "" for
// another field. Dimmers by universe use the universes of gSysNow.
std::string FNMakeBareStringStr(int16_t value, int field);
// Text of one cell: item 0-5000 (negative gives ""), any category 0-39,
// including the computed and combined ones.
std::string FNMakeStringStr(int item, int category);

}  // namespace QW1

namespace QW2 {

// Value stored as number x 10 + letter (1-9 = A-I) as text: 122 "12B",
// -120 "N12", 0 "".
std::string FNFMTStr(int16_t value);
// number x 10 + letter for a channel, circuit or dimmer text ("N" makes it
// negative), 0 for blank, InvalidValue when it cannot be read. Never reports.
int16_t ParseDimNumber(std::string_view text);
// "Sorry!" / the text in quotes / "is not a valid entry for <category>";
// OK and Cancel while an import runs.
void BadNum(int category, std::string_view text);
// The text shortened from its end until it fits width twips (never below one
// character), measured on the printer while output goes there, else on the
// given window's or picture's surface.
std::string FNChopStr(pf::Surface& form, std::string_view text, int width);
// The text when it fits width twips, else shortened and ended with "...".
std::string FNEllipsisStr(pf::Surface& form, std::string_view text, int width);

}  // namespace QW2
