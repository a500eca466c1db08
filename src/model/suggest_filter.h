// model/suggest_filter.h: completing a name from its phrase list while it is
// typed, in the worksheet's edit line and in the Adding Units fields.
#pragma once

namespace pf {
class Form;
}

namespace SuggestFilter {

// Called by the main window and the Adding Units window with each typed
// character. When the text typed so far, with this character, begins a
// name of the field's phrase list (the first in display order, letter case
// included), the box shows that name with its untyped tail selected and the
// result is 0: the character is consumed. Otherwise the character comes back
// unchanged. Only with AutoFill on, for a phrase category, with the caret or
// the selection at the end of the text.
int FNSuggestWords(pf::Form& window, int keyAscii);

}  // namespace SuggestFilter
